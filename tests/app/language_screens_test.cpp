// Every screen in the user's language: the program run headless in Russian,
// English and Polish through the same screens (main menu, information menu,
// description, guide, a cursor prompt with its position box, the cursor-step
// menu, the output submenu and the print dialog, and the exit question; the
// file chooser's header names the temporary directory, so it is left out). Each screen matches its
// reviewed reference in each language; the English and Polish screens differ from the Russian one.
// The language is switched through the axes menu, whose main menu is filled anew; Ctrl-K must show
// the same main menu at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/reference_image.h"
#include "support/temp_directory.h"
#include "tests/app/headless_run.h"

namespace {

namespace t = kelmira::test_support;

struct Screen {
  const char* name;
  const char* keys;  // from the main menu, ending where the shot is taken
  const char* back;  // back to the main menu
  bool whole;        // the whole screen, else the panel rows
};

// The description and the guide fill the screen; the rest is on the panel
// (the cursor's position box included).
const Screen kScreens[] = {
    {"main", "", "", false},
    {"info", "?", "{Esc}", false},
    {"description", "?1", " {Esc}", true},
    {"guide", "?3", "{Esc}{Esc}", true},
    {"cursor", "Z", "{Esc}{Esc}", false},
    {"step", "X", "{Esc}", false},
    {"output", "73", "{Esc}{Esc}", false},
    {"print", "731", "{Esc}{Esc}{Esc}", false},
    {"exit", "{Ctrl-Z}", "{Esc}", false},
};

struct Language {
  const char* suffix;
  const char* keys;  // from the Polish start, through the axes menu's item 9
};

const Language kLanguages[] = {{"ru", "19{Esc}"}, {"en", "199{Esc}"}, {"pl", ""}};

std::string Reference(const std::string& name) {
  return std::string(KELMIRA_TEST_DATA) + "/app/fixtures/screens/" + name + ".png";
}

t::RgbImage Read(const t::TempDirectory& dir, const std::string& file) {
  t::RgbImage image;
  std::string error;
  EXPECT_TRUE(t::ReadPng(dir.Path(file), image, error)) << file << ": " << error;
  return image;
}

bool Same(const t::RgbImage& a, const t::RgbImage& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

TEST(LanguageScreens, EachScreenInEachLanguage) {
  t::TempDirectory dir;
  for (const Language& language : kLanguages) {
    std::string keys = std::string(" ") + language.keys;
    for (const Screen& s : kScreens) {
      keys += std::string(s.keys) + "{Shot " + s.name + "_" + language.suffix + ".png}" + s.back;
    }
    const t::HeadlessRun run = t::RunHeadless(dir, keys);
    ASSERT_EQ(run.status, 0) << language.suffix << run.err;
  }
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    std::vector<t::RgbImage> shots;
    for (const Language& language : kLanguages) {
      const std::string name = std::string(s.name) + "_" + language.suffix;
      const t::RgbImage image = Read(dir, name + ".png");
      shots.push_back(s.whole ? image : t::PanelRows(image));
      EXPECT_TRUE(t::MatchesReferenceImage(shots.back(), Reference(name)));
    }
    EXPECT_FALSE(Same(shots[1], shots[0])) << "English shows the Russian screen";
    EXPECT_FALSE(Same(shots[2], shots[0])) << "Polish shows the Russian screen";
  }
}

// Ctrl-K shows the main menu in the next language at once, the same menu
// the language switch of the axes menu leaves; the key summary of the
// information menu follows it too.
TEST(LanguageScreens, CtrlKRedrawsTheMenuInTheNewLanguageAtOnce) {
  t::TempDirectory dir;
  const t::HeadlessRun run =
      t::RunHeadless(dir, " {Ctrl-K}{Shot ru.png}{Ctrl-K}{Shot en.png}{Ctrl-K}{Shot pl.png}");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* suffix : {"ru", "en", "pl"}) {
    EXPECT_TRUE(t::MatchesReferenceImage(t::PanelRows(Read(dir, std::string(suffix) + ".png")),
                                         Reference(std::string("main_") + suffix)))
        << suffix;
  }
}

}  // namespace
