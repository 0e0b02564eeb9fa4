// The undo history of the input half; see project_history.h.
#include "model/project_history.h"

#include <utility>

namespace model {

void ProjectHistory::Start(const Project& project, const ProjectNames& names) {
  // Any earlier states, including steps that could have been redone, are dropped.
  states_.clear();
  // The first state carries an empty change because no step led to it.
  states_.push_back(State{CopyInput(project), InputChange{}, names});
  current_ = 0;
}

bool ProjectHistory::Record(const Project& project, std::optional<ChangedObject> named,
                            const ProjectNames& before, const ProjectNames& after) {
  // Before Start there is no current state to compare with, so nothing is recorded.
  if (!Started()) return false;
  State& current = states_[current_];
  InputCopy input = CopyInput(project, &current.input);
  const bool replaced = named.has_value();
  // A named step, such as a load, is recorded even when its tables equal the current ones. An
  // unnamed step is recorded only on a real difference.
  if (!replaced && SameInput(input, current.input)) return false;
  InputChange change = replaced ? InputChange{*named} : DescribeChange(current.input, input);
  // Undoing a load moves back to this state and restores its names. So it receives the names the
  // project had just before the load.
  if (named == ChangedObject::kLoadedProject) current.names = before;
  // A new step after undoing drops the states that Redo could have reached.
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, states_.end());
  states_.push_back(State{std::move(input), change, after});
  while (states_.size() > static_cast<std::size_t>(kHistorySteps) + 1) states_.pop_front();
  // The loop keeps at most kHistorySteps + 1 states, which is 128 steps. The newest state is
  // always current after a record.
  current_ = states_.size() - 1;
  return true;
}

std::optional<InputChange> ProjectHistory::MoveTo(std::size_t index, Project& project,
                                                  ProjectNames& names, const State& step) {
  current_ = index;
  RestoreInput(states_[index].input, project);
  // Names change only when the step crossed is a load.
  if (step.change.object == ChangedObject::kLoadedProject) names = states_[index].names;
  return step.change;
}

std::optional<InputChange> ProjectHistory::Undo(Project& project, ProjectNames& names) {
  if (current_ == 0) return std::nullopt;
  // The change reported is the current state's, because that step is the one being undone.
  return MoveTo(current_ - 1, project, names, states_[current_]);
}

std::optional<InputChange> ProjectHistory::Redo(Project& project, ProjectNames& names) {
  if (current_ + 1 >= states_.size()) return std::nullopt;
  // Redo reports the target state's change, the step being redone.
  return MoveTo(current_ + 1, project, names, states_[current_ + 1]);
}

std::size_t ProjectHistory::TotalBytes() const {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    // The first state is counted whole. Each later one counts only what OwnBytes finds beyond the
    // state before it.
    bytes += OwnBytes(states_[i].input, i == 0 ? nullptr : &states_[i - 1].input) + sizeof(State) +
             states_[i].names.name.capacity() + states_[i].names.title.capacity();
  }
  return bytes;
}

std::size_t ProjectHistory::StepBytes(int index) const {
  // Index 0, the first state, has no step before it, so 0 is returned for it as for any index out
  // of range.
  if (index < 1 || static_cast<std::size_t>(index) >= states_.size()) return 0;
  const State& state = states_[static_cast<std::size_t>(index)];
  return OwnBytes(state.input, &states_[static_cast<std::size_t>(index) - 1].input) +
         sizeof(State) + state.names.name.capacity() + state.names.title.capacity();
}

ProjectHistory& TheProjectHistory() {
  static ProjectHistory history;
  return history;
}

// Records an unnamed step compared with the current state. The result is ignored.
void RecordProjectChange() { TheProjectHistory().Record(TheProject()); }

}  // namespace model
