// Choosing a file to open in the menu panel: a grid of the names of one
// extension in the current directory, moved over with the arrows, with a
// switch to the sub-directories for changing the directory; and the question
// and message around writing a named file.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// Lets the user choose a file matching `mask` ("*.DOM"). With
// showDescriptions > 0 the list has two columns and shows the first line of
// each file beside its name; otherwise eight columns of names. `name` becomes
// the chosen name without extension (code page 866, capitals), or empty when
// the user cancels or chooses a position beyond the list. Entering a
// directory changes the current directory for good.
void ChooseFile(int showDescriptions, std::string_view mask, std::string& name);

// The file-system name (UTF-8, with extension, in the current directory) of
// the file the last ChooseFile returned; empty when it returned nothing.
const std::string& ChosenFileSystemName();

// "Файл NAME уже есть." and "Выводить в старый файл? (Y/N)" on panel lines 0
// and 1; the answer key is read into `key`. Only "Y" and "y" allow writing.
void AskOverwrite(std::string_view cp866Name, unsigned char& key);

// "Вывод завершен" on panel line 0, then one key.
void ShowOutputDone();

// Position of the selection in the chooser's grid.
struct ChooserPosition {
  int columns = 2;
  int first = 1;  // list row shown on the top line of the three
  int row = 1;    // list row of the selection
  int column = 1;
};

inline constexpr int kChooserVisibleRows = 3;

// Rows of a list of `count` entries in `columns` columns.
int ChooserRows(int count, int columns);

// Index of the selected entry, (row − 1) · columns + column; it may lie
// beyond the list.
int SelectedEntry(const ChooserPosition& position);

// One arrow key (extended code 72 Up, 75 Left, 77 Right, 80 Down) on a list
// of `count` entries. True when the visible rows changed (the list must be
// drawn again).
bool MoveChooserSelection(ChooserPosition& position, unsigned char code, int count);

}  // namespace ui
