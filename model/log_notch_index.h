// Finds the logs that may notch a log without looking at every other log:
// logs are grouped into layers of equal height and course height, the layers
// that can notch each other are paired once, and each layer keeps a plan grid
// of its logs.
#pragma once

#include <cstdint>
#include <vector>

#include "model/project.h"

namespace model {

enum class NotchSide { Bottom, Top };

class NotchCandidateIndex {
 public:
  void Build(const Project& project);

  // Replaces `out` with the logs j, in ascending order, of another family than
  // log i, whose height can give i a notch on `side` (bottom: zj < zi <= zj +
  // hj / 2; top: zj > zi >= zj - hj / 2) and whose plan box, widened by a
  // margin that covers every rounding of the crossing, meets that of i. Every
  // log that can notch i is among them.
  void Find(int i, NotchSide side, std::vector<int>& out);

 private:
  struct Box {
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
  };
  struct Layer {
    float z = 0.0f;
    float courseHeight = 0.0f;
    int firstLog = 0;  // range in layerLogs_
    int nLogs = 0;
    // Plan grid over the layer's boxes; cells index into cellStart_.
    double x0 = 0.0, y0 = 0.0, cellWidth = 1.0, cellHeight = 1.0;
    int gridX = 1, gridY = 1;
    int firstCell = 0;
    int firstWild = 0;  // range in wildLogs_: logs outside every grid
    int nWild = 0;
  };

  void BuildLayers(const Project& project);
  void BuildBoxes(const Project& project);
  void BuildRelations();
  void BuildGrid(Layer& layer);
  void AddLayerLogs(const Layer& layer, int i, std::vector<int>& out);

  int nLogs_ = 0;
  std::vector<int> family_;
  std::vector<int> layerOf_;
  std::vector<Box> box_;
  std::vector<std::uint8_t> wild_;  // a log whose coordinates are not plain finite numbers
  std::vector<Layer> layers_;
  std::vector<int> layerLogs_;
  std::vector<int> cellStart_;
  std::vector<int> cellLogs_;
  std::vector<int> wildLogs_;
  std::vector<int> cursor_;  // filling position per cell while a grid is built
  // Per layer A, the layers that may notch A's logs from below / above.
  std::vector<int> bottomStart_, bottomLayers_;
  std::vector<int> topStart_, topLayers_;
  std::vector<int> stamp_;
  int query_ = 0;
};

}  // namespace model
