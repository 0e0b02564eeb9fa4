// A project with every table at its capacity: one more of each, added through
// the menus, is refused with its message and changes nothing; the project
// saves and reloads whole; and every output of the full house is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/language.h"
#include "drawings/cutting_plan.h"
#include "drawings/house_drawing.h"
#include "drawings/log_table_layout.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/sheet_view.h"
#include "drawings/wall_development_drawing.h"
#include "drawings/writers/dxf_writer.h"
#include "drawings/writers/log_stroke_file.h"
#include "drawings/writers/output_file.h"
#include "drawings/writers/plotter_writer.h"
#include "drawings/writers/point_file_writer.h"
#include "drawings/writers/stroke_file_writer.h"
#include "drawings/writers/triangle_file_writer.h"
#include "graphics/pens.h"
#include "graphics/view_control.h"
#include "model/menus/axes_menu.h"
#include "model/menus/beams_menu.h"
#include "model/menus/dowels_menu.h"
#include "model/menus/openings_menu.h"
#include "model/menus/plan_fixture.h"
#include "model/menus/wall_editor.h"
#include "model/menus/walls_menu.h"
#include "model/output_settings.h"
#include "model/project_file_reader.h"
#include "model/project_file_writer.h"
#include "support/temp_directory.h"

namespace {

using kelmira::test_support::TempDirectory;

// Fixture on the shared project: SetUp fills every table to its limit, generates the logs, shows
// the whole plan and switches to English so that refusal messages can be compared as text.
class CapacityRuns : public kelmira::test_support::PlanTest {
 protected:
  void SetUp() override {
    PlanTest::SetUp();
    model::Project& p = model::TheProject();
    kelmira::test_support::MakeFullTablesProject(p);
    // Logs are generated before any test, so nLogs already stands at kMaxLogs and LogsAreCurrent
    // holds before any menu runs.
    model::GenerateLogs(p);
    PlanView();
    base::Language() = base::kEnglish;
  }

  // The whole plan in the window, as a command that picks expects it.
  static void PlanView() {
    // The standard view must be loaded and its matrix applied before zooming; the rectangle from
    // -100 to 5000 on both axes contains the cursor point (0, 2450) used by the refusal cases.
    graphics::LoadStandardView(1);
    graphics::ApplyViewMatrix();
    graphics::ZoomRect(-100.0f, -100.0f, 5000.0f, 5000.0f);
  }

  // Serializes every table with the title "full"; comparing two such texts shows whether anything
  // the writer stores has changed.
  static std::string Saved() { return model::WriteProject(model::TheProject(), "full"); }
};

TEST_F(CapacityRuns, EveryTableIsFull) {
  const model::Project& p = model::TheProject();
  EXPECT_EQ(p.nXAxes, model::kMaxXAxes);
  EXPECT_EQ(p.nYAxes, model::kMaxYAxes);
  EXPECT_EQ(p.nWalls, model::kMaxWalls);
  EXPECT_EQ(p.walls[1].nTiers, model::kMaxTiers);
  EXPECT_EQ(p.walls[1].nOpenings, model::kMaxOpenings);
  EXPECT_EQ(p.walls[1].nDowels, model::kMaxDowels);
  EXPECT_EQ(p.nOpeningTypes, model::kMaxOpeningTypes);
  EXPECT_EQ(p.nBeams, model::kMaxBeams);
  EXPECT_EQ(p.nLogs, model::kMaxLogs);
  // Takes the larger of both cut counts over all logs, so equality with kMaxCuts shows that some
  // log side reaches the cut limit.
  int mostCuts = 0;
  for (int i = 1; i <= p.nLogs; ++i) {
    mostCuts = std::max({mostCuts, p.logs[i].nBottomCuts, p.logs[i].nTopCuts});
  }
  EXPECT_EQ(mostCuts, model::kMaxCuts);
}

// One more of each, through the menus: its message on the panel, and the
// project (every table, and the logs) exactly as it was.
TEST_F(CapacityRuns, OneMoreOfEachIsRefusedAndChangesNothing) {
  // One snapshot serves every case, because each case must leave the project exactly as it found
  // it.
  const std::string before = Saved();
  const int logs = model::TheProject().nLogs;
  struct Case {
    const char* what;
    void (*menu)(unsigned char&);
    const char* keys;
    const char* message;
  };
  // The picks (W) take wall 1 under the cursor, between the walls that meet it.
  const Case cases[] = {
      {"X axis", model::AxesMenu, "11 {Esc}{Esc}", " No more than 50 wall axes of one kind"},
      {"Y axis", model::AxesMenu, "12 {Esc}{Esc}", " No more than 50 wall axes of one kind"},
      {"wall", model::WallsMenu, "1 {Esc}", " No more than 100 walls"},
      {"tier", [](unsigned char& k) { model::WallEditor(1, k); }, "140{Enter}Y {Esc}",
       " No more than 32 tiers in a wall"},
      {"opening", model::OpeningsMenu, "5W {Esc}", " No more than 200 openings in a wall"},
      {"dowel", model::DowelsMenu, "1W {Esc}", " No more than 200 dowels in a wall"},
      {"beam", model::BeamsMenu, "1 {Esc}", " No more than 160 beams"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Resetting the view and cursor in each case makes every menu start from the same window,
    // whatever the previous one left.
    PlanView();
    CursorAt(0.0f, 2450.0f);
    Run(c.menu, c.keys);
    EXPECT_EQ(PanelLine(0), c.message);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(model::TheProject().nLogs, logs);
    EXPECT_TRUE(LogsAreCurrent());
  }
}

TEST_F(CapacityRuns, TheFullProjectSavesAndReloadsWhole) {
  const TempDirectory dir;
  std::string message;
  // On failure, message holds the reason and is printed with the assertion.
  ASSERT_EQ(model::SaveProjectFile(dir.Path("FULL.DOM"), model::TheProject(), "full", message),
            model::Status::Ok)
      << message;
  const std::string text = dir.Read("FULL.DOM");
  // The full project must stay under the reader's size limit, or it could be saved but not loaded.
  EXPECT_LT(text.size(), model::kMaxProjectFileBytes);
  auto reloaded = std::make_unique<model::Project>();
  std::string title;
  model::OutputSettings output;
  ASSERT_TRUE(model::LoadProjectFile(dir.Path("FULL.DOM"), *reloaded, title, output, message).ok())
      << message;
  EXPECT_EQ(title, "full");
  // Writing the reloaded project must give back the saved text exactly, so every stored field
  // survives the round trip.
  EXPECT_EQ(model::WriteProject(*reloaded, title), text);
  // Logs are not stored in the file; regenerating them from the reloaded tables must fill the log
  // table again.
  model::GenerateLogs(*reloaded);
  EXPECT_EQ(reloaded->nLogs, model::kMaxLogs);
}

// Every picture of the full house goes whole into every file format: the
// house plain and shaded, the log tables, the wall developments and the
// cutting plan.
TEST_F(CapacityRuns, EveryOutputOfTheFullHouseIsWritten) {
  const TempDirectory dir;
  struct Writer {
    const char* name;
    drawings::FileWriterProc write;
    const char* keys;  // the answers to its dialogs
  };
  const Writer writers[] = {
      {"house.DXF", drawings::WriteDxf, ""},
      {"house.PLT", drawings::WritePlotterFile, ""},
      {"house.UGF", drawings::WriteStrokeFile, "{Enter}"},
      {"house.PNT", drawings::WritePointFile, "{Enter}"},
      {"house.TRI", drawings::WriteTriangleFile, "{Enter}"},
  };
  // Queues the writer's dialog answers, writes to "<picture>-<name>", then checks that every
  // queued key was consumed and that the file exists.
  const auto writeAll = [&](const std::string& picture) {
    for (const Writer& w : writers) {
      SCOPED_TRACE(picture + " " + w.name);
      Keys(w.keys);
      std::string error;
      const std::string path = dir.Path(picture + "-" + w.name);
      EXPECT_EQ(drawings::WriteOutputFile(path, w.write, error), model::Status::Ok) << error;
      EXPECT_TRUE(AllKeysRead());
      EXPECT_TRUE(dir.Exists(picture + "-" + w.name));
    }
  };
  drawings::InstallHouseDrawing();
  graphics::LoadStandardView(8);
  graphics::ApplyViewMatrix();
  graphics::FitView();
  // fillMode 0 and 1 give the plain and the shaded house; it is set back to 0 so that the sheet
  // pictures below are written unshaded.
  for (int fill : {0, 1}) {
    graphics::TheDrawingSettings().fillMode = fill;
    writeAll("house" + std::to_string(fill));
  }
  graphics::TheDrawingSettings().fillMode = 0;

  // The wall number and table scale are set after entering the sheet picture, and each Enter is
  // paired with a Leave before the next picture.
  drawings::EnterSheetPicture(drawings::DrawLogTables);
  drawings::TheSheetState().currentWall = 1;
  drawings::SheetScale() = model::TheOutputSettings().TableScale;
  graphics::FitView();
  writeAll("tables");
  drawings::LeaveSheetPicture();

  // The first and the last wall cover both ends of the full wall table.
  for (int wall : {1, model::kMaxWalls}) {
    drawings::TheSheetState().currentWall = wall;
    drawings::EnterSheetPicture(drawings::DrawWallDevelopment);
    graphics::FitView();
    writeAll("development" + std::to_string(wall));
    drawings::LeaveSheetPicture();
  }

  // The cutting plan is computed before its picture is entered, since drawing shows the computed
  // plan.
  drawings::ComputeProgramCuttingPlan();
  drawings::EnterSheetPicture(drawings::DrawProgramCuttingPlan);
  graphics::FitView();
  writeAll("plan");
  drawings::LeaveSheetPicture();

  // The log stroke file is written once from the logs, not from a picture, so it stays outside
  // writeAll.
  std::string error;
  EXPECT_EQ(drawings::WriteOutputFile(dir.Path("logs.UGF"), drawings::WriteLogStrokeFile, error),
            model::Status::Ok)
      << error;
}

}  // namespace
