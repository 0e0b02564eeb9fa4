// The view of the graphics kernel: one parallel projection (rotation, scale,
// shift) from world coordinates to the pixels of the current window, the
// saved-view and window slots, the window layout and the working plane.
#pragma once

#include <array>

#include "base/table.h"
#include "graphics/geometry.h"

namespace graphics {

// Pixels between a window's edge and the rectangle pictures are drawn in.
inline constexpr int kWindowInset = 2;
inline constexpr int kSavedViewSlots = 10;  // 0 … 9
inline constexpr int kWindowSlots = 7;      // 1 … 7
inline constexpr int kStandardViews = 9;    // 1 … 9
// Enlarging zooms stop at this many world units per pixel.
inline constexpr float kMinimumScale = 0.00001f;

// A remembered view: scales, centre and orientation (slot 0 of the saved
// views uses only the orientation).
struct SavedView {
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float centreX = 0.0f;
  float centreY = 0.0f;
  Matrix3f orientation = IdentityMatrixF();
};

// Part of the client area left to pictures, in client pixels.
struct DrawingArea {
  int left = 0;
  int top = 0;
  int right = 640;
  int bottom = 480;
};

// The current window. Pictures are drawn in its inset rectangle
// (left + 2, top + 2) … (left + width − 2, top + height − 2).
struct Viewport {
  int left = 0;
  int top = 0;
  int width = 640;
  int height = 480;
  int inset = kWindowInset;
};

// Pixels the picture moves per shift key; set from the window size.
struct ShiftStep {
  int ShiftX = 160;
  int ShiftY = 120;
};

// The plane the cursor lives on: unit axes e1, e2 and the normal e3 in world
// coordinates, the origin O and its distance d from the world origin along e3.
struct WorkingPlane {
  Vec3 e1{1, 0, 0};
  Vec3 e2{0, 1, 0};
  Vec3 e3{0, 0, 1};
  Point3 origin{};
  float depth = 0.0f;
  Point3 cursorPoint{};  // world position of the cursor on or above the plane
};

struct ViewState {
  // Rows: screen X, screen Y (up), depth (towards the viewer). Nothing
  // renormalises them; rotations accumulate their rounding.
  Matrix3 ViewMatrix = IdentityMatrix();
  // Copy read by every projection; refreshed only by ApplyViewMatrix.
  Matrix3 projection = IdentityMatrix();
  float scaleX = 1.0f;  // world units per pixel
  float scaleY = 1.0f;
  float scaleZ = 1.0f;   // world units per depth step
  float centreX = 0.0f;  // view coordinates mapped onto the pixel origin
  float centreY = 0.0f;
  float centreZ = 0.0f;
  int originX = 318;  // width div 2 − 2
  int originY = 238;  // height div 2 − 2
  int originZ = 0;
  float pixelAspect = 1.0f;  // scaleX / scaleY kept by ZoomRect

  std::array<SavedView, kSavedViewSlots> savedViews{};  // slots 0 … 9
  base::Table<SavedView, kWindowSlots> windowViews{};   // slots 1 … 7

  DrawingArea drawingArea{};
  Viewport viewport{};
  int currentWindow = 1;  // WindowLayout number 1 … 7

  // 0 turns about the screen axes, 1 … 3 about the world X, Y, Z axis.
  int RotationAxis = 0;
  ShiftStep shiftStep{};
  WorkingPlane workingPlane{};
  bool initialised = false;
};

ViewState& TheViewState();

// Back to the state right after the kernel's first initialisation: centre 0,
// scales 1, identity orientation in force, standard view 4 in window slot 7,
// world XOY as working plane. Tests call it between cases.
void ResetViewState();

// The kernel's first initialisation; a second call does nothing.
void InitViewKernel();

// Refreshes the projection copy from ViewMatrix.
void ApplyViewMatrix();

// ViewMatrix := standard view k (1 … 9), widened to double. The caller applies
// it and usually fits the picture. Other k: nothing.
void LoadStandardView(int k);
// Standard view k (1 … 9) as the constant table holds it.
const Matrix3f& StandardView(int k);

// --- projection (reads the projection copy) -------------------------------
Point3 WorldToView(float x, float y, float z);
Pixel3 WorldToPixel(float x, float y, float z);
Pixel ViewToPixel(float vx, float vy);
void PixelToView(int px, int py, float& vx, float& vy);
// a·row1 + b·row2 + c·row3 of ViewMatrix: view coordinates back to world.
Vec3 ViewToWorld(double a, double b, double c);

// --- view changes ----------------------------------------------------------
// Turns the view about axis k (1, 2, 3) by the angle with sine s and cosine c,
// about screen or world axes according to RotationAxis, then applies it.
void RotateView(int k, double s, double c);
// Fits the view rectangle (x1 < x2, y1 < y2) into the window with 7 spare
// pixels; the larger of the two scales wins.
void ZoomRect(float x1, float y1, float x2, float y2);
// Divides the scales by f keeping the view point on its pixel. Returns false
// (and changes nothing) for an enlargement while scaleX <= kMinimumScale.
bool ZoomAbout(float vx, float vy, float vz, float f);
// Key B: FitViewToExtents, then redraw.
void FitView();
// WID_GRAN, ZoomRect, save slot 0 and the window's slot; nothing is drawn
// (for a fit whose picture another fit would draw over at once).
void FitViewToExtents();

// set 0: standard views (restore only); set 1: saved views 0 … 9; set 2:
// window slots 1 … 7. Out-of-range numbers are ignored.
void SaveView(int set, int k);
void RestoreView(int set, int k);

}  // namespace graphics
