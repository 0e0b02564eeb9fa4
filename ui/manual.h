// The user manual, an HTML file delivered with the program and opened with
// the desktop's viewer.
#pragma once

#include <string>

namespace ui {

// Where the manual is looked for. Start-up sets the file name; the program
// directory defaults (when empty) to the directory of the executable.
struct ManualSettings {
  std::string fileName;          // ManualFile, "REVIV.HTM"
  std::string programDirectory;  // with a trailing "/"
};

ManualSettings& TheManualSettings();

// The name start-up gives the manual.
inline constexpr const char* kManualFileName = "REVIV.HTM";

// Beside the executable, then in the installed program's data directory
// (../share/kelmira/ from the executable's folder); the first that exists.
// Empty when neither does.
std::string FindManual();

// The full name beside the executable (what the not-found line names).
std::string ManualPathBesideProgram();

// Opens the manual with the desktop's viewer; when it is missing, a help
// page says "  Не найден файл " with the full name and waits for a key.
void OpenManual();

}  // namespace ui
