// Header editing of the exchange files; see file_header.h.
#include "drawings/writers/file_header.h"

#include "base/code_pages.h"
#include "ui/line_editor.h"
#include "ui/menu_state.h"

namespace drawings {

namespace {

constexpr int kRussianAlphabet = 1;

}  // namespace

std::string EditFileHeader(std::string_view defaultHeader) {
  static const std::string prompt = base::ToCp866("Заголовок файла ");
  int& alphabet = ui::TheMenuState().alphabet;
  const int previous = alphabet;
  // The input alphabet is switched to Russian only for the editing and restored right after, so
  // the caller keeps whichever alphabet it had before.
  alphabet = kRussianAlphabet;
  std::string header(defaultHeader);
  ui::EditText(prompt, header);
  alphabet = previous;
  return header;
}

}  // namespace drawings
