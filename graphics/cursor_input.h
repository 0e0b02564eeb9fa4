// The graphic cursor: a crosshair on the working plane (or at a height above
// it) that follows the mouse and moves in snapped steps with the arrow keys,
// with the view keys working while it runs. The caller gets the world point
// and the key that ended the input.
#pragma once

namespace graphics {

inline constexpr float kDefaultCursorStep = 10.0f;

struct CursorState {
  // The step shown in the step menu and the steps of the arrow keys along
  // the plane's local X and Y and its normal.
  float CursorStep = kDefaultCursorStep;
  float stepX = kDefaultCursorStep;
  float stepY = kDefaultCursorStep;
  float stepZ = kDefaultCursorStep;
  // Turn of the crosshair in the working plane, radians.
  double CursorAngle = 0.0;
  double angleSin = 0.0;
  double angleCos = 1.0;
  int mouseSteering = 1;  // 1: the cursor follows the mouse
  bool active = false;    // set while CursorInput runs
};

CursorState& TheCursorState();

// Steps, angle, steering and the kernel's cursor shape back to their start
// values (tests call it between cases). The cursor point belongs to the view
// state and is reset with it.
void ResetCursorState();

// Sets the step value and all three steps; a value of 0 or less is refused.
void SetCursorStep(float value);
// The steps of a plan: `horizontal` along the plane, `vertical` along its
// normal. Values of 0 or less leave their steps as they were. The callers
// pass the steps kept in the output settings (10 cm and the section height).
void SetCursorPlanSteps(float horizontal, float vertical);

// Turns the crosshair to `radians`.
void SetCursorAngle(double radians);

// Runs the cursor from the kept cursor point. On return x, y, z is the world
// point and key the key that ended the input: a blank (left button), Enter
// (right button), "(" and ")" after their zoom, or any key the cursor does
// not use itself. The incoming x, y, z are not read.
void CursorInput(float& x, float& y, float& z, unsigned char& key);

}  // namespace graphics
