// The cutting plan's summary lines in the three languages: every figure
// stands apart from its label and carries its unit, with long logs or with
// the waste.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/code_pages.h"
#include "base/language.h"
#include "drawings/cutting_plan_drawing.h"
#include "model/project.h"

namespace {

TEST(CuttingPlanSummary, FiguresWithTheirUnitsInEachLanguage) {
  auto project = std::make_unique<model::Project>();
  project->settings.sectionWidth = 20.0f;
  project->settings.sectionHeight = 20.0f;
  drawings::CuttingPlanParameters parameters;  // blanks of 600
  drawings::CuttingPlanFigures figures;
  figures.BlankCount = 54;
  figures.PlannedLength = 32000.0f;
  struct Case {
    int language;
    int longLogs;
    const char* first;
    const char* second;
  };
  // 54 x 600 = 32400 cm of 20 x 20: 12.960 m3 squared and 0.785 of that
  // round (the program's quarter of pi), 10.174; 400 cm of waste: 0.160 and
  // 0.126 m3.
  const Case cases[] = {
      {base::kRussian, 0, "Заготовки  54x600=32400 см, Брус 12.960 куб.м, Круг 10.174 куб.м",
       "Отходы              400 см, Брус  0.160 куб.м, Круг  0.126 куб.м"},
      {base::kRussian, 2, "Заготовки  54x600=32400 см, Брус 12.960 куб.м, Круг 10.174 куб.м",
       "Длинных бревен   2"},
      {base::kEnglish, 0, "Blanks  54x600=32400 cm, Squared 12.960 m3, Round 10.174 m3",
       "Waste              400 cm, Squared  0.160 m3, Round  0.126 m3"},
      {base::kPolish, 0, "Bale surowe  54x600=32400 cm, Kantowe 12.960 m3, Okrągłe 10.174 m3",
       "Odpady              400 cm, Kantowe  0.160 m3, Okrągłe  0.126 m3"},
      {base::kPolish, 2, "Bale surowe  54x600=32400 cm, Kantowe 12.960 m3, Okrągłe 10.174 m3",
       "Długich bali   2"},
  };
  for (const Case& c : cases) {
    base::Language() = c.language;
    figures.LongLogCount = c.longLogs;
    const drawings::PlanSummary s = drawings::CuttingPlanSummary(*project, parameters, figures);
    // The Polish letters are in the program's "~" escapes.
    auto shown = [](const std::string& cp866) {
      std::string utf8 = base::Cp866ToUtf8(cp866);
      for (const auto& [escape, letter] :
           {std::pair<std::string, std::string>{"~a", "ą"}, {"~l", "ł"}}) {
        for (std::size_t at; (at = utf8.find(escape)) != std::string::npos;) {
          utf8.replace(at, escape.size(), letter);
        }
      }
      return utf8;
    };
    EXPECT_EQ(shown(s.first), c.first) << c.language;
    EXPECT_EQ(shown(s.second), c.second) << c.language;
  }
  base::Language() = base::kPolish;
}

}  // namespace
