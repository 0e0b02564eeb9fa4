// The program description screen, reached from the information menu's first
// item through a procedure variable that start-up binds.
#pragma once

namespace ui {

using DescriptionProc = void (*)();

// The description screen; nullptr (the default) shows nothing.
DescriptionProc& ProgramDescription();

// Runs the bound description screen, if any.
void ShowProgramDescription();

}  // namespace ui
