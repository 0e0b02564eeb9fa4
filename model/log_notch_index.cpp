// The candidate index of the notch pass; see log_notch_index.h.
#include "model/log_notch_index.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace model {

namespace {

// Coordinates beyond this are left to the exact test of every pair.
constexpr double kPlainLimit = 1e12;

bool IsPlain(float v) { return std::isfinite(v) && std::fabs(v) <= kPlainLimit; }

std::uint64_t LayerKey(const Log& log) {
  return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(log.z)) << 32) |
         std::bit_cast<std::uint32_t>(log.courseHeight);
}

// The height tests of the notch pass, on one log of layer A and one of B.
bool NotchesFromBelow(float zA, float zB, float hB) { return zB < zA && zA <= zB + hB / 2.0f; }
bool NotchesFromAbove(float zA, float zB, float hB) { return zB > zA && zA >= zB - hB / 2.0f; }

// Grid column (or row) of a coordinate, clamped to the grid before the
// conversion so that far coordinates cannot overflow it.
int CellOf(double v, double origin, double size, int side) {
  const double cell = std::floor((v - origin) / size);
  return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(side - 1)));
}

bool Overlap(double aMin, double aMax, double bMin, double bMax) {
  return aMin <= bMax && bMin <= aMax;
}

}  // namespace

void NotchCandidateIndex::Build(const Project& project) {
  nLogs_ = project.nLogs;
  family_.assign(static_cast<std::size_t>(nLogs_) + 1, 0);
  for (int i = 1; i <= nLogs_; ++i) family_[static_cast<std::size_t>(i)] = project.logs[i].family;
  BuildLayers(project);
  BuildBoxes(project);
  BuildRelations();
  cellStart_.clear();
  cellLogs_.clear();
  wildLogs_.clear();
  for (Layer& layer : layers_) BuildGrid(layer);
  stamp_.assign(static_cast<std::size_t>(nLogs_) + 1, 0);
  query_ = 0;
}

// Layers are found by hashing (z, courseHeight) bit patterns; each layer's
// logs are listed in ascending order.
void NotchCandidateIndex::BuildLayers(const Project& project) {
  std::size_t size = 16;
  while (size < static_cast<std::size_t>(nLogs_) * 2) size *= 2;
  const std::size_t mask = size - 1;
  std::vector<int> slotLayer(size, -1);
  std::vector<std::uint64_t> slotKey(size, 0);
  layers_.clear();
  layerOf_.assign(static_cast<std::size_t>(nLogs_) + 1, -1);
  for (int i = 1; i <= nLogs_; ++i) {
    const Log& log = project.logs[i];
    const std::uint64_t key = LayerKey(log);
    std::size_t slot = static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ULL) >> 20) & mask;
    while (slotLayer[slot] >= 0 && slotKey[slot] != key) slot = (slot + 1) & mask;
    if (slotLayer[slot] < 0) {
      slotLayer[slot] = static_cast<int>(layers_.size());
      slotKey[slot] = key;
      Layer layer;
      layer.z = log.z;
      layer.courseHeight = log.courseHeight;
      layers_.push_back(layer);
    }
    const int id = slotLayer[slot];
    layerOf_[static_cast<std::size_t>(i)] = id;
    ++layers_[static_cast<std::size_t>(id)].nLogs;
  }
  int first = 0;
  for (Layer& layer : layers_) {
    layer.firstLog = first;
    first += layer.nLogs;
  }
  layerLogs_.assign(static_cast<std::size_t>(nLogs_), 0);
  cursor_.assign(layers_.size(), 0);
  for (std::size_t l = 0; l < layers_.size(); ++l) cursor_[l] = layers_[l].firstLog;
  for (int i = 1; i <= nLogs_; ++i) {
    const std::size_t id = static_cast<std::size_t>(layerOf_[static_cast<std::size_t>(i)]);
    layerLogs_[static_cast<std::size_t>(cursor_[id]++)] = i;
  }
}

// A notch needs a crossing whose distances si and sj, computed in floats,
// lie on both logs; the points at si on log i and at sj on log j are then
// within the rounding of the crossing across the two lines of each other.
// Near-parallel logs (|d| just above the parallel limit) magnify that
// rounding; it stays below a ten-thousandth of the largest coordinate (about
// two millionths where measured). Boxes widened by far more than that can
// only miss pairs the exact test rejects.
void NotchCandidateIndex::BuildBoxes(const Project& project) {
  box_.assign(static_cast<std::size_t>(nLogs_) + 1, Box{});
  wild_.assign(static_cast<std::size_t>(nLogs_) + 1, 0);
  double reach = 0.0;
  for (int i = 1; i <= nLogs_; ++i) {
    const Log& log = project.logs[i];
    const bool plain = IsPlain(log.x) && IsPlain(log.y) && IsPlain(log.length) &&
                       IsPlain(log.dirX) && IsPlain(log.dirY);
    if (!plain) {
      wild_[static_cast<std::size_t>(i)] = 1;
      continue;
    }
    const double xe = static_cast<double>(log.x) + static_cast<double>(log.length) * log.dirX;
    const double ye = static_cast<double>(log.y) + static_cast<double>(log.length) * log.dirY;
    Box& box = box_[static_cast<std::size_t>(i)];
    box.xMin = std::min<double>(log.x, xe);
    box.xMax = std::max<double>(log.x, xe);
    box.yMin = std::min<double>(log.y, ye);
    box.yMax = std::max<double>(log.y, ye);
    reach = std::max({reach, std::fabs(box.xMin), std::fabs(box.xMax), std::fabs(box.yMin),
                      std::fabs(box.yMax), std::fabs(static_cast<double>(log.length))});
  }
  const double margin = 1.0 + 0.002 * reach;
  for (int i = 1; i <= nLogs_; ++i) {
    Box& box = box_[static_cast<std::size_t>(i)];
    box.xMin -= margin;
    box.xMax += margin;
    box.yMin -= margin;
    box.yMax += margin;
  }
}

// Pairs the layers by the height tests, which depend only on the layers' z
// and course height. Layers with plain heights are searched by z; the others
// (infinite or not a number) are tested against every layer.
void NotchCandidateIndex::BuildRelations() {
  const int nLayers = static_cast<int>(layers_.size());
  std::vector<int> byZ;
  std::vector<int> irregular;
  double halfMax = 0.0;
  for (int b = 0; b < nLayers; ++b) {
    const Layer& layer = layers_[static_cast<std::size_t>(b)];
    if (std::isfinite(layer.z) && std::isfinite(layer.courseHeight)) {
      byZ.push_back(b);
      halfMax = std::max(halfMax, static_cast<double>(layer.courseHeight / 2.0f));
    } else {
      irregular.push_back(b);
    }
  }
  std::sort(byZ.begin(), byZ.end(), [&](int p, int q) {
    return layers_[static_cast<std::size_t>(p)].z < layers_[static_cast<std::size_t>(q)].z;
  });
  std::vector<double> zs;
  zs.reserve(byZ.size());
  for (int b : byZ) zs.push_back(layers_[static_cast<std::size_t>(b)].z);

  bottomStart_.assign(static_cast<std::size_t>(nLayers) + 1, 0);
  topStart_.assign(static_cast<std::size_t>(nLayers) + 1, 0);
  bottomLayers_.clear();
  topLayers_.clear();
  for (int a = 0; a < nLayers; ++a) {
    const float zA = layers_[static_cast<std::size_t>(a)].z;
    bottomStart_[static_cast<std::size_t>(a)] = static_cast<int>(bottomLayers_.size());
    topStart_[static_cast<std::size_t>(a)] = static_cast<int>(topLayers_.size());
    const auto test = [&](int b) {
      const Layer& layer = layers_[static_cast<std::size_t>(b)];
      if (NotchesFromBelow(zA, layer.z, layer.courseHeight)) bottomLayers_.push_back(b);
      if (NotchesFromAbove(zA, layer.z, layer.courseHeight)) topLayers_.push_back(b);
    };
    if (!std::isfinite(zA)) {
      for (int b = 0; b < nLayers; ++b) test(b);
      continue;
    }
    // zB + hB / 2 rounds up by at most a relative 2^-24: a slack of 1e-5 of
    // the magnitudes involved keeps every layer that can pass the tests.
    const double slack = (std::fabs(static_cast<double>(zA)) + halfMax) * 1e-5 + 1e-30;
    const double low = zA - halfMax - slack;
    const double high = zA + halfMax + slack;
    const auto first = std::lower_bound(zs.begin(), zs.end(), low);
    const auto last = std::upper_bound(zs.begin(), zs.end(), high);
    for (auto it = first; it != last; ++it) test(byZ[static_cast<std::size_t>(it - zs.begin())]);
    for (int b : irregular) test(b);
  }
  bottomStart_[static_cast<std::size_t>(nLayers)] = static_cast<int>(bottomLayers_.size());
  topStart_[static_cast<std::size_t>(nLayers)] = static_cast<int>(topLayers_.size());
}

void NotchCandidateIndex::BuildGrid(Layer& layer) {
  layer.firstWild = static_cast<int>(wildLogs_.size());
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
  int nPlain = 0;
  for (int k = 0; k < layer.nLogs; ++k) {
    const int i = layerLogs_[static_cast<std::size_t>(layer.firstLog + k)];
    if (wild_[static_cast<std::size_t>(i)]) {
      wildLogs_.push_back(i);
      continue;
    }
    const Box& box = box_[static_cast<std::size_t>(i)];
    if (nPlain == 0) {
      xMin = box.xMin, xMax = box.xMax, yMin = box.yMin, yMax = box.yMax;
    } else {
      xMin = std::min(xMin, box.xMin), xMax = std::max(xMax, box.xMax);
      yMin = std::min(yMin, box.yMin), yMax = std::max(yMax, box.yMax);
    }
    ++nPlain;
  }
  layer.nWild = static_cast<int>(wildLogs_.size()) - layer.firstWild;
  const int side = std::clamp(static_cast<int>(std::ceil(std::sqrt(nPlain))), 1, 64);
  layer.gridX = side;
  layer.gridY = side;
  layer.x0 = xMin;
  layer.y0 = yMin;
  layer.cellWidth = std::max((xMax - xMin) / side, 1e-9);
  layer.cellHeight = std::max((yMax - yMin) / side, 1e-9);
  layer.firstCell = static_cast<int>(cellStart_.size());
  const int nCells = side * side;
  const std::size_t base = cellStart_.size();
  cellStart_.resize(base + static_cast<std::size_t>(nCells) + 1, 0);

  const auto cellRange = [&](const Box& box, int& cx0, int& cx1, int& cy0, int& cy1) {
    cx0 = CellOf(box.xMin, layer.x0, layer.cellWidth, side);
    cx1 = CellOf(box.xMax, layer.x0, layer.cellWidth, side);
    cy0 = CellOf(box.yMin, layer.y0, layer.cellHeight, side);
    cy1 = CellOf(box.yMax, layer.y0, layer.cellHeight, side);
  };
  // Counting pass, then the logs in ascending order into their cells.
  for (int k = 0; k < layer.nLogs; ++k) {
    const int i = layerLogs_[static_cast<std::size_t>(layer.firstLog + k)];
    if (wild_[static_cast<std::size_t>(i)]) continue;
    int cx0, cx1, cy0, cy1;
    cellRange(box_[static_cast<std::size_t>(i)], cx0, cx1, cy0, cy1);
    for (int cy = cy0; cy <= cy1; ++cy) {
      for (int cx = cx0; cx <= cx1; ++cx)
        ++cellStart_[base + static_cast<std::size_t>(cy * side + cx) + 1];
    }
  }
  cellStart_[base] = static_cast<int>(cellLogs_.size());
  for (int c = 1; c <= nCells; ++c) cellStart_[base + c] += cellStart_[base + c - 1];
  cellLogs_.resize(static_cast<std::size_t>(cellStart_[base + nCells]));
  cursor_.assign(cellStart_.begin() + static_cast<std::ptrdiff_t>(base),
                 cellStart_.begin() + static_cast<std::ptrdiff_t>(base) + nCells);
  for (int k = 0; k < layer.nLogs; ++k) {
    const int i = layerLogs_[static_cast<std::size_t>(layer.firstLog + k)];
    if (wild_[static_cast<std::size_t>(i)]) continue;
    int cx0, cx1, cy0, cy1;
    cellRange(box_[static_cast<std::size_t>(i)], cx0, cx1, cy0, cy1);
    for (int cy = cy0; cy <= cy1; ++cy) {
      for (int cx = cx0; cx <= cx1; ++cx) {
        int& next = cursor_[static_cast<std::size_t>(cy * side + cx)];
        cellLogs_[static_cast<std::size_t>(next++)] = i;
      }
    }
  }
}

void NotchCandidateIndex::AddLayerLogs(const Layer& layer, int i, std::vector<int>& out) {
  const int family = family_[static_cast<std::size_t>(i)];
  const auto add = [&](int j) {
    int& seen = stamp_[static_cast<std::size_t>(j)];
    if (seen == query_ || family_[static_cast<std::size_t>(j)] == family) return;
    seen = query_;
    out.push_back(j);
  };
  for (int k = 0; k < layer.nWild; ++k)
    add(wildLogs_[static_cast<std::size_t>(layer.firstWild + k)]);
  if (wild_[static_cast<std::size_t>(i)]) {
    for (int k = 0; k < layer.nLogs; ++k)
      add(layerLogs_[static_cast<std::size_t>(layer.firstLog + k)]);
    return;
  }
  const Box& box = box_[static_cast<std::size_t>(i)];
  const int side = layer.gridX;
  const int cx0 = CellOf(box.xMin, layer.x0, layer.cellWidth, side);
  const int cx1 = CellOf(box.xMax, layer.x0, layer.cellWidth, side);
  const int cy0 = CellOf(box.yMin, layer.y0, layer.cellHeight, side);
  const int cy1 = CellOf(box.yMax, layer.y0, layer.cellHeight, side);
  for (int cy = cy0; cy <= cy1; ++cy) {
    for (int cx = cx0; cx <= cx1; ++cx) {
      const std::size_t c = static_cast<std::size_t>(layer.firstCell + cy * side + cx);
      for (int k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
        const int j = cellLogs_[static_cast<std::size_t>(k)];
        const Box& other = box_[static_cast<std::size_t>(j)];
        if (Overlap(box.xMin, box.xMax, other.xMin, other.xMax) &&
            Overlap(box.yMin, box.yMax, other.yMin, other.yMax)) {
          add(j);
        }
      }
    }
  }
}

void NotchCandidateIndex::Find(int i, NotchSide side, std::vector<int>& out) {
  out.clear();
  ++query_;
  const int a = layerOf_[static_cast<std::size_t>(i)];
  const bool bottom = side == NotchSide::Bottom;
  const std::vector<int>& start = bottom ? bottomStart_ : topStart_;
  const std::vector<int>& related = bottom ? bottomLayers_ : topLayers_;
  for (int k = start[static_cast<std::size_t>(a)]; k < start[static_cast<std::size_t>(a) + 1];
       ++k) {
    AddLayerLogs(layers_[static_cast<std::size_t>(related[static_cast<std::size_t>(k)])], i, out);
  }
  std::sort(out.begin(), out.end());
}

}  // namespace model
