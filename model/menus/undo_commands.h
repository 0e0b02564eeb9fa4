// Undo (Ctrl-D, the view control's "delete last object") and redo (Ctrl-Y) of
// the project's input half. Both work wherever the view keys do. Inside an
// editing command (edit_scope.h) the key first leaves it: an Escape is put in
// front of the key stream with the same key behind it, so the command refuses
// as if the user had pressed Escape, and the key comes again one level up;
// the undo is carried out where no editing command is open. Each step puts the
// input half back, computes the logs, redraws and says on the panel's message
// line what was undone or redone.
#pragma once

#include <string>

#include "model/input_change.h"

namespace model {

// The view control's hooks bound to undo and redo, and the history started
// with the project as it is now.
void BindUndoCommands();

void UndoCommand();
void RedoCommand();

// "wall 3: opening 2 added" in the three languages (code page 866).
std::string ChangeText(const InputChange& change);

}  // namespace model
