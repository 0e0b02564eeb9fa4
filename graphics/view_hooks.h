// Procedure variables through which the kernel calls the application: the
// current picture, its extents, "delete last", the redraw pipeline and the
// message line. Each has a default; the application assigns its own.
#pragma once

#include <string_view>

#include "graphics/geometry.h"

namespace graphics {

using PictureProc = void (*)();
using ExtentsProc = ViewRect (*)();
// Writes one code page 866 text on the panel's message line (line 0).
using MessageProc = void (*)(std::string_view cp866Text);

// Draws the whole current picture; the redraw calls it after every view change.
extern PictureProc WID_RIS;
// Extents of the current picture in view coordinates; the kernel's default
// runs WID_RIS in measuring mode (see output_display_list.h).
extern ExtentsProc WID_GRAN;
// Deletes the last object (Ctrl-D); the program binds it to its undo.
extern PictureProc WID_DELLAST;
// Gives back what Ctrl-D took (Ctrl-Y): the program's redo.
extern PictureProc WID_REDO;
// The redraw pipeline (frame, WID_RIS, decorations, copy to the window). The
// view-control layer installs it; the default only calls WID_RIS.
extern PictureProc RedrawPicture;
// Message line of the panel. The default writes the text, converted to UTF-8,
// on standard error until the panel installs its own line writer.
extern MessageProc KernelMessage;

// Shows "Не определена процедура " and `hookName` on the message line and
// waits for a key: the default of every application hook.
void ReportMissingProcedure(std::string_view hookName);

// Puts the defaults back into every hook above.
void ResetViewHooks();

}  // namespace graphics
