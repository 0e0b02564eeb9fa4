// Printing from the output submenu; see sheet_print_command.h.
#include "graphics/sheet_print_command.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "base/number_format.h"
#include "graphics/pens.h"
#include "graphics/print_dialog_texts.h"
#include "graphics/print_dialog_values.h"
#include "graphics/print_layout.h"
#include "graphics/print_sheets.h"
#include "graphics/printer_output.h"
#include "graphics/printer_state.h"
#include "graphics/redraw.h"
#include "graphics/view_hooks.h"
#include "ui/menu_items.h"
#include "ui/menu_select.h"
#include "ui/menu_table.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"

namespace graphics {

namespace {

// The row for key 6 has no fixed text, so its label is picked here from PrintOrientation. A value
// of 1 gives the axis-X-to-sheet-length text; any other value gives the printer-width text.
void FillOrientation(int index) {
  // Each label is converted to code page 866 once, on the first call, and then kept.
  static const std::string alongWidth = base::ToCp866(
      "Ось X - по ширине принтера;Axis X to printer width;O~s X - na szeroko~s~c drukarki");
  static const std::string alongLength =
      base::ToCp866("Ось X - по длине листа;Axis X to sheet length;O~s X - na d~lugo~s~c strony");
  ui::SetMenuItem(index, ThePrinterState().PrintOrientation == 1 ? alongLength : alongWidth);
}

// v := the size at the current scale, asked; the scale follows it unless the
// picture has no extent that way.
void EditSize(const char* question, float from, float to) {
  // The size shown is the extent times the scale. For x1 = 0, x2 = 200 and scale 0.5 the question
  // starts at 100; typing 150 gives scale 150 / 200 = 0.75 if AcceptScale takes it.
  float size = (to - from) * *ThePrintDialog().scale;
  int status = 0;
  ui::EditValue(base::ToCp866(question), size, status);
  // When from == to the division cannot be made, so a picture with no extent that way keeps its
  // scale. A scale that AcceptScale refuses is dropped as well.
  if (from != to && AcceptScale(size / (to - from))) *ThePrintDialog().scale = size / (to - from);
}

// Returning kShowAgain makes the dialog loop run PrintSetup again and refill the rows with the new
// scale.
ui::MenuNext EditSizeX(unsigned char&) {
  EditSize("Размер по X;X dimension;Wymiar po X", ThePrintDialog().x1, ThePrintDialog().x2);
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext EditSizeY(unsigned char&) {
  EditSize("Размер по Y;Y dimension;Wymiar po Y", ThePrintDialog().y1, ThePrintDialog().y2);
  return ui::MenuNext::kShowAgain;
}

// The scale is edited in a copy, so a value AcceptScale rejects never reaches the dialog's scale.
ui::MenuNext EditScale(unsigned char&) {
  float scale = *ThePrintDialog().scale;
  int status = 0;
  ui::EditValue(base::ToCp866("Масштаб;Scale;Skala"), scale, status);
  if (AcceptScale(scale)) *ThePrintDialog().scale = scale;
  return ui::MenuNext::kShowAgain;
}

// The shift is edited in place through the dialog's pointer, so any typed value is kept without a
// check.
ui::MenuNext EditShiftX(unsigned char&) {
  int status = 0;
  ui::EditValue(base::ToCp866("Смещение по X, мм, = ;X shift, mm, = ;Przesuni~ecie w X = "),
                *ThePrintDialog().shiftX, status);
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext EditShiftY(unsigned char&) {
  int status = 0;
  ui::EditValue(base::ToCp866("Смещение по Y, мм, = ;Y shift, mm, = ;Przesuni~ecie w Y = "),
                *ThePrintDialog().shiftY, status);
  return ui::MenuNext::kShowAgain;
}

// 1 − orientation swaps 0 and 1; SheetFrame and FillOrientation both test for 1.
ui::MenuNext TurnPicture(unsigned char&) {
  int& orientation = ThePrinterState().PrintOrientation;
  orientation = 1 - orientation;
  return ui::MenuNext::kShowAgain;
}

// A sheet side asked with the printable side shown as its maximum; any size
// is taken (the sheet commands print on sheets of their own size).
void EditSheetSide(const char* question, float& side, float printable) {
  // The printable side, formatted with 6 places and 1 decimal, is built into the question as its
  // maximum. A larger typed value is still stored.
  int status = 0;
  ui::EditValue(SheetSizeQuestion(base::ToCp866(question), base::FormatNumber(printable, 6, 1)),
                side, status);
}

// The typed width goes into the printer state's sheet size, which SheetFrame divides by the scale.
ui::MenuNext EditSheetWidth(unsigned char&) {
  EditSheetSide("Ширина листа (max ;Sheet width (max ;Szeroko~s~c strony(max ",
                ThePrinterState().SheetSize.width, PrintableWidth());
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext EditSheetLength(unsigned char&) {
  EditSheetSide("Длина листа (max ;Sheet length (max ;D~lugo~s~c strony(max ",
                ThePrinterState().SheetSize.length, PrintableLength());
  return ui::MenuNext::kShowAgain;
}

// Whether the printer answered is checked before anything is set up. The status line then waits
// for a key, and the dialog shows again.
ui::MenuNext Print(unsigned char&) {
  if (!PrinterAnswered()) {
    // Nothing can be printed: say so and stay in the dialog.
    ui::ShowStatusLine(0, PrinterNotFoundText());
    ui::ReadAnswerKey();
    return ui::MenuNext::kShowAgain;
  }
  // The stroke spacing becomes one printer dot across, in millimetres: kMillimetresPerInch divided
  // by dpiX.
  TheDrawingSettings().strokeSpacing = kMillimetresPerInch / ThePrinterState().dpiX;
  int status = 0;
  // The pen thickness is asked first, then the dialog's values are set up, then every sheet is
  // printed. kLeave then ends the dialog loop.
  PenThicknessDialog(status);
  DialogPrintSetup();
  PrintEverySheet(false);
  return ui::MenuNext::kLeave;
}

// The title's number is the printer resolution, read through DialogDpi each time the rows are
// filled.
const ui::MenuTitle& Title() {
  static const ui::MenuTitle title{
      .text = base::ToCp866(" Вывод чертежа на принтер. Разрешение принтера;"
                            " Print the drawing. Printer resolution;"
                            " Wy~slij rysunek do drukarki. Pozwolenie drukowania"),
      .number = DialogDpi};
  return title;
}

// FindMenuRow looks a row up by its key, so any key without a row here ends the dialog.
const std::array<ui::MenuRow, 9>& Rows() {
  static const std::array<ui::MenuRow, 9> rows = {{
      {.key = '1',
       .text = base::ToCp866("Размер по X;X dimension;Wymiar szeroko~sci - X"),
       .action = EditSizeX,
       .number = DialogSizeX,
       .decimals = 1},
      {.key = '2',
       .text = base::ToCp866("Размер по Y;Y dimension;Wymiar d~lugo~sci - Y"),
       .action = EditSizeY,
       .number = DialogSizeY,
       .decimals = 1},
      {.key = '3',
       .text = base::ToCp866("Масштаб;Scale;Skala"),
       .action = EditScale,
       .number = DialogScale,
       .decimals = 3},
      {.key = '4',
       .text = base::ToCp866("Смещение по X;X shift;Przesuni~ecie w X"),
       .action = EditShiftX,
       .number = DialogShiftX},
      {.key = '5',
       .text = base::ToCp866("Смещение по Y;Y shift;Przesuni~ecie w Y"),
       .action = EditShiftY,
       .number = DialogShiftY},
      {.key = '6', .action = TurnPicture, .fill = FillOrientation},
      {.key = '7',
       .text = base::ToCp866("Листов по X;Sheets in X;Stron na d~lugo~s~c X:"),
       .action = EditSheetWidth,
       .number = DialogSheetsX,
       .width = 6},
      {.key = '8',
       .text = base::ToCp866("Листов по Y;Sheets in Y;Stron na szeroko~s~c Y:"),
       .action = EditSheetLength,
       .number = DialogSheetsY,
       .width = 6},
      {.key = '9', .text = base::ToCp866("Выводить;Output;Wysy~laj"), .action = Print},
  }};
  return rows;
}

}  // namespace

// While the dialog runs, ScopedPrintDialog lets the row actions reach the caller's scale and
// shifts through pointers.
void SheetPrinterDialog(float& x1, float& y1, float& x2, float& y2, float& scale, float& shiftX,
                        float& shiftY) {
  const ScopedPrintDialog running({x1, y1, x2, y2, &scale, &shiftX, &shiftY});
  for (;;) {
    // PrintSetup and PrinterQuery run at the top of each pass, so values edited in the previous
    // pass are set up before the rows are filled again.
    PrintSetup(x1, y1, x2, y2, scale, shiftX, shiftY);
    PrinterQuery();
    ui::FillMenuItems(Title(), Rows());
    unsigned char key = 0;
    ui::MenuSelect(ui::MenuItemCount(Rows()), key);
    const ui::MenuRow* row = ui::FindMenuRow(Rows(), key);
    // Among the rows, only Print returns kLeave, and only after printing; a key with no row also
    // leaves.
    if (row == nullptr || row->action(key) == ui::MenuNext::kLeave) break;
  }
}

void SheetPrintCommand() {
  // The picture's extent is measured before the redraw and becomes the dialog's window. The scale
  // and shifts are locals, so the values typed last only as long as this command.
  ViewRect r = WID_GRAN();
  Redraw();
  float scale = 1.0f;
  float shiftX = 0.0f;
  float shiftY = 0.0f;
  SheetPrinterDialog(r.x1, r.y1, r.x2, r.y2, scale, shiftX, shiftY);
}

}  // namespace graphics
