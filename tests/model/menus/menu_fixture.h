// Fixture of the main and file menu tests: the headless panel with the start
// project in Polish, a picture hook that counts its calls, and a menu key
// reader that records the title of every menu that waits for a key.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/code_pages.h"
#include "drawings/cutting_plan.h"
#include "drawings/wall_developments.h"
#include "graphics/graphics_kernel.h"
#include "graphics/view_hooks.h"
#include "model/menus/sheet_point_pick.h"
#include "model/startup.h"
#include "ui/headless_panel.h"
#include "ui/menu_keys.h"
#include "ui/menu_state.h"
#include "ui/trilingual_text.h"

namespace kelmira::test_support {

class MenuTest : public HeadlessPanel {
 public:
  // Titles (UTF-8) of the menus in the order they waited for keys.
  static inline std::vector<std::string> shownMenus;
  static inline int pictures = 0;
  static inline std::vector<std::string> kernelMessages;

  static unsigned char RecordingReader() {
    shownMenus.push_back(base::Cp866ToUtf8(ui::TheMenuState().items[0].text));
    return ui::DefaultMenuKeyReader();
  }
  static void CountPicture() { ++pictures; }
  static void CollectMessage(std::string_view cp866) {
    kernelMessages.push_back(base::Cp866ToUtf8(cp866));
  }

  // Panel line n as it shows in the current language, in UTF-8.
  static std::string PanelLine(int n) {
    return base::Cp866ToUtf8(
        ui::SelectLanguageField(ui::TheMenuState().panelLines[static_cast<std::size_t>(n)]));
  }

 protected:
  void SetUp() override {
    StartScreen(1024, 768, base::kPolish);
    graphics::WID_RIS = CountPicture;
    graphics::KernelMessage = CollectMessage;
    ui::SetMenuKeyReader(RecordingReader);
    model::BindDrawingPickers();
    model::StartModules(std::nullopt);
    model::BuildStartProject();
    shownMenus.clear();
    kernelMessages.clear();
    pictures = 0;
  }

  // HeadlessPanel's tear-down resets the whole program state.
};

// Titles of the menus as the tests expect them, in Polish.
inline constexpr const char* kMainTitle = "Dom z bali. Bali";
inline constexpr const char* kFileTitle = " Dom z bali";
inline constexpr const char* kAxesTitle = "O~s ~sciany";
inline constexpr const char* kWallsTitle = "~Sciana";
inline constexpr const char* kOpeningsTitle = "Otw~or";
inline constexpr const char* kViewTitle = "Widok.  0-Wydruk/plik";
inline constexpr const char* kDevelopmentsTitle = "Rozwini~ecia ~scian 1";
inline constexpr const char* kTablesTitle = "Tablica bali";
inline constexpr const char* kBlanksTitle = "Element~ow bali";

}  // namespace kelmira::test_support
