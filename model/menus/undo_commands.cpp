// Undo and redo of the input half; see undo_commands.h.
#include "model/menus/undo_commands.h"

#include <array>
#include <cstdint>
#include <optional>

#include "base/message_text.h"
#include "graphics/redraw.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "model/log_generation.h"
#include "model/menus/edit_scope.h"
#include "model/project.h"
#include "model/project_history.h"
#include "model/startup.h"
#include "ui/panel_messages.h"
#include "ui/platform/window.h"

namespace model {

namespace {

// Control codes as the key stream carries them: Escape 27, Ctrl-D 4, Ctrl-Y 25.
constexpr std::uint8_t kEscape = 27;
constexpr std::uint8_t kCtrlD = 4;
constexpr std::uint8_t kCtrlY = 25;

using base::MessageText;

// How an object is named, and whether its words take the feminine forms.
struct ObjectName {
  ChangedObject object;
  const char* russian;
  const char* english;
  const char* polish;
  bool feminine;
};

// The first entry doubles as NameOf's fallback for an object not listed here.
constexpr std::array kObjectNames = std::to_array<ObjectName>({
    {ChangedObject::kXAxis, "ось X", "X axis", "o~s X", true},
    {ChangedObject::kYAxis, "ось Y", "Y axis", "o~s Y", true},
    {ChangedObject::kWall, "стена", "wall", "~sciana", true},
    {ChangedObject::kTier, "ярус", "tier", "stos", false},
    {ChangedObject::kOpening, "проём", "opening", "otw~or", false},
    {ChangedObject::kLogSplit, "разрез бревна", "log split", "podzia~l bala", false},
    {ChangedObject::kDowel, "нагель", "dowel", "tybel", false},
    {ChangedObject::kBeam, "балка", "beam", "belka", true},
    {ChangedObject::kOpeningType, "тип проёма", "opening type", "typ otworu", false},
});

// What happened, in the masculine and the feminine form.
struct ActionWords {
  ChangeAction action;
  const char* russian[2];
  const char* english;
  const char* polish[2];
};

// The Russian and Polish pairs are indexed by the object's feminine flag, 0 masculine and 1
// feminine; English has a single form.
constexpr std::array kActionWords = std::to_array<ActionWords>({
    {ChangeAction::kAdded, {"добавлен", "добавлена"}, "added", {"dodany", "dodana"}},
    {ChangeAction::kChanged, {"изменён", "изменена"}, "changed", {"zmieniony", "zmieniona"}},
    {ChangeAction::kMoved, {"сдвинут", "сдвинута"}, "moved", {"przesuni~ety", "przesuni~eta"}},
    {ChangeAction::kDeleted, {"удалён", "удалена"}, "deleted", {"usuni~ety", "usuni~eta"}},
});

// Changes named as a whole.
struct WholeChange {
  ChangedObject object;
  const char* russian;
  const char* english;
  const char* polish;
};

// ChangeText checks these first. They are told by name alone, with no number or wall.
constexpr std::array kWholeChanges = std::to_array<WholeChange>({
    {ChangedObject::kOptions, "параметры проекта изменены", "project options changed",
     "opcje projektu zmienione"},
    {ChangedObject::kNewProject, "новый проект", "new project", "nowy projekt"},
    {ChangedObject::kLoadedProject, "проект загружен из файла", "project loaded",
     "projekt wczytany z pliku"},
    {ChangedObject::kNothing, "без изменений", "no change", "bez zmian"},
});

// A linear search over the table. An object missing from kObjectNames is named as the first entry.
const ObjectName& NameOf(ChangedObject object) {
  for (const ObjectName& name : kObjectNames) {
    if (name.object == object) return name;
  }
  return kObjectNames.front();
}

// These objects are numbered within a wall, so their text is prefixed with the wall, as in "wall
// 3: opening 2 added".
bool IsPartOfWall(ChangedObject object) {
  return object == ChangedObject::kTier || object == ChangedObject::kOpening ||
         object == ChangedObject::kLogSplit || object == ChangedObject::kDowel;
}

// Picks the gendered form from the object's flag. An action missing from kActionWords gives empty
// text.
MessageText Words(const ObjectName& name, ChangeAction action) {
  for (const ActionWords& words : kActionWords) {
    if (words.action != action) continue;
    const int form = name.feminine ? 1 : 0;
    return MessageText::Say(words.russian[form], words.english, words.polish[form]);
  }
  return {};
}

// The object's name, a space and its number, for example "opening 2".
MessageText ObjectText(const ObjectName& name, int number) {
  return MessageText::Say(name.russian, name.english, name.polish) + MessageText::Verbatim(" ") +
         MessageText::Number(number);
}

// Built once and shared by every ChangeText call.
const MessageText& Space() {
  static const MessageText space = MessageText::Verbatim(" ");
  return space;
}

// Every command leaves on Escape, so a few Escapes suffice for the deepest
// nesting; the bound only keeps a command that would not leave from turning
// the key over for ever.
constexpr int kMaxLeaveAttempts = 32;

// Leaves the open editing command: Escape, then the same key again; past the
// bound the key is dropped.
void LeaveEditingFirst(std::uint8_t key) {
  // EscapesToLeave counts tries across nested commands. Step resets it once an undo gets through.
  // Here the 33rd try drops the key and resets the count.
  if (++EscapesToLeave() > kMaxLeaveAttempts) {
    EscapesToLeave() = 0;
    return;
  }
  // Escape goes first so that the open command refuses and returns. The same key follows so that
  // it is read again one level up.
  const std::array<std::uint8_t, 2> keys = {kEscape, key};
  platform::PutKeysInFront(keys);
}

void ShowOutcome(const MessageText& prefix, const std::optional<InputChange>& change,
                 const MessageText& nothing) {
  // Without a change only the "nothing" notice is shown, with no prefix.
  if (!change) {
    ui::ShowNotice(nothing.Trilingual());
    return;
  }
  ui::ShowNotice((prefix + MessageText::FromTrilingual(ChangeText(*change))).Trilingual());
}

void Step(bool undo) {
  // While any editing command is open the history is not touched. The key is turned into leaving
  // that command instead.
  if (OpenEditScopes() > 0) {
    LeaveEditingFirst(undo ? kCtrlD : kCtrlY);
    return;
  }
  EscapesToLeave() = 0;
  static const MessageText undone = MessageText::Say("Отменено: ", "Undone: ", "Cofni~eto: ");
  static const MessageText redone = MessageText::Say("Повторено: ", "Redone: ", "Powt~orzono: ");
  static const MessageText nothingToUndo =
      MessageText::Say("Нечего отменять", "Nothing to undo", "Nie ma czego cofn~a~c");
  static const MessageText nothingToRedo =
      MessageText::Say("Нечего повторять", "Nothing to redo", "Nie ma czego powt~orzy~c");
  ProjectHistory& history = TheProjectHistory();
  Project& project = TheProject();
  // A change no refresh has recorded yet becomes a step of its own first.
  history.Record(project);
  ProgramState& state = TheProgramState();
  // Names travel with the history, so undoing a load or a new project also restores the project's
  // name and title.
  ProjectNames names{state.projectName, state.projectTitle};
  const std::optional<InputChange> change =
      undo ? history.Undo(project, names) : history.Redo(project, names);
  if (change) {
    state.projectName = names.name;
    state.projectTitle = names.title;
    // The restored project may have fewer walls. For example, with shownWall 5 and an undo that
    // leaves 4 walls, shownWall is reset to 0.
    if (project.shownWall < 0 || project.shownWall > project.nWalls) project.shownWall = 0;
    // Only the input half is restored, so the logs are computed again from it before anything is
    // drawn.
    GenerateLogs(project);
    const bool wholeProject = change->object == ChangedObject::kNewProject ||
                              change->object == ChangedObject::kLoadedProject;
    // A new or loaded project can lie anywhere, so the view is fitted to it. Other changes are
    // redrawn in the current view.
    if (wholeProject) {
      graphics::FitView();
    } else {
      graphics::Redraw();
    }
  }
  // The notice is shown whether or not a step was made.
  ShowOutcome(undo ? undone : redone, change, undo ? nothingToUndo : nothingToRedo);
}

}  // namespace

// Whole changes return their fixed phrase. Otherwise the text is built as: the wall prefix for
// wall parts, then name, number and action word.
std::string ChangeText(const InputChange& change) {
  for (const WholeChange& whole : kWholeChanges) {
    if (whole.object == change.object) {
      return MessageText::Say(whole.russian, whole.english, whole.polish).Trilingual();
    }
  }
  MessageText text;
  if (IsPartOfWall(change.object)) {
    text = ObjectText(NameOf(ChangedObject::kWall), change.wall) + MessageText::Verbatim(": ");
  }
  const ObjectName& name = NameOf(change.object);
  text += ObjectText(name, change.number) + Space() + Words(name, change.action);
  return text.Trilingual();
}

void UndoCommand() { Step(true); }
void RedoCommand() { Step(false); }

// The history starts with the project as it is at binding time, so undo never goes back past this
// state.
void BindUndoCommands() {
  graphics::WID_DELLAST = UndoCommand;
  graphics::WID_REDO = RedoCommand;
  const ProgramState& state = TheProgramState();
  TheProjectHistory().Start(TheProject(), {state.projectName, state.projectTitle});
}

}  // namespace model
