// Grouping of identical logs. Logs are hashed on exactly the fields SameLogs
// compares and matched against the head of their group with SameLogs itself,
// so each log joins the first earlier log it equals, as a pairwise search
// would find it, without comparing every pair.
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/geometry.h"
#include "model/log_generation.h"

namespace model {

namespace {

// Equal floats must hash equally: -0 and +0 compare equal.
std::uint64_t FloatBits(float v) { return std::bit_cast<std::uint32_t>(v == 0.0f ? 0.0f : v); }

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

std::uint64_t LogHash(const Log& log) {
  std::uint64_t h = FloatBits(log.length);
  h = Mix(h, static_cast<std::uint32_t>(log.family));
  h = Mix(h, static_cast<std::uint32_t>(log.wall));
  h = Mix(h, static_cast<std::uint32_t>(log.startEnd));
  h = Mix(h, static_cast<std::uint32_t>(log.endEnd));
  h = Mix(h, static_cast<std::uint32_t>(log.edgeHalf));
  h = Mix(h, static_cast<std::uint32_t>(log.nBottomCuts));
  h = Mix(h, static_cast<std::uint32_t>(log.nTopCuts));
  h = Mix(h, static_cast<std::uint32_t>(log.nDowelHoles));
  for (int k = 1; k <= log.nBottomCuts; ++k) h = Mix(h, FloatBits(log.bottomCuts[k].position));
  for (int k = 1; k <= log.nTopCuts; ++k) h = Mix(h, FloatBits(log.topCuts[k].position));
  for (int k = 1; k <= log.nDowelHoles; ++k) h = Mix(h, FloatBits(log.dowelHoles[k]));
  return h ^ (h >> 29);
}

// A log with a compared value that is not a number equals no log, itself
// included: it always stands alone.
bool HasNaN(const Log& log) {
  if (std::isnan(log.length)) return true;
  for (int k = 1; k <= log.nBottomCuts; ++k) {
    if (std::isnan(log.bottomCuts[k].position)) return true;
  }
  for (int k = 1; k <= log.nTopCuts; ++k) {
    if (std::isnan(log.topCuts[k].position)) return true;
  }
  for (int k = 1; k <= log.nDowelHoles; ++k) {
    if (std::isnan(log.dowelHoles[k])) return true;
  }
  return false;
}

}  // namespace

void GroupIdenticalLogs(Project& project) {
  const int n = project.nLogs;
  // Open addressing over group heads; the table is at most half full.
  std::size_t size = 16;
  while (size < static_cast<std::size_t>(n) * 2) size *= 2;
  std::vector<int> heads(size, 0);
  const std::size_t mask = size - 1;
  for (int i = 1; i <= n; ++i) {
    Log& log = project.logs[i];
    log.sameAs = 1;
    if (HasNaN(log)) continue;
    std::size_t slot = static_cast<std::size_t>(LogHash(log)) & mask;
    while (true) {
      const int head = heads[slot];
      if (head == 0) {
        heads[slot] = i;
        break;
      }
      if (SameLogs(project.logs[head], log)) {
        log.sameAs = -head;
        ++project.logs[head].sameAs;
        break;
      }
      slot = (slot + 1) & mask;
    }
  }
}

}  // namespace model
