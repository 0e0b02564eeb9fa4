// Finding and opening the manual; see manual.h.
#include "ui/manual.h"

#include <unistd.h>

#include "base/code_pages.h"
#include "base/files.h"
#include "ui/help_page.h"
#include "ui/panel_messages.h"
#include "ui/platform/document_viewer.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/stroke_font_text.h"
#include "ui/trilingual_text.h"

namespace ui {

namespace {

// A set directory wins over the executable's; file names are appended straight onto it, so it must
// end in "/".
std::string ProgramDirectory() {
  const ManualSettings& settings = TheManualSettings();
  if (!settings.programDirectory.empty()) return settings.programDirectory;
  return platform::ExecutableDirectory();
}

// An empty path counts as unreadable without asking the system; otherwise access checks read
// permission.
bool Readable(const std::string& path) { return !path.empty() && access(path.c_str(), R_OK) == 0; }

}  // namespace

ManualSettings& TheManualSettings() {
  static ManualSettings settings;
  return settings;
}

std::string ManualPathBesideProgram() { return ProgramDirectory() + TheManualSettings().fileName; }

std::string FindManual() {
  const std::string& name = TheManualSettings().fileName;
  if (name.empty()) return {};
  const std::string directory = ProgramDirectory();
  // Beside the program first, then the shared data directory; the first readable match wins.
  for (const std::string& candidate : {directory + name, directory + "../share/kelmira/" + name}) {
    if (const auto found = base::FindFileIgnoringCase(candidate); found && Readable(*found)) {
      return *found;
    }
  }
  return {};
}

void OpenManual() {
  const std::string manual = FindManual();
  if (!manual.empty()) {
    // A started viewer ends here; otherwise the path is shown under a three-language heading.
    if (platform::OpenDocument(manual)) return;
    static const std::string heading = base::ToCp866(
        "Не удалось запустить программу просмотра (xdg-open):;"
        "The viewer could not be started (xdg-open):;"
        "Nie uda~lo si~e uruchomi~c przegl~adarki (xdg-open):");
    ShowFailureAndWait(heading, base::ToCp866(manual));
    return;
  }
  static const std::string notFound =
      base::ToCp866("  Не найден файл ;  File not found: ;  Nie znaleziono pliku ");
  StartHelpPage();
  // The path's own "\" and "|" are characters here, not script escapes.
  const int textMode = platform::TheFontState().textMode;
  platform::SetTextMode(1);
  // Names the path beside the program, though two places were searched.
  HelpLine(SelectLanguageField(notFound) + base::ToCp866(ManualPathBesideProgram()));
  platform::SetTextMode(textMode);
  HelpPrompt(PressAnyKeyText());
}

}  // namespace ui
