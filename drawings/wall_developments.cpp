// The wall developments command; see wall_developments.h.
#include "drawings/wall_developments.h"

#include <cmath>

#include "drawings/development_extent.h"
#include "drawings/labels.h"
#include "drawings/sheet_output.h"
#include "drawings/sheet_scale.h"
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
#include "ui/code_pages.h"
#include "ui/key_codes.h"
#include "ui/menu_items.h"
#include "ui/menu_select.h"
#include "ui/number_format.h"
#include "ui/panel_messages.h"

namespace drawings {

SheetPointPicker PickSheetPoint = PickCursorPoint;

namespace {

constexpr int kItems = 6;
// The sheet sizes the scale is fitted to: on entry and when stepping through
// the walls, and when a wall is chosen by its number.
constexpr float kStepWidth = 210.0f;
constexpr float kStepHeight = 120.0f;
constexpr float kChosenWidth = 230.0f;
constexpr float kChosenHeight = 140.0f;

std::string Text(const char* utf8) { return ui::ToCp866(utf8); }

// Place `place` of the order becomes current, its wall the current wall, and
// the scale is fitted to it.
void Show(const WallOrder& order, int place, float width, float height) {
  SheetState& state = TheSheetState();
  state.developmentPosition = place;
  state.currentWall = order.At(place);
  FitDevelopmentScale(width, height);
}

std::string MenuTitle(const model::Project& project, int w) {
  const WallLabels labels = WallLabel(project, w);
  return Text("Развертка стены ") + labels.shortLabel + "  " + labels.spanLabel + ";Wall " +
         labels.shortLabel + ";Rozwini~ecia ~scian " + labels.shortLabel;
}

void SetItems(const std::string& title, int k) {
  const float devScale = model::TheOutputSettings().DevScale;
  ui::SetMenuValueItem(0, title, static_cast<float>(k), 3, 0);
  ui::SetMenuEditItem(1, Text("Стена;Wall;~Sciana"), static_cast<float>(k), 4, 0);
  ui::SetMenuEditItem(2, Text("Масштаб;Scale;Skala"), devScale, 4, 3);
  ui::SetMenuItem(3, Text("Вывод на принтер;Print/Export;Zapisz do druku"));
  ui::SetMenuItem(4, Text("Следующая стена;Next wall;Nast~epna ~sciana"));
  ui::SetMenuItem(5, Text("Предыдущая стена;Preceding wall;Poprzednia ~sciana"));
  ui::SetMenuItem(6, Text("Расстояние;Distance;Odleg~lo~s~c"));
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

void ChooseWallByNumber(const WallOrder& order) {
  const int k = ui::GetMenuValueInt(1);
  if (k < 1 || k > order.count) {
    ui::ShowMessageAndWait(
        Text("Нет стены с таким номером;There is no wall of that number;"
             "Nie ma ~sciany o tym numerze"));
    return;
  }
  Show(order, k, kChosenWidth, kChosenHeight);
  graphics::Redraw();
}

void SetScale(float value) {
  if (!(value > 0.0f)) {
    ui::ShowMessageAndWait(
        Text("Масштаб должен быть больше 0;The scale must be above 0;"
             "Skala musi by~c wi~eksza od 0"));
    return;
  }
  model::TheOutputSettings().DevScale = value;
  SheetScale() = value;
  graphics::Redraw();
}

}  // namespace

bool PickCursorPoint(graphics::Point3& point) {
  unsigned char key = 0;
  graphics::CursorInput(point.x, point.y, point.z, key);
  return key == ' ' || key == ui::kEnter;
}

std::string DistanceMessage(const graphics::Point3& a, const graphics::Point3& b, float scale) {
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double dz = static_cast<double>(b.z) - a.z;
  const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
  const auto cm = [scale](double v) {
    return ui::FormatNumber(static_cast<float>(v / scale), 8, 3);
  };
  return SheetWording(" Расстояние ", " Distance ", " Odleg~lo~s~c ") + cm(d) +
         SheetWording(" По X", " X", " X") + cm(dx) + SheetWording(" По Y", " Y", " Y") + cm(dy) +
         SheetWording(" По Z", " Z", " Z") + cm(dz);
}

void WallDevelopmentsCommand(unsigned char& key) {
  const model::Project& project = model::TheProject();
  model::OutputSettings& settings = model::TheOutputSettings();
  SheetState& state = TheSheetState();
  const WallOrder order = BuildWallOrder(project);
  EnterSheetPicture(DrawWallDevelopment);
  Show(order, 1, kStepWidth, kStepHeight);
  graphics::FitView();
  for (;;) {
    const std::string title = MenuTitle(project, state.currentWall);
    SetItems(title, state.developmentPosition);
    ui::MenuSelect(kItems, key);
    switch (key) {
      case '1':
        ChooseWallByNumber(order);
        break;
      case '2':
        SetScale(ui::GetMenuValue(2));
        break;
      case '3':
        // The page's scale is DevScale: every drawing copies it to SheetScale.
        SheetOutput(title, settings.DevScale, key);
        SheetScale() = settings.DevScale;
        break;
      case '4':
        Show(order, NextPlace(state.developmentPosition, order.count), kStepWidth, kStepHeight);
        graphics::Redraw();
        break;
      case '5':
        Show(order, PrecedingPlace(state.developmentPosition, order.count), kStepWidth,
             kStepHeight);
        graphics::Redraw();
        break;
      case '6':
        MeasureDistance();
        break;
      default:
        LeaveSheetPicture();
        return;
    }
  }
}

}  // namespace drawings
