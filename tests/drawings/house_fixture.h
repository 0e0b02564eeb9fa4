// Fixtures of the house picture tests: the default project in the program's
// project (heap-allocated tables), a headless screen with the kernel, view
// control, menu panel and cursor at their start values, and a recorder that
// keeps every display list the picture outputs with the colour it was
// output in.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_reset.h"
#include "base/axis_letters.h"
#include "base/language.h"
#include "drawings/house_drawing.h"
#include "drawings/house_settings.h"
#include "drawings/house_view_menu.h"
#include "graphics/cursor_input.h"
#include "graphics/display_list.h"
#include "graphics/graphics_kernel.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/view_control.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "graphics/window_frame.h"
#include "model/default_project.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "support/display_list_capture.h"
#include "support/headless_screen.h"
#include "support/scripted_keys.h"
#include "ui/menu_layout.h"
#include "ui/menu_state.h"
#include "ui/platform/device_ops.h"
#include "ui/platform/headless_backend.h"
#include "ui/platform/input_state.h"
#include "ui/platform/key_script.h"
#include "ui/platform/raster_device.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/window.h"

namespace kelmira::test_support {

// One list as the picture output it.
struct OutputList {
  int colour = 0;     // colour requested through SetDrawColor
  int hueFamily = 0;  // hue family in force
  CapturedList list;
};

class HouseScreen : public testing::Test {
 public:
  static inline std::vector<OutputList> outputs;
  // Called after each recorded list (a test may queue a key there).
  static inline void (*afterOutput)() = nullptr;

  static void RecordList() {
    const graphics::DrawingSettings& s = graphics::TheDrawingSettings();
    outputs.push_back({s.drawColour, s.hueFamily, CaptureDisplayList()});
    if (afterOutput != nullptr) afterOutput();
  }

  static inline int pictures = 0;
  static void CountedHouse() {
    ++pictures;
    drawings::DrawHouse();
  }

 protected:
  void SetUp() override { SetUpScreen(800, 600); }

  void SetUpScreen(int width, int height) {
    app::ResetProgramState();
    StartHeadlessScreen(width, height);
    platform::Ops().CloseDevice = KeyScriptUsedUp;
    ui::ComputeMenuLayout();
    graphics::InitViewControl();
    graphics::SetStartupViewSettings();
    model::NewProject(model::TheProject());
    drawings::InstallHouseDrawing();
    graphics::DrawWindowFrame();
    outputs.clear();
    afterOutput = nullptr;
    pictures = 0;
  }

  void TearDown() override {
    app::ResetProgramState();
    outputs.clear();
    afterOutput = nullptr;
  }

  static model::Project& Project() { return model::TheProject(); }
  static model::OutputSettings& Output() { return model::TheOutputSettings(); }
  static graphics::ViewState& View() { return graphics::TheViewState(); }

  // Lists go to the recorder instead of the screen.
  static void RecordOutputs() { graphics::OutputDisplayList = RecordList; }

  // Plan view with `scale` world units per pixel and the world origin on the
  // window's pixel origin.
  static void PlanView(float scale) {
    graphics::ViewState& v = View();
    graphics::LoadStandardView(1);
    graphics::ApplyViewMatrix();
    v.scaleX = v.scaleY = v.scaleZ = scale;
    v.centreX = v.centreY = v.centreZ = 0.0f;
    graphics::SaveView(1, 0);
  }

  // Standard view k fitted to the house, as start-up shows it.
  static void StandardViewFitted(int k) {
    graphics::LoadStandardView(k);
    graphics::ApplyViewMatrix();
    graphics::FitView();
    graphics::FitView();
  }

  static void Keys(std::string_view script) { QueueKeyScript(script); }

  static bool AllKeysRead() { return KeyScriptRead(); }
};

}  // namespace kelmira::test_support
