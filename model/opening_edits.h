// Openings of a wall and the table of opening types as the openings commands
// change them: the records the four kinds of placing make, removal, the place
// an opening takes when the log generator sorts a wall's openings, the
// anchor of a typed opening and the kind swaps of the opening editor.
#pragma once

#include "base/table.h"
#include "model/project.h"
#include "model/status.h"

namespace model {

// Where the cursor stands on a typed opening's outline.
inline constexpr int kAnchorLeft = 1;    // its left edge (lower offset)
inline constexpr int kAnchorCentre = 0;  // its centre
inline constexpr int kAnchorRight = -1;  // its right edge

// +1 → −1 → 0 → +1.
int NextAnchor(int anchor);

// How far the opening's start lies before the cursor, along the wall:
// (1 − anchor) × width / 2.
float AnchorShift(int anchor, float width);

// A typed opening of `type` whose start lies `cursorOffset` − AnchorShift
// along the wall. Its own width, height and step are 0: the type gives its
// size, and no value of an earlier opening lingers in the record or the file.
Opening TypedOpening(int type, float cursorOffset, int anchor, float typeWidth, float sill);

// A free (kFreeOpening) or figured (kFiguredOpening) opening between two
// corners given by their offsets along the wall and their heights, in any
// order; `step` is kept for a figured opening only.
Opening CornerOpening(int kind, float offset1, float z1, float offset2, float z2, float step);

// A log split at `offset` through the course whose centre is at height z:
// from half a course below to half a course above it.
Opening LogSplitAt(float offset, float z, float courseHeight);

// Removes opening k of wall w; the later ones move down one place. BadIndex
// for an opening that does not exist.
Status RemoveOpening(Project& project, int w, int k);

// True when wall w exists and holds opening k.
bool IsOpening(const Project& project, int w, int k);

// The index opening k of wall w will have after the log generator has
// sorted the wall's openings by offset (the same exchange sort, so equal
// offsets come out as they do there).
int IndexAfterSort(const Wall& wall, int k);

// The opening editor's kind swap for kinds <= 0: figured and free change
// places; a log split stays a log split (a cut through one course is no
// window: it has no width to take a type's place).
int SwappedKind(int kind);

// The width and height an opening shows and is drawn with: its type's for a
// typed opening, else its own.
struct OpeningExtent {
  float width = 0.0f;
  float height = 0.0f;
};
OpeningExtent ExtentOf(const Project& project, const Opening& opening);

// The types editor choosing type t: nOpeningTypes grows to t when t is
// larger (the types between keep what they hold). CapacityFull beyond 18
// types, BadIndex below 1.
Status ChooseTypeSlot(Project& project, int t);

// A type that an opening may take: 1 … nOpeningTypes.
bool IsOpeningType(const Project& project, int type);

}  // namespace model
