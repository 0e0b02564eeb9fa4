// The placing commands of the openings menu; see opening_placing.h.
#include "model/menus/opening_placing.h"

#include <string>
#include <vector>

#include "base/code_pages.h"
#include "graphics/cursor_input.h"
#include "graphics/redraw.h"
#include "model/log_generation.h"
#include "model/menus/design_warnings.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/opening_types_editor.h"
#include "model/menus/pick_object.h"
#include "model/menus/placement_marker.h"
#include "model/menus/wall_plane.h"
#include "model/opening_edits.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/table_additions.h"
#include "ui/number_entry.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

struct Texts {
  std::string openingWall =
      base::ToCp866("Проем. Укажите стену;Opening. Show the wall;Otw~or. Poka~z ~scian~e");
  std::string openingBase =
      base::ToCp866(" Проем. Базовая точка; Opening. Base point;Otw~or. Punkt bazowy");
  std::string cursorStep = base::ToCp866("Шаг курсора;Cursor step;Skok kursora");
  std::string badStep = base::ToCp866(
      " Шаг курсора должен быть больше 0; The cursor step must be above 0;"
      " Skok kursora musi by~c wi~ekszy od 0");
  std::string typedPosition = base::ToCp866(
      "Положение проема. 1-относительно курсора;Opening position. 1-relative to the cursor;"
      " Po~lo~zenie otworu. 1-w stosunku do kursora");
  std::string firstCorner =
      base::ToCp866("Положение угла проема;Opening corner;Po~lo~zenie rogu otworu");
  std::string secondCorner = base::ToCp866(
      "Положение другого угла проема;Other corner of the opening;"
      "Po~lo~zenie drugiego rogu otworu");
  std::string cornerStep = base::ToCp866("Ступенька в углах;Corner step;Stopie~n w rogach");
  std::string splitWall = base::ToCp866(
      "Разрез бревна. Укажите стену;Log split. Show the wall;"
      "Dzielenie bala. Poka~z ~scian~e");
  std::string splitBase = base::ToCp866(
      " Разрез бревна. Базовая точка; Log split. Base point;Dzielenie bala. Punkt bazowy");
  std::string splitPosition =
      base::ToCp866("Положение разреза бревна;Log split position;Po~lo~zenie dzielenia bala");
  std::string tooManyOpenings = base::ToCp866(
      " Проемов в стене не может быть больше 200; No more than 200 openings in a wall;"
      " Nie wi~ecej ni~z 200 otwor~ow w ~scianie");
};

const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

// A point picked over the cursor: true with its world coordinates, false
// when the pick was given up or ended with a key that takes no point (that
// key is left in `key`).
bool PickPoint(const std::string& prompt, graphics::Point3& p, unsigned char& key) {
  ui::ShowStatusLine(0, prompt);
  int number = kPickedOtherKey;
  PickObject(kPickPoint, number, p.x, p.y, p.z, key);
  return number >= kPickedPoint;
}

// The cursor step asked for; the steps along the plane take it, the step
// upwards stays the vertical cursor step.
void AskCursorStep() {
  graphics::CursorState& c = graphics::TheCursorState();
  float step = c.CursorStep;
  int status = ui::kEntryEmpty;
  ui::EditValue(TheTexts().cursorStep, step, status);
  if (status == ui::kEntryRead) {
    if (step > 0.0f) {
      c.CursorStep = step;
      c.stepX = step;
      c.stepZ = step;
    } else {
      ui::ShowMessageAndWait(TheTexts().badStep);
    }
  }
  const float vertical = TheOutputSettings().verticalCursorStep;
  if (vertical > 0.0f) c.stepY = vertical;
}

// The base point: picked, the cursor step asked for, and the cursor's grid
// moved onto it. False when the pick was given up.
bool TakeBasePoint(const std::string& prompt) {
  graphics::Point3 base;
  unsigned char key = 0;
  if (!PickPoint(prompt, base, key)) return false;
  AskCursorStep();
  MoveCursorOrigin(base.x, base.y, base.z);
  ThePlacementMarker().basePoint = base;
  return true;
}

bool RoomForOpening(int w) {
  if (TheProject().walls[w].nOpenings < kMaxOpenings) return true;
  ui::ShowMessageAndWait(TheTexts().tooManyOpenings);
  return false;
}

// Stores a finished opening and shows it.
// Stores a finished opening, shows it and warns of what the design checks find.
void Store(int w, const Opening& opening) {
  if (AddOpening(TheProject(), w, opening) != Status::Ok) {
    ui::ShowMessageAndWait(TheTexts().tooManyOpenings);
    return;
  }
  // Checked before the log generator sorts the wall's openings: the new one is
  // still the last.
  const std::vector<std::string> warnings = OpeningWarningLines(w, TheProject().walls[w].nOpenings);
  RegenerateAndRedraw();
  ShowDesignWarnings(warnings);
}

// The wall asked for and its plane entered; 0 when the user gave up.
int EnterPickedWall(const std::string& prompt) {
  ui::ShowStatusLine(0, prompt);
  unsigned char key = 0;
  const int w = PickOf(kPickWall, key);
  if (w <= 0 || !EnterWallPlane(w)) return 0;
  return w;
}

void EndPlacing() {
  LeaveWallPlane();
  RegenerateAndFit();
}

// One typed opening of `type` placed; false when the user gave up. The
// cursor starts on the opening's left edge for every opening; "1" moves it
// round the outline for this one.
bool PlaceOneTyped(int w, int type) {
  int anchor = kAnchorLeft;
  const OpeningType& t = TheProject().openingTypes[type];
  PlacementMarker& marker = ThePlacementMarker();
  marker.width = t.width;
  marker.height = t.height;
  if (!TakeBasePoint(TheTexts().openingBase)) return false;
  graphics::Point3 p;
  for (;;) {
    marker.anchor = anchor;
    marker.shape = MarkerShape::kOutline;
    unsigned char key = 0;
    const bool picked = PickPoint(TheTexts().typedPosition, p, key);
    marker.shape = MarkerShape::kPlain;
    if (picked) break;
    if (key != '1') return false;
    anchor = NextAnchor(anchor);
  }
  const float at = OffsetAlong(CurrentWallPlane(), p.x, p.y);
  Store(w, TypedOpening(type, at, anchor, t.width, p.z));
  return true;
}

// One free or figured opening between two corners; false when the user
// gave up.
bool PlaceOneCornerOpening(int w, int kind) {
  PlacementMarker& marker = ThePlacementMarker();
  if (!RoomForOpening(w) || !TakeBasePoint(TheTexts().openingBase)) return false;
  marker.shape = MarkerShape::kBasePoint;
  graphics::Point3 first;
  unsigned char key = 0;
  if (!PickPoint(TheTexts().firstCorner, first, key)) return false;
  marker.basePoint = first;
  marker.shape = MarkerShape::kCorners;
  graphics::Point3 second;
  const bool picked = PickPoint(TheTexts().secondCorner, second, key);
  marker.shape = MarkerShape::kPlain;
  if (!picked) return false;
  const WallPlaneFrame& frame = CurrentWallPlane();
  float step = 0.0f;
  if (kind == kFiguredOpening) {
    step = TheProject().walls[w].courseHeight;
    int status = ui::kEntryEmpty;
    ui::EditValue(TheTexts().cornerStep, step, status);
    if (status == ui::kEntryCancelled) return true;  // this opening only
  }
  Store(w, CornerOpening(kind, OffsetAlong(frame, first.x, first.y), first.z,
                         OffsetAlong(frame, second.x, second.y), second.z, step));
  return true;
}

}  // namespace

void PlaceTypedOpenings() {
  const int w = EnterPickedWall(TheTexts().openingWall);
  if (w <= 0) return;
  ScopedPlacementMarker marker;
  for (;;) {
    if (!RoomForOpening(w)) break;
    int type = 0;
    ChooseOpeningType(type);
    if (type <= 0 || !PlaceOneTyped(w, type)) break;
  }
  EndPlacing();
}

void PlaceCornerOpenings(int kind) {
  const int w = EnterPickedWall(TheTexts().openingWall);
  if (w <= 0) return;
  ScopedPlacementMarker marker;
  while (PlaceOneCornerOpening(w, kind)) {
  }
  EndPlacing();
}

void PlaceLogSplits() {
  const int w = EnterPickedWall(TheTexts().splitWall);
  if (w <= 0) return;
  ScopedPlacementMarker marker;
  // The grid raised by half a step, so that its steps fall on log centres.
  const WallPlaneFrame& frame = CurrentWallPlane();
  MoveCursorOrigin(frame.ox, frame.oy, frame.oz + graphics::TheCursorState().stepY / 2.0f);
  const float courseHeight = TheProject().walls[w].courseHeight;
  bool room = RoomForOpening(w);
  while (room && TakeBasePoint(TheTexts().splitBase)) {
    for (;;) {
      ThePlacementMarker().shape = MarkerShape::kBasePoint;
      graphics::Point3 p;
      unsigned char key = 0;
      const bool picked = PickPoint(TheTexts().splitPosition, p, key);
      ThePlacementMarker().shape = MarkerShape::kPlain;
      if (!picked) break;
      Store(w, LogSplitAt(OffsetAlong(frame, p.x, p.y), p.z, courseHeight));
      room = RoomForOpening(w);
      if (!room) break;
    }
  }
  EndPlacing();
}

}  // namespace model
