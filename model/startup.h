// The program's start-up sequence: module defaults, language, the project
// parameter, the default project and the start project. The window, the title
// and information screens and the view set-up are steps the caller supplies,
// so that batch runs go through the same sequence without a window.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/language.h"

namespace model {

// What the program knows about its project besides the model.
struct ProgramState {
  std::string projectName;   // file name without ".DOM", code page 866; empty when none
  std::string projectTitle;  // first line of the project file, code page 866
  char mainKey = ']';        // key with which the last menu level was left
  // Set only by the file menu's exit answer: a "~" typed by the user is just a
  // key, so the main loop ends on this and never on the key byte.
  bool exitChosen = false;
};

ProgramState& TheProgramState();

// Steps that belong to the window and the pictures; each may be left empty.
struct StartupSteps {
  std::function<void()> bindPlatform;         // key stream, mouse, device operations
  std::function<void()> setManualFile;        // the manual, "REVIV.HTM"
  std::function<void()> openWindow;           // the main window
  std::function<void()> showTitleScreens;     // title drawing, splash and information screen
  std::function<void()> installHouseDrawing;  // the picture hook becomes the house drawing
  std::function<void()> initialiseView;       // view layer settings and the first zoom
  std::function<void()> setUpStartView;       // standard view 8, applied and fitted twice
};

struct StartupResult {
  bool projectRefused = false;        // a start project exists but could not be read
  std::vector<std::string> messages;  // for the user: what went wrong, file and line
};

// Steps 1, 2 and 5: tables reset, project name and title empty, the start
// language (Polish unless the command line chose another), project name from
// the parameter.
void StartModules(const std::optional<std::string>& projectParameter, int language = base::kPolish);

// The default project with its logs; with Polish, Polish opening type names
// and Latin axis letters.
void BuildStartProject();

// The start project: NAME.DOM when a parameter named one, otherwise
// "ZZZDOM.DOM" in the directory named by "TEK.DAT". A project that cannot be
// read leaves the default project and is reported. `setUpView` tells whether
// the start view is to be set (not when the parameter had an empty name).
StartupResult LoadStartProject(const std::optional<std::string>& projectParameter,
                               bool* setUpView = nullptr);

// The whole sequence in its order, with the caller's window steps.
StartupResult RunStartup(const std::optional<std::string>& projectParameter,
                         const StartupSteps& steps, int language = base::kPolish);

}  // namespace model
