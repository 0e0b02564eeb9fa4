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

// Forgets every open command (the program's reset).
void ResetEditScopes();

}  // namespace model
