// Texts and checks of the printer dialogs; see print_dialog_texts.h.
#include "graphics/print_dialog_texts.h"

#include "base/code_pages.h"
#include "ui/panel_messages.h"

namespace graphics {

const std::string& PrinterNotFoundText() {
  static const std::string text =
      base::ToCp866(" *** Принтер не найден; *** Printer not found; *** Nie znaleziono drukarki");
  return text;
}

const std::string& OrientationText(int orientation) {
  static const std::string alongWidth = base::ToCp866(
      "Ось X - по ширине принтера ;Axis X to printer width ;O~s X wzd~lu~z szeroko~sci drukarki ");
  static const std::string alongLength = base::ToCp866(
      "Ось X - по длине листа ;Axis X to sheet length ;O~s X wzd~lu~z d~lugo~sci arkusza ");
  // Only orientation 1 gets the sheet-length text; 0 and any other value get the printer-width
  // text.
  return orientation == 1 ? alongLength : alongWidth;
}

std::string SheetSizeQuestion(const std::string& question, const std::string& maximum) {
  std::string text;
  std::size_t start = 0;
  for (;;) {
    // Each ';'-separated field gets `maximum` and ")" appended, and the fields are joined again
    // with ';'. For example, "A (max ;B (max " with "210" gives "A (max 210);B (max 210)", and a
    // question without ';' yields a single field.
    const std::size_t end = question.find(';', start);
    // With no ';' left, npos as the length takes the rest of the string.
    text += question.substr(start, end == std::string::npos ? end : end - start);
    text += maximum + ")";
    if (end == std::string::npos) return text;
    text += ';';
    start = end + 1;
  }
}

bool AcceptScale(float scale) {
  // A NaN fails this test too, so it is refused like zero or a negative scale.
  if (scale > 0.0f) return true;
  static const std::string message = base::ToCp866(
      " *** Масштаб должен быть больше нуля;*** The scale must be above zero;"
      "*** Skala musi by~c wi~eksza od zera");
  ui::ShowMessageAndWait(message);
  return false;
}

}  // namespace graphics
