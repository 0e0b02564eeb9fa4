// The view-control key reader: turning, shifting and zooming keys, the mouse
// keys, window layouts and TAB, and what the reader returns to a menu.
#include "graphics/view_keys.h"

#include <gtest/gtest.h>

#include "base/code_pages.h"
#include "graphics/view_commands.h"
#include "graphics/view_control.h"
#include "graphics/view_state.h"
#include "graphics/window_layout.h"
#include "graphics/working_plane.h"
#include "ui/button_panel.h"
#include "ui/menu_items.h"
#include "ui/menu_select.h"
#include "ui/trilingual_text.h"
#include "view_screen.h"

namespace {

using graphics::ReadViewKey;
using kelmira::test_support::ViewScreen;

class ViewKeys : public ViewScreen {
 protected:
  void SetUp() override {
    ViewScreen::SetUp();
    // RotationAxis 3 is the mode in which Left and Right turn about world Z, so TurnAboutZ
    // measures the arrows directly. PlanView runs after it and also saves the plan's orientation
    // into slot 0.
    View().RotationAxis = 3;
    PlanView();
  }

  // Reads keys through the reader until the script is used up; returns the last.
  static unsigned char ReadAll(std::string_view script) {
    Keys(script);
    // Zero comes back when the script is already used up and the loop never runs.
    unsigned char key = 0;
    while (!AllKeysRead()) key = ReadViewKey();
    return key;
  }

  // The shift tests compare this pixel before and after their keys, so a shift shows up as a
  // whole-pixel offset of the world origin.
  static graphics::Pixel3 OriginPixel() { return graphics::WorldToPixel(0, 0, 0); }
};

TEST_F(ViewKeys, ArrowsTurnAboutTheVerticalByTheRotationStep) {
  struct Case {
    const char* keys;
    double degrees;  // total turn about world Z from the plan
  };
  // "<" makes the step 5°, so "<{Left}{Left}{Right}" nets 5 + 5 − 5 = 5. A "," after it brings the
  // 15° step back, which "<,{Left}" shows.
  const Case cases[] = {
      {"{Left}", 15.0},
      {"{Left}{Left}", 30.0},
      {"{Right}", -15.0},
      {"<{Left}", 5.0},
      {"<{Left}{Left}{Right}", 5.0},
      {"<,{Left}", 15.0},
      // Shift+Left and Shift+Up turn about the third axis whatever the mode.
      {"{Shift-Left}", 15.0},
      {"{Shift-Down}", -15.0},
      {".{Ctrl-Left}", 15.0},  // arrows shift, Ctrl+arrows turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Each case starts from the plan and a default ViewControl, so a step or arrow mode chosen by
    // one case cannot reach the next.
    PlanView();
    graphics::TheViewControl() = graphics::ViewControl{};
    ReadAll(c.keys);
    EXPECT_NEAR(TurnAboutZ(), c.degrees, 1e-6);
  }
}

// 24 × 15° is a full turn, so the matrix must come back to the identity. The 1e-5 tolerance allows
// for rounding that builds up over 24 products.
TEST_F(ViewKeys, TwentyFourTurnsComeBackToThePlan) {
  std::string keys;
  for (int i = 0; i < 24; ++i) keys += "{Left}";
  ReadAll(keys);
  for (int r = 0; r < 3; ++r) {
    const graphics::Vec3& row = View().ViewMatrix[r];
    EXPECT_NEAR(row.x, r == 0 ? 1.0 : 0.0, 1e-5);
    EXPECT_NEAR(row.y, r == 1 ? 1.0 : 0.0, 1e-5);
    EXPECT_NEAR(row.z, r == 2 ? 1.0 : 0.0, 1e-5);
  }
}

TEST_F(ViewKeys, ArrowsShiftByAQuarterOrAnEighthOfTheWindow) {
  // Window 1 is 800 × 520: a quarter is 200 × 130, an eighth 100 × 65.
  struct Case {
    const char* keys;
    int dx;
    int dy;
  };
  // Pixel y grows downwards, so shifting with Up gives a negative dy. The Ctrl cases pass no "."
  // or ">", so the default arrow mode is the one in which Ctrl+arrows shift.
  const Case cases[] = {
      {".{Left}", -200, 0},       {".{Right}", 200, 0}, {".{Up}", 0, -130},
      {".{Down}", 0, 130},        {">{Left}", -100, 0}, {">{Up}", 0, -65},
      {">{Left}{Left}", -200, 0},  // the eighth outlives the redraw
      {"{Ctrl-Left}", -200, 0},    // arrow mode 1: Ctrl+arrows shift
      {"{Ctrl-Down}", 0, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PlanView();
    graphics::TheViewControl() = graphics::ViewControl{};
    graphics::SelectWindow(1);  // shift steps a quarter of the window again
    const graphics::Pixel3 before = OriginPixel();
    ReadAll(c.keys);
    const graphics::Pixel3 after = OriginPixel();
    EXPECT_EQ(after.x - before.x, c.dx);
    EXPECT_EQ(after.y - before.y, c.dy);
    // A shift must not turn the view at all.
    EXPECT_NEAR(TurnAboutZ(), 0.0, 1e-9);
  }
}

// One Left both redraws and stores the new orientation in window slot 1 and saved slot 0. The
// slots hold floats, so the double matrix is cast before it is compared.
TEST_F(ViewKeys, ExtendedKeysReturnZeroRedrawAndSaveTheWindowSlot) {
  Keys("{Left}");
  EXPECT_EQ(ReadViewKey(), graphics::kHandledExtendedKey);
  EXPECT_EQ(pictures, 1);
  const graphics::SavedView& slot = View().windowViews[1];
  EXPECT_FLOAT_EQ(slot.orientation[0].y, static_cast<float>(View().ViewMatrix[0].y));
  EXPECT_FLOAT_EQ(View().savedViews[0].orientation[0].y,
                  static_cast<float>(View().ViewMatrix[0].y));
}

// PgDn multiplies the scale by 1.5 and PgUp divides by it: 2.5 → 3.75, then 5.625 → 3.75 → 2.5.
// scaleZ returns with the others, and the centre stays at 0 because these keys zoom about it.
TEST_F(ViewKeys, PageDownTwiceAndPageUpTwiceGiveTheScalesBack) {
  View().scaleX = View().scaleY = 2.5f;
  View().scaleZ = 0.75f;
  ReadAll("{PgDn}");
  EXPECT_FLOAT_EQ(View().scaleX, 3.75f);
  ReadAll("{PgDn}{PgUp}{PgUp}");
  EXPECT_FLOAT_EQ(View().scaleX, 2.5f);
  EXPECT_FLOAT_EQ(View().scaleY, 2.5f);
  EXPECT_FLOAT_EQ(View().scaleZ, 0.75f);
  EXPECT_FLOAT_EQ(View().centreX, 0.0f);
}

// At 0.00001 PgUp leaves the scale as it is, while PgDn still multiplies it by 1.5.
TEST_F(ViewKeys, PageUpStopsAtTheSmallestScale) {
  View().scaleX = View().scaleY = 0.00001f;
  ReadAll("{PgUp}");
  EXPECT_FLOAT_EQ(View().scaleX, 0.00001f);
  ReadAll("{PgDn}");
  EXPECT_FLOAT_EQ(View().scaleX, 0.000015f);
}

TEST_F(ViewKeys, PlusZoomsAboutThePointUnderTheMouseAndIsReturned) {
  // The mouse at client pixel (300, 200): the plan point under it keeps its
  // pixel while the scale shrinks by 1.4.
  Keys("{Move 300 200}+");
  // The plan point is taken before the key is read, so it can be projected again under the new
  // scale.
  const graphics::Point3 under = graphics::PixelToPlane(300, 200, 0.0f);
  EXPECT_EQ(ReadViewKey(), '+');
  EXPECT_FLOAT_EQ(View().scaleX, 1.0f / 1.4f);
  const graphics::Pixel3 p = graphics::LocalToPixel(under.x, under.y, 0.0f);
  EXPECT_EQ(p.x, 300);
  EXPECT_EQ(p.y, 200);
  EXPECT_EQ(pictures, 1);

  // "_" divides the factor back out (1/1.4 × 1.4 = 1) and is returned like "+".
  Keys("_");
  EXPECT_EQ(ReadViewKey(), '_');
  EXPECT_FLOAT_EQ(View().scaleX, 1.0f);
}

// Client y 560 lies below the 520-pixel drawing area. "+" is still handed back to the menu, but
// there is no zoom and no redraw.
TEST_F(ViewKeys, PlusWithTheMouseOutsideTheDrawingAreaChangesNothing) {
  Keys("{Move 300 560}+");  // over the menu panel
  EXPECT_EQ(ReadViewKey(), '+');
  EXPECT_FLOAT_EQ(View().scaleX, 1.0f);
  EXPECT_EQ(pictures, 0);
}

// Unlike "+", the wheel returns the handled-extended code rather than a character, and zooms by
// 1.2 rather than 1.4.
TEST_F(ViewKeys, WheelZoomsByOnePointTwoAboutTheMouse) {
  Keys("{Move 600 100}{WheelUp}");
  const graphics::Point3 under = graphics::PixelToPlane(600, 100, 0.0f);
  EXPECT_EQ(ReadViewKey(), graphics::kHandledExtendedKey);
  EXPECT_FLOAT_EQ(View().scaleX, 1.0f / 1.2f);
  const graphics::Pixel3 p = graphics::LocalToPixel(under.x, under.y, 0.0f);
  EXPECT_EQ(p.x, 600);
  EXPECT_EQ(p.y, 100);
  ReadAll("{WheelDown}");
  EXPECT_FLOAT_EQ(View().scaleX, 1.0f);
}

TEST_F(ViewKeys, OtherKeysAreReturnedUnchanged) {
  for (const char* keys : {"7", "q", "{Enter}", "{Esc}", "]"}) {
    SCOPED_TRACE(keys);
    Keys(keys);
    // The expected byte comes from the same script parser, so named keys such as {Enter} and {Esc}
    // need no codes written here.
    const unsigned char expected =
        static_cast<unsigned char>(platform::ParseKeyScript(keys).items[0].bytes[0]);
    EXPECT_EQ(ReadViewKey(), expected);
  }
  EXPECT_EQ(pictures, 0);
  Keys("{Ctrl-E}");  // read as a blank in menus
  EXPECT_EQ(ReadViewKey(), ' ');
}

// "@" gives windows 2 and 3, "$" windows 4 to 7, and "!" window 1 again. Tab wraps from the last
// window of the layout to its first.
TEST_F(ViewKeys, TabCyclesTheWindowsOfTheLayout) {
  Keys("{Tab}");
  EXPECT_EQ(ReadViewKey(), graphics::kHandledCharacterKey);
  EXPECT_EQ(View().currentWindow, 1);  // one window: nothing to go to
  EXPECT_EQ(pictures, 0);

  ReadAll("@");
  EXPECT_EQ(View().currentWindow, 2);
  const int sequenceTwo[] = {3, 2, 3};
  for (int expected : sequenceTwo) {
    ReadAll("{Tab}");
    EXPECT_EQ(View().currentWindow, expected);
  }
  ReadAll("$");
  EXPECT_EQ(View().currentWindow, 4);
  const int sequenceFour[] = {5, 6, 7, 4, 5};
  for (int expected : sequenceFour) {
    ReadAll("{Tab}");
    EXPECT_EQ(View().currentWindow, expected);
  }
  ReadAll("!");
  EXPECT_EQ(View().currentWindow, 1);
  EXPECT_EQ(View().viewport.width, kWidth);
}

// Windows 4, 5 and 6 receive standard views 1, 2 and 3. Four pictures are drawn, one for each
// window of the layout.
TEST_F(ViewKeys, FourWindowsShowPlanSideAndFrontBesideTheirOwnView) {
  ReadAll("$");
  for (int k = 1; k <= 3; ++k) {
    const graphics::Matrix3f& standard = graphics::StandardView(k);
    const graphics::Matrix3f& slot = View().windowViews[3 + k].orientation;
    for (int r = 0; r < 3; ++r) {
      EXPECT_FLOAT_EQ(slot[r].x, standard[r].x);
      EXPECT_FLOAT_EQ(slot[r].y, standard[r].y);
      EXPECT_FLOAT_EQ(slot[r].z, standard[r].z);
    }
  }
  EXPECT_EQ(pictures, 4);
  // Window 4 is the top-left quarter of the 800 × 520 drawing area.
  EXPECT_EQ(View().viewport.width, 398);
  EXPECT_EQ(View().viewport.height, 258);
}

// PgDn changes only window 2's view. Tab to window 3 loads that window's own slot, and Tab back
// restores the zoomed one.
TEST_F(ViewKeys, TabReturnsToEachWindowsOwnView) {
  ReadAll("@");
  ReadAll("{PgDn}");  // window 2 zoomed out
  const float scale2 = View().scaleX;
  ReadAll("{Tab}");
  EXPECT_EQ(View().currentWindow, 3);
  EXPECT_NE(View().scaleX, scale2);
  ReadAll("{Tab}");
  EXPECT_EQ(View().currentWindow, 2);
  EXPECT_FLOAT_EQ(View().scaleX, scale2);
}

TEST_F(ViewKeys, CharacterCommandsReturnEightAndCtrlZComesBack) {
  int exits = 0;
  // The hook lambda captures nothing, so it reaches the local counter through a static pointer.
  static int* exitCounter = nullptr;
  exitCounter = &exits;
  graphics::TheViewControl().exitHook = [] { ++*exitCounter; };
  Keys("{Ctrl-Z}");
  // Ctrl-Z is handed back as its own code, 26, after the exit hook has run once.
  EXPECT_EQ(ReadViewKey(), 26);
  EXPECT_EQ(exits, 1);

  Keys("{Ctrl-N}");
  EXPECT_EQ(ReadViewKey(), graphics::kHandledCharacterKey);
  EXPECT_EQ(pictures, 1);

  const int fill = graphics::TheDrawingSettings().fillMode;
  Keys("{Ctrl-Q}");
  EXPECT_EQ(ReadViewKey(), graphics::kHandledCharacterKey);
  // The fill mode flips between 0 and 1, and the picture is drawn again.
  EXPECT_EQ(graphics::TheDrawingSettings().fillMode, 1 - fill);
  EXPECT_EQ(pictures, 2);
}

// Each Ctrl-K moves on one language, and the third one wraps round to English.
TEST_F(ViewKeys, CtrlKStepsThroughTheThreeLanguages) {
  base::Language() = base::kEnglish;
  const int expected[] = {base::kPolish, base::kRussian, base::kEnglish};
  for (int language : expected) {
    ReadAll("{Ctrl-K}");
    EXPECT_EQ(base::Language(), language);
  }
}

// With no delete hook, Ctrl-D shows a message that consumes the next key.
TEST_F(ViewKeys, DeleteLastWithoutAnApplicationHookReportsAndWaits) {
  Keys("{Ctrl-D}x");
  EXPECT_EQ(ReadViewKey(), graphics::kHandledCharacterKey);
  EXPECT_TRUE(AllKeysRead());  // the message waited for "x"
}

TEST_F(ViewKeys, DialogKeysCallTheirHooks) {
  // The counters are static because the hook lambdas capture nothing.
  static int background = 0;
  static int information = 0;
  background = information = 0;
  graphics::TheViewControl().backgroundDialog = [](unsigned char&) { ++background; };
  graphics::TheViewControl().informationMenu = [] { ++information; };
  ReadAll(";?");
  EXPECT_EQ(background, 1);
  EXPECT_EQ(information, 1);
  EXPECT_EQ(pictures, 1);  // "?" draws the picture and the menu again
}

// With the hooks cleared, the built-in dialog and menu run instead. They read their own keys from
// the script, so nothing is left over.
TEST_F(ViewKeys, DialogKeysOpenTheBackgroundDialogAndTheInformationMenu) {
  graphics::TheViewControl().backgroundDialog = nullptr;
  graphics::TheViewControl().informationMenu = nullptr;
  // ";" then "5": the white background; the dialog redraws once.
  Keys(";5");
  EXPECT_EQ(ReadViewKey(), graphics::kHandledCharacterKey);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(ui::TheMenuState().colours.panelScheme, 4);
  EXPECT_EQ(pictures, 1);
  // "?" then Escape: the menu's redraw and the reader's RedrawWithMenu.
  pictures = 0;
  Keys("?{Esc}");
  EXPECT_EQ(ReadViewKey(), graphics::kHandledCharacterKey);
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(pictures, 2);
}

// Seven spare pixels leave 793 × 513. 400/793 ≈ 0.504 and 300/513 ≈ 0.585 units per pixel, so the
// larger, height-based scale is taken. The centre is the rectangle's middle, (200, 150).
TEST_F(ViewKeys, FitTakesThePicturesExtents) {
  // The test picture's rectangle 400 × 300 fits window 1 (800 × 520) with 7
  // spare pixels; the height decides.
  View().scaleX = View().scaleY = 7.0f;
  View().centreX = 1000.0f;
  Keys("b");
  EXPECT_EQ(ReadViewKey(), graphics::kHandledCharacterKey);
  EXPECT_FLOAT_EQ(View().scaleX, 300.0f / 513.0f);
  EXPECT_FLOAT_EQ(View().centreX, 200.0f);
  EXPECT_FLOAT_EQ(View().centreY, 150.0f);
}

TEST_F(ViewKeys, CyrillicLettersActLikeTheirLatinKeys) {
  // "И" is on the key of B.
  View().scaleX = View().scaleY = 7.0f;
  // Byte 136 must do exactly what "b" does in the previous test.
  Keys("{Byte 136}");
  EXPECT_EQ(ReadViewKey(), graphics::kHandledCharacterKey);
  EXPECT_FLOAT_EQ(View().scaleX, 300.0f / 513.0f);
}

TEST_F(ViewKeys, AlignKeyTurnsTheWorkingPlaneToTheScreen) {
  ReadAll("{Up}{Left}");
  // ViewKey is called directly after a tilt and a turn. The plane's normal e3 takes row 3 of the
  // view matrix and its e1 takes row 1.
  graphics::ViewKey('E');
  const graphics::WorkingPlane& plane = View().workingPlane;
  EXPECT_DOUBLE_EQ(plane.e3.x, View().ViewMatrix[2].x);
  EXPECT_DOUBLE_EQ(plane.e3.z, View().ViewMatrix[2].z);
  EXPECT_DOUBLE_EQ(plane.e1.y, View().ViewMatrix[0].y);
}

TEST_F(ViewKeys, DepthKeyMovesThePlaneAlongItsNormal) {
  // In the plan the normal is world Z, so depth 50 moves the origin to z = 50. Esc then drops the
  // "7" typed after the second G.
  ReadAll("G50{Enter}");
  EXPECT_FLOAT_EQ(View().workingPlane.depth, 50.0f);
  EXPECT_FLOAT_EQ(View().workingPlane.origin.z, 50.0f);
  ReadAll("G7{Esc}");
  EXPECT_FLOAT_EQ(View().workingPlane.depth, 50.0f);
}

TEST_F(ViewKeys, GridStepKeySetsGridAndCursorSteps) {
  // Lowercase x works as X does. The digit after it is the step, except 9, which opens a prompt
  // for the number.
  ReadAll("X4");
  EXPECT_FLOAT_EQ(graphics::TheViewControl().grid.stepX, 4.0f);
  EXPECT_FLOAT_EQ(graphics::TheViewControl().grid.stepY, 4.0f);
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepX, 4.0f);
  // 0 hides the grid and leaves the cursor's step alone.
  ReadAll("x0");
  EXPECT_FLOAT_EQ(graphics::TheViewControl().grid.stepX, 0.0f);
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepX, 4.0f);
  // "9" asks for the number.
  ReadAll("X925{Enter}");
  EXPECT_FLOAT_EQ(graphics::TheViewControl().grid.stepY, 25.0f);
  EXPECT_FLOAT_EQ(graphics::TheCursorState().CursorStep, 25.0f);
}

TEST_F(ViewKeys, MenusReadTheirKeysThroughViewControl) {
  ui::SetMenuItem(0, "Test");
  ui::SetMenuItem(1, "One");
  ui::SetMenuItem(2, "Two");
  // MenuSelect reads through the view reader, so the Left turns the view and "b" fits it before
  // "2" picks item 2.
  Keys("{Left}b2");
  unsigned char key = 0;
  ui::MenuSelect(2, key);
  EXPECT_EQ(key, '2');
  EXPECT_NEAR(TurnAboutZ(), 15.0, 1e-6);
  EXPECT_EQ(pictures, 3);  // the turn, and the fit measured and drawn
}

TEST_F(ViewKeys, PadButtonsOfTheMenuSteerTheView) {
  ui::SetMenuItem(0, "Test");
  ui::BuildMenuButtons();
  // The pad's buttons are laid out in rows of three, so index 3 is row 1, column 0. A click at its
  // centre works like the Left key.
  const ui::MenuButton& left =
      ui::TheMenuState().buttons[ui::kFirstPadButton + 3];  // row 1, column 0
  ASSERT_EQ(left.extendedKey, ui::kExtLeft);
  const int x = (left.left + left.right) / 2;
  const int y = (left.top + left.bottom) / 2;
  Keys("{Click " + std::to_string(x) + " " + std::to_string(y) + "}");
  EXPECT_EQ(ReadViewKey(), graphics::kHandledExtendedKey);
  EXPECT_NEAR(TurnAboutZ(), 15.0, 1e-6);
}

}  // namespace
