// The view-control key reader every menu and prompt takes its keys through:
// keys that steer the picture are carried out at once; the caller only learns
// that something was handled.
#pragma once

namespace graphics {

// Key codes the reader reports for keys it carried out.
inline constexpr unsigned char kHandledCharacterKey = 8;
inline constexpr unsigned char kHandledExtendedKey = 0;

// Extended codes (the byte after 0) of the key stream.
inline constexpr unsigned char kExtHome = 71;
inline constexpr unsigned char kExtUp = 72;
inline constexpr unsigned char kExtPageUp = 73;
inline constexpr unsigned char kExtLeft = 75;
inline constexpr unsigned char kExtRight = 77;
inline constexpr unsigned char kExtEnd = 79;
inline constexpr unsigned char kExtDown = 80;
inline constexpr unsigned char kExtPageDown = 81;
inline constexpr unsigned char kExtCtrlLeft = 115;
inline constexpr unsigned char kExtCtrlRight = 116;
inline constexpr unsigned char kExtCtrlUp = 141;
inline constexpr unsigned char kExtCtrlDown = 145;
inline constexpr unsigned char kExtShiftUp = 152;
inline constexpr unsigned char kExtShiftLeft = 155;
inline constexpr unsigned char kExtShiftRight = 157;
inline constexpr unsigned char kExtShiftDown = 160;
inline constexpr unsigned char kExtWheelForward = 173;
inline constexpr unsigned char kExtWheelBack = 181;

// One key for a menu or prompt. Returns kHandledCharacterKey (8) when a
// character command was carried out, kHandledExtendedKey (0) when an
// extended key was; any other value is the user's key. "+", "-", "=", "_"
// and Ctrl-Z are returned even when they were handled. A click on a menu
// button reads as that button's key.
unsigned char ReadViewKey();

// The view change of one extended key (the byte after 0) as the menus carry
// it out: zoom, shift or turn by the arrow mode. Does not redraw.
void ApplyExtendedViewKey(unsigned char code);

// Shifts the view by the shift step in the direction of an arrow (the picture
// moves with the arrow); `code` is one of the plain or Ctrl arrow codes.
void ShiftViewByArrow(unsigned char code);

// Page Up (enlarge) and Page Down: the three scales divided or multiplied by
// `factor` about the view centre; enlarging stops at the smallest scale.
void ScaleViewAboutCentre(bool enlarge, float factor);

}  // namespace graphics
