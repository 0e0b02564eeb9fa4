// The file chooser in the menu panel; see file_chooser.h.
#include "ui/file_chooser.h"

#include <cstdio>

#include "base/code_pages.h"
#include "base/message_text.h"
#include "ui/file_list.h"
#include "ui/key_codes.h"
#include "ui/menu_state.h"
#include "ui/panel_messages.h"
#include "ui/panel_text.h"
#include "ui/platform/directory_search.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/stroke_font_text.h"
#include "ui/platform/window.h"
#include "ui/trilingual_text.h"

namespace ui {

namespace {

// Text mode in which "\" and "|" in names are drawn as themselves.
constexpr int kChooserTextMode = 2;

// The chooser's fixed texts, trilingual in code page 866.
struct ChooserTexts {
  // Every text holds Russian;English;Polish fields in code page 866, with the "~" escapes in the
  // Polish field, for SelectLanguageField to pick from.
  std::string files = base::ToCp866(" Файлов ; Files ; Plik~ow ");
  std::string directories = base::ToCp866("  Каталогов ;  Folders ;  Katalog~ow ");
  std::string keys = base::ToCp866(
      " Стрелки,Enter-Выбор, TAB-; Arrows,Enter-Choose, TAB-; Strza~lki,Enter-Wyb~or, TAB-");
  std::string toDirectories = base::ToCp866("каталоги;folders;katalogi");
  std::string toFiles = base::ToCp866("файлы;files;pliki");
  // These two halves are joined around the file name in AskOverwrite.
  base::MessageText file = base::MessageText::Say("Файл ", "File ", "Plik ");
  base::MessageText exists = base::MessageText::Say(" уже есть.", " exists.", " ju~z istnieje.");
  std::string overwrite = base::ToCp866(
      "Выводить в старый файл? (Y/N);Write over the old file? (Y/N);"
      "Zapisa~c w starym pliku? (Y/N)");
  std::string done = base::ToCp866("Вывод завершен;Output finished;Zapis zako~nczony");
};

// The texts are converted once, on first use.
const ChooserTexts& Texts() {
  static const ChooserTexts texts;
  return texts;
}

// The pixel width of a grid column; with descriptions set, the list shows the description beside
// each file name.
struct ChooserGrid {
  ChooserPosition position;
  int columnWidth = 80;
  bool descriptions = false;
};

// Rows count from the first visible one. For example, with r = 10 the top visible row lies at 19
// and the next at 30.
int RowBaseline(int row, int first) {
  const int r = TheMenuState().layout.buttonRowHeight;
  return (row - first) * (r + 1) + 2 * r - 1;
}

// The header reads: directory, "Files"/"Folders", the count padded to three places ("  7"), the
// key help, then the name of the list that TAB switches to.
void DrawHeader() {
  const MenuState& state = TheMenuState();
  const FileListState& list = TheFileList();
  char count[16];
  std::snprintf(count, sizeof count, "%3d", list.FileListCount);
  const bool files = list.ListMode == kListFiles;
  std::string header = base::ToCp866(platform::CurrentDirectoryName());
  const ChooserTexts& texts = Texts();
  header += SelectLanguageField(files ? texts.files : texts.directories);
  header += count;
  header += SelectLanguageField(texts.keys);
  header += SelectLanguageField(files ? texts.toDirectories : texts.toFiles);
  // One pixel narrower than the panel text, so the long header fits on one line.
  DrawPanelText(header, 9, state.layout.buttonRowHeight, state.layout.charWidth - 1);
}

// Entries are numbered from 1, matching FileList's 1 … FileListCount. For example, with 8 columns,
// row 2, column 3 is entry 11. Cells past the list are left empty.
void DrawList(const ChooserGrid& grid) {
  const MenuState& state = TheMenuState();
  const FileListState& list = TheFileList();
  ClearMenuPanel();
  ClipToPanelLines();
  platform::SetColor(state.colours.textColour);
  DrawHeader();
  const ChooserPosition& p = grid.position;
  const int charWidth = state.layout.charWidth;
  for (int row = p.first; row < p.first + kChooserVisibleRows; ++row) {
    for (int column = 1; column <= p.columns; ++column) {
      const int k = (row - 1) * p.columns + column;
      if (k < 1 || k > list.FileListCount) continue;
      const int baseline = RowBaseline(row, p.first);
      const int left = (column - 1) * grid.columnWidth;
      DrawPanelText(list.FileList[k].name, left + 10, baseline, charWidth);
      // Descriptions appear only in the files list, starting 11 character widths into the column,
      // past the name.
      if (grid.descriptions && list.ListMode == kListFiles) {
        const std::string description = FileDescription(list.FileList[k].fileSystemName);
        if (!description.empty()) {
          DrawPanelText(description, 11 * charWidth + left, baseline, charWidth);
        }
      }
    }
  }
}

// The brackets enclose the selected cell one pixel below its baseline. ChooseFile draws them in
// the text colour before each key and in the panel colour after it.
void DrawBrackets(const ChooserGrid& grid, int colour) {
  const MenuState& state = TheMenuState();
  const ChooserPosition& p = grid.position;
  const int charWidth = state.layout.charWidth;
  const int left = (p.column - 1) * grid.columnWidth;
  const int baseline = RowBaseline(p.row, p.first) + 1;
  ClipToPanelLines();
  platform::SetColor(colour);
  DrawPanelText("[", left, baseline, charWidth);
  DrawPanelText("]", left + 10 * charWidth, baseline, charWidth);
}

}  // namespace

// Rows are rounded up: 17 entries in 8 columns need 3 rows. A zero count or zero columns gives 0.
int ChooserRows(int count, int columns) {
  if (count <= 0 || columns <= 0) return 0;
  return (count + columns - 1) / columns;
}

int SelectedEntry(const ChooserPosition& position) {
  return (position.row - 1) * position.columns + position.column;
}

// Left and Right stay within the columns and never scroll. Up on the top visible row scrolls back
// one row while first > 1. Down on the bottom one scrolls forward while rows remain. For example,
// 30 entries in 8 columns make 4 rows: Down on row 3 makes first 2 and row 4, and the next Down
// does nothing. Neither key checks the count, so the selection can rest on an empty cell.
bool MoveChooserSelection(ChooserPosition& p, unsigned char code, int count) {
  const int lastVisible = p.first + kChooserVisibleRows - 1;
  switch (code) {
    case kExtLeft:
      if (p.column > 1) --p.column;
      return false;
    case kExtRight:
      if (p.column < p.columns) ++p.column;
      return false;
    case kExtUp:
      if (p.row > p.first) {
        --p.row;
        return false;
      }
      if (p.first > 1) {
        --p.first;
        p.row = p.first;
        return true;
      }
      return false;
    case kExtDown:
      if (p.row < lastVisible) {
        ++p.row;
        return false;
      }
      if (lastVisible < ChooserRows(count, p.columns)) {
        ++p.first;
        p.row = p.first + kChooserVisibleRows - 1;
        return true;
      }
      return false;
    default:
      return false;
  }
}

const std::string& ChosenFileSystemName() { return TheFileList().chosenFileSystemName; }

// The text mode is switched so that "\" and "|" in names show as themselves, and it is restored on
// exit.
void ChooseFile(int showDescriptions, std::string_view mask, std::string& name) {
  FileListState& list = TheFileList();
  const int savedTextMode = platform::TheFontState().textMode;
  platform::SetTextMode(kChooserTextMode);
  // Cleared first, so a cancel or an empty choice leaves no name from an earlier call.
  list.chosenFileSystemName.clear();
  list.ListMode = kListFiles;
  bool done = false;
  while (!done) {
    // A fresh grid on every outer pass puts the selection back at the top left after TAB or after
    // entering a directory. Descriptions give two half-width columns; otherwise there are eight
    // 80-pixel columns.
    ChooserGrid grid;
    grid.descriptions = showDescriptions > 0;
    grid.position.columns = grid.descriptions ? 2 : 8;
    grid.columnWidth = grid.descriptions ? platform::GetMaxX() / 2 : 80;
    BuildFileList(mask);
    DrawList(grid);
    bool rebuild = false;
    while (!done && !rebuild) {
      DrawBrackets(grid, TheMenuState().colours.textColour);
      const unsigned char key = platform::ReadKey();
      // The second read happens only for an extended key, whose code follows the 0.
      const unsigned char code = key == 0 ? platform::ReadKey() : 0;
      DrawBrackets(grid, TheMenuState().colours.panelColour);
      if (key == 0) {
        if (MoveChooserSelection(grid.position, code, list.FileListCount)) DrawList(grid);
        continue;
      }
      if (key == kEscape) {
        name.clear();
        done = true;
      } else if (key == kTab) {
        // Toggles between kListFiles (0) and kListDirectories (1).
        list.ListMode = 1 - list.ListMode;
        rebuild = true;
      } else if (key == kEnter) {
        const int k = SelectedEntry(grid.position);
        const bool listed = k >= 1 && k <= list.FileListCount;
        if (list.ListMode == kListFiles) {
          // Enter on a cell past the list returns an empty name.
          name = listed ? list.FileList[k].name : std::string();
          if (listed) list.chosenFileSystemName = list.FileList[k].fileSystemName;
          done = true;
        } else {
          // A directory that cannot be entered leaves the current one.
          if (listed) platform::ChangeDirectory(list.FileList[k].fileSystemName);
          // The list is read again in the new directory, still showing directories.
          rebuild = true;
        }
      }
    }
  }
  // Restores what the chooser changed: the text mode, the colour and the drawing viewport.
  platform::SetTextMode(savedTextMode);
  platform::SetColor(TheMenuState().colours.textColour);
  RestoreDrawingViewport();
}

// The name goes in verbatim, so it appears unchanged in all three languages between "File" and
// "exists".
void AskOverwrite(std::string_view cp866Name, unsigned char& key) {
  const ChooserTexts& texts = Texts();
  ShowStatusLine(0,
                 (texts.file + base::MessageText::Verbatim(cp866Name) + texts.exists).Trilingual());
  ShowStatusLine(1, texts.overwrite);
  key = ReadAnswerKey();
}

void ShowOutputDone() {
  ShowStatusLine(0, Texts().done);
  ReadAnswerKey();
}

}  // namespace ui
