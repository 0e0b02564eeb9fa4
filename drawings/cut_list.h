// The cut list as a spreadsheet (CSV after RFC 4180, UTF-8 with a byte-order
// mark): a row per group of identical logs as the log tables group them, the
// totals per wall, for the beams and for the house with the log tables'
// figures, and the material order of the cutting plan: the standard blanks,
// the long logs that need a blank of their own, and their cost when a price
// per cubic metre is set.
#pragma once

#include <string>

#include "drawings/cutting_plan_packing.h"
#include "model/project.h"

namespace drawings {

struct CutListOptions {
  int language = 0;                 // base::kRussian, kEnglish or kPolish
  float pricePerCubicMetre = 0.0f;  // 0 or below: no cost rows
  CuttingPlanParameters plan;       // the plan the material order is computed with
};

// The cells' separator and decimal mark: ";" and "," in Russian and Polish,
// "," and "." in English.
char CsvSeparator(int language);
char CsvDecimalMark(int language);

// The whole file. The material order comes from a plan computed on a copy of
// the project, so the project's own blank numbers (the blank column) are
// those of the last cutting plan the user made, empty before any.
std::string CutListCsv(const model::Project& project, const CutListOptions& options);

}  // namespace drawings
