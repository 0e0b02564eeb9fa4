// Material totals; see material_totals.h.
#include "drawings/material_totals.h"

#include <algorithm>

#include "base/code_pages.h"
#include "base/language.h"
#include "base/number_format.h"
#include "drawings/sheet_text.h"

namespace drawings {

namespace {

// 0.785 approximates π/4, so Vr is the length times the area of a circle whose diameter is the
// section width.
constexpr float kQuarterPi = 0.785f;
// Section sizes are in cm² while L is in metres, so this factor converts the result to m³.
constexpr float kCm2PerM2 = 10000.0f;

}  // namespace

// Every log of the wall is counted, including those with sameAs ≤ 0 that get no table row. Logs of
// 300 and 450 cm give count 2 and sum 750.
GroupTotals GroupTotalsOf(const model::Project& project, int wall) {
  GroupTotals totals;
  const int logs = std::clamp(project.nLogs, 0, model::kMaxLogs);
  for (int i = 1; i <= logs; ++i) {
    const model::Log& log = project.logs[i];
    if (log.wall != wall) continue;
    ++totals.count;
    totals.sum += log.length;
  }
  return totals;
}

MaterialVolumes VolumesOf(const GroupTotals& totals, const model::ProjectSettings& settings) {
  MaterialVolumes v;
  v.L = totals.sum / 100.0f;
  v.Vs = v.L * settings.sectionHeight * settings.sectionWidth / kCm2PerM2;
  v.Vr = kQuarterPi * v.L * settings.sectionWidth * settings.sectionWidth / kCm2PerM2;
  return v;
}

std::string TotalsHeading(bool beams, const std::string& shortLabel) {
  if (beams) return SheetWording("Всего по балкам:", "Total for beams:", "Wszystkich belek:");
  return SheetWording("Всего по стене ", "Total for wall ", "Razem w ~scianie ") + shortLabel + ":";
}

// Values use width 6 with 2 decimals for metres and 3 for volumes. The default branch gives the
// Russian line for any language other than Polish and English, and only its words need conversion
// to code page 866.
std::string TotalsLine(bool beams, const GroupTotals& totals, const MaterialVolumes& v) {
  const std::string count = base::FormatInteger(totals.count, 3);
  const std::string L = base::FormatNumber(v.L, 6, 2);
  const std::string Vs = base::FormatNumber(v.Vs, 6, 3);
  const std::string Vr = base::FormatNumber(v.Vr, 6, 3);
  switch (base::Language()) {
    case base::kPolish:
      return "Bali " + count + " szt.  " + L + " mb.  " + Vs + " m3";
    case base::kEnglish:
      return "Logs " + count + " pcs  " + L + " m    Squared " + Vs + " m3    Round " + Vr + " m3";
    default:
      return base::ToCp866("Бревен ") + count + base::ToCp866("шт. ") + L +
             base::ToCp866("м.    Брус ") + Vs + base::ToCp866("куб.м.    Круг ") + Vr +
             base::ToCp866("куб.м");
  }
}

}  // namespace drawings
