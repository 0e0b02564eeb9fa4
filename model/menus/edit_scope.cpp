// The count of open editing commands; see edit_scope.h.
#include "model/menus/edit_scope.h"

namespace model {

namespace {

int& OpenCount() {
  static int count = 0;
  return count;
}

}  // namespace

EditScope::EditScope() { ++OpenCount(); }
EditScope::~EditScope() { --OpenCount(); }

int OpenEditScopes() { return OpenCount(); }

void ResetEditScopes() { OpenCount() = 0; }

}  // namespace model
