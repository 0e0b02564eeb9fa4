// Start-up: the default project in Polish, the settings file "TEK.DAT", the
// start project "ZZZDOM.DOM" or NAME.DOM, and what stays when they fail.
#include "model/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/axis_letters.h"
#include "base/code_pages.h"
#include "base/files.h"
#include "base/language.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/project_file_writer.h"
#include "model/settings_file.h"
#include "support/temp_directory.h"
#include "support/test_data.h"

namespace {

using kelmira::test_support::CurrentDirectory;
using kelmira::test_support::TempDirectory;

// Reads a file from the test data under model/fixtures.
std::string Fixture(const std::string& name) {
  return kelmira::test_support::ReadTestData("model/fixtures/" + name);
}

// The name is a character array, read as a C string up to its terminator.
std::string Name(const model::OpeningType& type) { return type.name.data(); }

// Start-up without a window, as batch runs do it.
model::StartupResult Start(const std::optional<std::string>& parameter) {
  // Default-constructed steps, so none of the callbacks the order test fills in are given.
  return model::RunStartup(parameter, model::StartupSteps{});
}

// Checks the default project's four walls, two X axes, two beams and its first opening type,
// "Okno". Used to show that a failed or skipped load replaced nothing.
bool DefaultProjectStays() {
  const model::Project& p = model::TheProject();
  return p.nWalls == 4 && p.nXAxes == 2 && p.nBeams == 2 && Name(p.openingTypes[1]) == "Okno";
}

TEST(WorkingDirectoryOf, LineTwoWithoutItsTrailingSeparator) {
  struct Case {
    const char* text;
    std::optional<std::string> directory;
  };
  // LF and CRLF ends both work. A trailing separator and trailing spaces are cut, but leading
  // spaces stay and a lone "/" stays as the root. A last line without an end still counts. A
  // missing or empty second line gives no directory.
  const Case cases[] = {
      {"first\r\nD:\\WORK\\\r\nthree\r\n", "D:\\WORK"},
      {"first\n/srv/houses/\n", "/srv/houses"},
      {"first\nhouses\n", "houses"},
      {"first\nhouses  \r\n", "houses"},
      {"first\n/\n", "/"},  // the root stays the root
      {"first\n  spaced dir\n", "  spaced dir"},
      {"first\nlast line without end", "last line without end"},
      {"only one line\n", std::nullopt},
      {"only one line", std::nullopt},
      {"first\r\n\r\nthree", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model::WorkingDirectoryOf(c.text), c.directory) << c.text;
  }
}

TEST(SettingsFile, ChangesToTheDirectoryOnLineTwo) {
  TempDirectory dir;
  dir.MakeDirectory("work");
  dir.MakeDirectory("work/inner");
  CurrentDirectory here(dir.path());
  // Absent: nothing changes.
  EXPECT_EQ(model::ApplySettingsFile().outcome, model::SettingsFileOutcome::Absent);
  EXPECT_EQ(CurrentDirectory::Now(), dir.path());
  // Found under another letter case, absolute path with a trailing "/".
  dir.Put("tek.dat", "settings\n" + dir.Path("work") + "/\nx\nx\nx\nx\n");
  EXPECT_EQ(model::ApplySettingsFile().outcome, model::SettingsFileOutcome::Changed);
  EXPECT_EQ(CurrentDirectory::Now(), dir.Path("work"));
  // A relative path written with backslashes, from the new directory.
  dir.Put("work/TEK.DAT", "settings\r\ninner\\\r\n");
  EXPECT_EQ(model::ApplySettingsFile().outcome, model::SettingsFileOutcome::Changed);
  EXPECT_EQ(CurrentDirectory::Now(), dir.Path("work/inner"));
  // A directory that does not exist: told, and the directory stays.
  dir.Put("work/inner/TEK.DAT", "settings\r\nD:\\NOWHERE\\\r\n");
  // The named directory does not exist. The message quotes the path as written, and the current
  // directory stays "work/inner".
  const model::SettingsFileResult missing = model::ApplySettingsFile();
  EXPECT_EQ(missing.outcome, model::SettingsFileOutcome::DirectoryMissing);
  EXPECT_NE(missing.message.find("D:\\NOWHERE"), std::string::npos) << missing.message;
  EXPECT_EQ(CurrentDirectory::Now(), dir.Path("work/inner"));
  // A settings file with only one line gives NoDirectory.
  dir.Put("work/inner/TEK.DAT", "settings only\r\n");
  EXPECT_EQ(model::ApplySettingsFile().outcome, model::SettingsFileOutcome::NoDirectory);
}

TEST(Startup, WithoutFilesTheDefaultProjectIsReadyInPolish) {
  TempDirectory dir;
  CurrentDirectory here(dir.path());
  // With no settings file and no parameter, the default project is set up in Polish, with no
  // messages and no refusal.
  const model::StartupResult r = Start(std::nullopt);
  EXPECT_FALSE(r.projectRefused);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(base::Language(), base::kPolish);
  const model::Project& p = model::TheProject();
  ASSERT_EQ(p.nWalls, 4);
  EXPECT_EQ(
      p.walls[1].nOpenings + p.walls[2].nOpenings + p.walls[3].nOpenings + p.walls[4].nOpenings, 3);
  EXPECT_EQ(p.walls[1].nDowels, 2);
  EXPECT_EQ(p.nBeams, 2);
  // The default project's logs are already computed by the end of start-up.
  EXPECT_GT(p.nLogs, 0);  // the logs are already computed
  EXPECT_EQ(Name(p.openingTypes[1]), "Okno");
  EXPECT_EQ(Name(p.openingTypes[2]), "Drzwi");
  EXPECT_EQ(Name(p.openingTypes[3]), "Okienko");
  EXPECT_EQ(base::AxisLetters(), "0ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(model::TheProgramState().projectName, "");
  EXPECT_EQ(model::TheProgramState().projectTitle, "");
  const model::OutputSettings& o = model::TheOutputSettings();
  // The output settings the default start-up leaves in place.
  EXPECT_EQ(o.LogMode, 2);
  EXPECT_EQ(o.DevScale, 0.4f);
  EXPECT_EQ(o.BlankLength, 600.0f);
  EXPECT_EQ(o.horizontalCursorStep, 10.0f);
  EXPECT_EQ(o.verticalCursorStep, 14.0f);
}

TEST(Startup, ReadsZzzdomInTheDirectoryOfTekDat) {
  TempDirectory dir;
  dir.MakeDirectory("work");
  // TEK.DAT's second line moves start-up into "work". The start project is then found there,
  // stored under the lowercase name "zzzdom.dom".
  dir.Put("TEK.DAT", "x\r\nwork\\\r\n");
  dir.Put("work/zzzdom.dom", Fixture("full_v4.DOM"));
  CurrentDirectory here(dir.path());
  const model::StartupResult r = Start(std::nullopt);
  EXPECT_EQ(CurrentDirectory::Now(), dir.Path("work"));
  EXPECT_EQ(model::TheProject().nWalls, 3);
  // The program state holds the title in code page 866, so the expected text is converted first.
  EXPECT_EQ(model::TheProgramState().projectTitle, base::ToCp866("Дом у озера, вариант 2"));
  // The cursor step comes from the loaded project file, not from the defaults.
  EXPECT_EQ(model::TheOutputSettings().verticalCursorStep, 15.5f);
  EXPECT_GT(model::TheProject().nLogs, 0);
}

TEST(Startup, WithoutTekDatZzzdomIsNotRead) {
  TempDirectory dir;
  // Without TEK.DAT, a ZZZDOM.DOM in the current directory is not loaded.
  dir.Put("ZZZDOM.DOM", Fixture("full_v4.DOM"));
  CurrentDirectory here(dir.path());
  const model::StartupResult r = Start(std::nullopt);
  EXPECT_TRUE(DefaultProjectStays());
}

TEST(Startup, DamagedStartProjectLeavesTheDefaultProjectAndSaysWhere) {
  TempDirectory dir;
  // A second line of "." keeps start-up in the same directory, where the damaged file is.
  dir.Put("TEK.DAT", "x\n.\n");
  std::string damaged = Fixture("full_v4.DOM");
  // Cutting the fixture in half makes it end early. The load is refused with one message naming
  // the file and a line, and the default project and empty title stay.
  damaged.resize(damaged.size() / 2);
  dir.Put("ZZZDOM.DOM", damaged);
  CurrentDirectory here(dir.path());
  const model::StartupResult r = Start(std::nullopt);
  EXPECT_TRUE(r.projectRefused);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_NE(r.messages[0].find("ZZZDOM.DOM, line "), std::string::npos) << r.messages[0];
  EXPECT_TRUE(DefaultProjectStays());
  EXPECT_EQ(model::TheProgramState().projectTitle, "");
}

TEST(Startup, ParameterNamesTheProjectInTheCurrentDirectory) {
  TempDirectory dir;
  dir.MakeDirectory("elsewhere");
  // A named project takes the place of TEK.DAT, so the directory does not change to "elsewhere".
  dir.Put("TEK.DAT", "x\nelsewhere\n");  // not looked at when a project is named
  dir.Put("Villa.dom", Fixture("old_v3.DOM"));
  CurrentDirectory here(dir.path());
  // The parameter's directory and extension are dropped. Only the name VILLA is used, with ".DOM",
  // in the current directory, and the file stored as "Villa.dom" is found.
  const model::StartupResult r = Start("C:\\HOUSES\\VILLA.TXT");
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(CurrentDirectory::Now(), dir.path());
  EXPECT_EQ(model::TheProgramState().projectName, "VILLA");
  EXPECT_EQ(model::TheProject().nWalls, 2);
  EXPECT_EQ(model::TheProject().walls[2].xTo, 3);
}

TEST(Startup, ParameterThatCannotBeReadIsReportedAndTheDefaultStays) {
  TempDirectory dir;
  CurrentDirectory here(dir.path());
  // A name with no file behind it is reported with the ".DOM" name that was tried.
  const model::StartupResult r = Start("NOWHERE");
  EXPECT_TRUE(r.projectRefused);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_NE(r.messages[0].find("NOWHERE.DOM"), std::string::npos) << r.messages[0];
  EXPECT_TRUE(DefaultProjectStays());
}

TEST(Startup, StepsRunInOrderAndAnEmptyNameSkipsTheStartView) {
  TempDirectory dir;
  CurrentDirectory here(dir.path());
  std::vector<std::string> order;
  model::StartupSteps steps;
  // Builds a step that appends its label. The label is captured by value and the list by
  // reference.
  const auto note = [&](const char* name) { return [&order, name] { order.push_back(name); }; };
  steps.bindPlatform = note("platform");
  steps.setManualFile = note("manual");
  steps.openWindow = note("window");
  steps.showTitleScreens = note("title");
  // The house drawing step runs while the project still has no walls, before the default project
  // exists.
  steps.installHouseDrawing = [&] {
    order.push_back(model::TheProject().nWalls == 0 ? "house" : "house after project");
  };
  // The view is set up only after the default project with its four walls is in place.
  steps.initialiseView = [&] {
    order.push_back(model::TheProject().nWalls == 4 ? "view" : "view before project");
  };
  steps.setUpStartView = note("start view");
  model::RunStartup(std::nullopt, steps);
  EXPECT_EQ(order, (std::vector<std::string>{"platform", "manual", "window", "title", "house",
                                             "view", "start view"}));
  order.clear();
  // A parameter that is only a directory gives an empty name. Nothing is refused and the default
  // project stays, but the start view step is left out, so the view is the last step.
  const model::StartupResult r = model::RunStartup("C:\\HOUSES\\", steps);
  EXPECT_FALSE(r.projectRefused);
  EXPECT_EQ(order.back(), "view");
  EXPECT_TRUE(DefaultProjectStays());
}

}  // namespace
