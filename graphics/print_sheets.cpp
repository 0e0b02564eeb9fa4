// Printing over sheets; see print_sheets.h.
#include "graphics/print_sheets.h"

#include <string>

#include "base/code_pages.h"
#include "base/message_text.h"
#include "graphics/corner_marks.h"
#include "graphics/device_output.h"
#include "graphics/pens.h"
#include "graphics/platform_keys.h"
#include "graphics/print_layout.h"
#include "graphics/printer_output.h"
#include "graphics/printer_state.h"
#include "graphics/redraw.h"
#include "ui/panel_messages.h"

namespace graphics {

namespace {

const std::string& PrintingText() {
  static const std::string text =
      base::ToCp866(" Вывод чертежа на принтер; Printing the drawing; Druk rysunku");
  return text;
}

void ReportRefusedJob(int column, int row, const std::string& reason) {
  static const std::string heading = base::ToCp866(
      " *** Принтер не принял лист;*** The printer refused a sheet;"
      "*** Drukarka nie przyj~e~la strony");
  // The printer's reason, as it gives it, the same in every language.
  const std::string detail = std::to_string(column) + "," + std::to_string(row) + ": " + reason;
  ui::ShowFailureAndWait(heading, base::MessageText::Verbatim(base::ToCp866(detail)).Trilingual());
}

// "N sheets: print them? (Y/N)" in the three languages.
bool ConfirmManySheets(int total) {
  const base::MessageText count = base::MessageText::Number(total);
  const std::string question =
      (count + base::MessageText::Say(" листов: печатать их? (Y/N)", " sheets: print them? (Y/N)",
                                      " stron: drukowa~c je? (Y/N)"))
          .Trilingual();
  return ui::AskYesNo(0, question);
}

}  // namespace

void PrintEverySheet(bool cornerMarks) {
  DrawingSettings& settings = TheDrawingSettings();
  PrinterState& s = ThePrinterState();
  // Every sheet is a job of its own: a mistyped scale must not send thousands.
  if (s.total > kSheetsPrintedWithoutAsking && !ConfirmManySheets(s.total)) return;
  DevicePlot = PrinterPlot;
  settings.OutputMode = kOutputDevice;
  std::string error;
  int failedColumn = 0;
  int failedRow = 0;
  settings.outputAbandoned = false;
  for (int sheet = 1; sheet <= s.total; ++sheet) {
    const int column = s.column;
    const int row = s.row;
    StartSheet();
    Redraw();
    if (cornerMarks) DrawCornerMarks();
    if (!EndSheet(error)) {
      failedColumn = column;
      failedRow = row;
      break;
    }
    // An Escape during a sheet ends the printing after it.
    if (settings.outputAbandoned || KeyWaiting()) break;
  }
  settings.outputAbandoned = false;
  DevicePlot = KernelDevicePlot;
  settings.OutputMode = kOutputScreen;
  if (failedColumn != 0) ReportRefusedJob(failedColumn, failedRow, error);
}

void PrintSheets(float x1, float y1, float x2, float y2, float scale, float shiftX, float shiftY) {
  TheDrawingSettings().fillMode = 0;
  ui::ShowStatusLine(0, PrintingText());
  PrintSetup(x1, y1, x2, y2, scale, shiftX, shiftY);
  ui::ShowStatusLine(1, PrintingText());
  PrintEverySheet(true);
}

}  // namespace graphics
