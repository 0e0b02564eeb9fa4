// Storage of the current language; see language.h.
#include "base/language.h"

namespace base {

int& Language() {
  static int language = kRussian;  // until start-up chooses
  return language;
}

}  // namespace base
