// The file menu's log outputs; see file_menu_outputs.h.
#include "drawings/file_menu_outputs.h"

#include <string>

#include "base/code_pages.h"
#include "drawings/writers/log_positions_file.h"
#include "drawings/writers/log_stroke_file.h"
#include "drawings/writers/output_file.h"
#include "graphics/redraw.h"
#include "model/project.h"
#include "model/startup.h"
#include "ui/line_editor.h"
#include "ui/menu_state.h"

namespace drawings {

namespace {

// Alphabet 0 is set before each name is edited, so file names are typed in Latin letters whatever
// alphabet was active before.
constexpr int kLatinAlphabet = 0;

}  // namespace

void LogStrokeFileCommand() {
  static const std::string prompt = base::ToCp866("Вывод в файл;Output to file;Wstaw do pliku");
  ui::TheMenuState().alphabet = kLatinAlphabet;
  std::string name;
  ui::EditText(prompt, name);
  // An empty result, which includes a cancelled edit, writes nothing and returns before the
  // redraw.
  if (name.empty()) return;
  // The extension is added as it is. For example, "PLAN" becomes "PLAN.UGF" without any check for
  // an extension already typed.
  const std::string cp866Name = name + ".UGF";
  std::string error;
  if (WriteOutputFile(base::Cp866ToUtf8(cp866Name), WriteLogStrokeFile, error) !=
      model::Status::Ok) {
    ReportOutputFailure(cp866Name, error);
  }
  graphics::Redraw();
}

void LogPositionFileCommand() {
  static const std::string prompt = base::ToCp866("Вывод в файл;Output to file;Wstaw do pliku");
  ui::TheMenuState().alphabet = kLatinAlphabet;
  std::string name;
  ui::EditText(prompt, name);
  if (name.empty()) return;
  const std::string cp866Name = name + ".TBB";
  std::string error;
  // The position file also receives the project and the program's project title. This command does
  // not redraw afterwards.
  if (WriteLogPositions(base::Cp866ToUtf8(cp866Name), model::TheProject(),
                        model::TheProgramState().projectTitle, error) != model::Status::Ok) {
    ReportOutputFailure(cp866Name, error);
  }
}

}  // namespace drawings
