// The grid of the working plane: dots at the nodes and small crosses at every
// fourth node, thinned out or left away when the nodes lie too densely.
// Drawn by exclusive-or, so a second call with the same view erases it.
#pragma once

namespace graphics {

enum class GridDensity {
  kNone,    // hidden, or too fine to draw
  kFull,    // a dot at every node, a cross at every fourth
  kSparse,  // dots at every fourth node only, a cross at the reference node
};

// What DrawGrid draws for the current view and grid settings: the density,
// the node counts either side of the reference node, and the reference node
// (local plane coordinates, on a multiple of four steps near the point of the
// plane under the window centre).
struct GridLayout {
  GridDensity density = GridDensity::kNone;
  int nx = 0;
  int ny = 0;
  float baseX = 0.0f;
  float baseY = 0.0f;
};

GridLayout ComputeGridLayout();

// Draws the grid in `colour` by exclusive-or; a waiting key ends the drawing
// after the current column of nodes.
void DrawGrid(int colour);

// Grid step X and Y := value, grid shown.
void SetGridStep(float value);

}  // namespace graphics
