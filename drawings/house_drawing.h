// The house picture, the program's default picture: the plan grid with axis
// names, wall outlines, beams, openings, dowels and every log, outlined or
// shaded, through the current view. Installed in the kernel's picture hook at
// start-up and again by every command that showed another picture.
#pragma once

#include "model/output_settings.h"
#include "model/project.h"

namespace drawings {

// The picture hook's house drawing: the program's project and settings.
void DrawHouse();

// The same for a given project and switches: the window frame, then each
// element as a list of its own in its colour, layer by layer (axis bands 13,
// axis lines and nodes 12, wall outlines 10, beams 11, openings 12, dowels
// 14, logs), leaving colour 15 and hue family 0. The logs stop as soon as a
// key waits; the key stays queued for the menu.
void DrawHouse(const model::Project& project, const model::OutputSettings& settings);

// The kernel's picture hook (WID_RIS) becomes the house drawing.
void InstallHouseDrawing();

// Outline colour of a log: 11 for families 1 and 3, 14 for 2 and 4, the log
// colour of the house settings otherwise.
int LogOutlineColour(int family);

}  // namespace drawings
