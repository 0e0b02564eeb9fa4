// The house picture; see house_drawing.h.
#include "drawings/house_drawing.h"

#include <algorithm>

#include "drawings/house_elements.h"
#include "drawings/house_settings.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/platform_keys.h"
#include "graphics/view_hooks.h"
#include "graphics/window_frame.h"

namespace drawings {

namespace {

// Palette index for each layer. Openings reuse 12, the axis-line colour. Colour 15 is what the
// picture leaves set when it ends.
constexpr int kAxisBandColour = 13;
constexpr int kAxisLineColour = 12;
constexpr int kWallColour = 10;
constexpr int kBeamColour = 11;
constexpr int kOpeningColour = 12;
constexpr int kDowelColour = 14;
constexpr int kLogLabelColour = 8;
constexpr int kFinalColour = 15;

// `build` fills the open display list and Output sends that list out. Each element is therefore a
// separate list, and every build routine must start from BUF_CLEAR.
template <class Build>
void Output(Build build) {
  build();
  graphics::OutputDisplayList();
}

void DrawAxes(const model::Project& project) {
  const int axes = project.nYAxes + project.nXAxes;
  graphics::SetDrawColor(kAxisBandColour);
  // All bands are output before any axis line, so the lines are drawn over the bands.
  for (int a = 1; a <= axes; ++a) Output([&] { DrawAxisBand(project, a); });
  graphics::SetDrawColor(kAxisLineColour);
  for (int a = 1; a <= axes; ++a) Output([&] { DrawAxisLine(project, a); });
  const int nodes = project.nXAxes * project.nYAxes;
  // Nodes keep colour 12. For example, 3 X axes and 4 Y axes give 12 nodes.
  for (int n = 1; n <= nodes; ++n) Output([&] { DrawNode(project, n); });
}

void DrawLogs(const model::Project& project, int fillMode) {
  // The count is clamped to kMaxLogs, so a log count larger than the table never indexes past it.
  const int logs = std::min(project.nLogs, model::kMaxLogs);
  for (int i = 1; i <= logs; ++i) {
    if (!IsShownLog(project, i)) continue;
    // Fill mode 0 draws the outline in the family's colour plus a label in colour 8. Any other
    // mode draws shaded faces, and those set their own hue family.
    if (fillMode == 0) {
      graphics::SetDrawColor(LogOutlineColour(project.logs[i].family));
      Output([&] { DrawLog3D(project, i); });
      graphics::SetDrawColor(kLogLabelColour);
      Output([&] { DrawLogLabel3D(project, i); });
    } else {
      Output([&] { DrawLogShaded(project, i); });
    }
    // Checked after each shown log. Returning here leaves the key queued, and the remaining logs
    // are not drawn.
    if (graphics::KeyWaiting()) return;
  }
}

}  // namespace

int LogOutlineColour(int family) {
  // Families 1 and 3 share colour 11, and families 2 and 4 share 14. Family 0, used by beam logs,
  // or any other value takes the settings colour.
  switch (family) {
    case 1:
    case 3:
      return 11;
    case 2:
    case 4:
      return 14;
    default:
      return TheHouseSettings().LogColour;
  }
}

void DrawHouse(const model::Project& project, const model::OutputSettings& settings) {
  graphics::DrawWindowFrame();
  if (settings.ShowAxes != 0) DrawAxes(project);
  const int walls = std::min(project.nWalls, model::kMaxWalls);
  graphics::SetDrawColor(kWallColour);
  if (settings.ShowWalls != 0) {
    for (int w = 1; w <= walls; ++w) {
      if (IsShownWall(project, w)) Output([&] { DrawWallOutline(project, w); });
    }
    graphics::SetDrawColor(kBeamColour);
    const int beams = std::min(project.nBeams, model::kMaxBeams);
    for (int b = 1; b <= beams; ++b) Output([&] { DrawBeam(project, b); });
  }
  // Openings are drawn only for walls that are shown, and each wall's count is clamped to
  // kMaxOpenings.
  graphics::SetDrawColor(kOpeningColour);
  if (settings.ShowOpenings != 0) {
    for (int w = 1; w <= walls; ++w) {
      if (!IsShownWall(project, w)) continue;
      const int openings = std::min(project.walls[w].nOpenings, model::kMaxOpenings);
      for (int k = 1; k <= openings; ++k) Output([&] { DrawOpening(project, w, k); });
    }
  }
  // Dowels follow the openings and use the same switch as walls, so switching walls off hides them
  // too.
  if (settings.ShowWalls != 0) {
    graphics::SetDrawColor(kDowelColour);
    for (int w = 1; w <= walls; ++w) {
      if (!IsShownWall(project, w)) continue;
      const int dowels = std::min(project.walls[w].nDowels, model::kMaxDowels);
      for (int k = 1; k <= dowels; ++k) Output([&] { DrawDowel(project, w, k); });
    }
  }
  // LogMode 0 draws no logs. Modes 1 and 2 both draw them; the fill mode, not LogMode, decides
  // outline or shading.
  if (settings.LogMode > 0) DrawLogs(project, graphics::TheDrawingSettings().fillMode);
  graphics::SetDrawColor(kFinalColour);
  // Reset because DrawLogShaded sets the hue family, so later drawing starts from family 0.
  graphics::TheDrawingSettings().hueFamily = 0;
}

void DrawHouse() { DrawHouse(model::TheProject(), model::TheOutputSettings()); }

void InstallHouseDrawing() { graphics::WID_RIS = DrawHouse; }

}  // namespace drawings
