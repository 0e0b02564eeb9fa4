// The file menu: saving the project under a name with a title, loading a
// project chosen from the current directory, the exit question, and the
// hand-over to the log outputs.
#pragma once

#include <string_view>

namespace model {

inline constexpr unsigned char kCtrlZ = 26;
// The key with which the file menu leaves when the user chose to end the
// program; the choice itself is ProgramState::exitChosen.
inline constexpr unsigned char kEndProgramKey = '~';

// The menu loop. `heading` is the menu title (code page 866). On entry `key`
// is the key that opened it: Ctrl-Z goes straight to the exit question. On
// return `key` is the key that left the menu, "~" with exitChosen set when the
// user chose to end the program.
void FileMenu(std::string_view heading, unsigned char& key);

// Save: the project name is edited (Escape gives up, an empty name is asked
// again), an existing NAME.DOM is overwritten only after a "Y", the title is
// asked in Russian or Polish, and the file is written whole or not at all. A
// file that cannot be created is reported in the panel before the title is
// asked; a write failing later is reported after it.
void SaveProjectCommand();

// Load: a project file is chosen; the project name becomes the chosen name
// (empty when the choice was cancelled). The file replaces the project only
// when it could be read completely; then the logs are recomputed and the
// picture fitted. A failure is reported in the panel and leaves the project,
// its title and its name as they were.
void LoadProjectCommand();

// The exit question on panel line 0 (none in English); returns the key read.
unsigned char AskExit();

}  // namespace model
