// The cut list as CSV; see cut_list.h.
#include "drawings/cut_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/code_pages.h"
#include "base/language.h"
#include "drawings/labels.h"
#include "drawings/log_row.h"
#include "drawings/material_totals.h"

namespace drawings {

namespace {

// Every row has this many cells; a row with fewer values leaves the rest empty, so each line of
// the file carries the same count of separators.
constexpr int kColumns = 11;
using Row = std::array<std::string, kColumns>;

struct Wording {
  std::string_view ru, en, pl;
};

// Any language other than English or Polish gets the Russian wording.
std::string Say(int language, const Wording& w) {
  switch (language) {
    case base::kEnglish:
      return std::string(w.en);
    case base::kPolish:
      return std::string(w.pl);
    default:
      return std::string(w.ru);
  }
}

// The header cells are in the order in which GroupRows fills them.
constexpr std::array<Wording, kColumns> kGroupHeader{{
    {"Обозначение", "Label", "Oznaczenie"},
    {"Кол-во, шт.", "Count, pcs", "Liczba, szt."},
    {"Длина, см", "Length, cm", "Długość, cm"},
    {"Ширина сечения, см", "Section width, cm", "Szerokość przekroju, cm"},
    {"Высота венца, см", "Course height, cm", "Wysokość wieńca, cm"},
    {"Стена", "Wall", "Ściana"},
    {"Венцы", "Courses", "Wieńce"},
    {"Нижние врубки, см", "Bottom notches and cuts, cm", "Zaciosy dolne, cm"},
    {"Верхние врубки, см", "Top notches and cuts, cm", "Zaciosy górne, cm"},
    {"Отверстия под нагели, см", "Dowel holes, cm", "Otwory na kołki, cm"},
    {"Заготовки", "Blanks", "Surowiec"},
}};

constexpr std::array<Wording, 5> kTotalsHeader{{
    {"Итоги", "Totals", "Razem"},
    {"Бревен, шт.", "Logs, pcs", "Bali, szt."},
    {"Погонных метров, м", "Running metres, m", "Metrów bieżących, mb"},
    {"Брус, куб.м", "Squared, m³", "Kantówka, m³"},
    {"Круг, куб.м", "Round, m³", "Okrągłe, m³"},
}};

// Cell 5 is the cost; OrderRows empties it when no price is set.
constexpr std::array<Wording, 6> kOrderHeader{{
    {"Заказ материала", "Material order", "Zamówienie materiału"},
    {"Длина заготовки, см", "Blank length, cm", "Długość surowca, cm"},
    {"Заготовок, шт.", "Blanks, pcs", "Surowiec, szt."},
    {"Брус, куб.м", "Squared, m³", "Kantówka, m³"},
    {"Круг, куб.м", "Round, m³", "Okrągłe, m³"},
    {"Стоимость", "Cost", "Koszt"},
}};

// This ends with a blank because the wall's name is appended to it.
constexpr Wording kWallTotal{"Итого стена ", "Total wall ", "Razem ściana "};
constexpr Wording kBeamsTotal{"Итого балки", "Total beams", "Razem belki"};
constexpr Wording kHouseTotal{"Итого дом", "Total house", "Razem dom"};
constexpr Wording kBeams{"Балки", "Beams", "Belki"};
constexpr Wording kStandardBlanks{"Заготовки", "Blanks", "Surowiec"};
constexpr Wording kOwnBlanks{"Длинные бревна", "Long logs", "Długie bale"};
constexpr Wording kOrderTotal{"Итого заказ", "Total order", "Razem zamówienie"};

class CsvText {
 public:
  explicit CsvText(int language)
      : separator_(CsvSeparator(language)), mark_(CsvDecimalMark(language)) {}

  // Formats with a fixed count of decimals and swaps the point for the language's mark: 1234.5
  // with one decimal gives 1234,5 in Russian.
  std::string Number(double value, int decimals) const {
    // A value that rounds to nothing is written without a sign.
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0.0;
    char buffer[64];
    // For the zeroing above: −0.04 with one decimal is below 0.05, so it is written 0.0 rather
    // than -0.0.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    std::replace(text.begin(), text.end(), '.', mark_);
    return text;
  }

  // Cells are joined by the separator, and each row ends in CR LF as RFC 4180 asks.
  void Add(const Row& row) {
    for (std::size_t k = 0; k < row.size(); ++k) {
      if (k > 0) text_ += separator_;
      Field(row[k]);
    }
    text_ += "\r\n";
  }

  // Moves the text out, so it is called once, after the last row.
  std::string Take() { return std::move(text_); }

 private:
  void Field(const std::string& field) {
    // Only a field that holds the separator, a quote, CR or LF is quoted, and inside it each quote
    // is doubled, so a"b becomes "a""b". A decimal comma in Russian or Polish needs no quoting,
    // since the separator there is a semicolon.
    if (field.find_first_of(std::string{separator_, '"', '\r', '\n'}) == std::string::npos) {
      text_ += field;
      return;
    }
    text_ += '"';
    for (char c : field) {
      if (c == '"') text_ += '"';
      text_ += c;
    }
    text_ += '"';
  }

  char separator_;
  char mark_;
  std::string text_ = "\xEF\xBB\xBF";  // byte-order mark
};

// Labels from the project pass through this conversion before they reach the UTF-8 file.
std::string Utf8(const std::string& cp866) { return base::Cp866ToUtf8(cp866); }

// Numbers of a group's logs joined by blanks (the decimal mark may be a comma).
std::string List(const CsvText& csv, const std::vector<double>& values, int decimals) {
  std::string text;
  for (double v : values) {
    if (!text.empty()) text += ' ';
    text += csv.Number(v, decimals);
  }
  return text;
}

// Serves both tables of cuts, whose entries carry a position, and tables of plain numbers such as
// the dowel holes. The count is clamped to the table's capacity, and entries are read from 1.
std::vector<double> Positions(const auto& table, int count) {
  std::vector<double> values;
  for (int k = 1; k <= std::clamp(count, 0, std::remove_cvref_t<decltype(table)>::capacity); ++k) {
    if constexpr (requires { table[k].position; }) {
      values.push_back(table[k].position);
    } else {
      values.push_back(table[k]);
    }
  }
  return values;
}

std::string WallName(const model::Project& project, int wall, int language) {
  // Wall 0 is the beams' group and gets the Beams wording instead of a label.
  return wall == 0 ? Say(language, kBeams) : Utf8(WallLabel(project, wall).shortLabel);
}

void GroupRows(const model::Project& project, int wall, const RepeatLists& repeats, int language,
               CsvText& csv) {
  // The count is clamped so that one outside 0 … kMaxLogs cannot read past the log table.
  const int logs = std::clamp(project.nLogs, 0, model::kMaxLogs);
  for (int i = 1; i <= logs; ++i) {
    const model::Log& log = project.logs[i];
    // Only logs with a positive sameAs get a row, and that value is written as the group's count.
    // Logs of other walls, and those with sameAs of 0 or less, are passed over.
    if (log.wall != wall || log.sameAs <= 0) continue;
    // The sets sort and merge: courses 3, 1, 3 across the group are written as 1 3.
    std::set<int> courses{log.course};
    std::set<int> blanks;
    if (log.blankNumber > 0) blanks.insert(log.blankNumber);
    const auto index = static_cast<std::size_t>(i);
    // Walks the group's chain of repeats from first[i] through next until 0; a log beyond the end
    // of first has no chain.
    for (int j = index < repeats.first.size() ? repeats.first[index] : 0; j > 0;
         j = repeats.next[static_cast<std::size_t>(j)]) {
      courses.insert(project.logs[j].course);
      if (project.logs[j].blankNumber > 0) blanks.insert(project.logs[j].blankNumber);
    }
    csv.Add({Utf8(LogLabel(project, i)), std::to_string(log.sameAs), csv.Number(log.length, 1),
             csv.Number(log.sectionWidth, 1), csv.Number(log.courseHeight, 1),
             WallName(project, wall, language),
             List(csv, std::vector<double>(courses.begin(), courses.end()), 0),
             List(csv, Positions(log.bottomCuts, log.nBottomCuts), 1),
             List(csv, Positions(log.topCuts, log.nTopCuts), 1),
             List(csv, Positions(log.dowelHoles, log.nDowelHoles), 1),
             List(csv, std::vector<double>(blanks.begin(), blanks.end()), 0)});
  }
}

// Fills five cells: the title, the count, the running length with two decimals, and the two
// volumes with three.
Row TotalsRow(std::string title, const GroupTotals& totals, const MaterialVolumes& v,
              const CsvText& csv) {
  return {std::move(title), std::to_string(totals.count), csv.Number(v.L, 2), csv.Number(v.Vs, 3),
          csv.Number(v.Vr, 3)};
}

template <std::size_t N>
Row HeaderRow(const std::array<Wording, N>& words, int language) {
  Row row;
  for (std::size_t k = 0; k < N; ++k) row[k] = Say(language, words[k]);
  return row;
}

void TotalsRows(const model::Project& project, int language, CsvText& csv) {
  csv.Add(HeaderRow(kTotalsHeader, language));
  GroupTotals house;
  const int walls = std::clamp(project.nWalls, 0, model::kMaxWalls);
  for (int wall = 0; wall <= walls; ++wall) {
    // Walls first, the beams last, as the log tables give them.
    const int group = wall < walls ? wall + 1 : 0;
    const GroupTotals totals = GroupTotalsOf(project, group);
    // The house totals add up every group, beams included.
    house.count += totals.count;
    house.sum += totals.sum;
    const std::string title = group == 0 ? Say(language, kBeamsTotal)
                                         : Say(language, kWallTotal) + WallName(project, group, 0);
    csv.Add(TotalsRow(title, totals, VolumesOf(totals, project.settings), csv));
  }
  csv.Add(TotalsRow(Say(language, kHouseTotal), house, VolumesOf(house, project.settings), csv));
}

void OrderRows(const model::Project& project, const CutListOptions& options, CsvText& csv) {
  // The plan runs on a heap copy, so its blank numbers land in the copy and the project passed in
  // keeps its own.
  auto planned = std::make_unique<model::Project>(project);
  CuttingPlanFigures figures;
  ComputeCuttingPlan(*planned, options.plan, figures, nullptr);
  const bool priced = options.pricePerCubicMetre > 0.0f;
  Row header = HeaderRow(kOrderHeader, options.language);
  if (!priced) header[5].clear();
  csv.Add(header);
  GroupTotals all;
  int blanks = 0;
  // Each material row is priced from its squared volume and adds its count and length into the
  // order's totals.
  const auto add = [&](const std::string& title, float length, int count) {
    const GroupTotals totals{count, length * static_cast<float>(count)};
    const MaterialVolumes v = VolumesOf(totals, project.settings);
    all.count += count;
    all.sum += totals.sum;
    blanks += count;
    Row row{title, csv.Number(length, 1), std::to_string(count), csv.Number(v.Vs, 3),
            csv.Number(v.Vr, 3)};
    if (priced) row[5] = csv.Number(v.Vs * options.pricePerCubicMetre, 2);
    csv.Add(row);
  };
  // There is no row for standard blanks when the plan used none.
  if (figures.BlankCount > 0)
    add(Say(options.language, kStandardBlanks), options.plan.BlankLength, figures.BlankCount);
  // Planned logs the packing could place in no blank: each needs its own.
  std::map<long long, int> longLogs;  // length in tenths of a centimetre → count
  const int logs = std::clamp(planned->nLogs, 0, model::kMaxLogs);
  for (int i = 1; i <= logs; ++i) {
    const model::Log& log = planned->logs[i];
    // Keying by rounded tenths lets near-equal lengths share a row: 612.04 and 612.0 both give
    // 6120. The map then yields the rows in rising length.
    if (log.blankNumber == 0) ++longLogs[std::llround(log.length * 10.0f)];
  }
  for (const auto& [tenths, count] : longLogs)
    add(Say(options.language, kOwnBlanks), static_cast<float>(tenths) / 10.0f, count);
  const MaterialVolumes v = VolumesOf(all, project.settings);
  // The total row leaves the length cell empty and counts every blank of the order.
  Row total{Say(options.language, kOrderTotal), "", std::to_string(blanks), csv.Number(v.Vs, 3),
            csv.Number(v.Vr, 3)};
  if (priced) total[5] = csv.Number(v.Vs * options.pricePerCubicMetre, 2);
  csv.Add(total);
}

}  // namespace

char CsvSeparator(int language) { return language == base::kEnglish ? ',' : ';'; }
char CsvDecimalMark(int language) { return language == base::kEnglish ? '.' : ','; }

// Rows follow the file's order: the header, each wall's groups from wall 1 up, the beams, the
// totals, then the material order. The repeat chains are collected once and shared by every wall.
std::string CutListCsv(const model::Project& project, const CutListOptions& options) {
  CsvText csv(options.language);
  csv.Add(HeaderRow(kGroupHeader, options.language));
  const RepeatLists repeats = CollectRepeats(project);
  const int walls = std::clamp(project.nWalls, 0, model::kMaxWalls);
  for (int wall = 1; wall <= walls; ++wall)
    GroupRows(project, wall, repeats, options.language, csv);
  GroupRows(project, 0, repeats, options.language, csv);
  TotalsRows(project, options.language, csv);
  OrderRows(project, options, csv);
  return csv.Take();
}

}  // namespace drawings
