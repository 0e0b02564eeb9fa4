// The export menu's 3D model items; see model_export_command.h.
#include "drawings/model3d/model_export_command.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/code_pages.h"
#include "drawings/model3d/model_viewer.h"
#include "drawings/writers/output_file.h"
#include "graphics/redraw.h"
#include "model/project.h"
#include "ui/file_chooser.h"
#include "ui/line_editor.h"
#include "ui/menu_state.h"
#include "ui/panel_messages.h"

namespace drawings {

namespace {

// Alphabet index the line editor is switched to before the file name is typed.
constexpr int kLatinAlphabet = 0;

// Existence is tested by opening the file for reading, so a file that exists but cannot be opened
// counts as absent and no overwrite question is asked.
bool FileExists(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// Built once on first use and converted to code page 866 like the other panel texts.
const std::string& ShowQuestion() {
  static const std::string question = base::ToCp866(
      "Модель записана. Показать её в браузере? (Y/N);"
      "The model is written. Show it in the browser? (Y/N);"
      "Model zapisany. Pokaza~c go w przegl~adarce? (Y/N)");
  return question;
}

// A path starting with '/' is returned as it is; otherwise it is joined to the current directory,
// e.g. house.glb in /home/u gives /home/u/house.glb. If the current directory cannot be read, the
// relative path comes back unchanged.
std::string AbsolutePath(const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  return error ? path : (here / path).string();
}

}  // namespace

void ExportModelCommand(ModelFormat format) {
  const bool gltf = format == ModelFormat::kGltfBinary;
  static const std::string gltfPrompt =
      base::ToCp866("Модель в файл .glb:;Model to file .glb:;Model do pliku .glb:");
  static const std::string ifcPrompt =
      base::ToCp866("Модель в файл .ifc:;Model to file .ifc:;Model do pliku .ifc:");
  ui::TheMenuState().alphabet = kLatinAlphabet;
  std::string name;
  int status = 0;
  ui::EditLine(gltf ? gltfPrompt : ifcPrompt, name, status);
  // A negative status or an empty name leaves at once, with no file written and no redraw.
  if (status < 0 || name.empty()) return;
  // The extension is appended to the name as typed, in code page 866; that form is shown in
  // messages, and only its UTF-8 conversion is used on disk.
  const std::string cp866Name = name + (gltf ? ".glb" : ".ifc");
  const std::string path = base::Cp866ToUtf8(cp866Name);
  if (FileExists(path)) {
    unsigned char answer = 0;
    ui::AskOverwrite(cp866Name, answer);
    if (!ui::IsYesKey(answer)) return;
  }
  std::string error;
  if (WriteModelFile(model::TheProject(), path, error) != model::Status::Ok) {
    ReportOutputFailure(cp866Name, error);
  } else if (!gltf) {
    ui::ShowOutputDone();
  } else if (ui::AskYesNo(0, ShowQuestion()) && !ShowModelInBrowser(AbsolutePath(path))) {
    static const std::string heading = base::ToCp866(
        "Страница просмотра не открыта:;The viewer page was not opened:;"
        "Nie otwarto strony podgl~adu:");
    ui::ShowFailureAndWait(heading, base::ToCp866("viewer/index.html, xdg-open"));
  }
  // Reached after success and after failure; only the early returns skip the redraw.
  graphics::Redraw();
}

}  // namespace drawings
