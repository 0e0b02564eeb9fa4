// The history of the project's input half for undo and redo: a row of compact
// copies (input_copy.h), the current one among them, and for each step from
// one copy to the next what it changed. A change recorded after undoing drops
// the steps that could have been redone; the oldest step goes when the
// history is full. Saving leaves the history alone; a load or a new project
// is a step like any other.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "model/input_change.h"
#include "model/input_copy.h"
#include "model/project.h"

namespace model {

inline constexpr int kHistorySteps = 128;

// Besides the input tables, a loaded project brings its file name and title;
// they travel with the load steps only.
struct ProjectNames {
  std::string name;
  std::string title;
};

class ProjectHistory {
 public:
  // Forgets every step; `project` becomes the one state held.
  void Start(const Project& project, const ProjectNames& names);
  bool Started() const { return !states_.empty(); }

  // Records the project as a new step when its input half differs from the
  // current state. The step is named by comparing the two, unless `named`
  // gives its object (a new project, a load). For a load, `before` are the
  // names the project had before it and `after` those it got. True when a
  // step was recorded.
  bool Record(const Project& project, std::optional<ChangedObject> named = std::nullopt,
              const ProjectNames& before = {}, const ProjectNames& after = {});

  // The current state's input half put back into `project` one step earlier
  // (or later); `names` changes only for a load step. Nothing when there is no
  // such step. Returns the change undone (or redone).
  std::optional<InputChange> Undo(Project& project, ProjectNames& names);
  std::optional<InputChange> Redo(Project& project, ProjectNames& names);

  int UndoCount() const { return static_cast<int>(current_); }
  int RedoCount() const { return static_cast<int>(states_.size()) - 1 - UndoCount(); }

  // What the states cost: every part counted once, and the parts step
  // `index` (1 … UndoCount() + RedoCount()) added to the state before it.
  std::size_t TotalBytes() const;
  std::size_t StepBytes(int index) const;

 private:
  struct State {
    InputCopy input;
    InputChange change;  // the step that led here; nothing for the first state
    ProjectNames names;
  };
  std::optional<InputChange> MoveTo(std::size_t index, Project& project, ProjectNames& names,
                                    const State& step);
  std::deque<State> states_;
  std::size_t current_ = 0;
};

// The program's one history.
ProjectHistory& TheProjectHistory();

// Records the program's project as a step (see ProjectHistory::Record); does
// nothing before the history has been started.
void RecordProjectChange();

}  // namespace model
