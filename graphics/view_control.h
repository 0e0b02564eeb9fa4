// Settings of the view-control keys that live for the whole run: what the
// arrows do, the turn per key, the grid, the decorations drawn after every
// picture, the screen colours the kernel draws with, and the hooks through
// which the keys reach dialogs of the user interface.
#pragma once

namespace graphics {

// Sine and cosine of the turn per rotation key.
struct RotationStep {
  double s = 0.0;
  double c = 1.0;
};

inline constexpr RotationStep kRotation15{0.25881904736704425, 0.965925825682291};
inline constexpr RotationStep kRotation5{0.08715574352615352, 0.996194698023636};

// The grid of the working plane. A step of 0 (or one so fine that the nodes
// would lie closer than 2 pixels) shows no grid.
struct GridSettings {
  float stepX = 10.0f;  // drawing units
  float stepY = 10.0f;
  int shown = 1;
  // Columns of nodes may number at most width / density for a full grid.
  int density = 12;
  int colour = 7;
};

// Hooks with defaults that do nothing, for dialogs the user interface adds.
using ViewDialogProc = void (*)();
// The background colour dialog (";"); it redraws what it changes itself.
using BackgroundDialogProc = void (*)(unsigned char& key);
// The colour chooser for the grid colour in the step menu: returns the chosen
// palette index or -1 when the user gave up.
using ColourChooserProc = int (*)(int colour);

struct ViewControl {
  // 1: arrows rotate, Ctrl+arrows shift; 0: arrows shift, Ctrl+arrows rotate.
  int ArrowMode = 1;
  RotationStep rotationStep = kRotation15;
  // The shift step is the window's size divided by this (4 after ".", 8
  // after ">"); it holds for every window and every redraw.
  int shiftDivisor = 4;
  GridSettings grid{};
  int triadShown = 1;      // axes triad in the bottom-left corner
  int planeAxesShown = 1;  // axes of the working plane at its origin
  // Frame of the working plane, drawn by planeFrame when set. The program
  // starts without it.
  int planeFrameShown = 0;
  // With 1 a recalled view also turns the working plane to face the screen.
  int planeFollowsViews = 0;
  // The left button panel of the menu; this program never switches it on.
  bool buttonPanelShown = false;

  // Screen colours (the background dialog changes them).
  int frameColour = 7;
  int cursorColour = 15;
  int markerColour = 15;

  // Hooks. nullptr means the default: nothing happens, except for ";" and
  // "?", which open the background dialog and the information menu.
  BackgroundDialogProc backgroundDialog = nullptr;  // ";"
  ViewDialogProc informationMenu = nullptr;         // "?"
  ViewDialogProc exitHook = nullptr;                // Ctrl-Z
  ColourChooserProc gridColourChooser = nullptr;    // "Y" in the step menu
  ViewDialogProc planeFrame = nullptr;              // draws the plane frame in exclusive-or
};

ViewControl& TheViewControl();

// Settings and hooks back to the kernel's defaults (tests call it between cases).
void ResetViewControl();

// Plugs view control into the rest of the program: menus read their keys
// through ReadViewKey, the panel hands the viewport back to the current window
// and every view change redraws through Redraw. Start-up
// calls it once after the graphics kernel's initialisation; a reset of the
// kernel's hooks or of the menu state needs it again.
void InitViewControl();

// The settings the program starts with: arrows rotate, no plane frame, the
// plane does not follow recalled views, turns about the vertical, pixel
// aspect 1, grid density 16, back faces lit like front faces, and the view
// zoomed to (-1000, -1000) … (7000, 7000) before any project is drawn.
void SetStartupViewSettings();

}  // namespace graphics
