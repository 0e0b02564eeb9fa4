// Marks a command that holds numbers of the project's objects across key
// reads (an editor, a pick followed by a question): while one runs, an undo
// or redo first leaves it (see undo_commands.h), so that it never goes on
// with a wall or an opening the undo took away.
#pragma once

namespace model {

class EditScope {
 public:
  EditScope();
  ~EditScope();
  EditScope(const EditScope&) = delete;
  EditScope& operator=(const EditScope&) = delete;
};

// The number of such commands open now.
int OpenEditScopes();

// Escapes the undo and redo have handed to open commands since they last
// acted.
int& EscapesToLeave();

// Forgets every open command and the Escapes handed out (the program's
// reset).
void ResetEditScopes();

}  // namespace model
