// The cut pass: corner notches where logs of crossing walls meet, then the
// opening cuts, each side sorted along the log. Only the logs the candidate
// index offers are tested; they are tested in ascending order, so the cuts and
// the 32-cut limit come out as if every log were tried.
#include <algorithm>
#include <vector>

#include "model/log_crossing.h"
#include "model/log_cut_steps.h"
#include "model/log_generation.h"
#include "model/log_inputs.h"
#include "model/log_notch_index.h"

namespace model {

namespace {

struct NotchContext {
  const Project& project;
  const std::vector<float>& lineConstant;
  float depthDivisor;
};

// Appends the notches that the logs in `candidates` cut into log i on one side.
void AddNotches(const NotchContext& context, int i, NotchSide side,
                const std::vector<int>& candidates, Log& log) {
  const bool bottom = side == NotchSide::Bottom;
  int& count = bottom ? log.nBottomCuts : log.nTopCuts;
  base::Table<Cut, kMaxCuts>& cuts = bottom ? log.bottomCuts : log.topCuts;
  const float ci = context.lineConstant[static_cast<std::size_t>(i)];
  for (const int j : candidates) {
    if (count >= kMaxCuts) return;
    const Log& other = context.project.logs[j];
    Crossing crossing;
    if (!CrossCentreLines(log, ci, other, context.lineConstant[static_cast<std::size_t>(j)],
                          crossing)) {
      continue;
    }
    if (!(0.0f <= crossing.si && crossing.si <= log.length && 0.0f <= crossing.sj &&
          crossing.sj <= other.length)) {
      continue;
    }
    Cut& cut = cuts[++count];
    cut.position = crossing.si;
    cut.angle = NotchAngle(log, other);
    cut.width = other.sectionWidth;
    cut.depth = log.courseHeight / context.depthDivisor;
    cut.cutKind = kCutNotch;
  }
}

}  // namespace

void CutLogs(Project& project) {
  const int n = project.nLogs;
  std::vector<float> lineConstant(static_cast<std::size_t>(n) + 1, 0.0f);
  for (int i = 1; i <= n; ++i)
    lineConstant[static_cast<std::size_t>(i)] = LineConstant(project.logs[i]);

  // Each wall's start point projected on its direction, for the opening cuts.
  const int nWalls = std::min(project.nWalls, kMaxWalls);
  std::vector<float> wallStart(static_cast<std::size_t>(nWalls) + 1, 0.0f);
  for (int w = 1; w <= nWalls; ++w) {
    const WallFrame frame = LogWallFrame(project, w);
    wallStart[static_cast<std::size_t>(w)] = frame.x1 * frame.dirX + frame.y1 * frame.dirY;
  }

  NotchCandidateIndex index;
  index.Build(project);
  const int mode = project.settings.notchMode;
  // Both logs take a quarter of their height, or the one notched log half.
  const NotchContext context{project, lineConstant, mode == 0 ? 4.0f : 2.0f};
  std::vector<int> candidates;
  for (int i = 1; i <= n; ++i) {
    Log& log = project.logs[i];
    log.nBottomCuts = 0;
    log.nTopCuts = 0;
    if (mode >= 0) {
      index.Find(i, NotchSide::Bottom, candidates);
      AddNotches(context, i, NotchSide::Bottom, candidates, log);
    }
    if (mode <= 0) {
      index.Find(i, NotchSide::Top, candidates);
      AddNotches(context, i, NotchSide::Top, candidates, log);
    }
    if (log.wall >= 1 && log.wall <= nWalls) {
      AddOpeningCuts(project, log, wallStart[static_cast<std::size_t>(log.wall)]);
    }
    SortLogCuts(log);
  }
}

}  // namespace model
