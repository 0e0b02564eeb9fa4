// How the cursor looks: a procedure that draws it by exclusive-or at a point
// of the working plane, so that a second call with the same point erases it.
#pragma once

namespace graphics {

// Draws the cursor at local (lx, ly, lz) of the working plane by exclusive-or.
using CursorShapeProc = void (*)(float lx, float ly, float lz);

// The shape CursorInput draws. Commands with a shape of their own install it
// for one input (ScopedCursorShape) and get the previous one back.
extern CursorShapeProc CursorShape;

// The kernel's shape: a dashed crosshair whose arms run along the plane's
// local axes (turned by the cursor angle) across the whole window, and a line
// dropped to the plane from a cursor above it, in the cursor colour. Draws
// nothing while no cursor input runs.
void KernelCursorShape(float lx, float ly, float lz);

class ScopedCursorShape {
 public:
  explicit ScopedCursorShape(CursorShapeProc shape);
  ~ScopedCursorShape();
  ScopedCursorShape(const ScopedCursorShape&) = delete;
  ScopedCursorShape& operator=(const ScopedCursorShape&) = delete;

 private:
  CursorShapeProc previous_;
};

// Dashed exclusive-or drawing as the cursor shapes use it: line style and
// write mode set, colour `colour`; EndXorDrawing puts solid lines, normal
// writing and colour 15 back.
void BeginXorDrawing(int colour);
void EndXorDrawing();

}  // namespace graphics
