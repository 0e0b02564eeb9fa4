// The development order of the walls; see wall_order.h.
#include "drawings/wall_order.h"

#include <algorithm>
#include <utility>

namespace drawings {

namespace {

// Sorts places first … count − 1 by key: each place takes, in turn, every later
// wall with a smaller key than the one it holds.
template <class Key>
void ExchangeSort(WallOrder& order, int first, Key key) {
  for (int i = first; i < order.count; ++i) {
    for (int j = i + 1; j < order.count; ++j) {
      auto& a = order.walls[static_cast<std::size_t>(i)];
      auto& b = order.walls[static_cast<std::size_t>(j)];
      if (key(b) < key(a)) std::swap(a, b);
    }
  }
}

}  // namespace

WallOrder BuildWallOrder(const model::Project& project) {
  WallOrder order;
  const int walls = std::clamp(project.nWalls, 0, model::kMaxWalls);
  std::array<bool, model::kMaxWalls + 1> taken{};
  const auto take = [&](auto belongs, auto key) {
    const int first = order.count;
    for (int w = 1; w <= walls; ++w) {
      if (taken[static_cast<std::size_t>(w)] || !belongs(project.walls[w])) continue;
      taken[static_cast<std::size_t>(w)] = true;
      order.walls[static_cast<std::size_t>(order.count++)] = w;
    }
    ExchangeSort(order, first, [&](int w) { return key(project.walls[w]); });
  };
  take([](const model::Wall& w) { return w.xFrom == w.xTo; },
       [](const model::Wall& w) { return w.xFrom; });
  take([](const model::Wall& w) { return w.yFrom == w.yTo; },
       [](const model::Wall& w) { return w.yFrom; });
  take([](const model::Wall&) { return true; }, [](const model::Wall& w) { return w.xFrom; });
  return order;
}

int NextPlace(int k, int count) { return k + 1 > count ? 1 : k + 1; }

int PrecedingPlace(int k, int count) { return k - 1 < 1 ? std::max(count, 1) : k - 1; }

}  // namespace drawings
