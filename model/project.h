// The project: the whole house held in memory as fixed-capacity, 1-based
// tables. The input half (axes, walls, openings, dowels, beams, opening types,
// settings) is edited and saved; the output half (logs) is recomputed by
// GenerateLogs. All lengths are centimetres in 4-byte floats.
#pragma once

#include <array>
#include <memory>

#include "base/table.h"

namespace model {

inline constexpr int kMaxXAxes = 50;
inline constexpr int kMaxYAxes = 50;
inline constexpr int kMaxWalls = 100;
inline constexpr int kMaxTiers = 32;
inline constexpr int kMaxOpenings = 200;
inline constexpr int kMaxDowels = 200;
inline constexpr int kMaxOpeningTypes = 18;
inline constexpr int kMaxBeams = 160;
inline constexpr int kMaxLogs = 5000;
inline constexpr int kMaxCuts = 32;        // per side of a log
inline constexpr int kMaxDowelHoles = 32;  // per log
inline constexpr int kOpeningTypeNameLength = 40;

struct ProjectSettings {
  float sectionHeight = 14.0f;
  float sectionWidth = 14.0f;
  float endProjection = 7.0f;
  int lowerFamily = 1;    // 1 or 2
  int halfBottomLog = 0;  // 0 or 1
  int halfTopLog = 0;     // 0 or 1
  int notchMode = 0;      // -1, 0 or 1
  // Working settings, not saved in the project file.
  int firstTierCourses = 16;
};

struct WallAxis {
  float position = 0.0f;
  int side = 0;  // -1, 0 or +1
};

// End shape codes stored at each end of a log.
enum EndShape : int { kEndPlain = 0, kEndShape1 = 1, kEndShape2 = 2, kEndTypedOpening = 3 };

// Index into Tier::logEnds.
enum LogEndSlot : int {
  kBottomStart = 0,
  kBottomEnd = 1,
  kMiddleStart = 2,
  kMiddleEnd = 3,
  kTopStart = 4,
  kTopEnd = 5
};

struct Tier {
  int lowerCourse = 1;
  int upperCourse = 16;
  float startProjection = 7.0f;
  float startGableStep = 0.0f;
  float endProjectionAtEnd = 7.0f;
  float endGableStep = 0.0f;
  std::array<int, 6> logEnds{};  // LogEndSet, indexed by LogEndSlot
};

// Opening kinds: > 0 is the number of an OpeningType.
inline constexpr int kFiguredOpening = 0;
inline constexpr int kFreeOpening = -1;
inline constexpr int kLogSplit = -2;

struct Opening {
  float offset = 0.0f;
  float sillHeight = 0.0f;
  int openingKind = 0;
  float width = 0.0f;
  float height = 0.0f;
  float step = 0.0f;
};

struct OpeningType {
  float width = 0.0f;
  float height = 0.0f;
  std::array<char, kOpeningTypeNameLength + 1> name{};  // code page 866, NUL-terminated
};

struct Dowel {
  float offset = 0.0f;
  float bottomHeight = 0.0f;
  float topHeight = 0.0f;
};

struct Wall {
  int family = 1;
  int xFrom = 1, xTo = 1, yFrom = 1, yTo = 1;
  int firstCourse = 1, lastCourse = 16;
  float sectionWidth = 14.0f;
  float courseHeight = 14.0f;
  int wallCode = 0;
  int nTiers = 0;
  base::Table<Tier, kMaxTiers> tiers;
  int nOpenings = 0;
  base::Table<Opening, kMaxOpenings> openings;
  int nDowels = 0;
  base::Table<Dowel, kMaxDowels> dowels;
};

struct Beam {
  int direction = 1;  // 1: parallel to Y at fixed X; 2: parallel to X at fixed Y
  float fixedCoordinate = 0.0f;
  float height = 0.0f;
  int axis1 = 1, axis2 = 1;  // global axis numbers
  float overhang1 = 0.0f, overhang2 = 0.0f;
};

inline constexpr int kCutNotch = 0;
inline constexpr int kCutOpening = 1;

struct Cut {
  float position = 0.0f;
  float angle = 0.0f;
  float width = 0.0f;
  float depth = 0.0f;
  int cutKind = 0;
};

struct Log {
  float length = 0.0f;
  float sectionWidth = 0.0f;
  float courseHeight = 0.0f;
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float dirX = 0.0f, dirY = 0.0f;
  int wall = 0;
  int tier = 0;
  int course = 0;
  int family = 0;
  int pieceNumber = 0;
  int edgeHalf = 0;
  int startEnd = 0, endEnd = 0;
  int nBottomCuts = 0;
  base::Table<Cut, kMaxCuts> bottomCuts;
  int nTopCuts = 0;
  base::Table<Cut, kMaxCuts> topCuts;
  int nDowelHoles = 0;
  base::Table<float, kMaxDowelHoles> dowelHoles;
  int sameAs = 1;
  int blankNumber = 0;
};

struct Project {
  ProjectSettings settings;
  int nXAxes = 0;
  base::Table<WallAxis, kMaxXAxes> xAxes;
  int nYAxes = 0;
  base::Table<WallAxis, kMaxYAxes> yAxes;
  int nWalls = 0;
  base::Table<Wall, kMaxWalls> walls;
  int nOpeningTypes = 0;
  base::Table<OpeningType, kMaxOpeningTypes> openingTypes;
  int nBeams = 0;
  base::Table<Beam, kMaxBeams> beams;
  int nLogs = 0;
  base::Table<Log, kMaxLogs> logs;
  // Display state kept beside the model: 0, or the one wall drawn alone.
  int shownWall = 0;
};

// The program's one project, allocated once on first use and never freed or
// grown. Tests and scratch reads may create further Project objects on the heap
// (std::make_unique<Project>()): the record is large (about 9 MB).
Project& TheProject();

// Resets the program's project to a freshly constructed state (tests).
void ResetProject();

}  // namespace model
