// Texts and checks both printer dialogs share.
#pragma once

#include <string>

namespace graphics {

// " *** Printer not found" (code page 866, trilingual).
const std::string& PrinterNotFoundText();

// The orientation's item text for the export-menu dialog.
const std::string& OrientationText(int orientation);

// A sheet-size question: `question` (trilingual, each field ending in
// "(max ") with `maximum` in every field, then ")".
std::string SheetSizeQuestion(const std::string& question, const std::string& maximum);

// False, after telling the user and waiting for a key, for a scale that is
// not above zero: such a scale cannot be printed.
bool AcceptScale(float scale);

}  // namespace graphics
