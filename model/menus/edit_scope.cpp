// The count of open editing commands; see edit_scope.h.
#include "model/menus/edit_scope.h"

namespace model {

namespace {

struct EditScopes {
  int open = 0;
  int escapesToLeave = 0;
};

EditScopes& Scopes() {
  static EditScopes scopes;
  return scopes;
}

}  // namespace

EditScope::EditScope() { ++Scopes().open; }
EditScope::~EditScope() { --Scopes().open; }

int OpenEditScopes() { return Scopes().open; }

int& EscapesToLeave() { return Scopes().escapesToLeave; }

void ResetEditScopes() { Scopes() = EditScopes{}; }

}  // namespace model
