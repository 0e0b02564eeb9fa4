// Output of the display list by OutputMode: replay on the screen, extents
// measuring (the kernel's WID_GRAN), vector-device output or a file writer's
// routine after the screen replay.
//
// A writer: install its routine (SetListRoutine), set OutputMode, call
// WID_RIS, set OutputMode back to 0. Every list the picture outputs is then
// drawn on the screen and handed to the routine with the list's drawing colour
// as pen; the routine reads the list with BUF_LINEINFO, BUF_GET and BUF_GETTEXT.
#pragma once

#include "graphics/geometry.h"
#include "graphics/pens.h"
#include "graphics/view_hooks.h"

namespace graphics {

// Outputs the current list according to OutputMode; the list is not changed.
// Drawings call it after building a list. The default is KernelOutputDisplayList.
extern PictureProc OutputDisplayList;
void KernelOutputDisplayList();

// A file writer's routine for its OutputMode (3, 4, 5 or 7; 6 is free too),
// run after the screen replay with the colour in force as pen number.
using ListRoutineProc = void (*)(int pen);
void SetListRoutine(int mode, ListRoutineProc routine);  // nullptr removes it

// Screen replay of the list: polylines (one point: a marker; type 2 in pairs;
// type 4 a face), then texts with depth-tested strokes. Stops at once when a
// key waits; the key stays queued.
void ScreenReplay();

// Measuring mode: widens the extents accumulator by every point and text corner.
void AccumulateExtents();

// The kernel's WID_GRAN: runs WID_RIS in measuring mode and returns the extents
// in view coordinates; (0, 0, 420, 300) for a picture that outputs nothing.
ViewRect MeasureExtents();

// OutputDisplayList := KernelOutputDisplayList, no list routines.
void ResetOutputHooks();

}  // namespace graphics
