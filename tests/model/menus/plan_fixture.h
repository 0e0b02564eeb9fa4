// Fixture of the editing menu tests: the menu fixture with a small project in
// a plan view of (−100, −100) … (700, 700), and the cursor placed by the test
// before the keys that pick.
#pragma once

#include <string>

#include "graphics/cursor_input.h"
#include "graphics/view_state.h"
#include "model/log_generation.h"
#include "model/menus/menu_fixture.h"
#include "model/project.h"
#include "model/table_additions.h"
#include "support/log_test_projects.h"

namespace kelmira::test_support {

// The keys that type a point in world coordinates at a pick: K, then X, Y
// and Z, each ended by Enter.
inline std::string TypedPoint(int x, int y, int z) {
  return "K" + std::to_string(x) + "{Enter}" + std::to_string(y) + "{Enter}" + std::to_string(z) +
         "{Enter}";
}

class PlanTest : public MenuTest {
 public:
  // X axes and Y axes at the given positions, no walls.
  static model::Project& Grid(std::initializer_list<float> xs, std::initializer_list<float> ys) {
    model::Project& p = model::TheProject();
    for (float x : xs) model::AddXAxis(p, x);
    for (float y : ys) model::AddYAxis(p, y);
    return p;
  }

 protected:
  void SetUp() override {
    MenuTest::SetUp();
    kelmira::test_support::ClearProject(model::TheProject());
    graphics::LoadStandardView(1);
    graphics::ApplyViewMatrix();
    graphics::ZoomRect(-100.0f, -100.0f, 700.0f, 700.0f);
  }

  static void CursorAt(float x, float y, float z = 0.0f) {
    graphics::TheViewState().workingPlane.cursorPoint = {x, y, z};
  }

  // Runs `menu` with the keys; the key it returned.
  template <class Menu>
  unsigned char Run(Menu menu, const std::string& keys) {
    Keys(keys);
    unsigned char key = ']';
    menu(key);
    EXPECT_TRUE(AllKeysRead()) << keys;
    return key;
  }

  // True when the logs are those of the project as it stands.
  static bool LogsAreCurrent() {
    model::Project& p = model::TheProject();
    const int logs = p.nLogs;
    model::GenerateLogs(p);
    return logs == p.nLogs;
  }
};

}  // namespace kelmira::test_support
