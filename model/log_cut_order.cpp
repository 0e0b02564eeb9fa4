// Order of a log's cuts along it. The exchange sort below decides the order of
// cuts with equal keys, which the log sketches and exports show: it is kept
// exactly as it is rather than replaced by a library sort.
#include <cmath>
#include <utility>

#include "model/log_cut_steps.h"

namespace model {

namespace {

template <class Key>
void ExchangeSort(base::Table<Cut, kMaxCuts>& cuts, int n, Key key) {
  for (int k1 = 1; k1 <= n; ++k1) {
    for (int k2 = k1; k2 <= n; ++k2) {
      if (key(cuts[k2]) < key(cuts[k1])) std::swap(cuts[k1], cuts[k2]);
    }
  }
}

}  // namespace

void SortLogCuts(Log& log) {
  ExchangeSort(log.bottomCuts, log.nBottomCuts,
               [](const Cut& cut) { return cut.position - std::fabs(cut.width) / 2.0f; });
  ExchangeSort(log.topCuts, log.nTopCuts,
               [](const Cut& cut) { return cut.position - cut.width / 2.0f; });
}

}  // namespace model
