// Selection, figures and packing of the cutting plan; see cutting_plan_packing.h.
//
// The packing is the plain greedy fill: with the room left in the open blank,
// the longest unplaced log not longer than the room goes in, the first in log
// order among equal ones. Candidates are kept sorted by length (longest first,
// then log order), so the log wanted is the first unplaced one at or after
// the first sorted place whose length fits; placed logs are skipped through
// "next unplaced" links, which keeps a plan of thousands of logs quick.
#include "drawings/cutting_plan_packing.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace drawings {

namespace {

// Sorted candidates and the links that skip placed ones.
class Candidates {
 public:
  Candidates(const model::Project& project, int logs, float blankLength) {
    for (int i = 1; i <= logs; ++i) {
      const model::Log& log = project.logs[i];
      if (log.blankNumber == 0 && log.length <= blankLength) order_.push_back(i);
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return project.logs[a].length > project.logs[b].length; });
    lengths_.reserve(order_.size());
    for (int i : order_) lengths_.push_back(project.logs[i].length);
    next_.resize(order_.size() + 1);
    std::iota(next_.begin(), next_.end(), 0);
    left_ = static_cast<int>(order_.size());
  }

  int Left() const { return left_; }

  // Sorted place of the longest unplaced log with length <= room; −1 if none.
  int LongestFitting(float room) {
    const auto first = std::partition_point(lengths_.begin(), lengths_.end(),
                                            [room](float length) { return length > room; });
    const int place = Find(static_cast<int>(first - lengths_.begin()));
    return place < static_cast<int>(order_.size()) ? place : -1;
  }

  int LogAt(int place) const { return order_[static_cast<std::size_t>(place)]; }

  void Place(int place) {
    next_[static_cast<std::size_t>(place)] = place + 1;
    --left_;
  }

 private:
  int Find(int place) {
    int root = place;
    while (next_[static_cast<std::size_t>(root)] != root)
      root = next_[static_cast<std::size_t>(root)];
    while (next_[static_cast<std::size_t>(place)] != root) {
      const int following = next_[static_cast<std::size_t>(place)];
      next_[static_cast<std::size_t>(place)] = root;
      place = following;
    }
    return root;
  }

  std::vector<int> order_;
  std::vector<float> lengths_;
  std::vector<int> next_;  // the place itself while unplaced
  int left_ = 0;
};

void Select(model::Project& project, int logs, const CuttingPlanParameters& parameters) {
  for (int i = 1; i <= logs; ++i) {
    model::Log& log = project.logs[i];
    log.blankNumber = InPlannedCourses(log, parameters) ? 0 : -1;
  }
}

void ComputeFigures(const model::Project& project, int logs,
                    const CuttingPlanParameters& parameters, CuttingPlanFigures& figures) {
  figures.LongLogCount = 0;
  figures.MaxLogLength = 0.0f;
  figures.PlannedLength = 0.0f;
  for (int i = 1; i <= logs; ++i) {
    const model::Log& log = project.logs[i];
    if (log.length > parameters.BlankLength) ++figures.LongLogCount;
    if (i == 1 || log.length > figures.MaxLogLength) figures.MaxLogLength = log.length;
    if (log.blankNumber != -1) figures.PlannedLength += log.length;
  }
}

}  // namespace

bool InPlannedCourses(const model::Log& log, const CuttingPlanParameters& parameters) {
  if (parameters.PlanFromCourse == 0 || parameters.PlanToCourse == 0) return true;
  return log.course >= parameters.PlanFromCourse && log.course <= parameters.PlanToCourse;
}

bool ComputeCuttingPlan(model::Project& project, const CuttingPlanParameters& parameters,
                        CuttingPlanFigures& figures, AbandonPoll abandon) {
  const int logs = std::clamp(project.nLogs, 0, model::kMaxLogs);
  Select(project, logs, parameters);
  ComputeFigures(project, logs, parameters, figures);

  const float blankLength = parameters.BlankLength;
  Candidates candidates(project, logs, blankLength);
  figures.BlankCount = 0;
  // "used" starts full so that the first step opens blank 1. A log goes into
  // an opened blank only: a beam log of zero or negative length fits even a
  // full one, and before blank 1 it would be given blank 0 (no blank) and
  // stay unplaced, to be taken again at every step.
  float used = blankLength;
  float room = blankLength;
  do {
    if (candidates.Left() == 0) break;
    const int place = candidates.LongestFitting(room);
    const int i = place >= 0 ? candidates.LogAt(place) : 0;
    if (i > 0 && figures.BlankCount > 0 && used + project.logs[i].length <= blankLength) {
      model::Log& log = project.logs[i];
      log.blankNumber = figures.BlankCount;
      candidates.Place(place);
      used = used + log.length + parameters.BlankGap;
      room = blankLength - used;
    } else {
      ++figures.BlankCount;
      room = blankLength;
      used = 0.0f;
    }
    // Asked after every step, as a redraw asks between faces: an Escape
    // waiting in the key stream, typed ahead as well, stops the plan here.
    if (abandon != nullptr && abandon()) return false;
  } while (figures.BlankCount <= logs);

  figures.MaxBlankUse = MaxBlankUseOf(project, figures.BlankCount, parameters.BlankGap);
  return true;
}

float MaxBlankUseOf(const model::Project& project, int blankCount, float gap) {
  if (blankCount <= 0) return 0.0f;
  std::vector<float> sums(static_cast<std::size_t>(blankCount) + 1, -gap);
  const int logs = std::clamp(project.nLogs, 0, model::kMaxLogs);
  for (int i = 1; i <= logs; ++i) {
    const model::Log& log = project.logs[i];
    if (log.blankNumber >= 1 && log.blankNumber <= blankCount)
      sums[static_cast<std::size_t>(log.blankNumber)] += log.length + gap;
  }
  return *std::max_element(sums.begin() + 1, sums.end());
}

}  // namespace drawings
