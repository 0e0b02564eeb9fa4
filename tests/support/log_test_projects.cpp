// Generated and fixed projects for the log generator; see log_test_projects.h.
#include "support/log_test_projects.h"

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "model/table_additions.h"

namespace kelmira::test_support {

namespace {

using model::Project;

// Wraps one mt19937 seeded by the caller, so a seed replays the same draws with a given standard
// library.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : engine_(seed) {}
  // Both ends included: Int(1, 4) gives 1, 2, 3 or 4.
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  float Real(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(engine_);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
  template <class T>
  T Pick(std::initializer_list<T> values) {
    // Uniform over the list's positions, so repeated entries weight the choice: Pick({-1, 0, 0,
    // 1}) gives 0 half the time.
    return values.begin()[Int(0, static_cast<int>(values.size()) - 1)];
  }
  // Round values most of the time (they make ties and exact matches), any
  // value sometimes.
  float Length(float low, float high) {
    // Rounding truncates both bounds toward zero, so Length(-5, 20) gives an integer from -5 to
    // 20.
    return Chance(0.6) ? static_cast<float>(Int(static_cast<int>(low), static_cast<int>(high)))
                       : Real(low, high);
  }

 private:
  std::mt19937 engine_;
};

void Require(model::Status status) {
  // Any status other than Ok stops the test through InvariantFailed, so a generator step the model
  // refuses never leaves a silently smaller project.
  if (status != model::Status::Ok) base::InvariantFailed("test project", 0, 0);
}

// Axes step 0.4 to 1.6 spacings from origin; 8 percent of steps are skipped, putting two axes at
// one position.
void AddAxes(Project& p, Rng& r, int nX, int nY, float origin, float spacing) {
  float x = origin;
  for (int k = 0; k < nX; ++k) {
    Require(model::AddXAxis(p, x, r.Pick({-1, 0, 0, 1})));
    if (!r.Chance(0.08)) x += r.Length(spacing * 0.4f, spacing * 1.6f);
  }
  float y = origin;
  for (int k = 0; k < nY; ++k) {
    Require(model::AddYAxis(p, y, r.Pick({-1, 0, 0, 1})));
    if (!r.Chance(0.08)) y += r.Length(spacing * 0.4f, spacing * 1.6f);
  }
}

void AddOpeningTypes(Project& p, Rng& r) {
  const int n = r.Int(1, 4);
  for (int k = 0; k < n; ++k) {
    Require(model::AddOpeningType(p, r.Length(30, 150), r.Length(30, 230), "type"));
  }
}

model::Tier RandomTier(Project& p, Rng& r) {
  model::Tier tier;
  tier.lowerCourse = r.Int(1, 6);
  // One tier in ten gets upperCourse one below lowerCourse, an empty course range, e.g. lower 3
  // and upper 2; otherwise up to 12 courses above.
  tier.upperCourse = r.Chance(0.1) ? tier.lowerCourse - 1 : tier.lowerCourse + r.Int(0, 12);
  // Half the projections copy the project's endProjection, so RandomSettings must run first.
  tier.startProjection = r.Chance(0.5) ? p.settings.endProjection : r.Length(-5, 20);
  tier.endProjectionAtEnd = r.Chance(0.5) ? p.settings.endProjection : r.Length(-5, 20);
  // The r.Real(-6, 6) entry is drawn each time this branch runs, even when not picked, so it still
  // advances the engine.
  tier.startGableStep = r.Chance(0.6) ? 0.0f : r.Pick({-5.0f, -2.5f, 3.0f, r.Real(-6, 6)});
  tier.endGableStep = r.Chance(0.6) ? 0.0f : r.Pick({-5.0f, -2.5f, 3.0f, r.Real(-6, 6)});
  for (int& code : tier.logEnds) code = r.Int(0, 2);
  return tier;
}

// Openings of every kind; sills and heights mostly on course boundaries so
// that courses are split, stepped and cut.
void AddOpenings(Project& p, Rng& r, int w, int count, float wallLength) {
  // A reference, so the loop test sees nOpenings as AddOpening adds to this wall, stopping at
  // kMaxOpenings.
  const model::Wall& wall = p.walls[w];
  const float half = wall.courseHeight / 2.0f;
  float lastOffset = 0.0f;
  for (int k = 0; k < count && wall.nOpenings < model::kMaxOpenings; ++k) {
    model::Opening o;
    // Two picks in six become a type index 1 to nOpeningTypes, which needs AddOpeningTypes to have
    // run; 0, -1 and -2 are kept as picked.
    o.openingKind = r.Pick({1, 1, 0, 0, -1, -2});
    if (o.openingKind > 0) o.openingKind = r.Int(1, p.nOpeningTypes);
    o.offset = r.Chance(0.1) ? lastOffset : r.Length(-30, wallLength + 30);
    lastOffset = o.offset;
    // Seven in ten sills sit on half-course steps: courseHeight 16 gives half 8 and sills -8 to
    // 160.
    o.sillHeight = r.Chance(0.7) ? half * static_cast<float>(r.Int(-1, 20)) : r.Real(-10, 250);
    // Own sizes; an opening of a type keeps stale ones that must be ignored.
    o.width = o.openingKind == model::kLogSplit && r.Chance(0.5) ? 0.0f : r.Length(0, 130);
    o.height = r.Chance(0.7) ? half * static_cast<float>(r.Int(1, 24)) : r.Real(0, 300);
    o.step = r.Chance(0.5) ? r.Length(0, 12) : 0.0f;
    if (o.openingKind == model::kLogSplit && r.Chance(0.7)) {
      o.sillHeight = -50.0f;
      o.height = 1000.0f;
    }
    Require(model::AddOpening(p, w, o));
  }
}

void AddDowels(Project& p, Rng& r, int w, int count, float wallLength) {
  for (int k = 0; k < count && p.walls[w].nDowels < model::kMaxDowels; ++k) {
    // Half the dowels start at 0, and the top is never below the bottom.
    const float bottom = r.Chance(0.5) ? 0.0f : r.Length(-10, 150);
    const float top = bottom + r.Length(0, 300);
    Require(model::AddDowel(p, w, model::Dowel{r.Length(-20, wallLength + 20), bottom, top}));
  }
}

void AddBeams(Project& p, Rng& r, int count) {
  const float h = p.settings.sectionHeight;
  for (int k = 0; k < count && p.nBeams < model::kMaxBeams; ++k) {
    model::Beam b;
    b.direction = r.Int(1, 2);
    if (b.direction == 1) {
      b.axis1 = r.Int(1, p.nYAxes);
      b.axis2 = r.Int(1, p.nYAxes);
      b.fixedCoordinate = p.xAxes[r.Int(1, p.nXAxes)].position + r.Length(-50, 300);
    } else {
      b.axis1 = p.nYAxes + r.Int(1, p.nXAxes);
      b.axis2 = p.nYAxes + r.Int(1, p.nXAxes);
      b.fixedCoordinate = p.yAxes[r.Int(1, p.nYAxes)].position + r.Length(-50, 300);
    }
    b.height = r.Chance(0.7) ? h / 2.0f * static_cast<float>(r.Int(0, 30)) : r.Real(0, 300);
    b.overhang1 = r.Length(0, 60);
    b.overhang2 = r.Length(0, 60);
    Require(model::AddBeam(p, b));
  }
}

// A wall's own sizes, tiers, openings and dowels.
void FurnishWall(Project& p, Rng& r, int w, int maxOpenings, int maxDowels) {
  model::Wall& wall = p.walls[w];
  // The wall's own course height, if picked, is set before AddOpenings reads it for half-course
  // sills.
  if (r.Chance(0.25)) wall.sectionWidth = r.Pick({12.0f, 16.0f, 20.0f, 18.5f});
  if (r.Chance(0.2)) wall.courseHeight = r.Pick({12.0f, 16.0f, 20.0f, 13.75f});
  // Zeroing nTiers drops any tiers the wall already has, so only the tiers added here remain; one
  // wall in six gets none.
  wall.nTiers = 0;
  const int nTiers = r.Pick({0, 1, 1, 1, 2, 3});
  for (int t = 0; t < nTiers; ++t) Require(model::AddTier(p, w, RandomTier(p, r)));
  const float length = 600.0f;
  AddOpenings(p, r, w, r.Int(0, maxOpenings), length);
  AddDowels(p, r, w, r.Chance(0.05) ? 40 : r.Int(0, maxDowels), length);
}

void MixedWalls(Project& p, Rng& r, int nWalls) {
  // Needs at least one X and one Y axis, since the draws take axis indices from 1; stops once the
  // wall table is full.
  for (int k = 0; k < nWalls && p.nWalls < model::kMaxWalls; ++k) {
    const int family = r.Pick({1, 1, 2, 2, 3, 4});
    if (r.Chance(0.6)) {
      // Odd families run along an X axis across Y axis indices, even ones the reverse; one in ten
      // has from equal to to.
      const bool xFamily = family % 2 == 1;
      const int axis = xFamily ? r.Int(1, p.nXAxes) : r.Int(1, p.nYAxes);
      const int span = xFamily ? p.nYAxes : p.nXAxes;
      const int from = r.Int(1, span);
      const int to = r.Chance(0.1) ? from : r.Int(1, span);
      Require(model::AddAxisWall(p, family, axis, from, to));
    } else {
      // Otherwise a wall between two X axis indices and two Y axis indices, which can be slanted.
      Require(model::AddWall(p, family, r.Int(1, p.nXAxes), r.Int(1, p.nXAxes), r.Int(1, p.nYAxes),
                             r.Int(1, p.nYAxes)));
    }
    FurnishWall(p, r, p.nWalls, 5, 4);
  }
}

void RandomSettings(Project& p, Rng& r) {
  model::ProjectSettings& s = p.settings;
  s.sectionHeight = r.Pick({12.0f, 14.0f, 14.0f, 16.5f, 20.0f});
  s.sectionWidth = r.Pick({12.0f, 14.0f, 20.0f, 18.25f});
  s.endProjection = r.Pick({0.0f, 7.0f, 10.5f, 15.0f});
  s.lowerFamily = r.Int(1, 2);
  s.halfBottomLog = r.Int(0, 1);
  s.halfTopLog = r.Int(0, 1);
  s.notchMode = r.Int(-1, 1);
  s.firstTierCourses = r.Int(1, 12);
}

}  // namespace

void ClearProject(Project& project) {
  // Rebuilding in place resets every member to its default while references to the project, such
  // as TheProject(), stay valid.
  std::destroy_at(&project);
  std::construct_at(&project);
}

ProjectStyle StyleForSeed(std::uint32_t seed) {
  // Seeds map by their remainder mod 8: 1, 3, 5 give the special styles, 7 gives Crowded only when
  // seed mod 64 is 7 (7, 71, 135), all else Mixed.
  switch (seed % 8) {
    case 1:
      return ProjectStyle::CrossingGrid;
    case 3:
      return ProjectStyle::NearParallel;
    case 5:
      return ProjectStyle::FarAway;
    case 7:
      return seed % 64 == 7 ? ProjectStyle::Crowded : ProjectStyle::Mixed;
    default:
      return ProjectStyle::Mixed;
  }
}

void MakeRandomProject(Project& p, std::uint32_t seed, ProjectStyle style) {
  ClearProject(p);
  Rng r(seed);
  // Settings come first because tiers and beams read them, opening types before walls because
  // openings pick type indices.
  RandomSettings(p, r);
  AddOpeningTypes(p, r);
  switch (style) {
    case ProjectStyle::Mixed:
      AddAxes(p, r, r.Int(1, 6), r.Int(1, 6), r.Chance(0.2) ? -300.0f : 0.0f, 350.0f);
      MixedWalls(p, r, r.Int(1, 14));
      AddBeams(p, r, r.Int(0, 5));
      break;
    case ProjectStyle::CrossingGrid: {
      // One long wall along Y axis 1 crossed by a wall on every X axis, at a
      // spacing that gives some crossings the same cut position.
      const int n = r.Int(30, 45);
      for (int k = 0; k < n; ++k) {
        // Each position is k times 20 or 30, picked per axis, so positions need not increase: k =
        // 3 at 90 and k = 4 at 80.
        Require(model::AddXAxis(p, static_cast<float>(k) * r.Pick({20.0f, 30.0f}), r.Int(-1, 1)));
      }
      // Y axes 1, 2 and 3 sit at 0, 400 and -200, so every cross wall meets or ends on the long
      // wall.
      Require(model::AddYAxis(p, 0.0f, 0));
      Require(model::AddYAxis(p, 400.0f, 0));
      Require(model::AddYAxis(p, -200.0f, 0));
      Require(model::AddAxisWall(p, r.Pick({2, 4}), 1, 1, n));
      FurnishWall(p, r, p.nWalls, 3, 3);
      for (int k = 1; k <= n && p.nWalls < model::kMaxWalls; ++k) {
        Require(model::AddAxisWall(p, r.Pick({1, 1, 3}), k, r.Pick({1, 3}), r.Pick({2, 2, 1})));
        FurnishWall(p, r, p.nWalls, 1, 1);
      }
      AddBeams(p, r, r.Int(0, 8));
      break;
    }
    case ProjectStyle::NearParallel: {
      // Long walls of families 1 and 2 from one X axis to another whose ends
      // differ by a few centimetres across: they cross at angles of a few
      // thousandths, just above and below the parallel limit.
      Require(model::AddXAxis(p, r.Real(-500, 500), 0));
      Require(model::AddXAxis(p, p.xAxes[1].position + r.Length(800, 3000), 0));
      const int nY = r.Int(4, 12);
      const float base = r.Real(-400, 400);
      // Y axes lie within 4 of one base, so a wall between two of them over 800 to 3000 of length
      // drifts by at most 8 across it.
      for (int k = 0; k < nY; ++k) Require(model::AddYAxis(p, base + r.Real(-4, 4), r.Int(-1, 1)));
      const int nWalls = r.Int(3, 12);
      for (int k = 0; k < nWalls; ++k) {
        Require(model::AddWall(p, r.Pick({1, 2, 3, 4}), 1, 2, r.Int(1, nY), r.Int(1, nY)));
        FurnishWall(p, r, p.nWalls, 2, 2);
      }
      MixedWalls(p, r, r.Int(0, 3));
      break;
    }
    case ProjectStyle::FarAway:
      // Near 60000 adjacent floats are about 0.004 apart, so far origins test rounding.
      AddAxes(p, r, r.Int(2, 6), r.Int(2, 6), r.Pick({8000.0f, -25000.0f, 60000.0f}) + r.Real(0, 1),
              400.0f);
      MixedWalls(p, r, r.Int(2, 12));
      AddBeams(p, r, r.Int(0, 5));
      break;
    case ProjectStyle::Crowded:
      AddAxes(p, r, 6, 6, 0.0f, 400.0f);
      // Asks for 100 walls, capped at kMaxWalls, then raises every tier's upper course by 40 for
      // tall walls.
      MixedWalls(p, r, 100);
      for (int w = 1; w <= p.nWalls; ++w) {
        model::Wall& wall = p.walls[w];
        for (int t = 1; t <= wall.nTiers; ++t) wall.tiers[t].upperCourse += 40;
      }
      AddBeams(p, r, 20);
      break;
  }
}

void MakeCapacityProject(Project& p) {
  // Six axes each way, 500 apart; SetUpCapacityHouse requires this project to generate exactly
  // kMaxLogs logs.
  ClearProject(p);
  model::ProjectSettings& s = p.settings;
  s.notchMode = 0;
  s.firstTierCourses = 59;
  constexpr int kAxes = 6;
  constexpr float kRoom = 500.0f;
  for (int k = 0; k < kAxes; ++k) {
    Require(
        model::AddXAxis(p, static_cast<float>(k) * kRoom, k == 0 ? 1 : (k == kAxes - 1 ? -1 : 0)));
    Require(
        model::AddYAxis(p, static_cast<float>(k) * kRoom, k == 0 ? 1 : (k == kAxes - 1 ? -1 : 0)));
  }
  Require(model::AddOpeningType(p, 100.0f, 100.0f, "window"));
  Require(model::AddOpeningType(p, 90.0f, 210.0f, "door"));

  // Walls between neighbouring axis crossings, both families.
  for (int family = 1; family <= 2; ++family) {
    // 2 families × 6 axes × 5 neighbouring spans gives 60 walls.
    for (int axis = 1; axis <= kAxes; ++axis) {
      for (int from = 1; from < kAxes; ++from) {
        Require(model::AddAxisWall(p, family, axis, from, from + 1));
      }
    }
  }
  // Slanted walls across some rooms.
  for (int k = 1; k < kAxes; k += 1) {
    // Five slanted walls: k = 1 uses family 2, X axes 1 to 2 and Y axes 5 to 6.
    Require(model::AddWall(p, k % 2 + 1, k, k + 1, kAxes - k, kAxes - k + 1));
  }
  for (int w = 1; w <= p.nWalls; ++w) {
    // Openings cycle by w mod 5; kinds 1 and 2 name the window and door types added above.
    const int kind = w % 5;
    if (kind == 0) Require(model::AddOpening(p, w, model::Opening{120.0f, 84.0f, 1, 0, 0, 0}));
    if (kind == 1) Require(model::AddOpening(p, w, model::Opening{200.0f, 0.0f, 2, 0, 0, 0}));
    if (kind == 2) Require(model::AddOpening(p, w, model::Opening{150.0f, 70.0f, 0, 120, 140, 6}));
    if (kind == 3) Require(model::AddOpening(p, w, model::Opening{60.0f, 140.0f, -1, 80, 84, 0}));
    if (kind == 4) Require(model::AddOpening(p, w, model::Opening{250.0f, -10.0f, -2, 0, 600, 0}));
    for (int d = 0; d < 3; ++d) {
      Require(model::AddDowel(p, w, model::Dowel{80.0f + 150.0f * static_cast<float>(d), 20, 400}));
    }
  }
  // Floor and ceiling beams in both directions fill the rest of the table.
  for (int b = 0; b < model::kMaxBeams; ++b) {
    model::Beam beam;
    beam.direction = b % 2 + 1;
    const int from = b % (kAxes - 1) + 1;
    beam.axis1 = beam.direction == 1 ? from : p.nYAxes + from;
    beam.axis2 = beam.axis1 + 1;
    // Spreads coordinates over 60 to 2459: b = 1 gives 97, b = 65 gives 65.
    beam.fixedCoordinate = 60.0f + static_cast<float>((b * 37) % 2400);
    // b = 0 gives 210, b = 1 gives 224, b = 4 gives 217.
    beam.height = b % 3 == 0 ? 210.0f : 217.0f + 7.0f * static_cast<float>(b % 4);
    beam.overhang1 = 20.0f;
    beam.overhang2 = 20.0f;
    Require(model::AddBeam(p, beam));
  }
}

void MakeFullTablesProject(Project& p) {
  // Fills every table to its maximum, with 100 between axes and side codes as in the capacity
  // project.
  ClearProject(p);
  p.settings.firstTierCourses = 30;
  for (int k = 0; k < model::kMaxXAxes; ++k) {
    const int side = k == 0 ? 1 : (k == model::kMaxXAxes - 1 ? -1 : 0);
    Require(model::AddXAxis(p, 100.0f * static_cast<float>(k), side));
    Require(model::AddYAxis(p, 100.0f * static_cast<float>(k), side));
  }
  // Wall 1 along X axis 1 from the first Y axis to the last, met by a wall
  // along every Y axis; the other X axes get a short wall each.
  Require(model::AddAxisWall(p, 1, 1, 1, model::kMaxYAxes));
  for (int k = 1; k <= model::kMaxYAxes; ++k) Require(model::AddAxisWall(p, 2, k, 1, 2));
  for (int k = 2; k <= model::kMaxXAxes; ++k) Require(model::AddAxisWall(p, 1, k, 1, 2));
  for (int t = 2; t <= model::kMaxTiers; ++t) {
    // Copies wall 1's first tier, so AddAxisWall must have given it one, and adds one-course
    // tiers: t = 2 gives course 31.
    model::Tier tier = p.walls[1].tiers[1];
    tier.lowerCourse = tier.upperCourse = 29 + t;
    Require(model::AddTier(p, 1, tier));
  }
  for (int k = 0; k < model::kMaxOpenings; ++k) {
    Require(model::AddOpening(p, 1,
                              model::Opening{.offset = 30.0f + 24.0f * static_cast<float>(k),
                                             .sillHeight = 300.0f,
                                             .openingKind = model::kLogSplit,
                                             .height = 400.0f}));
  }
  for (int k = 0; k < model::kMaxDowels; ++k) {
    Require(model::AddDowel(p, 1, model::Dowel{18.0f + 24.0f * static_cast<float>(k), 20, 400}));
  }
  for (int t = 1; t <= model::kMaxOpeningTypes; ++t) {
    Require(model::AddOpeningType(p, 60.0f + static_cast<float>(t), 100.0f,
                                  "type " + std::to_string(t)));
  }
  for (int b = 0; b < model::kMaxBeams; ++b) {
    model::Beam beam;
    beam.direction = b % 2 + 1;
    // Same beam pattern as the capacity project, with from in 1 to kMaxYAxes - 1 and coordinates
    // 30 plus b × 37 mod 4800.
    const int from = b % (model::kMaxYAxes - 1) + 1;
    beam.axis1 = beam.direction == 1 ? from : p.nYAxes + from;
    beam.axis2 = beam.axis1 + 1;
    beam.fixedCoordinate = 30.0f + static_cast<float>((b * 37) % 4800);
    beam.height = 420.0f + 7.0f * static_cast<float>(b % 4);
    beam.overhang1 = 20.0f;
    beam.overhang2 = 20.0f;
    Require(model::AddBeam(p, beam));
  }
}

}  // namespace kelmira::test_support
