// The house picture as a sequence of display lists: the layers in their
// order and colours, outlined and shaded logs, the layer switches and the
// one shown wall, and the key that stops the log loop.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drawings/house_elements.h"
#include "house_fixture.h"

namespace {

using kelmira::test_support::CaptureDisplayList;
using kelmira::test_support::HouseScreen;

// Writes the captured list in its printed form, so two lists with the same lines and texts give
// the same string; Catalogue and DrawnNames use this string as a map key to match drawn lists to
// elements.
std::string Serialised(const kelmira::test_support::CapturedList& list) {
  std::ostringstream out;
  out << list;
  return out.str();
}

class HouseDrawingTest : public HouseScreen {
 protected:
  void SetUp() override {
    HouseScreen::SetUp();
    StandardViewFitted(8);
    // The lists that DrawHouse emits are collected into outputs, which DrawnNames and the key test
    // read back.
    RecordOutputs();
  }

  // Every element list of the project by its content, named "band 1",
  // "wall 3", "opening 3.2", "log 17", "label 17" and so on.
  std::map<std::string, std::string> Catalogue(int fillMode) {
    const model::Project& p = Project();
    std::map<std::string, std::string> names;
    // Builds one element on its own, captures its list and files the element's name under that
    // list's text.
    const auto add = [&](const std::string& name, auto build) {
      build();
      // If two elements give identical lists, the later name replaces the earlier one under the
      // shared key, so such a list is always reported by the last name added.
      names[Serialised(CaptureDisplayList())] = name;
    };
    // Axes are numbered in one run, the Y axes first and then the X axes, so the default house's
    // four axes are 1 to 4.
    const int axes = p.nXAxes + p.nYAxes;
    for (int a = 1; a <= axes; ++a) {
      add("band " + std::to_string(a), [&] { drawings::DrawAxisBand(p, a); });
      add("axis " + std::to_string(a), [&] { drawings::DrawAxisLine(p, a); });
    }
    for (int n = 1; n <= p.nXAxes * p.nYAxes; ++n) {
      add("node " + std::to_string(n), [&] { drawings::DrawNode(p, n); });
    }
    for (int w = 1; w <= p.nWalls; ++w) {
      const std::string wall = std::to_string(w);
      add("wall " + wall, [&] { drawings::DrawWallOutline(p, w); });
      for (int k = 1; k <= p.walls[w].nOpenings; ++k) {
        add("opening " + wall + "." + std::to_string(k), [&] { drawings::DrawOpening(p, w, k); });
      }
      for (int k = 1; k <= p.walls[w].nDowels; ++k) {
        add("dowel " + wall + "." + std::to_string(k), [&] { drawings::DrawDowel(p, w, k); });
      }
    }
    for (int b = 1; b <= p.nBeams; ++b) {
      add("beam " + std::to_string(b), [&] { drawings::DrawBeam(p, b); });
    }
    for (int i = 1; i <= p.nLogs; ++i) {
      const std::string log = std::to_string(i);
      // In outline mode each log gives two lists, the outline and then the label; in shaded mode
      // it gives one. This mirrors the per-log counts that the key test relies on.
      if (fillMode == 0) {
        add("log " + log, [&] { drawings::DrawLog3D(p, i); });
        add("label " + log, [&] { drawings::DrawLogLabel3D(p, i); });
      } else {
        add("log " + log, [&] { drawings::DrawLogShaded(p, i); });
      }
    }
    return names;
  }

  // The names of the lists the picture output, in order.
  std::vector<std::string> DrawnNames() {
    // Read before drawing, so the catalogue is built in the same mode the picture used.
    const int fillMode = graphics::TheDrawingSettings().fillMode;
    outputs.clear();
    drawings::DrawHouse();
    // Taken straight after DrawHouse and before Catalogue draws anything again, so they hold what
    // the picture itself left behind.
    finalColour = graphics::TheDrawingSettings().drawColour;
    finalHue = graphics::TheDrawingSettings().hueFamily;
    // Copied before Catalogue runs its own element draws, so the names line up with the picture's
    // lists only.
    const std::vector<kelmira::test_support::OutputList> drawn = outputs;
    const auto names = Catalogue(fillMode);
    std::vector<std::string> result;
    for (const auto& o : drawn) {
      const auto found = names.find(Serialised(o.list));
      // A list that matches no element shows up as "?" followed by its text; the switch test fails
      // on that leading "?".
      result.push_back(found == names.end() ? "?\n" + Serialised(o.list) : found->second);
    }
    return result;
  }

  // Colour and hue family the picture left.
  int finalColour = 0;
  int finalHue = 0;

  static std::vector<std::string> Numbered(const std::string& kind, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(kind + " " + std::to_string(i));
    return names;
  }

  static int Count(const std::vector<std::string>& names, const std::string& kind) {
    int n = 0;
    // A prefix test on the kind plus a space, so Count(names, "log") does not count "label 3", and
    // "wall" does not match "wall3".
    for (const auto& name : names) n += name.rfind(kind + " ", 0) == 0 ? 1 : 0;
    return n;
  }

  // The grid, walls, beams, openings and dowels of the default house.
  static std::vector<std::string> DefaultLayers() {
    std::vector<std::string> names;
    for (const auto& part : {Numbered("band", 4), Numbered("axis", 4), Numbered("node", 4),
                             Numbered("wall", 4), Numbered("beam", 2)}) {
      names.insert(names.end(), part.begin(), part.end());
    }
    for (const char* name :
         {"opening 1.1", "opening 3.1", "opening 3.2", "dowel 1.1", "dowel 1.2"}) {
      names.push_back(name);
    }
    return names;
  }
};

TEST_F(HouseDrawingTest, OutlinedHouseDrawsItsLayersInOrderAndColour) {
  const model::Project& p = Project();
  std::vector<std::string> expected = DefaultLayers();
  for (int i = 1; i <= p.nLogs; ++i) {
    expected.push_back("log " + std::to_string(i));
    expected.push_back("label " + std::to_string(i));
  }
  EXPECT_EQ(DrawnNames(), expected);

  // One colour per default layer: bands 13, axis lines and nodes 12, walls 10, beams 11, openings
  // 12, dowels 14.
  std::vector<int> colours = {13, 13, 13, 13, 12, 12, 12, 12, 12, 12, 12, 12,
                              10, 10, 10, 10, 11, 11, 12, 12, 12, 14, 14};
  for (int i = 1; i <= p.nLogs; ++i) {
    // Each log is drawn in 11 for family 1 and in 14 otherwise, and its label is drawn in 8.
    colours.push_back(p.logs[i].family == 1 ? 11 : 14);
    colours.push_back(8);
  }
  ASSERT_EQ(outputs.size(), colours.size());
  for (std::size_t k = 0; k < colours.size(); ++k) {
    EXPECT_EQ(outputs[k].colour, colours[k]) << "list " << k << ": " << expected[k];
  }
  EXPECT_EQ(finalColour, 15);
  EXPECT_EQ(finalHue, 0);
}

TEST_F(HouseDrawingTest, ShadedHouseDrawsEachLogAsFacesInTheHueOfItsFamily) {
  graphics::TheDrawingSettings().fillMode = 1;
  const model::Project& p = Project();
  std::vector<std::string> expected = DefaultLayers();
  const std::vector<std::string> logs = Numbered("log", p.nLogs);
  expected.insert(expected.end(), logs.begin(), logs.end());
  EXPECT_EQ(DrawnNames(), expected);
  const std::size_t first = DefaultLayers().size();
  for (int i = 1; i <= p.nLogs; ++i) {
    const auto& o = outputs.at(first + static_cast<std::size_t>(i) - 1);
    // Walls 1, 2 and beams: family 1 (blue-green ramp); walls 3, 4: yellow.
    EXPECT_EQ(o.hueFamily, p.logs[i].family == 1 ? 3 : 6) << "log " << i;
    EXPECT_FALSE(o.list.lines.empty());
    // Shaded logs are made only of quads, with no polylines.
    for (const auto& line : o.list.lines) EXPECT_EQ(line.type, graphics::kLineQuad);
  }
  EXPECT_EQ(finalColour, 15);
  EXPECT_EQ(finalHue, 0);
}

TEST_F(HouseDrawingTest, SwitchesAndTheShownWallChooseWhatIsDrawn) {
  const model::Project& p = Project();
  // Indexed by wall number, so index 0 counts the beams' logs, which have wall 0.
  int wallLogs[5] = {};
  for (int i = 1; i <= p.nLogs; ++i) ++wallLogs[p.logs[i].wall];
  ASSERT_EQ(wallLogs[0], 2) << "one log per beam";
  struct Case {
    const char* what;
    int axes, walls, openings, logMode, shownWall;
    // bands, axis lines, nodes, walls, beams, openings, dowels, logs
    std::vector<int> counts;
  };
  const int all = p.nLogs;
  // Switching walls off also removes the beams and dowels but keeps the openings. Log modes 1 and
  // 2 both draw every log. A shown wall keeps one wall outline, with only that wall's openings,
  // dowels and logs, while the grid and beams stay.
  const std::vector<Case> cases = {
      {"everything", 1, 1, 1, 2, 0, {4, 4, 4, 4, 2, 3, 2, all}},
      {"no logs", 1, 1, 1, 0, 0, {4, 4, 4, 4, 2, 3, 2, 0}},
      {"logs mode 1", 1, 1, 1, 1, 0, {4, 4, 4, 4, 2, 3, 2, all}},
      {"no axes", 0, 1, 1, 2, 0, {0, 0, 0, 4, 2, 3, 2, all}},
      {"no walls", 1, 0, 1, 2, 0, {4, 4, 4, 0, 0, 3, 0, all}},
      {"no openings", 1, 1, 0, 2, 0, {4, 4, 4, 4, 2, 0, 2, all}},
      {"wall 3 alone", 1, 1, 1, 2, 3, {4, 4, 4, 1, 2, 2, 0, wallLogs[3]}},
      {"wall 1 alone", 1, 1, 1, 2, 1, {4, 4, 4, 1, 2, 1, 2, wallLogs[1]}},
  };
  for (const Case& c : cases) {
    Output().ShowAxes = c.axes;
    Output().ShowWalls = c.walls;
    Output().ShowOpenings = c.openings;
    Output().LogMode = c.logMode;
    Project().shownWall = c.shownWall;
    const std::vector<std::string> names = DrawnNames();
    const std::vector<int> counts = {
        Count(names, "band"), Count(names, "axis"),    Count(names, "node"),  Count(names, "wall"),
        Count(names, "beam"), Count(names, "opening"), Count(names, "dowel"), Count(names, "log")};
    EXPECT_EQ(counts, c.counts) << c.what;
    // Labels come and go with the logs, including when no logs are drawn at all.
    EXPECT_EQ(Count(names, "label"), Count(names, "log")) << c.what;
    for (const std::string& name : names) {
      EXPECT_NE(name.front(), '?') << c.what << ": a list of no element\n" << name;
      if (c.shownWall == 0) continue;
      if (name.rfind("log ", 0) == 0) {
        EXPECT_EQ(p.logs[std::stoi(name.substr(4))].wall, c.shownWall) << c.what << " " << name;
      }
      if (name.rfind("wall ", 0) == 0) {
        EXPECT_EQ(name, "wall " + std::to_string(c.shownWall));
      }
    }
  }
}

// A key arriving while log 3 is drawn: logs 4 and on are left out, the key
// stays for the menu, and the picture still ends in colour 15.
TEST_F(HouseDrawingTest, AKeyWaitingAfterALogStopsTheLogLoop) {
  for (const int fillMode : {0, 1}) {
    graphics::TheDrawingSettings().fillMode = fillMode;
    platform::Input().keyQueue.Clear();
    const std::size_t layers = DefaultLayers().size();
    const std::size_t perLog = fillMode == 0 ? 2 : 1;
    // Static, so the lambda can read it without capturing anything.
    static std::size_t keyAt = 0;
    // In outline mode 23 + 3 × 2 = 29 lists, in shaded mode 23 + 3 = 26: the moment the last list
    // of log 3 has gone out.
    keyAt = layers + 3 * perLog;
    afterOutput = [] {
      // Pushed only once, when the output count first equals keyAt; DrawHouse should then stop
      // before log 4.
      if (outputs.size() == keyAt) platform::Input().keyQueue.Push('7');
    };
    const std::vector<std::string> names = DrawnNames();
    afterOutput = nullptr;
    // Exactly keyAt lists were output, so nothing at all followed log 3.
    EXPECT_EQ(names.size(), keyAt) << "fill mode " << fillMode;
    EXPECT_EQ(Count(names, "log"), 3);
    EXPECT_EQ(names.back(), fillMode == 0 ? "label 3" : "log 3");
    // The picture only looked at the key: it is still the single queued key and reads back as '7'.
    ASSERT_EQ(platform::Input().keyQueue.Count(), 1);
    EXPECT_EQ(platform::ReadKey(), '7');
    EXPECT_EQ(finalColour, 15);
  }
}

}  // namespace
