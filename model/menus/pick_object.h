// Picking a place or an object of the house over the graphic cursor: a blank
// takes the cursor point or the nearest object of the kind asked for, a letter
// the nearest object of its kind, G or K typed coordinates, Esc or "[" gives
// up. Objects are found by their drawn shape, as the house drawing shows them.
#pragma once

#include "model/project.h"

namespace model {

// Pick kinds; an object letter names each kind but the point.
enum PickKind : int {
  kPickPoint = 0,  // a point, or any object by its letter
  kPickNode = 1,
  kPickAxis = 2,
  kPickWall = 3,
  kPickOpening = 4,
  kPickLog = 5,
  kPickDowel = 6,
  kPickBeam = 7,
};

// Pick numbers besides an object's number (above 0).
inline constexpr int kPickedPoint = 0;
inline constexpr int kPickedOtherKey = -1;  // another key, or no object found
inline constexpr int kPickGivenUp = -2;

// Openings and dowels are numbered (wall − 1) × 200 + index within the wall.
inline constexpr int kWallPickStride = 200;
struct WallMember {
  int wall = 0;
  int index = 0;
};
inline int WallMemberNumber(int wall, int index) { return (wall - 1) * kWallPickStride + index; }
inline WallMember WallMemberOfNumber(int number) {
  return {(number - 1) / kWallPickStride + 1, (number - 1) % kWallPickStride + 1};
}

// The kind a key names as an object letter (J, I, W, Q, H, N, L in either
// case); kPickPoint for any other key.
int PickKindOfKey(unsigned char key);
// The upper-case letter of an object kind; 0 for the point.
unsigned char PickLetter(int kind);

// The winner of a search for the nearest object of one kind.
struct PickCandidate {
  int number = kPickedOtherKey;  // object number, or −1 when none was near enough
  int polyline = 0;              // the winner's nearest polyline in its drawing
  float distanceSquared = 0.0f;  // in view units
};

// Builds the display list of object `number` of `kind` with the house
// drawing's element routine.
void DrawPickCandidate(const Project& project, int kind, int number);

// Nearest object of `kind` to the view point (vx, vy) by its drawn shape,
// starting from the window's width; of equally near objects the later in the
// candidate order. Logs of other walls are passed over while one wall is shown
// alone. The display list holds scratch drawings afterwards.
PickCandidate FindNearestObject(const Project& project, int kind, float vx, float vy);

// Runs the cursor and reads the key that ended it. number: an object's number
// (the kind named by the returned key), kPickedPoint, kPickedOtherKey or
// kPickGivenUp. While a kind other than the point is asked for, the letters of
// the other kinds end the pick as other keys, so that a number of one kind
// never reaches a caller that asked for another.
void PickObject(int kind, int& number, float& x, float& y, float& z, unsigned char& key);

// The callers' common forms: an object of `kind` (its number, or 0 when the
// pick was given up or found nothing); the key that ended the cursor is left
// in `key`.
int PickOf(int kind, unsigned char& key);

}  // namespace model
