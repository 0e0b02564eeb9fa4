// The house picture's view menu; see house_view_menu.h.
#include "drawings/house_view_menu.h"

#include <algorithm>
#include <string>

#include "drawings/house_elements.h"
#include "drawings/house_settings.h"
#include "graphics/cursor_input.h"
#include "graphics/nearest.h"
#include "graphics/pens.h"
#include "graphics/redraw.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "ui/code_pages.h"
#include "ui/key_codes.h"
#include "ui/language.h"
#include "ui/menu_items.h"
#include "ui/menu_select.h"
#include "ui/panel_messages.h"
#include "ui/platform/raster_state.h"

namespace drawings {

WallPicker PickShownWall = PickNearestWall;

namespace {

constexpr int kItems = 9;
constexpr int kValueWidth = 4;
constexpr int kMaxLogMode = 2;
constexpr int kShadingLaws = 3;
constexpr int kMinLogColour = 1;
constexpr int kMaxLogColour = 15;

std::string Text(const char* utf8) { return ui::ToCp866(utf8); }

void Flip(int& value) { value = 1 - value; }

int& FrameBufferOn() { return platform::Raster().FrameBufferOn; }

void SetItems() {
  const model::OutputSettings& output = model::TheOutputSettings();
  const graphics::DrawingSettings& drawing = graphics::TheDrawingSettings();
  const int logColour = TheHouseSettings().LogColour;
  ui::SetMenuItem(0, Text("Изображение;View;Widok"));
  ui::SetMenuItem(1, Text("Оси стен;Wall axes;Osi ~sciany"));
  ui::SetMenuItem(2, Text("Стены;Walls;~Sciany"));
  ui::SetMenuItem(3, Text("Проемы;Openings;Otwory"));
  ui::SetMenuValueItem(4, Text("Бревна;Logs;Bale"), static_cast<float>(output.LogMode), kValueWidth,
                       0);
  ui::SetMenuValueItem(5, Text("Стена. 0-все;Wall. 0-all;~Sciana.  0-wszystkie"),
                       static_cast<float>(model::TheProject().shownWall), kValueWidth, 0);
  ui::SetMenuItem(6, drawing.fillMode == 0
                         ? Text("Закраска   (Ctrl-Q);Shading   (Ctrl-Q);Kolory   (Ctrl-Q)")
                         : Text("Убрать закраску   (Ctrl-Q);No shading   (Ctrl-Q);"
                                "Usu~n kolory   (Ctrl-Q)"));
  // The Russian item only shows the colour; the others let it be typed.
  if (ui::Language() == ui::kRussian) {
    ui::SetMenuValueItem(7, Text("Цвет бревен"), static_cast<float>(logColour), kValueWidth, 0);
  } else {
    ui::SetMenuEditItem(7, Text("Цвет бревен;Log colour (1..15);Kolor bali (1..15)"),
                        static_cast<float>(logColour), kValueWidth, 0);
  }
  ui::SetMenuValueItem(8, Text("Контрастность;Contrast;Kontrast"),
                       static_cast<float>(drawing.shadingLaw), kValueWidth, 0);
  ui::SetMenuValueItem(9, Text("Скорость отрисовки;Drawing speed;Kolor "),
                       static_cast<float>(FrameBufferOn()), kValueWidth, 0);
}

void ChooseShownWall() {
  ui::ShowStatusLine(0, Text(" Изображать стену  ( ] - все); Show wall  ( ] - all);"
                             " Poka~z ~scian~e ( ] - wszystkie)"));
  model::Project& project = model::TheProject();
  unsigned char key = 0;
  const int picked = PickShownWall(key);
  if (picked > 0 && picked <= project.nWalls) {
    if (picked != project.shownWall) graphics::TheDrawingSettings().fillMode = 0;
    project.shownWall = picked;
  } else if (picked <= 0 && key == ']') {
    project.shownWall = 0;
  }
}

void SetLogColourFromItem() {
  if (ui::Language() == ui::kRussian) return;
  const int colour = ui::GetMenuValueInt(7);
  if (colour >= kMinLogColour && colour <= kMaxLogColour) TheHouseSettings().LogColour = colour;
}

// Carries out the item's key; false for a key the menu does not take.
bool CarryOut(unsigned char key) {
  model::OutputSettings& output = model::TheOutputSettings();
  graphics::DrawingSettings& drawing = graphics::TheDrawingSettings();
  switch (key) {
    case '1':
      Flip(output.ShowAxes);
      break;
    case '2':
      Flip(output.ShowWalls);
      break;
    case '3':
      Flip(output.ShowOpenings);
      break;
    case '4':
      output.LogMode = output.LogMode >= kMaxLogMode ? 0 : output.LogMode + 1;
      break;
    case '5':
      ChooseShownWall();
      break;
    case '6':
      Flip(drawing.fillMode);
      break;
    case '7':
      SetLogColourFromItem();
      break;
    case '8':
      drawing.shadingLaw = (drawing.shadingLaw + 1) % kShadingLaws;
      break;
    case '9':
      Flip(FrameBufferOn());
      break;
    default:
      return false;
  }
  return true;
}

}  // namespace

int PickNearestWall(unsigned char& key) {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  graphics::CursorInput(x, y, z, key);
  if (key == ui::kEscape || key == '[') return -2;
  if (key != ' ' && key != 'W' && key != 'w') return -1;
  key = 'W';
  const model::Project& project = model::TheProject();
  const graphics::Point3 v = graphics::WorldToView(x, y, z);
  int best = -1;
  float bestDistance = 0.0f;
  const int walls = std::min(project.nWalls, model::kMaxWalls);
  for (int w = 1; w <= walls; ++w) {
    DrawWallOutline(project, w);
    const graphics::NearestElement nearest = graphics::NearestInList(v.x, v.y);
    if (!nearest.found) continue;
    if (best < 0 || nearest.distanceSquared <= bestDistance) {
      best = w;
      bestDistance = nearest.distanceSquared;
    }
  }
  return best;
}

void HouseViewMenu(unsigned char& key) {
  for (;;) {
    SetItems();
    ui::MenuSelect(kItems, key);
    if (!CarryOut(key)) return;
    graphics::Redraw();
  }
}

}  // namespace drawings
