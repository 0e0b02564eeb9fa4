// Material totals of the log tables: identical logs counted one by one, the
// running metres and both volumes from the project's section, and the
// totals lines in the three languages.
#include "drawings/material_totals.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/code_pages.h"
#include "base/language.h"

namespace {

class MaterialTotals : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = base::Language();
    project = std::make_unique<model::Project>();
    project->settings.sectionHeight = 20.0f;
    project->settings.sectionWidth = 20.0f;
    // Three identical 600 cm logs of wall 2 (one row, three pieces), a log
    // of wall 1 and a beam log.
    const int walls[] = {2, 1, 2, 0, 2};
    const float lengths[] = {600, 450, 600, 300, 600};
    const int sameAs[] = {3, 1, -1, 1, -1};
    project->nLogs = 5;
    for (int i = 1; i <= 5; ++i) {
      model::Log& log = project->logs[i];
      log.wall = walls[i - 1];
      log.length = lengths[i - 1];
      log.sameAs = sameAs[i - 1];
      // The wall's own section must not count.
      log.sectionWidth = log.courseHeight = 30.0f;
    }
  }
  void TearDown() override { base::Language() = saved_; }

  std::unique_ptr<model::Project> project;

 private:
  int saved_ = 0;
};

TEST_F(MaterialTotals, IdenticalLogsCountOneByOne) {
  const drawings::GroupTotals totals = drawings::GroupTotalsOf(*project, 2);
  EXPECT_EQ(totals.count, 3);
  EXPECT_FLOAT_EQ(totals.sum, 1800.0f);
  const drawings::MaterialVolumes v = drawings::VolumesOf(totals, project->settings);
  EXPECT_FLOAT_EQ(v.L, 18.0f);
  EXPECT_NEAR(v.Vs, 0.720f, 1e-6f);
  EXPECT_NEAR(v.Vr, 0.5652f, 1e-6f);  // 0.785 × 18 × 400 / 10000

  EXPECT_EQ(drawings::GroupTotalsOf(*project, 0).count, 1);
  EXPECT_EQ(drawings::GroupTotalsOf(*project, 3).count, 0);
}

TEST_F(MaterialTotals, LinesInEachLanguage) {
  const drawings::GroupTotals totals = drawings::GroupTotalsOf(*project, 2);
  const drawings::MaterialVolumes v = drawings::VolumesOf(totals, project->settings);
  struct Case {
    int language;
    bool beams;
    const char* heading;
    const char* line;
  };
  const Case cases[] = {
      {base::kRussian, false,
       "Всего по стене А:", "Бревен   3шт.  18.00м.    Брус  0.720куб.м.    Круг  0.565куб.м"},
      {base::kRussian, true,
       "Всего по балкам:", "Бревен   3шт.  18.00м.    Брус  0.720куб.м.    Круг  0.565куб.м"},
      // Every figure stands apart from its label and carries its unit.
      {base::kPolish, false, "Razem w ~scianie А:", "Bali   3 szt.   18.00 mb.   0.720 m3"},
      {base::kPolish, true, "Wszystkich belek:", "Bali   3 szt.   18.00 mb.   0.720 m3"},
      {base::kEnglish, false,
       "Total for wall А:", "Logs   3 pcs   18.00 m    Squared  0.720 m3    Round  0.565 m3"},
      {base::kEnglish, true,
       "Total for beams:", "Logs   3 pcs   18.00 m    Squared  0.720 m3    Round  0.565 m3"},
  };
  for (const Case& c : cases) {
    base::Language() = c.language;
    EXPECT_EQ(base::Cp866ToUtf8(drawings::TotalsHeading(c.beams, base::ToCp866("А"))), c.heading);
    EXPECT_EQ(base::Cp866ToUtf8(drawings::TotalsLine(c.beams, totals, v)), c.line);
  }
}

TEST_F(MaterialTotals, EmptyGroupShowsZeros) {
  base::Language() = base::kRussian;
  const drawings::GroupTotals none = drawings::GroupTotalsOf(*project, 7);
  EXPECT_EQ(base::Cp866ToUtf8(
                drawings::TotalsLine(false, none, drawings::VolumesOf(none, project->settings))),
            "Бревен   0шт.   0.00м.    Брус  0.000куб.м.    Круг  0.000куб.м");
}

}  // namespace
