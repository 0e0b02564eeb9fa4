// Picking places and objects over the cursor; see pick_object.h.
#include "model/menus/pick_object.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/code_pages.h"
#include "drawings/house_elements.h"
#include "drawings/house_settings.h"
#include "graphics/cursor_input.h"
#include "graphics/display_list.h"
#include "graphics/nearest.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/primitives.h"
#include "graphics/view_state.h"
#include "model/geometry.h"
#include "model/menus/typed_value.h"
#include "ui/key_codes.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"
#include "ui/platform/window.h"

namespace model {

namespace {

// The blink pause is given to platform::Delay. kErased, kPicked and kPickedLog are the draw
// colours of the blink's passes.
constexpr int kBlinkDelay = 200;
constexpr int kErased = 0;
constexpr int kPicked = 15;
constexpr int kPickedLog = 9;

// Indexed by pick kind. Index 0 has no letter. Both PickKindOfKey and PickLetter read this table,
// so its order has to match the kind constants and the legends below.
constexpr std::array<unsigned char, 8> kLetters = {0, 'J', 'I', 'W', 'Q', 'H', 'N', 'L'};

// The legend of each kind on panel line 1.
const std::string& Legend(int kind) {
  static const std::array<std::string, 8> legends = {
      base::ToCp866(" J-узел, W-стена, I-ось стены, Q-проем, H-бревно, N-нагель, L-балка;"
                    " J-node, W-wall, I-wall axis, Q-opening, H-log, N-dowel, L-beam;"
                    " J-w~eg~l, W-~sciana, I-o~s ~sciany, Q-otwor, H-bale, N-tybel, L-belka"),
      base::ToCp866(" J-узел; J-node; J-w~eg~ly na przeci~eciu osi ~scian"),
      base::ToCp866(" I-ось стены; I-wall axis; I-o~s ~sciany"),
      base::ToCp866(" W-стена; W-wall; W-~sciana"),
      base::ToCp866(" Q-проем; Q-opening; Q-otwor"),
      base::ToCp866(" H-бревно; H-log; H-bale"),
      base::ToCp866(" N-нагель; N-dowel; N-tybel"),
      base::ToCp866(" L-балка; L-beam; L-belka"),
  };
  // The kind is clamped to 0 to 7. Any kind outside that range shows the legend at the nearer end,
  // and index 0 is the line that lists every letter.
  return legends[static_cast<std::size_t>(std::clamp(kind, 0, 7))];
}

// Escape or '[' gives up the pick.
bool IsGiveUpKey(unsigned char key) { return key == ui::kEscape || key == '['; }

// G or K, in either case, switches to typing the coordinates.
bool IsCoordinateKey(unsigned char key) {
  return key == 'G' || key == 'g' || key == 'K' || key == 'k';
}

// Offers every candidate of `kind` to `offer(number)` in the search order.
template <class Offer>
void ForEachCandidate(const Project& project, int kind, Offer offer) {
  // Numbering for each kind: nodes run from 1 to nXAxes × nYAxes, and axes from 1 to nYAxes +
  // nXAxes. Openings and dowels are numbered per wall by WallMemberNumber. Logs are capped at
  // kMaxLogs, and only the shown ones are offered. With nothing to offer, FindNearestObject
  // returns its default winner.
  switch (kind) {
    case kPickNode:
      for (int n = 1; n <= project.nXAxes * project.nYAxes; ++n) offer(n);
      break;
    case kPickAxis:
      for (int a = 1; a <= project.nYAxes + project.nXAxes; ++a) offer(a);
      break;
    case kPickWall:
      for (int w = 1; w <= project.nWalls; ++w) offer(w);
      break;
    case kPickOpening:
      for (int w = 1; w <= project.nWalls; ++w) {
        for (int k = 1; k <= project.walls[w].nOpenings; ++k) offer(WallMemberNumber(w, k));
      }
      break;
    case kPickLog:
      for (int i = 1; i <= std::min(project.nLogs, kMaxLogs); ++i) {
        if (drawings::IsShownLog(project, i)) offer(i);
      }
      break;
    case kPickDowel:
      for (int w = 1; w <= project.nWalls; ++w) {
        for (int k = 1; k <= project.walls[w].nDowels; ++k) offer(WallMemberNumber(w, k));
      }
      break;
    case kPickBeam:
      for (int b = 1; b <= project.nBeams; ++b) offer(b);
      break;
    default:
      break;
  }
}

// The candidate is drawn into the buffer, then replayed in the erase colour, a pause, and then
// replayed in the picked colour. A log gets a second pause and a final pass in its own colour, so
// its blink lasts 400 ms rather than 200 ms.
void Blink(const Project& project, int kind, int number) {
  DrawPickCandidate(project, kind, number);
  graphics::SetDrawColor(kErased);
  graphics::ScreenReplay();
  platform::Delay(kBlinkDelay);
  graphics::SetDrawColor(kPicked);
  graphics::ScreenReplay();
  if (kind == kPickLog) {
    platform::Delay(kBlinkDelay);
    graphics::SetDrawColor(kPickedLog);
    graphics::ScreenReplay();
  }
}

// The point a picked object returns: the nearer end of its nearest polyline
// for the small objects, which also takes the cursor there; for a log that
// end's plan position at the log's underside, marked.
void SnapPoint(const Project& project, int kind, const PickCandidate& winner, float vx, float vy,
               float& x, float& y, float& z) {
  // A wall or an axis returns the cursor point unchanged.
  if (kind == kPickAxis || kind == kPickWall) return;
  const graphics::NearestEndPoint end = graphics::NearestEnd(vx, vy, winner.polyline);
  x = end.point.x;
  y = end.point.y;
  // A log keeps the plan position of the nearer end but takes z from the log's underside, f.z −
  // halfHeight. A marker is drawn there, but the working-plane cursor is not moved.
  if (kind == kPickLog) {
    const LogFrame f = LogGeometry(project, winner.number);
    z = f.z - f.halfHeight;
    graphics::DrawMarker(x, y, z);
    return;
  }
  z = end.point.z;
  graphics::TheViewState().workingPlane.cursorPoint = {x, y, z};
}

void TypeCoordinates(float& x, float& y, float& z) {
  // All three entries share one status. Each value starts from the cursor coordinate, so a value
  // that is not typed stays as it was.
  int status = 0;
  EditProjectValue("X = ", x, kLengthRange, status);
  EditProjectValue("Y = ", y, kLengthRange, status);
  EditProjectValue("Z = ", z, kLengthRange, status);
}

}  // namespace

int PickKindOfKey(unsigned char key) {
  // A lowercase ASCII letter is raised by subtracting 32. For example, 'q' (113) becomes 'Q' (81),
  // which matches the opening kind.
  const unsigned char upper = key >= 'a' && key <= 'z' ? static_cast<unsigned char>(key - 32) : key;
  for (int kind = kPickNode; kind <= kPickBeam; ++kind) {
    if (kLetters[static_cast<std::size_t>(kind)] == upper) return kind;
  }
  // A key that is no pick letter means a plain point.
  return kPickPoint;
}

unsigned char PickLetter(int kind) {
  // A kind outside the table's range has no letter and gives 0.
  return kind >= 0 && kind <= kPickBeam ? kLetters[static_cast<std::size_t>(kind)] : 0;
}

void DrawPickCandidate(const Project& project, int kind, int number) {
  switch (kind) {
    case kPickNode:
      drawings::DrawNode(project, number);
      break;
    case kPickAxis:
      drawings::DrawAxisLine(project, number);
      break;
    case kPickWall:
      drawings::DrawWallOutline(project, number);
      break;
    case kPickOpening: {
      const WallMember m = WallMemberOfNumber(number);
      drawings::DrawOpening(project, m.wall, m.index);
      break;
    }
    case kPickLog:
      drawings::DrawLog3D(project, number);
      break;
    case kPickDowel: {
      const WallMember m = WallMemberOfNumber(number);
      drawings::DrawDowel(project, m.wall, m.index);
      break;
    }
    case kPickBeam:
      drawings::DrawBeam(project, number);
      break;
    default:
      // An unknown kind leaves the buffer empty, so there is nothing to measure against.
      graphics::BUF_CLEAR();
      break;
  }
}

PickCandidate FindNearestObject(const Project& project, int kind, float vx, float vy) {
  const graphics::ViewState& view = graphics::TheViewState();
  // The search radius starts at the viewport width converted to view units, and is squared. For
  // example, 800 pixels × scaleX 0.5 gives 400, so best = 160000. Candidates farther away than
  // this never win.
  const float width = static_cast<float>(view.viewport.width) * view.scaleX;
  float best = width * width;
  PickCandidate winner;
  ForEachCandidate(project, kind, [&](int number) {
    // Each candidate is drawn into the display list and then measured with NearestInList, so the
    // measured distance is to what was just drawn.
    DrawPickCandidate(project, kind, number);
    const graphics::NearestElement near = graphics::NearestInList(vx, vy);
    // A text is no polyline with ends to snap to; its drawing still counts.
    if (!near.found || near.distanceSquared > best) return;
    best = near.distanceSquared;
    winner.number = number;
    winner.polyline = near.polyline;
    winner.distanceSquared = best;
  });
  return winner;
}

void PickObject(int kind, int& number, float& x, float& y, float& z, unsigned char& key) {
  const Project& project = TheProject();
  ui::ShowStatusLine(1, Legend(kind));
  graphics::CursorInput(x, y, z, key);
  // The result is taken from the view state's cursor point after input, not from the values
  // CursorInput wrote.
  const graphics::Point3 cursor = graphics::TheViewState().workingPlane.cursorPoint;
  x = cursor.x;
  y = cursor.y;
  z = cursor.z;
  // The default is kPickedOtherKey, which is kept when the key neither gives up, takes a point nor
  // finds an object.
  number = kPickedOtherKey;
  const graphics::Point3 v = graphics::WorldToView(x, y, z);
  // When a specific kind is asked for, a space stands for that kind's letter, so a wall pick turns
  // ' ' into 'W'. For a plain point pick, a space stays a point.
  if (key == ' ' && kind != kPickPoint) key = PickLetter(kind);

  if (IsGiveUpKey(key)) {
    number = kPickGivenUp;
    return;
  }
  if (key == ' ') {
    number = kPickedPoint;
    return;
  }
  if (IsCoordinateKey(key)) {
    number = kPickedPoint;
    TypeCoordinates(x, y, z);
    return;
  }
  const int letterKind = PickKindOfKey(key);
  if (letterKind == kPickPoint) return;
  // A letter for some other kind is ignored when a particular kind was asked for.
  if (kind != kPickPoint && letterKind != kind) return;

  const PickCandidate winner = FindNearestObject(project, letterKind, v.x, v.y);
  // No candidate lay within the radius, so the number stays kPickedOtherKey.
  if (winner.number <= 0) return;
  Blink(project, letterKind, winner.number);
  number = winner.number;
  // Snapping needs a polyline. A winner with no polyline keeps the cursor point.
  if (winner.polyline > 0) SnapPoint(project, letterKind, winner, v.x, v.y, x, y, z);
}

// Only a found object gives a positive number. A given-up pick, a point or any other key all
// return 0, and the key is left in key for the caller.
int PickOf(int kind, unsigned char& key) {
  int number = kPickedOtherKey;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  PickObject(kind, number, x, y, z, key);
  return number > 0 ? number : 0;
}

}  // namespace model
