// The beam editor; see beam_editor.h.
#include "model/menus/beam_editor.h"

#include <array>
#include <string>

#include "base/code_pages.h"
#include "graphics/redraw.h"
#include "model/beam_edits.h"
#include "model/log_generation.h"
#include "model/menus/edit_refresh.h"
#include "model/menus/editable_row.h"
#include "model/menus/pick_object.h"
#include "model/menus/typed_value.h"
#include "model/menus/wall_plane.h"
#include "model/project.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"

namespace model {

namespace {

// The beam the editor shows: set afresh each time the editor starts, so not
// state between commands.
int& EditedNumber() {
  // EditedBeam indexes the project's beams with this number on every call, so each row acts on the
  // beam BeamEditor chose.
  static int b = 0;
  return b;
}

Beam& EditedBeam() { return TheProject().beams[EditedNumber()]; }

struct Texts {
  std::string wrongAxis = base::ToCp866(
      " Балка лежит на осях другого направления;"
      " The beam rests on axes of the other direction;"
      " Belka le~zy na osiach innego kierunku");
  std::string noAxis = base::ToCp866(
      " Нет оси начала балки; The beam's start axis does not exist;"
      " Nie ma osi pocz~atku belki");
  std::string position = base::ToCp866(" Положение балки; Beam position; Po~lo~zenie belki");
};

const Texts& TheTexts() {
  static const Texts texts;
  return texts;
}

// An axis number typed for the beam's start or end: only an axis of the
// family the beam spans is taken.
template <int Beam::*Axis, int Item>
ui::MenuNext StoreAxis(unsigned char&) {
  // Axis names the field, axis1 or axis2, and Item the row whose typed number is read; a refused
  // axis shows a message and changes nothing.
  Beam& beam = EditedBeam();
  const int axis = ui::GetMenuValueInt(Item);
  if (!IsBeamAxis(TheProject(), beam.direction, axis)) {
    ui::ShowMessageAndWait(TheTexts().wrongAxis);
    return ui::MenuNext::kShowAgain;
  }
  beam.*Axis = axis;
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

// Does the same for the float fields, storing a value only when AcceptTyped takes it for
// kLengthRange.
template <float Beam::*Field, int Item>
ui::MenuNext StoreValue(unsigned char&) {
  const float value = ui::GetMenuValue(Item);
  if (!AcceptTyped(value, kLengthRange)) return ui::MenuNext::kShowAgain;
  EditedBeam().*Field = value;
  RegenerateAndRedraw();
  return ui::MenuNext::kShowAgain;
}

// The direction row is shown but not typed in; choosing it only redraws.
ui::MenuNext RedrawOnly(unsigned char&) {
  graphics::Redraw();
  return ui::MenuNext::kShowAgain;
}

// The beam's offset and height from a point picked in the plane of its start
// axis. Giving up the pick ends the editor with the key.
ui::MenuNext PickPosition(unsigned char& key) {
  Beam& beam = EditedBeam();
  // EnterWallPlane gets the start axis number negated; false means no such axis, and the editor
  // stays open.
  if (!EnterWallPlane(-beam.axis1)) {
    ui::ShowMessageAndWait(TheTexts().noAxis);
    return ui::MenuNext::kShowAgain;
  }
  ui::ShowStatusLine(0, TheTexts().position);
  int number = kPickedOtherKey;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  PickObject(kPickPoint, number, x, y, z, key);
  // A number below zero leaves the wall plane and redraws before the editor ends.
  if (number < 0) {
    LeaveWallPlane();
    graphics::Redraw();
    return ui::MenuNext::kLeave;
  }
  // A beam along Y keeps its place in x, any other beam in y, and the picked z becomes its height.
  // Logs are regenerated while still in the wall plane, and the plane is left afterwards.
  beam.fixedCoordinate = beam.direction == kBeamAlongY ? x : y;
  beam.height = z;
  GenerateLogs(TheProject());
  LeaveWallPlane();
  graphics::Redraw();
  return ui::MenuNext::kShowAgain;
}

// Integer fields are shown as float, since the rows' number functions return float.
template <int Beam::*Field>
float IntValue() {
  return static_cast<float>(EditedBeam().*Field);
}

template <float Beam::*Field>
float Value() {
  return EditedBeam().*Field;
}

const std::array<ui::MenuRow, 8>& Rows() {
  // Each row's Item matches its key, so a row reads its own typed number; row 3 only shows the
  // direction, and row 6 picks a position.
  constexpr auto value = EditableRow<1>;
  static const std::array<ui::MenuRow, 8> rows = {{
      value('1', "Ось начала;Start axis;O~s pocz~atku", StoreAxis<&Beam::axis1, 1>,
            IntValue<&Beam::axis1>),
      value('2', "Ось конца;End axis;O~s ko~nca", StoreAxis<&Beam::axis2, 2>,
            IntValue<&Beam::axis2>),
      {.key = '3',
       .text = base::ToCp866("Направление;Direction;Kierunek"),
       .action = RedrawOnly,
       .number = IntValue<&Beam::direction>,
       .decimals = 1},
      value('4', "Высота;Height;Wysoko~s~c", StoreValue<&Beam::height, 4>, Value<&Beam::height>),
      value('5', "Смещение;Offset;Przesuni~ecie", StoreValue<&Beam::fixedCoordinate, 5>,
            Value<&Beam::fixedCoordinate>),
      {.key = '6',
       .text = base::ToCp866("Изменить положение;Change position;Zmie~n po~lo~zenie"),
       .action = PickPosition},
      value('7', "Выпуск начала;Beginning projection;Wyst~ep pocz~atku",
            StoreValue<&Beam::overhang1, 7>, Value<&Beam::overhang1>),
      value('8', "Выпуск конца;End projection;Wyst~ep ko~nca", StoreValue<&Beam::overhang2, 8>,
            Value<&Beam::overhang2>),
  }};
  return rows;
}

}  // namespace

void BeamEditor(int b, unsigned char& key) {
  // A number outside 1 to nBeams returns at once, leaving key as it came; otherwise the key is
  // cleared and the rows run on this beam.
  if (b < 1 || b > TheProject().nBeams) return;
  EditedNumber() = b;
  static const ui::MenuTitle title{.text = base::ToCp866("Балка;Beam;Belka")};
  key = 0;
  ui::RunMenu(title, Rows(), key);
}

}  // namespace model
