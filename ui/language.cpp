// Storage of the current language; see language.h.
#include "ui/language.h"

namespace ui {

int& Language() {
  static int language = kRussian;  // until start-up chooses
  return language;
}

}  // namespace ui
