// The file menu; see file_menu.h.
#include "model/menus/file_menu.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "base/files.h"
#include "base/language.h"
#include "drawings/file_menu_outputs.h"
#include "graphics/cursor_input.h"
#include "graphics/view_state.h"
#include "model/log_generation.h"
#include "model/menus/cursor_steps.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/project_file_reader.h"
#include "model/project_file_writer.h"
#include "model/project_history.h"
#include "model/project_parameter.h"
#include "model/startup.h"
#include "ui/file_chooser.h"
#include "ui/line_editor.h"
#include "ui/menu_state.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

constexpr int kLatin = 0;
constexpr int kCyrillic = 1;

struct FileMenuTexts {
  std::string save = base::ToCp866("Вывод в файл;Output to file;Wstaw do pliku");
  std::string russianTitle = base::ToCp866(" Заголовок ");
  std::string polishTitle = " Nag~l~owek ";
  std::string exit = base::ToCp866(
      " 1 - Выводить в файл, 0 - Выход; 1 - Save to file, 0 - Exit;"
      " 1 - Wstaw do pliku, 0 - Wyj~scie");
  std::string notWritten =
      base::ToCp866("Файл не записан:;The file was not written:;Plik nie zosta~l zapisany:");
  std::string notRead = base::ToCp866(
      "Файл не прочитан, проект не изменен:;The file was not read, the project is unchanged:;"
      "Plik nie zosta~l wczytany, projekt bez zmian:");
};

const FileMenuTexts& Texts() {
  static const FileMenuTexts texts;
  return texts;
}

void AskTitle(std::string& title) {
  int& alphabet = ui::TheMenuState().alphabet;
  const int language = base::Language();
  if (language == base::kRussian) {
    alphabet = kCyrillic;
    ui::EditText(Texts().russianTitle, title);
  } else if (language == base::kPolish) {
    alphabet = kLatin;
    ui::EditText(Texts().polishTitle, title);
  }
  alphabet = kLatin;
}

// Key 3 and Ctrl-Z: "0" ends the program, "1" saves first and stays.
ui::MenuNext ExitQuestion(unsigned char& key) {
  const unsigned char answer = AskExit();
  if (answer == '0') {
    TheProgramState().exitChosen = true;
    key = kEndProgramKey;
    return ui::MenuNext::kLeave;
  }
  if (answer == '1') SaveProjectCommand();
  return ui::MenuNext::kShowAgain;
}

// Ctrl-Z opens the exit question without the menu; key 6, which no item
// shows, writes the log position file; item 4 does nothing.
const std::array<ui::MenuRow, 6>& Rows() {
  using ui::RunCommand;
  static const std::array<ui::MenuRow, 6> rows = {{
      {.key = '1', .text = Texts().save, .action = RunCommand<SaveProjectCommand>},
      {.key = '2',
       .text = base::ToCp866("Ввод из файла;Input from file;Wstaw z pliku"),
       .action = RunCommand<LoadProjectCommand>},
      {.key = '3',
       .hotKey = kCtrlZ,
       .text = base::ToCp866("Выход;Exit;Wyj~scie"),
       .action = ExitQuestion},
      {.key = '4', .text = base::ToCp866("Другой файл;Another file;Drugi plik")},
      {.key = '5',
       .text = base::ToCp866("Графопостроитель;Log strokes .UGF;Widok graficzny"),
       .action = RunCommand<drawings::LogStrokeFileCommand>},
      {.key = '6', .action = RunCommand<drawings::LogPositionFileCommand>},
  }};
  return rows;
}

}  // namespace

void SaveProjectCommand() {
  ProgramState& state = TheProgramState();
  for (;;) {
    ui::TheMenuState().alphabet = kLatin;
    std::string name = state.projectName;
    int status = 0;
    ui::EditLine(Texts().save, name, status);
    // Escape keeps the offered name and the save goes on with it; with no
    // name to keep there is nothing to save under.
    if (status < 0) {
      name = state.projectName;
      if (name.empty()) return;
    }
    state.projectName = name;
    // An emptied name would write the hidden file ".DOM": ask again.
    if (name.empty()) continue;
    // An existing file is the one to overwrite whatever the case of its name,
    // as the project is found again by the same lookup.
    std::string target = ProjectFileName(name);
    if (const std::optional<std::string> existing = base::FindFileIgnoringCase(target)) {
      unsigned char answer = 0;
      ui::AskOverwrite(base::ToCp866(*existing), answer);
      if (!ui::IsYesKey(answer)) continue;
      target = *existing;
    }
    // The file must be creatable before the title is asked: a title typed
    // for a save that cannot happen would be asked for nothing.
    std::string error;
    if (!base::CanCreateFile(target, error)) {
      ui::ShowFailureAndWait(Texts().notWritten, FileFailure(target, error));
      return;
    }
    AskTitle(state.projectTitle);
    std::string message;
    if (SaveProjectFile(target, TheProject(), state.projectTitle, message) != Status::Ok) {
      ui::ShowFailureAndWait(Texts().notWritten, message);
    }
    return;
  }
}

void LoadProjectCommand() {
  ProgramState& state = TheProgramState();
  const std::string previousName = state.projectName;
  const std::string previousTitle = state.projectTitle;
  std::string name = state.projectName;
  ui::ChooseFile(1, "*.DOM", name);
  state.projectName = name;
  if (name.empty()) return;
  const std::string& chosen = ui::ChosenFileSystemName();
  const std::string path = chosen.empty() ? ProjectFileName(name) : chosen;
  std::string message;
  const ProjectReadResult read =
      LoadProjectFile(path, TheProject(), state.projectTitle, TheOutputSettings(), message);
  if (!read.ok()) {
    state.projectName = previousName;
    ui::ShowFailureAndWait(Texts().notRead, message);
    return;
  }
  Project& project = TheProject();
  // A wall shown alone that the new project lacks would leave an empty picture.
  if (project.shownWall < 0 || project.shownWall > project.nWalls) project.shownWall = 0;
  GenerateLogs(project);
  TheProjectHistory().Record(project, ChangedObject::kLoadedProject, {previousName, previousTitle},
                             {state.projectName, state.projectTitle});
  model::ApplyCursorStepsFromSettings();
  graphics::FitView();
}

unsigned char AskExit() {
  ui::ShowStatusLine(0, Texts().exit);
  return ui::ReadAnswerKey();
}

void FileMenu(std::string_view heading, unsigned char& key) {
  const ui::MenuTitle title{.text = std::string(heading)};
  ui::RunMenu(title, Rows(), key);
}

}  // namespace model
