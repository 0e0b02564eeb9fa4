// The export menu; see export_menu.h.
#include "drawings/export_menu.h"

#include <array>
#include <cstdio>
#include <string>

#include "base/code_pages.h"
#include "drawings/model3d/model_export_command.h"
#include "drawings/print_items.h"
#include "drawings/writers/cut_list_file.h"
#include "drawings/writers/dxf_writer.h"
#include "drawings/writers/output_file.h"
#include "drawings/writers/plotter_writer.h"
#include "drawings/writers/point_file_writer.h"
#include "drawings/writers/sheet_document.h"
#include "drawings/writers/stroke_file_writer.h"
#include "drawings/writers/triangle_file_writer.h"
#include "graphics/redraw.h"
#include "ui/file_chooser.h"
#include "ui/key_codes.h"
#include "ui/line_editor.h"
#include "ui/menu_state.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"

namespace drawings {

namespace {

// Control-P arrives as character code 16, so this value lets the print row be chosen by Ctrl-P as
// well as by '1'.
constexpr unsigned char kCtrlP = 16;

// The .SGA item has no format of its own: its file is created empty.
void WriteEmptyFile(std::FILE*) {}

// One file item: the prompt shown while the name is typed, the extension added to that name, and
// the writer that WriteOutputFile calls with the opened file.
struct ExportFormat {
  std::string prompt;  // trilingual, code page 866
  const char* extension;
  FileWriterProc writer;
};

// Items 2 … 7 in order.
const std::array<ExportFormat, 6>& Formats() {
  // The table is built once, on the first call. Its order must follow the menu keys '2' … '7',
  // because FileOutput finds an entry by key − '2'.
  static const std::array<ExportFormat, 6> formats = {{
      {base::ToCp866("Вывод в файл .UGF:;Output to file .UGF:;Zapis do pliku .UGF:"), ".UGF",
       WriteStrokeFile},
      {base::ToCp866("Вывод координат X,Y,Z в файл (.GEO) :;Output of X,Y,Z to file (.GEO) :;"
                     "Zapis wsp~o~lrz~ednych X,Y,Z do pliku (.GEO) :"),
       ".GEO", WritePointFile},
      {base::ToCp866("Вывод в файл .DXF:;Output to file .DXF:;Zapis do pliku .DXF:"), ".DXF",
       WriteDxf},
      {base::ToCp866("Вывод в файл .SGA:;Output to file .SGA:;Zapis do pliku .SGA:"), ".SGA",
       WriteEmptyFile},
      {base::ToCp866("Вывод в файл .TRE:;Output to file .TRE:;Zapis do pliku .TRE:"), ".TRE",
       WriteTriangleFile},
      {base::ToCp866("Вывод в файл .PLT:;Output to file .PLT:;Zapis do pliku .PLT:"), ".PLT",
       WritePlotterFile},
  }};
  return formats;
}

// The name typed (cancelled or empty: nothing), the extension appended as it
// is, the overwrite question, the writer, the end message and a redraw.
void OutputToFile(const ExportFormat& format) {
  std::string cp866Name;
  // A false return means no name was given, so nothing is written and the picture is not redrawn
  // either.
  if (!AskOutputTarget(format.prompt, format.extension, cp866Name)) return;
  // The name is typed in code page 866 but the file is opened under its UTF-8 form. The failure
  // message keeps the typed 866 form for the panel.
  const std::string path = base::Cp866ToUtf8(cp866Name);
  std::string error;
  // A failed write shows the typed name with the writer's error text. A successful one shows the
  // end message instead.
  if (WriteOutputFile(path, format.writer, error) != model::Status::Ok) {
    ReportOutputFailure(cp866Name, error);
  } else {
    ui::ShowOutputDone();
  }
  // Runs after both outcomes, so the picture is drawn again over the prompt and the message.
  graphics::Redraw();
}

ui::MenuNext FileOutput(unsigned char& key) {
  // Only rows '2' … '7' use this action, so the index stays within 0 … 5. For example, key '4'
  // gives 4 − 2 = 2, which is the .DXF entry.
  OutputToFile(Formats()[static_cast<std::size_t>(key - '2')]);
  // The menu comes back whether the file was written, refused or cancelled.
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext GltfOutput(unsigned char&) {
  // Both model formats go through the same command, which is given only the format. The menu then
  // comes back.
  ExportModelCommand(ModelFormat::kGltfBinary);
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext IfcOutput(unsigned char&) {
  ExportModelCommand(ModelFormat::kIfc);
  return ui::MenuNext::kShowAgain;
}

// Item 9: the files made of the house's data rather than of a picture.
const std::array<ui::MenuRow, 3>& DataFileRows() {
  // Keys '1' … '3' of the submenu are separate from the export menu's own keys. Only the key
  // pressed inside the submenu picks a row here.
  static const std::array<ui::MenuRow, 3> rows = {{
      {.key = '1',
       .text = base::ToCp866("Ведомость бревен .csv;Cut list .csv;Lista bali .csv"),
       .action = ui::RunCommand<CutListFileCommand>},
      {.key = '2',
       .text = base::ToCp866("3D-модель .glb (glTF);3D model .glb (glTF);Model 3D .glb (glTF)"),
       .action = GltfOutput},
      {.key = '3',
       .text = base::ToCp866("3D-модель .ifc (IFC4);3D model .ifc (IFC4);Model 3D .ifc (IFC4)"),
       .action = IfcOutput},
  }};
  return rows;
}

void DataFilesMenu(unsigned char& key) {
  static const ui::MenuTitle title{
      .text = base::ToCp866("Ведомость и модель;Cut list and model;Lista bali i model")};
  // Cleared so the submenu starts with no key chosen. Otherwise the '9' that opened it would still
  // be in `key`.
  key = 0;
  ui::RunMenu(title, DataFileRows(), key);
}

ui::MenuNext Print(unsigned char& key) {
  // The print command may replace `key` with the key that ended printing, and that key decides
  // what happens next.
  ExportPrintCommand(key);
  if (key == ui::kEnter || key == ui::kEscape || key == '[' || key == ']') {
    // Enter, Escape, '[' and ']' keep the user in this menu.
    return ui::MenuNext::kShowAgain;
  }
  // Any other key leaves the export menu. It stays in `key` so the caller can act on it.
  return ui::MenuNext::kLeave;
}

const std::array<ui::MenuRow, 9>& Rows() {
  // Row '1' is the only row with a hot key. ExportMenu tests the opening key against this table.
  static const std::array<ui::MenuRow, 9> rows = {{
      {.key = '1',
       .hotKey = kCtrlP,
       .text = base::ToCp866("Вывод на принтер;Print;Zapisz do druku"),
       .action = Print},
      {.key = '2',
       .text = base::ToCp866("Вывод в файл .UGF;To file .UGF;Do pliku .UGF"),
       .action = FileOutput},
      {.key = '3',
       .text = base::ToCp866("Вывод в файл .GEO;To file .GEO;Do pliku .GEO"),
       .action = FileOutput},
      {.key = '4',
       .text = base::ToCp866("Вывод в файл .DXF;To file .DXF;Do pliku .DXF"),
       .action = FileOutput},
      {.key = '5',
       .text = base::ToCp866("Вывод в файл .SGA;To file .SGA;Do pliku .SGA"),
       .action = FileOutput},
      {.key = '6',
       .text = base::ToCp866("Вывод в файл .TRE;To file .TRE;Do pliku .TRE"),
       .action = FileOutput},
      {.key = '7',
       .text = base::ToCp866("Вывод в файл .PLT;To file .PLT;Do pliku .PLT"),
       .action = FileOutput},
      {.key = '8',
       .text = base::ToCp866("Листы .pdf/.svg;Sheets .pdf/.svg;Arkusze .pdf/.svg"),
       .action = ui::RunCommand<SheetDocumentsCommand>},
      {.key = '9',
       .text = base::ToCp866(
           "Ведомость .csv, 3D-модель;Cut list .csv, 3D model;Lista bali .csv, model 3D"),
       .action = ui::OpenSubmenu<DataFilesMenu>},
  }};
  return rows;
}

}  // namespace

void ExportMenu(unsigned char& key) {
  static const ui::MenuTitle title{
      .text = base::ToCp866("Графопостроитель;Printer/Export;Drukarka/Eksport")};
  // The menu is always shown first, whatever key opened it.
  if (ui::IsMenuHotKey(Rows(), key)) key = 0;
  // When the opening key was not the hot key, it is passed on unchanged and can choose a row
  // straight away.
  ui::RunMenu(title, Rows(), key);
}

}  // namespace drawings
