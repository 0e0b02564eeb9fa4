// Printing from the export menu; see print_command.h.
#include "graphics/print_command.h"

#include <algorithm>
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
#include "graphics/sheet_frames.h"
#include "graphics/view_hooks.h"
#include "ui/menu_items.h"
#include "ui/menu_select.h"
#include "ui/menu_table.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"

namespace graphics {

namespace {

void PrintableAreaAsSheet() { ThePrinterState().SheetSize = {PrintableWidth(), PrintableLength()}; }

float Total() { return static_cast<float>(ThePrinterState().total); }

void FillOrientation(int index) {
  ui::SetMenuItem(index, OrientationText(ThePrinterState().PrintOrientation));
}

// The scale is written through the dialog's pointer into the caller's variable, and only when
// AcceptScale allows it. The picture is redrawn either way, so a refused scale shows the old frame
// again.
ui::MenuNext SetScale(float scale) {
  if (AcceptScale(scale)) *ThePrintDialog().scale = scale;
  Redraw();
  return ui::MenuNext::kShowAgain;
}

// A size entry on a picture without extent leaves the scale alone.
ui::MenuNext SetSize(float size, float from, float to) {
  // A picture with no extent on this axis would divide by zero. Otherwise the scale is size over
  // extent: size 100 over x1 = 0, x2 = 50 gives scale 2.
  if (from == to) {
    Redraw();
    return ui::MenuNext::kShowAgain;
  }
  return SetScale(size / (to - from));
}

ui::MenuNext EditSizeX(unsigned char&) {
  return SetSize(ui::GetMenuValue(1), ThePrintDialog().x1, ThePrintDialog().x2);
}

ui::MenuNext EditSizeY(unsigned char&) {
  return SetSize(ui::GetMenuValue(2), ThePrintDialog().y1, ThePrintDialog().y2);
}

ui::MenuNext EditScale(unsigned char&) { return SetScale(ui::GetMenuValue(3)); }

ui::MenuNext EditShiftX(unsigned char&) {
  *ThePrintDialog().shiftX = ui::GetMenuValue(4);
  // The shift goes through the dialog's pointer, so the caller's shift variable changes at once.
  Redraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext EditShiftY(unsigned char&) {
  *ThePrintDialog().shiftY = ui::GetMenuValue(5);
  Redraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext TurnPicture(unsigned char&) {
  int& orientation = ThePrinterState().PrintOrientation;
  // 1 − orientation swaps 0 and 1; the redraw then shows the turned frame and FillOrientation
  // shows the new text.
  orientation = 1 - orientation;
  Redraw();
  return ui::MenuNext::kShowAgain;
}

// A sheet side asked with the printable side as its maximum, and held to it.
void EditSheetSide(const char* question, float& side, float printable) {
  int status = 0;
  // The entry status is ignored: whatever the entry leaves in side is then clamped, so a value
  // above the printable side becomes that side.
  ui::EditValue(SheetSizeQuestion(base::ToCp866(question), base::FormatNumber(printable, 6, 2)),
                side, status);
  side = std::min(side, printable);
  Redraw();
}

ui::MenuNext EditSheetWidth(unsigned char&) {
  EditSheetSide("Ширина листа (max ;Sheet width (max ;Szeroko~s~c strony (max ",
                ThePrinterState().SheetSize.width, PrintableWidth());
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext EditSheetLength(unsigned char&) {
  EditSheetSide("Длина листа (max ;Sheet length (max ;D~lugo~s~c strony (max ",
                ThePrinterState().SheetSize.length, PrintableLength());
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext Print(unsigned char&) {
  DialogPrintSetup();
  PrinterQuery();
  // Without a printer the dialog's next pass says so.
  if (!PrinterAnswered()) return ui::MenuNext::kShowAgain;
  // One printer dot in the constant's units, so the strokes of a thick pen lie one dot apart at
  // this printer's horizontal resolution.
  TheDrawingSettings().strokeSpacing = kMillimetresPerInch / ThePrinterState().dpiX;
  int status = 0;
  PenThicknessDialog(status);
  // Status 0 (an empty entry) still prints; only a negative, cancelled status skips the sheets.
  // Both cases leave the dialog.
  if (status >= 0) {
    const PrintDialogValues& d = ThePrintDialog();
    PrintSheets(d.x1, d.y1, d.x2, d.y2, *d.scale, *d.shiftX, *d.shiftY);
  }
  return ui::MenuNext::kLeave;
}

const ui::MenuTitle& Title() {
  // Built once on the first call and converted to CP866; DialogDpi supplies the number shown after
  // the text.
  static const ui::MenuTitle title{
      .text = base::ToCp866(
          " Вывод на принтер. 0-показать рамку.  DPI=;Printer. 0-show the frame.  DPI=;"
          "Druk. 0-poka~z ramk~e.  DPI="),
      .number = DialogDpi,
      .width = 3};
  return title;
}

const std::array<ui::MenuRow, 10>& Rows() {
  // Row '0' has no action, so choosing it only starts another pass of the dialog loop, which
  // redraws the sheet frames. Row '6' has no text of its own; FillOrientation supplies it.
  static const std::array<ui::MenuRow, 10> rows = {{
      {.key = '0'},
      {.key = '1',
       .text = base::ToCp866("Размер по X;X dimension;Wymiar po X"),
       .action = EditSizeX,
       .number = DialogSizeX,
       .width = 4,
       .decimals = 1,
       .editable = true},
      {.key = '2',
       .text = base::ToCp866("Размер по Y;Y dimension;Wymiar po Y"),
       .action = EditSizeY,
       .number = DialogSizeY,
       .width = 4,
       .decimals = 1,
       .editable = true},
      {.key = '3',
       .text = base::ToCp866("Масштаб;Scale;Skala"),
       .action = EditScale,
       .number = DialogScale,
       .width = 4,
       .decimals = 3,
       .editable = true},
      {.key = '4',
       .text = base::ToCp866("Смещение по ширине принтера вправо ;X shift;Przesuni~ecie w X"),
       .action = EditShiftX,
       .number = DialogShiftX,
       .width = 4,
       .editable = true},
      {.key = '5',
       .text = base::ToCp866("Смещение по длине листа вниз       ;Y shift;Przesuni~ecie w Y"),
       .action = EditShiftY,
       .number = DialogShiftY,
       .width = 4,
       .editable = true},
      {.key = '6', .action = TurnPicture, .fill = FillOrientation},
      {.key = '7',
       .text = base::ToCp866("Листов по X;Sheets in X;Stron w X"),
       .action = EditSheetWidth,
       .number = DialogSheetsX,
       .width = 6},
      {.key = '8',
       .text = base::ToCp866("Листов по Y;Sheets in Y;Stron w Y"),
       .action = EditSheetLength,
       .number = DialogSheetsY,
       .width = 6},
      {.key = '9',
       .text = base::ToCp866("Выводить;Output;Wysy~laj"),
       .action = Print,
       .number = Total,
       .width = 6},
  }};
  return rows;
}

// The printer's answer, or the default page when none came; with `tell`
// the user hears of the missing printer and presses a key first.
void QueryPrinter(bool tell) {
  // With no answer the default page is taken, so the printable area is always defined afterwards.
  PrinterQuery();
  if (PrinterAnswered()) return;
  if (tell) {
    ui::ShowStatusLine(0, PrinterNotFoundText());
    ui::ReadAnswerKey();
  }
  TakeDefaultPage();
}

}  // namespace

void PrinterDialog(float& x1, float& y1, float& x2, float& y2, float& scale, float& shiftX,
                   float& shiftY, unsigned char& key) {
  // The guard holds the extents by value and the scale and shifts by pointer, so menu actions edit
  // the caller's variables directly.
  const ScopedPrintDialog running({x1, y1, x2, y2, &scale, &shiftX, &shiftY});
  PrinterState& s = ThePrinterState();
  DialogPrintSetup();
  // The first query is silent, and the printable area becomes the sheet before the loop. Every
  // later pass asks again and reports a missing printer.
  QueryPrinter(false);
  PrintableAreaAsSheet();
  for (;;) {
    TheDrawingSettings().fillMode = 0;
    DialogPrintSetup();
    QueryPrinter(true);
    // The query may report a smaller printable area than on the last pass, so the sheet is held
    // inside it each time.
    s.SheetSize.width = std::min(s.SheetSize.width, PrintableWidth());
    s.SheetSize.length = std::min(s.SheetSize.length, PrintableLength());
    ShowSheetFrames();
    ui::FillMenuItems(Title(), Rows());
    ui::MenuSelect(ui::MenuItemCount(Rows()), key);
    const ui::MenuRow* row = ui::FindMenuRow(Rows(), key);
    // A key that matches no row ends the dialog. So does an action that returns kLeave, which only
    // Print does, and only once a printer has answered.
    if (row == nullptr) break;
    if (row->action != nullptr && row->action(key) == ui::MenuNext::kLeave) break;
  }
}

void PrintCommand(unsigned char& key) {
  TheDrawingSettings().fillMode = 0;
  // Faces are set to outlines before the extents are measured and the picture is redrawn.
  ViewRect r = WID_GRAN();
  Redraw();
  QueryPrinter(false);
  PrintableAreaAsSheet();
  PrinterState& s = ThePrinterState();
  // The fitted scale is stored in the device divisor, which StrokeOffsetStep also divides by. The
  // dialog then edits that divisor and the printer's export shifts in place.
  float& scale = TheDrawingSettings().deviceDivisor;
  FitPrintScale(r.x1, r.y1, r.x2, r.y2, scale, s.PrintOrientation);
  PrinterDialog(r.x1, r.y1, r.x2, r.y2, scale, s.exportShiftX, s.exportShiftY, key);
}

}  // namespace graphics
