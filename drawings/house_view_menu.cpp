// The house picture's view menu; see house_view_menu.h.
#include "drawings/house_view_menu.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/code_pages.h"
#include "base/language.h"
#include "drawings/house_elements.h"
#include "drawings/house_settings.h"
#include "drawings/output_submenu.h"
#include "graphics/cursor_input.h"
#include "graphics/nearest.h"
#include "graphics/pens.h"
#include "graphics/redraw.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "ui/key_codes.h"
#include "ui/menu_items.h"
#include "ui/menu_table.h"
#include "ui/panel_messages.h"
#include "ui/platform/raster_device.h"

namespace drawings {

// ChooseShownWall always calls through this pointer. It starts as PickNearestWall and can be
// replaced by another function with the same signature.
WallPicker PickShownWall = PickNearestWall;

namespace {

// Keys '1' … '9' are the nine items. The row table has one extra row for key '0', which the title
// names.
constexpr int kItems = 9;
constexpr int kValueWidth = 4;
// The log mode steps 0 → 1 → 2 → 0.
constexpr int kMaxLogMode = 2;
// The shading law steps 0 → 1 → 2 → 0 through the modulo in item 8.
constexpr int kShadingLaws = 3;

std::string Text(const char* utf8) { return base::ToCp866(utf8); }

// Swaps 0 and 1. Any other value v becomes 1 − v; for example, 2 becomes −1.
void Flip(int& value) { value = 1 - value; }

void ChooseShownWall() {
  ui::ShowStatusLine(0, Text(" Изображать стену  ( ] - все); Show wall  ( ] - all);"
                             " Poka~z ~scian~e ( ] - wszystkie)"));
  model::Project& project = model::TheProject();
  unsigned char key = 0;
  // A result above 0 is a wall number. −1 means a key other than space or W was pressed, or no
  // wall was near; −2 means Escape or '['.
  const int picked = PickShownWall(key);
  if (picked > 0 && picked <= project.nWalls) {
    // Fill mode goes back to outline only when a different wall is chosen. Choosing the wall
    // already shown keeps the current shading.
    if (picked != project.shownWall) graphics::TheDrawingSettings().fillMode = 0;
    project.shownWall = picked;
  } else if (picked <= 0 && key == ']') {
    project.shownWall = 0;
  }
}

// Every item's action ends with the picture drawn again.
ui::MenuNext Redrawn() {
  graphics::Redraw();
  return ui::MenuNext::kShowAgain;
}

// Instantiated once per switch through a pointer to a member, so items 1 … 3 share one action that
// flips a different field each.
template <int model::OutputSettings::*Layer>
ui::MenuNext FlipLayer(unsigned char&) {
  Flip(model::TheOutputSettings().*Layer);
  return Redrawn();
}

void FillShadingItem(int index) {
  static const std::string shade = Text("Закраска   (Ctrl-Q);Shading   (Ctrl-Q);Kolory   (Ctrl-Q)");
  static const std::string unshade =
      Text("Убрать закраску   (Ctrl-Q);No shading   (Ctrl-Q);Usu~n kolory   (Ctrl-Q)");
  // The text follows the current fill mode, so the item offers the opposite of what the picture
  // shows.
  ui::SetMenuItem(index, graphics::TheDrawingSettings().fillMode == 0 ? shade : unshade);
}

// The log colour is fixed. The Russian item only shows it; the others let a
// value be typed, which is not used: the next showing has the colour again.
void FillLogColourItem(int index) {
  static const std::string text = Text("Цвет бревен;Log colour (1..15);Kolor bali (1..15)");
  const float colour = static_cast<float>(TheHouseSettings().LogColour);
  if (base::Language() == base::kRussian) {
    ui::SetMenuValueItem(index, text, colour, kValueWidth, 0);
  } else {
    ui::SetMenuEditItem(index, text, colour, kValueWidth, 0);
  }
}

// The title names the key of the picture's output, which no item shows: all
// nine items are taken.
const ui::MenuTitle& Title() {
  static const ui::MenuTitle title{
      .text = Text("Изображение.  0-Вывод;View.  0-Output;Widok.  0-Wydruk/plik")};
  return title;
}

// The output submenu for the house as it stands, outlined or shaded; the
// picture is in model units, so there is no sheet scale to edit.
void HouseOutput(unsigned char& key) {
  static const std::string title = Text("Вывод изображения;View output;Wydruk widoku");
  OutputSubmenu(title, key);
}

const std::array<ui::MenuRow, kItems + 1>& Rows() {
  static const std::array<ui::MenuRow, kItems + 1> rows = {{
      {.key = '1',
       .text = Text("Оси стен;Wall axes;Osi ~sciany"),
       .action = FlipLayer<&model::OutputSettings::ShowAxes>},
      {.key = '2',
       .text = Text("Стены;Walls;~Sciany"),
       .action = FlipLayer<&model::OutputSettings::ShowWalls>},
      {.key = '3',
       .text = Text("Проемы;Openings;Otwory"),
       .action = FlipLayer<&model::OutputSettings::ShowOpenings>},
      {.key = '4',
       .text = Text("Бревна;Logs;Bale"),
       .action =
           [](unsigned char&) {
             int& mode = model::TheOutputSettings().LogMode;
             // Any value at kMaxLogMode or above, including an out-of-range one, wraps back to 0.
             mode = mode >= kMaxLogMode ? 0 : mode + 1;
             return Redrawn();
           },
       .number = [] { return static_cast<float>(model::TheOutputSettings().LogMode); }},
      {.key = '5',
       .text = Text("Стена. 0-все;Wall. 0-all;~Sciana.  0-wszystkie"),
       .action =
           [](unsigned char&) {
             ChooseShownWall();
             return Redrawn();
           },
       .number = [] { return static_cast<float>(model::TheProject().shownWall); }},
      {.key = '6',
       .action =
           [](unsigned char&) {
             Flip(graphics::TheDrawingSettings().fillMode);
             return Redrawn();
           },
       .fill = FillShadingItem},
      {.key = '7', .action = [](unsigned char&) { return Redrawn(); }, .fill = FillLogColourItem},
      {.key = '8',
       .text = Text("Контрастность;Contrast;Kontrast"),
       .action =
           [](unsigned char&) {
             int& law = graphics::TheDrawingSettings().shadingLaw;
             // For example, law 2 becomes (2 + 1) % 3 = 0.
             law = (law + 1) % kShadingLaws;
             return Redrawn();
           },
       .number = [] { return static_cast<float>(graphics::TheDrawingSettings().shadingLaw); }},
      {.key = '9',
       .text = Text("Скорость отрисовки;Drawing speed;Kolor "),
       .action =
           [](unsigned char&) {
             // Flips the frame-buffer flag by taking 1 − current value, and the menu value shows
             // the new state.
             platform::SetFrameBufferOn(1 - platform::GetFrameBufferOn());
             return Redrawn();
           },
       .number = [] { return static_cast<float>(platform::GetFrameBufferOn()); }},
      {.key = '0', .action = ui::OpenSubmenu<HouseOutput>},
  }};
  return rows;
}

}  // namespace

int PickNearestWall(unsigned char& key) {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  // CursorInput returns the cursor's world point together with the key that ended the input.
  graphics::CursorInput(x, y, z, key);
  if (key == ui::kEscape || key == '[') return -2;
  if (key != ' ' && key != 'W' && key != 'w') return -1;
  // Space, 'W' and 'w' all come back as 'W', so the caller sees one key for a pick.
  key = 'W';
  const model::Project& project = model::TheProject();
  // The distance is measured in view coordinates, the same plane in which the outline lists are
  // measured.
  const graphics::Point3 v = graphics::WorldToView(x, y, z);
  int best = -1;
  float bestDistance = 0.0f;
  const int walls = std::min(project.nWalls, model::kMaxWalls);
  for (int w = 1; w <= walls; ++w) {
    // Each wall's outline is built into the open display list and measured there. This replaces
    // whatever that list held before.
    DrawWallOutline(project, w);
    const graphics::NearestElement nearest = graphics::NearestInList(v.x, v.y);
    if (!nearest.found) continue;
    // The test uses <=, so when distances tie the wall with the higher number wins.
    if (best < 0 || nearest.distanceSquared <= bestDistance) {
      best = w;
      bestDistance = nearest.distanceSquared;
    }
  }
  // Stays −1 when no outline had an element to measure.
  return best;
}

// The title and rows are built on their first use and then reused for every later showing.
void HouseViewMenu(unsigned char& key) { ui::RunMenu(Title(), Rows(), key); }

}  // namespace drawings
