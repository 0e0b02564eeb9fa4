// The wall developments command; see wall_developments.h.
#include "drawings/wall_developments.h"

#include <array>
#include <cmath>

#include "base/code_pages.h"
#include "base/number_format.h"
#include "drawings/development_extent.h"
#include "drawings/labels.h"
#include "drawings/output_submenu.h"
#include "drawings/sheet_print_presets.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_scale_item.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_text.h"
#include "drawings/sheet_view.h"
#include "drawings/wall_development_drawing.h"
#include "drawings/wall_order.h"
#include "graphics/cursor_input.h"
#include "graphics/redraw.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "ui/key_codes.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"

namespace drawings {

SheetPointPicker PickSheetPoint = PickSheetPointWithCursor;

namespace {

// The sheet sizes the scale is fitted to: on entry and when stepping through
// the walls, and when a wall is chosen by its number.
// The room a wall's development is fitted into, sheet units: from the
// development's start at x 55 to short of the border at 277, and from its
// base at y 50 to below the dowel chain at 170. A wall chosen by number gets
// the same room as one reached by the next and previous keys.
constexpr float kStepWidth = 210.0f;
constexpr float kStepHeight = 120.0f;
constexpr float kChosenWidth = kStepWidth;
constexpr float kChosenHeight = kStepHeight;

std::string Text(const char* utf8) { return base::ToCp866(utf8); }

// The order of the walls, built anew on every entry: not state between
// entries.
WallOrder& Order() {
  static WallOrder order;
  return order;
}

int Place() { return TheSheetState().developmentPosition; }

// Place `place` of the order becomes current, its wall the current wall, and
// the scale is fitted to it.
void Show(int place, float width, float height) {
  SheetState& state = TheSheetState();
  state.developmentPosition = place;
  state.currentWall = Order().At(place);
  FitDevelopmentScale(width, height);
}

std::string MenuTitle() {
  const WallLabels labels = WallLabel(model::TheProject(), TheSheetState().currentWall);
  return Text("Развертка стены ") + labels.shortLabel + "  " + labels.spanLabel + ";Wall " +
         labels.shortLabel + ";Rozwini~ecia ~scian " + labels.shortLabel;
}

void MeasureDistance() {
  graphics::Point3 a{};
  graphics::Point3 b{};
  ui::ShowStatusLine(0, Text(" Расстояние. Укажите точку начала; Distance. Point at the start;"
                             " Odleg~lo~s~c. Wska~z pocz~atek"));
  if (!PickSheetPoint(a)) return;
  ui::ShowStatusLine(0, Text(" Расстояние. Укажите точку конца; Distance. Point at the end;"
                             " Odleg~lo~s~c. Wska~z koniec"));
  if (!PickSheetPoint(b)) return;
  ui::ShowStatusLine(0, DistanceMessage(a, b, model::TheOutputSettings().DevScale));
  ui::ReadAnswerKey();
}

ui::MenuNext ChooseWallByNumber(unsigned char&) {
  const int k = ui::GetMenuValueInt(1);
  if (k < 1 || k > Order().count) {
    ui::ShowMessageAndWait(
        Text("Нет стены с таким номером;There is no wall of that number;"
             "Nie ma ~sciany o tym numerze"));
    return ui::MenuNext::kShowAgain;
  }
  Show(k, kChosenWidth, kChosenHeight);
  graphics::Redraw();
  return ui::MenuNext::kShowAgain;
}

ui::MenuNext SetScale(unsigned char&) {
  return SheetScaleItem(2, model::TheOutputSettings().DevScale);
}

ui::MenuNext Output(unsigned char& key) {
  float& scale = model::TheOutputSettings().DevScale;
  PresetTablePrinting();
  // The page's scale is DevScale: every drawing copies it to SheetScale.
  OutputSubmenu(MenuTitle(), scale, key);
  SheetScale() = scale;
  return ui::MenuNext::kTakeKey;
}

template <int (*Step)(int, int)>
ui::MenuNext StepWall(unsigned char&) {
  Show(Step(Place(), Order().count), kStepWidth, kStepHeight);
  graphics::Redraw();
  return ui::MenuNext::kShowAgain;
}

float PlaceNumber() { return static_cast<float>(Place()); }

const ui::MenuTitle& Title() {
  static const ui::MenuTitle title{
      .fill = [](int index) { ui::SetMenuValueItem(index, MenuTitle(), PlaceNumber(), 3, 0); }};
  return title;
}

const std::array<ui::MenuRow, 6>& Rows() {
  static const std::array<ui::MenuRow, 6> rows = {{
      {.key = '1',
       .text = Text("Стена;Wall;~Sciana"),
       .action = ChooseWallByNumber,
       .number = PlaceNumber,
       .editable = true},
      {.key = '2',
       .text = Text("Масштаб;Scale;Skala"),
       .action = SetScale,
       .number = [] { return model::TheOutputSettings().DevScale; },
       .decimals = 3,
       .editable = true},
      {.key = '3', .text = Text("Вывод на принтер;Print/Export;Zapisz do druku"), .action = Output},
      {.key = '4',
       .text = Text("Следующая стена;Next wall;Nast~epna ~sciana"),
       .action = StepWall<NextPlace>},
      {.key = '5',
       .text = Text("Предыдущая стена;Preceding wall;Poprzednia ~sciana"),
       .action = StepWall<PrecedingPlace>},
      {.key = '6',
       .text = Text("Расстояние;Distance;Odleg~lo~s~c"),
       .action = ui::RunCommand<MeasureDistance>},
  }};
  return rows;
}

}  // namespace

bool PickSheetPointWithCursor(graphics::Point3& point) {
  unsigned char key = 0;
  graphics::CursorInput(point.x, point.y, point.z, key);
  return key == ' ';
}

std::string DistanceMessage(const graphics::Point3& a, const graphics::Point3& b, float scale) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double dz = static_cast<double>(b.z) - a.z;
  const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
  const auto cm = [scale](double v) {
    return base::FormatNumber(static_cast<float>(v / scale), 8, 3);
  };
  return SheetWording(" Расстояние ", " Distance ", " Odleg~lo~s~c ") + cm(d) +
         SheetWording(" По X", " X", " X") + cm(dx) + SheetWording(" По Y", " Y", " Y") + cm(dy) +
         SheetWording(" По Z", " Z", " Z") + cm(dz);
}

void ForEachDevelopment(void (*sheet)(int place)) {
  SheetState& state = TheSheetState();
  const SheetState kept = state;
  const float keptScale = model::TheOutputSettings().DevScale;
  Order() = BuildWallOrder(model::TheProject());
  for (int place = 1; place <= Order().count; ++place) {
    Show(place, kStepWidth, kStepHeight);
    SheetScale() = model::TheOutputSettings().DevScale;
    sheet(place);
  }
  state = kept;
  model::TheOutputSettings().DevScale = keptScale;
}

void WallDevelopmentsCommand(unsigned char& key) {
  Order() = BuildWallOrder(model::TheProject());
  EnterSheetPicture(DrawWallDevelopment);
  Show(1, kStepWidth, kStepHeight);
  graphics::FitView();
  ui::RunMenu(Title(), Rows(), key);
  LeaveSheetPicture();
}

}  // namespace drawings
