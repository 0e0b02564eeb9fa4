// Recalling and saving views; see saved_view_menu.h.
#include "graphics/saved_view_menu.h"

#include <string>

#include "base/code_pages.h"
#include "graphics/axes_triad.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/window_frame.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "ui/panel_messages.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/stroke_font_text.h"
#include "ui/trilingual_text.h"

namespace graphics {

namespace {

constexpr int kPromptX = 1;
constexpr int kPromptBaseline = 8;
constexpr int kPromptSize = 7;
// Digit k and its triad sit at x = 70k − 50: 20 for 1, 580 for 9.
constexpr int kViewSpacing = 70;
constexpr int kViewOffset = 50;
constexpr int kDigitBaseline = 18;
constexpr int kDigitHeight = 14;
constexpr int kDigitWidth = 7;
constexpr int kTriadY = 30;
constexpr int kTriadLength = 12;
// Rows the prompt, digits and triads take at the top of the client area.
constexpr int kStripHeight = 52;

void ClipToClient() {
  // The viewport covers the whole client area, so the prompt can be drawn outside the drawing
  // window.
  platform::SetViewPort(0, 0, platform::GetMaxX() - 1, platform::GetMaxY() - 1);
}

// `utf8` is trilingual; the current language's field is drawn.
void Prompt(const char* utf8) {
  ClipToClient();
  platform::SetColor(15);
  platform::TextAt(ui::SelectLanguageField(base::ToCp866(utf8)), kPromptX, kPromptBaseline,
                   kPromptSize, kPromptSize);
}

// A digit key 1 … 9 as its number, other keys 0.
int ViewNumber(unsigned char key) { return key >= '1' && key <= '9' ? key - '0' : 0; }

}  // namespace

void ShowNineViews(int set) {
  ViewState& v = TheViewState();
  // RestoreView below replaces the scale, centre and view matrix for each triad; these copies put
  // them back after each one.
  const float scaleX = v.scaleX;
  const float scaleY = v.scaleY;
  const float centreX = v.centreX;
  const float centreY = v.centreY;
  const Matrix3 orientation = v.ViewMatrix;
  for (int k = 1; k <= 9; ++k) {
    const int x = kViewSpacing * k - kViewOffset;
    platform::SetColor(15);
    platform::TextAt(std::string(1, static_cast<char>('0' + k)), x, kDigitBaseline, kDigitHeight,
                     kDigitWidth);
    // Set 0 shows the standard views; any other set shows the views of set 1.
    RestoreView(set == 0 ? 0 : 1, k);
    DrawAxesTriad(x, kTriadY, kTriadLength);
    v.scaleX = scaleX;
    v.scaleY = scaleY;
    v.centreX = centreX;
    v.centreY = centreY;
    // scaleZ is not copied but is set again to an eighth of scaleX.
    v.scaleZ = scaleX / 8.0f;
    v.ViewMatrix = orientation;
    // The restored matrix is applied again before the next view is restored.
    ApplyViewMatrix();
  }
}

void RecallViewMenu() {
  Prompt(
      "Вызвать вид (0-Стандартный, 1...9) :;Recall a view (0-standard, 1...9) :;"
      "Przywr~o~c widok (0-standardowy, 1...9) :");
  ShowNineViews(1);
  unsigned char key = ui::ReadAnswerKey();
  bool recalled = false;
  // '0' opens a second prompt over the standard views; any other key outside 1 … 9 recalls
  // nothing.
  if (key == '0') {
    // The picture is drawn again afterwards; clearing keeps the second
    // prompt and its triads legible over the first.
    ClearScreenRect(0, 0, platform::GetMaxX() - 1, kStripHeight);
    Prompt(
        "Вызвать стандартный вид (1...9) :;Recall a standard view (1...9) :;"
        "Przywr~o~c widok standardowy (1...9) :");
    ShowNineViews(0);
    key = ui::ReadAnswerKey();
    // A second key outside 1 … 9 also recalls nothing.
    if (ViewNumber(key) != 0) {
      RestoreView(0, ViewNumber(key));
      recalled = true;
    }
  } else if (ViewNumber(key) != 0) {
    RestoreView(1, ViewNumber(key));
    recalled = true;
  }
  // The working plane follows only a view that was actually recalled.
  if (recalled && TheViewControl().planeFollowsViews != 0) AlignPlaneWithScreen();
  // These saves run whether or not a view was recalled.
  SaveView(2, TheViewState().currentWindow);
  SaveView(1, 0);
  ClipToWindow();
}

void SaveViewMenu() {
  Prompt("Запомнить вид (1...9) :;Keep the view (1...9) :;Zapami~etaj widok (1...9) :");
  ShowNineViews(1);
  // Keys outside 1 … 9, 0 included, save nothing.
  const int d = ViewNumber(ui::ReadAnswerKey());
  if (d != 0) {
    // The view is kept in sets 1 and 2 under the same number; RecallViewMenu reads set 1 for these
    // digits.
    SaveView(1, d);
    SaveView(2, d);
  }
  // The clip goes back from the client area to the window.
  ClipToWindow();
}

}  // namespace graphics
