// Help pages: the page layout, the interface guide's paging, the key summary
// in each language, and the manual found beside the program, in the data
// directory, or reported missing with its full name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/code_pages.h"
#include "support/reference_image.h"
#include "support/temp_directory.h"
#include "tests/ui/headless_panel.h"
#include "ui/help_page.h"
#include "ui/interface_guide.h"
#include "ui/key_summary.h"
#include "ui/manual.h"
#include "ui/panel_messages.h"
#include "ui/platform/headless_backend.h"
#include "ui/platform/stroke_font_text.h"
#include "ui/trilingual_text.h"

namespace {

using kelmira::test_support::HeadlessPanel;
namespace fs = std::filesystem;

std::string PanelLine(int line) {
  return base::Cp866ToUtf8(ui::SelectLanguageField(ui::TheMenuState().panelLines[line]));
}

TEST(HelpPageLayout, FromTheDrawingAreaSize) {
  const struct {
    int width, height;
    int lineLength, left, charSize, lineStep;
  } cases[] = {
      {1024, 688, 716, 154, 9, 20},  // 204 + 512; (1024 − 716) / 2; 716 / 68 − 1
      {640, 424, 448, 96, 5, 12},
      {8, 33, 5, 0, 1, 1},  // a margin of 1 becomes 0; the cell keeps one pixel
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    const ui::HelpPageLayout page = ui::ComputeHelpPageLayout(c.width, c.height);
    EXPECT_EQ(page.lineLength, c.lineLength);
    EXPECT_EQ(page.left, c.left);
    EXPECT_EQ(page.charSize, c.charSize);
    EXPECT_EQ(page.lineStep, c.lineStep);
    EXPECT_EQ(page.baseline, c.lineStep + 5);
  }
}

TEST(HelpTexts, GuideAndSummaryLinesFitTheirPage) {
  // 68 characters a line; a Polish "~" escape takes no room of its own. The
  // English summary's longer lines are quoted as they are.
  const auto shown = [](const std::string& cp866) {
    int n = 0;
    for (char c : cp866) n += c != '~' ? 1 : 0;
    return n;
  };
  for (int page = 1; page <= ui::kGuidePages; ++page) {
    const ui::GuidePage& text = ui::InterfaceGuidePage(page);
    EXPECT_FALSE(text.lines.empty()) << page;
    EXPECT_LE(text.lines.size(), 30u) << page;
    for (const std::string& line : text.lines)
      EXPECT_LE(shown(line), 68) << base::Cp866ToUtf8(line);
  }
  for (int language : {base::kRussian, base::kPolish}) {
    EXPECT_LE(ui::KeySummaryLines(language).size(), 30u);
    for (const std::string& line : ui::KeySummaryLines(language)) {
      EXPECT_LE(shown(line), 68) << base::Cp866ToUtf8(line);
    }
  }
  EXPECT_EQ(base::Cp866ToUtf8(ui::KeySummaryLines(base::kPolish).back()),
            "           ; - usu~n okraska przycisk~ow.");
  EXPECT_EQ(base::Cp866ToUtf8(ui::KeySummaryLines(base::kRussian).back()),
            " / - изменение типа меню.");
}

class HelpPages : public HeadlessPanel {
 protected:
  void SetUp() override { StartScreen(1024, 768); }
};

TEST_F(HelpPages, GuideGoesForwardBackAndEnds) {
  const struct {
    const char* keys;
    std::vector<int> shown;
  } cases[] = {
      {"{Esc}", {1}},
      {"1{Esc}", {1, 1}},  // "1" on the first page shows it again
      {"    1{Esc}", {1, 2, 3, 4, 5, 4}},
      {"x{Enter}abcdef", {1, 2, 3, 4, 5, 6, 7, 8}},  // any key but 1 and Esc goes on
      {"       1 {Esc}", {1, 2, 3, 4, 5, 6, 7, 8, 7, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys(c.keys);
    std::vector<int> shown;
    ui::ShowInterfaceGuide(&shown);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(AllKeysRead());
  }
}

TEST_F(HelpPages, GuidePromptsOnTheFirstMiddleAndLastPages) {
  const struct {
    int language;
    const char* first;
    const char* middle;
    const char* last;
  } cases[] = {
      {base::kRussian, " Нажмите клавишу: пробел - дальше, Esc-закончить",
       " Нажмите клавишу: пробел - дальше, 1-назад, Esc-закончить",
       " Нажмите клавишу: 1-назад, Esc-закончить"},
      {base::kEnglish, " Press a key: space - next, Esc - end",
       " Press a key: space - next, 1 - back, Esc - end", " Press a key: 1 - back, Esc - end"},
  };
  for (const auto& c : cases) {
    base::Language() = c.language;
    Keys("{Esc}");
    ui::ShowInterfaceGuide();
    EXPECT_EQ(PanelLine(0), c.first);
    Keys(" {Esc}");
    ui::ShowInterfaceGuide();
    EXPECT_EQ(PanelLine(0), c.middle);
    Keys("       {Esc}");
    ui::ShowInterfaceGuide();
    EXPECT_EQ(PanelLine(0), c.last);
  }
}

// The summary page as drawn in `language`.
std::vector<std::uint32_t> SummaryScreen(int language) {
  base::Language() = language;
  kelmira::test_support::QueueKeyScript("x");
  ui::ShowKeySummary();
  EXPECT_TRUE(kelmira::test_support::KeyScriptRead());
  const auto& pixels = platform::Raster().screen.pixels;
  return {pixels.begin(), pixels.end()};
}

TEST_F(HelpPages, KeySummaryIsRussianForAnyLanguageButEnglishAndPolish) {
  const auto russian = SummaryScreen(base::kRussian);
  EXPECT_EQ(SummaryScreen(3), russian);
  EXPECT_EQ(SummaryScreen(-1), russian);
  EXPECT_NE(SummaryScreen(base::kEnglish), russian);
  EXPECT_NE(SummaryScreen(base::kPolish), russian);
  EXPECT_EQ(ui::KeySummaryLines(base::kEnglish).front(),
            "           Exit: Press Ctrl-Z, and then - key 0.");
}

TEST_F(HelpPages, KeySummaryAndGuidePageImages) {
  for (int language : {base::kEnglish, base::kRussian}) {
    SummaryScreen(language);
    EXPECT_EQ(PanelLine(0),
              language == base::kEnglish ? "Press any key" : " Нажмите любую клавишу");
    EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(
        kelmira::test_support::ScreenRows(0, 768),
        std::string(KELMIRA_TEST_DATA) + "/ui/help_images/key_summary_" +
            (language == base::kEnglish ? "en" : "ru") + ".png"));
  }
  Keys("  {Esc}");
  ui::ShowInterfaceGuide();
  EXPECT_TRUE(kelmira::test_support::MatchesReferenceImage(
      kelmira::test_support::ScreenRows(0, 768),
      std::string(KELMIRA_TEST_DATA) + "/ui/help_images/guide_page_3.png"));
}

class Manual : public HelpPages {
 protected:
  void SetUp() override {
    HelpPages::SetUp();
    ui::TheManualSettings().fileName = ui::kManualFileName;
    ui::TheManualSettings().programDirectory = dir_.path() + "/bin/";
    fs::create_directories(fs::path(dir_.path()) / "bin");
  }
  static void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "<html></html>\n";
  }
  kelmira::test_support::TempDirectory dir_;
};

TEST_F(Manual, MissingManualShowsTheNotFoundLineWithItsFullName) {
  Keys("x");
  ui::OpenManual();
  EXPECT_TRUE(AllKeysRead());
  EXPECT_EQ(PanelLine(0), "Press any key");
  EXPECT_TRUE(platform::TheHeadlessState().openedDocument.empty());
  const std::string full = dir_.path() + "/bin/REVIV.HTM";
  EXPECT_EQ(ui::ManualPathBesideProgram(), full);
  // The page holds exactly the not-found line: drawn again by hand over a
  // fresh page it gives the same pixels.
  const auto& pixels = platform::Raster().screen.pixels;
  const std::vector<std::uint32_t> shown(pixels.begin(), pixels.end());
  ui::StartHelpPage();
  platform::SetTextMode(1);
  ui::HelpLine("  File not found: " + full);
  platform::SetTextMode(0);
  ui::ShowStatusLine(0, "Press any key");
  EXPECT_EQ(std::vector<std::uint32_t>(pixels.begin(), pixels.end()), shown);
}

TEST_F(Manual, FoundBesideTheProgramInTheDataDirectoryOrInAnotherCase) {
  const fs::path root(dir_.path());
  const struct {
    fs::path file;
  } cases[] = {
      {root / "share/kelmira/REVIV.HTM"},  // installed: ../share/kelmira from bin
      {root / "bin/reviv.htm"},            // the name composed, found whatever its case
      {root / "bin/REVIV.HTM"},            // beside the program wins over the data directory
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string());
    Touch(c.file);
    platform::TheHeadlessState().openedDocument.clear();
    ui::OpenManual();  // reads no key: the viewer shows the manual
    EXPECT_EQ(fs::path(platform::TheHeadlessState().openedDocument).lexically_normal(),
              c.file.lexically_normal());
  }
}

// The path the viewer was last asked to open goes with the program's state:
// after a test that opened the manual, the next one sees none.
TEST_F(Manual, OpenedManualIsForgottenWithTheProgramState) {
  const fs::path manual = fs::path(dir_.path()) / "bin/REVIV.HTM";
  Touch(manual);
  ui::OpenManual();
  ASSERT_EQ(fs::path(platform::TheHeadlessState().openedDocument).lexically_normal(),
            manual.lexically_normal());
  fs::remove(manual);
  TearDown();
  SetUp();
  Keys("x");
  ui::OpenManual();  // not found: nothing opened
  EXPECT_TRUE(AllKeysRead());
  EXPECT_TRUE(platform::TheHeadlessState().openedDocument.empty());
}

}  // namespace
