// Layout of the project file (.DOM) shared by its writer and its reader: the
// heading lines and the numeric fields of every element line.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace model {

// The version the writer produces; the reader takes 0 … this.
inline constexpr int kProjectFileVersion = 4;

// Heading lines, written as they stand (in code page 866) and skipped whole on
// reading.
enum class Heading {
  XAxes,
  XAxisColumns,
  YAxes,
  YAxisColumns,
  Walls,
  WallColumns,
  TierBlock,
  TierColumns,
  EndCodeColumns,
  OpeningBlock,
  OpeningColumns,
  DowelBlock,
  DowelColumns,
  Beams,
  BeamColumns,
  OpeningTypes,
  OpeningTypeColumns,
};

inline constexpr std::array<std::string_view, 17> kHeadingTexts = {
    " Осей по X ",
    " I      X",
    " Осей по Y ",
    " I      Y",
    " Стен",
    " I  JS  IS IA1 IA2 IX1 IX2 IY1 IY2  N1  N2 D H KS Стена  Напр.  Ось  Нач. Кон. ",
    " Стена  Ярусов",
    " Ярус    Венец н.  Венец в.  A1   B1       A2     B2",
    " Ярус    Типы законцовок",
    " Стена  Проемов",
    "     Проем  Смещение  Тип",
    " Стена  Нагелей",
    "     Нагель  Смещение  H1     H2",
    " Балок",
    " Балка Напр. X,Y     Z   Оси стен  Выпуск концов",
    " Типов проемов",
    " Тип    Ширина  Высота",
};

// A heading as it stands in the file (code page 866).
const std::string& HeadingLine(Heading heading);

// One numeric field of an element line: an integer in `width` characters, or a
// real with `decimals` decimals in `width` characters. `before` is written
// ahead of the field (a blank between fields, nothing before the first).
struct FieldFormat {
  bool isReal = false;
  int width = 0;
  int decimals = 0;
  std::string_view before = " ";
};

inline constexpr FieldFormat I(int width, std::string_view before = " ") {
  return {false, width, 0, before};
}
inline constexpr FieldFormat F(int width, int decimals, std::string_view before = " ") {
  return {true, width, decimals, before};
}
inline constexpr std::string_view kFirst = "";

inline constexpr std::array kVersionLine = {I(3, kFirst)};
// sectionHeight, sectionWidth, endProjection, lowerFamily, halfBottomLog,
// halfTopLog, notchMode
inline constexpr std::array kSettingsLine = {
    F(8, 2, kFirst), F(8, 2), F(8, 2), I(6), I(6), I(6), I(6)};
inline constexpr std::array kAxisCountLine = {I(8, kFirst)};
// index, position, side
inline constexpr std::array kAxisLine = {I(5, kFirst), F(8, 3), I(3)};
inline constexpr std::array kWallCountLine = {I(8, kFirst)};
// index, family, (three zeros of the old axis form) xFrom, xTo, yFrom, yTo,
// firstCourse, lastCourse, sectionWidth, courseHeight, wallCode
inline constexpr std::array kWallLine = {
    I(3, kFirst), I(3), I(3, "  0   0   0 "), I(3), I(3), I(3), I(3), I(3), F(8, 3), F(8, 3), I(3)};
// wall index, element count: heads each wall's tier, opening and dowel block
inline constexpr std::array kBlockCountLine = {I(3, kFirst), I(3)};
// index, lowerCourse, upperCourse, startProjection, startGableStep,
// endProjectionAtEnd, endGableStep
inline constexpr std::array kTierLine = {I(8, kFirst), I(6),    I(6),   F(8, 3),
                                         F(8, 3),      F(8, 3), F(8, 3)};
// index, bottom start, bottom end, middle start, middle end, top start, top end
inline constexpr std::array kEndCodeLine = {I(8, kFirst), I(4), I(4), I(4), I(4), I(4), I(4)};
// index, offset, sillHeight, openingKind, width, height, step
inline constexpr std::array kOpeningLine = {I(8, kFirst), F(8, 3), F(8, 3), I(3),
                                            F(8, 3),      F(8, 3), F(8, 3)};
// index, offset, bottomHeight, topHeight
inline constexpr std::array kDowelLine = {I(8, kFirst), F(8, 3), F(8, 3), F(8, 3)};
inline constexpr std::array kBeamCountLine = {I(3, kFirst)};
// index, direction, fixedCoordinate, height, axis1, axis2, overhang1, overhang2
inline constexpr std::array kBeamLine = {I(8, kFirst), I(8), F(8, 3), F(8, 3),
                                         I(8),         I(8), F(8, 3), F(8, 3)};
inline constexpr std::array kOpeningTypeCountLine = {I(8, kFirst)};
// index, width, height; the name follows after one blank
inline constexpr std::array kOpeningTypeLine = {I(3, kFirst), F(8, 3), F(8, 3)};

// Line end of every written line.
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace model
