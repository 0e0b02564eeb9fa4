// The default project; see default_project.h.
#include "model/default_project.h"

#include "base/code_pages.h"
#include "model/log_generation.h"
#include "model/table_additions.h"

namespace model {

namespace {

// The additions below cannot be refused: the tables are emptied first.
void Require(Status status) {
  // The label "default project" goes to InvariantFailed, with no values attached.
  if (status != Status::Ok) base::InvariantFailed("default project", 0, 0);
}

// Openings of a type carry no own sizes; they are written as zeros.
Opening TypedOpening(float offset, float sillHeight, int type) {
  // Only the offset, sill height and kind are set; all other fields keep Opening's defaults.
  Opening opening;
  opening.offset = offset;
  opening.sillHeight = sillHeight;
  opening.openingKind = type;
  return opening;
}

}  // namespace

void NewProject(Project& project, OutputSettings& output) {
  output.LogMode = 2;
  output.ShowAxes = 1;
  output.ShowWalls = 1;
  output.ShowOpenings = 1;

  ProjectSettings& s = project.settings;
  s.sectionWidth = 14.0f;
  s.sectionHeight = 14.0f;
  s.endProjection = 7.0f;
  s.lowerFamily = 1;
  s.halfBottomLog = 0;
  s.halfTopLog = 0;
  s.notchMode = 0;
  s.firstTierCourses = 16;

  // The tables are emptied before any addition, and axes come before the walls that refer to them.
  project.nXAxes = 0;
  project.nYAxes = 0;
  project.nWalls = 0;
  project.nOpeningTypes = 0;
  project.nBeams = 0;
  project.nLogs = 0;

  // The first axis of each family is bound with side +1 and the last with −1, as LayGridAxes does.
  Require(AddXAxis(project, 20.0f, +1));
  Require(AddXAxis(project, 580.0f, -1));
  Require(AddYAxis(project, 30.0f, +1));
  Require(AddYAxis(project, 400.0f, -1));

  Require(AddAxisWall(project, 1, 1, 1, 2));
  Require(AddAxisWall(project, 1, 2, 1, 2));
  Require(AddAxisWall(project, 2, 1, 1, 2));
  Require(AddAxisWall(project, 2, 2, 1, 2));

  // Walls are numbered in the order they were added, so the openings go to the first and third
  // walls.
  Require(AddOpening(project, 1, TypedOpening(100.0f, 100.0f, 1)));
  Require(AddOpening(project, 3, TypedOpening(100.0f, 100.0f, 1)));
  Require(AddOpening(project, 3, TypedOpening(300.0f, 14.0f, 2)));

  Require(AddOpeningType(project, 100.0f, 100.0f, base::ToCp866("Окно")));
  Require(AddOpeningType(project, 100.0f, 200.0f, base::ToCp866("Дверь")));
  Require(AddOpeningType(project, 50.0f, 50.0f, base::ToCp866("Оконце")));

  Require(AddDowel(project, 1, Dowel{80.0f, 87.0f, 220.0f}));
  Require(AddDowel(project, 1, Dowel{220.0f, 87.0f, 220.0f}));

  Beam beam;
  // Direction 1 is kBeamAlongY. Axis numbers 1 and 2 are both Y axes here because nYAxes is 2, so
  // the pair would pass CheckBeamAxes.
  beam.direction = 1;
  beam.height = 210.0f;
  beam.axis1 = 1;
  beam.axis2 = 2;
  beam.overhang1 = 50.0f;
  beam.overhang2 = 7.0f;
  beam.fixedCoordinate = 450.0f;
  Require(AddBeam(project, beam));
  // The second beam copies the first and changes only its fixed coordinate.
  beam.fixedCoordinate = 250.0f;
  Require(AddBeam(project, beam));

  // The cursor steps are computed once the axes exist, and the logs once all walls, openings and
  // dowels are in place.
  SetCursorStepsFor(output, project);

  GenerateLogs(project);

  output.SheetScale = 0.2f;
  output.TableScale = 0.2f;
  output.DevScale = 0.4f;
  output.PlanScale = 0.2f;
  output.BlankLength = 600.0f;
  output.BlankGap = 1.0f;
}

// This overload fills the program-wide output settings returned by TheOutputSettings.
void NewProject(Project& project) { NewProject(project, TheOutputSettings()); }

}  // namespace model
