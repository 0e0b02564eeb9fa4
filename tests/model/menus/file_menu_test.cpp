// The file menu: saving with the name and title questions and the overwrite
// question, loading through the chooser, failed loads and saves reported in
// the panel with the project kept, and the exit question.
#include "model/menus/file_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/code_pages.h"
#include "base/files.h"
#include "base/language.h"
#include "graphics/cursor_input.h"
#include "model/log_generation.h"
#include "model/menus/menu_fixture.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/project_file_reader.h"
#include "model/project_file_writer.h"
#include "model/startup.h"
#include "support/temp_directory.h"
#include "support/test_data.h"
#include "ui/panel_messages.h"
#include "ui/platform/device_ops.h"

namespace {

using kelmira::test_support::CurrentDirectory;
using kelmira::test_support::MenuTest;
using kelmira::test_support::TempDirectory;
using Titles = std::vector<std::string>;
namespace t = kelmira::test_support;

std::string Fixture(const std::string& name) {
  return kelmira::test_support::ReadTestData("model/fixtures/" + name);
}

class FileMenuTest : public MenuTest {
 protected:
  // Runs the file menu as the main menu's key 4 opens it.
  unsigned char Run(std::string_view keys, unsigned char key = '4') {
    Keys(keys);
    model::FileMenu(base::ToCp866(" Деревянный дом; Log house; Dom z bali"), key);
    EXPECT_TRUE(AllKeysRead()) << keys;
    return key;
  }

  static model::ProgramState& State() { return model::TheProgramState(); }
  // The project as its file would hold it: equal texts, equal projects.
  static std::string ProjectText() {
    return model::WriteProject(model::TheProject(), State().projectTitle);
  }

  TempDirectory dir_;
};

TEST_F(FileMenuTest, SavesUnderANewNameWithTheTitle) {
  const CurrentDirectory here(dir_.path());
  EXPECT_EQ(Run("1NOWY{Enter}Chata nad rzek~a{Enter}{Esc}"), 27);
  EXPECT_EQ(State().projectName, "NOWY");
  EXPECT_EQ(State().projectTitle, "Chata nad rzek~a");
  EXPECT_EQ(dir_.Listing(), "NOWY.DOM");
  EXPECT_EQ(dir_.Read("NOWY.DOM"), model::WriteProject(model::TheProject(), "Chata nad rzek~a"));
  EXPECT_EQ(shownMenus, (Titles{t::kFileTitle, t::kFileTitle}));
  // The next save starts from the name the last one used.
  Run("1{Bksp}{Bksp}{Enter}{Enter}{Esc}");
  EXPECT_EQ(dir_.Listing(), "NO.DOM NOWY.DOM");
}

TEST_F(FileMenuTest, OverwriteRefusedAsksTheNameAgain) {
  const CurrentDirectory here(dir_.path());
  for (const char* refusal : {"n", "N", "{Enter}", "{Esc}", "x"}) {
    SCOPED_TRACE(refusal);
    dir_.Put("A.DOM", "old");
    std::remove(dir_.Path("B.DOM").c_str());
    State().projectName.clear();
    Run(std::string("1A{Enter}") + refusal + "{Bksp}B{Enter}{Enter}{Esc}");
    EXPECT_EQ(dir_.Read("A.DOM"), "old");
    EXPECT_EQ(dir_.Read("B.DOM"), ProjectText());
    EXPECT_EQ(State().projectName, "B");
  }
}

TEST_F(FileMenuTest, OverwriteAcceptedReplacesTheFileWhateverTheCaseOfItsName) {
  const CurrentDirectory here(dir_.path());
  for (const char* yes : {"Y", "y"}) {
    dir_.Put("a.dom", "old");
    Run(std::string("1A{Enter}") + yes + "{Enter}{Esc}");
    EXPECT_EQ(dir_.Listing(), "a.dom");
    EXPECT_EQ(dir_.Read("a.dom"), ProjectText());
    State().projectName.clear();
  }
}

TEST_F(FileMenuTest, QuestionNamesTheExistingFile) {
  const CurrentDirectory here(dir_.path());
  dir_.Put("dom.DOM", "old");
  // No, then Escape at the name asked again keeps the name: the question
  // comes once more, and yes overwrites the file it names.
  Run("1DOM{Enter}n{Esc}y{Enter}{Esc}");
  EXPECT_EQ(PanelLine(0), "Plik dom.DOM ju~z istnieje.");
  EXPECT_EQ(PanelLine(1), "Zapisa~c w starym pliku? (Y/N)");
  EXPECT_EQ(dir_.Read("dom.DOM"), ProjectText());
}

TEST_F(FileMenuTest, EscapeInTheNameKeepsItAndSavesAnEmptyNameIsAskedAgain) {
  const CurrentDirectory here(dir_.path());
  State().projectName = "STARY";
  // Escape after typing: the typed letters are dropped, the old name saved.
  Run("1XYZ{Esc}Tytul{Enter}{Esc}");
  EXPECT_EQ(dir_.Listing(), "STARY.DOM");
  EXPECT_EQ(State().projectName, "STARY");
  EXPECT_EQ(State().projectTitle, "Tytul");
  // An existing file: Escape keeps the name and the overwrite question comes.
  Run("1{Esc}n{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}NOWY{Enter}{Enter}{Esc}");
  EXPECT_EQ(dir_.Read("STARY.DOM"), model::WriteProject(model::TheProject(), "Tytul"));
  EXPECT_EQ(dir_.Listing(), "NOWY.DOM STARY.DOM");
  // An emptied name would write ".DOM": the name is asked again instead.
  Run("1{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Enter}X{Enter}{Enter}{Esc}");
  EXPECT_EQ(dir_.Listing(), "NOWY.DOM STARY.DOM X.DOM");
  // With no name at all Escape gives the save up.
  State().projectName.clear();
  Run("1{Esc}{Esc}");
  EXPECT_EQ(dir_.Listing(), "NOWY.DOM STARY.DOM X.DOM");
  EXPECT_EQ(State().projectName, "");
}

TEST_F(FileMenuTest, TitleIsAskedInRussianWithCyrillicLettersNotInEnglish) {
  const CurrentDirectory here(dir_.path());
  base::Language() = base::kRussian;
  Run("1R{Enter}ghbdtn{Enter}{Esc}");
  EXPECT_EQ(State().projectTitle, base::ToCp866("привет"));
  EXPECT_EQ(ui::TheMenuState().alphabet, 0);
  base::Language() = base::kEnglish;
  State().projectTitle = "Keep";
  Run("1{Bksp}E{Enter}{Esc}");
  EXPECT_EQ(dir_.Read("E.DOM"), model::WriteProject(model::TheProject(), "Keep"));
}

TEST_F(FileMenuTest, UncreatableFileIsReportedBeforeTheTitleIsAsked) {
  // The name is followed at once by the key that leaves the message: no
  // title question comes between them, and the title stays as it was.
  const CurrentDirectory here(dir_.path());
  const struct {
    int language;
    const char* heading;
    const char* detail;
    const char* title;  // the file menu's, in that language
  } cases[] = {
      {base::kRussian, "Файл не записан:", "NODIR/X.DOM: Нет такого файла или каталога",
       " Деревянный дом"},
      {base::kEnglish, "The file was not written:", "NODIR/X.DOM: No such file or directory",
       " Log house"},
      {base::kPolish, "Plik nie zosta~l zapisany:",
       "NODIR/X.DOM: Nie ma takiego pliku ani katalogu", t::kFileTitle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    base::Language() = c.language;
    State().projectTitle = "Tytul";
    shownMenus.clear();
    Run("1{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}NODIR/X{Enter} {Esc}");
    EXPECT_EQ(dir_.Listing(), "");
    EXPECT_EQ(PanelLine(0), c.heading);
    EXPECT_EQ(PanelLine(1), c.detail);
    EXPECT_EQ(State().projectTitle, "Tytul");
    EXPECT_EQ(shownMenus, (Titles{c.title, c.title}));
  }
  // A directory standing where the file would go cannot be replaced either.
  base::Language() = base::kEnglish;
  dir_.MakeDirectory("D.DOM");
  Run("1{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}D{Enter}y {Esc}");
  EXPECT_EQ(PanelLine(1), "D.DOM: Is a directory");
  EXPECT_EQ(dir_.Listing(), "D.DOM");
}

TEST_F(FileMenuTest, ExitQuestion) {
  const CurrentDirectory here(dir_.path());
  const struct {
    unsigned char entry;
    const char* keys;
    unsigned char result;
    Titles menus;
  } cases[] = {
      {model::kCtrlZ, "0", '~', {}},
      {'4', "30", '~', {t::kFileTitle}},
      {'4', "{Ctrl-Z}0", '~', {t::kFileTitle}},
      {model::kCtrlZ, "{Esc}{Esc}", 27, {t::kFileTitle}},
      {model::kCtrlZ, "{Right}]", ']', {t::kFileTitle}},
  };
  for (const auto& c : cases) {
    shownMenus.clear();
    EXPECT_EQ(Run(c.keys, c.entry), c.result) << c.keys;
    EXPECT_EQ(shownMenus, c.menus) << c.keys;
  }
  // "1" saves and stays in the menu.
  EXPECT_EQ(Run("1S{Enter}{Enter}{Esc}", model::kCtrlZ), 27);
  EXPECT_EQ(dir_.Listing(), "S.DOM");
  // The question in every language.
  base::Language() = base::kRussian;
  Run("0", model::kCtrlZ);
  EXPECT_EQ(PanelLine(0), " 1 - Выводить в файл, 0 - Выход");
  base::Language() = base::kEnglish;
  ui::ShowStatusLine(0, "untouched");
  EXPECT_EQ(Run("0", model::kCtrlZ), '~');
  EXPECT_EQ(PanelLine(0), " 1 - Save to file, 0 - Exit");
}

TEST_F(FileMenuTest, OtherItemsShowTheMenuAgain) {
  // Item 4 does nothing; a digit beyond the items is ignored by the menu.
  EXPECT_EQ(Run("47{Esc}"), 27);
  EXPECT_EQ(shownMenus, (Titles{t::kFileTitle, t::kFileTitle, t::kFileTitle}));
}

TEST_F(FileMenuTest, LoadsTheChosenProjectAndComputesItsLogs) {
  const CurrentDirectory here(dir_.path());
  dir_.Put("dom1.dom", Fixture("full_v4.DOM"));
  dir_.Put("zzz.dom", Fixture("default_project.DOM"));
  model::TheProject().shownWall = 99;
  // The expected state: the file read into a fresh project and computed.
  auto expected = std::make_unique<model::Project>(model::TheProject());
  std::string expectedTitle, message;
  model::OutputSettings output;
  ASSERT_TRUE(
      model::LoadProjectFile(dir_.Path("dom1.dom"), *expected, expectedTitle, output, message).ok())
      << message;
  model::GenerateLogs(*expected);
  ASSERT_LT(expected->nWalls, 99);
  // The start project's section height differs, so the cursor's height step shows the load.
  ASSERT_NE(output.verticalCursorStep, graphics::TheCursorState().stepZ);

  EXPECT_EQ(Run("2{Enter}{Esc}"), 27);
  EXPECT_EQ(State().projectName, "DOM1");
  EXPECT_EQ(State().projectTitle, expectedTitle);
  EXPECT_EQ(ProjectText(), model::WriteProject(*expected, expectedTitle));
  EXPECT_EQ(model::TheProject().nLogs, expected->nLogs);
  EXPECT_EQ(model::TheProject().shownWall, 0);  // the wall shown alone is gone
  EXPECT_GT(pictures, 0);                       // fitted and drawn
  EXPECT_FLOAT_EQ(graphics::TheCursorState().stepZ, output.verticalCursorStep);
}

TEST_F(FileMenuTest, NamesAreUtf8OnDiskAndCodePage866InTheProgram) {
  const CurrentDirectory here(dir_.path());
  // Typed with the Russian alphabet: "lfxf" is "дача".
  Run("1{Ctrl-R}lfxf{Enter}{Enter}{Esc}");
  EXPECT_EQ(dir_.Listing(), "дача.DOM");
  EXPECT_EQ(State().projectName, base::ToCp866("дача"));
  const std::string saved = ProjectText();
  // Listed and loaded again under its code page 866 name.
  model::TheProject().nWalls = 1;
  Run("2{Enter}{Esc}");
  EXPECT_EQ(State().projectName, base::ToCp866("дача"));
  EXPECT_EQ(ProjectText(), saved);
  // A name with letters code page 866 lacks is still opened: the chooser
  // keeps the name the file system gave it.
  std::remove(dir_.Path("дача.DOM").c_str());
  dir_.Put("żuk.dom", Fixture("full_v4.DOM"));
  Run("2{Enter}{Esc}");
  EXPECT_EQ(State().projectName, "?UK");
  EXPECT_EQ(model::TheProject().settings.sectionWidth, 20.25f);  // as the file has it
}

TEST_F(FileMenuTest, CancelledChoiceEmptiesTheNameAndKeepsTheProject) {
  const CurrentDirectory here(dir_.path());
  dir_.Put("dom1.dom", Fixture("full_v4.DOM"));
  State().projectName = "OLD";
  const std::string before = ProjectText();
  Run("2{Esc}{Esc}");
  EXPECT_EQ(State().projectName, "");
  EXPECT_EQ(ProjectText(), before);
  EXPECT_EQ(pictures, 0);
}

TEST_F(FileMenuTest, FailedLoadKeepsTheProjectAndNamesTheFile) {
  const CurrentDirectory here(dir_.path());
  const std::string full = Fixture("full_v4.DOM");
  const struct {
    const char* what;
    std::string content;
    int language;
    const char* reason;  // what line 1 says after the file name
  } cases[] = {
      {"version 9", "Tytul\r\n  9\r\n", base::kPolish,
       ", wiersz 2: wersja 9 nie jest jedn~a z 0 .. 4"},
      {"version 9", "Tytul\r\n  9\r\n", base::kRussian, ", строка 2: версия 9 не из 0 .. 4"},
      {"version 9", "Tytul\r\n  9\r\n", base::kEnglish, ", line 2: version 9 is not one of 0 .. 4"},
      {"no version", "Tytul\r\n v\r\n", base::kPolish,
       ", wiersz 2: wersja: oczekiwano liczby ca~lkowitej"},
      {"no version", "Tytul\r\n v\r\n", base::kRussian,
       ", строка 2: версия: ожидается целое число"},
      {"cut short", full.substr(0, full.size() / 2), base::kPolish, ", wiersz "},
      {"empty", "", base::kEnglish, ", line 1: the file ends before the title"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    base::Language() = c.language;
    dir_.Put("BAD.DOM", c.content);
    State().projectName = "KEEP";
    State().projectTitle = "Tytul zachowany";
    const std::string before = ProjectText();
    const int logs = model::TheProject().nLogs;
    EXPECT_EQ(Run("2{Enter} {Esc}"), 27);
    EXPECT_EQ(ProjectText(), before);
    EXPECT_EQ(model::TheProject().nLogs, logs);
    EXPECT_EQ(State().projectName, "KEEP");
    if (c.language == base::kPolish) {
      EXPECT_EQ(PanelLine(0), "Plik nie zosta~l wczytany, projekt bez zmian:");
    }
    EXPECT_NE(PanelLine(1).find("BAD.DOM"), std::string::npos) << PanelLine(1);
    EXPECT_NE(PanelLine(1).find(c.reason), std::string::npos) << PanelLine(1);
  }
  EXPECT_EQ(pictures, 0);
}

// What happens to the chosen file between the chooser's listing and the
// open, done when the Enter that chooses it is read.
std::string (*changeAtEnter)(const std::string& name) = nullptr;
std::string changedFile;
std::uint8_t (*realReadKey)() = nullptr;

std::uint8_t ReadKeyChangingTheFile() {
  const std::uint8_t key = realReadKey();
  if (key == 13 && changeAtEnter != nullptr) {
    changeAtEnter(changedFile);
    changeAtEnter = nullptr;
  }
  return key;
}

class ChangingFileTest : public FileMenuTest {
 protected:
  void SetUp() override {
    FileMenuTest::SetUp();
    realReadKey = platform::Ops().ReadKey;
    platform::Ops().ReadKey = ReadKeyChangingTheFile;
  }
  void TearDown() override {
    platform::Ops().ReadKey = realReadKey;
    changeAtEnter = nullptr;
    FileMenuTest::TearDown();
  }

  // Loads the only project file in the folder through the chooser, with
  // `change` done to it after the listing; the panel's line 1 after it.
  std::string LoadChanged(std::string (*change)(const std::string&)) {
    dir_.Put("HOUSE.DOM", Fixture("full_v4.DOM"));
    changedFile = dir_.Path("HOUSE.DOM");
    changeAtEnter = change;
    State().projectName = "KEEP";
    const std::string before = ProjectText();
    EXPECT_EQ(Run("2{Enter} {Esc}"), 27);
    EXPECT_EQ(changeAtEnter, nullptr) << "the chooser read no Enter";
    EXPECT_EQ(ProjectText(), before);
    EXPECT_EQ(State().projectName, "KEEP");
    return PanelLine(1);
  }
};

TEST_F(ChangingFileTest, AFileThatVanishesAfterTheListingIsReported) {
  const CurrentDirectory here(dir_.path());
  base::Language() = base::kEnglish;
  const std::string line = LoadChanged([](const std::string& path) {
    std::remove(path.c_str());
    return path;
  });
  EXPECT_NE(line.find("HOUSE.DOM: No such file or directory"), std::string::npos) << line;
  // The program goes on: the next load of a file that stays is taken.
  dir_.Put("NEXT.DOM", Fixture("full_v4.DOM"));
  Run("2{Enter}{Esc}");
  EXPECT_EQ(State().projectName, "NEXT");
}

// Permission bits do not hold back root, which reads any file: run as
// another user to see this case.
TEST_F(ChangingFileTest, AFileThatLosesItsPermissionAfterTheListingIsReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root: a file without permissions still opens";
  const CurrentDirectory here(dir_.path());
  base::Language() = base::kEnglish;
  const std::string line = LoadChanged([](const std::string& path) {
    ::chmod(path.c_str(), 0);
    return path;
  });
  EXPECT_NE(line.find("HOUSE.DOM: Permission denied"), std::string::npos) << line;
}

}  // namespace

// Key 5 writes the log stroke file under the name typed with ".UGF"
// appended (an empty name writes nothing); key 6, which no item shows, is
// taken too: the log position file says it is not there yet.
TEST_F(FileMenuTest, KeysFiveAndSixAreTheLogOutputs) {
  const CurrentDirectory here(dir_.path());
  Run("5{Enter}5logs{Enter}6pozycje{Enter}{Esc}");
  EXPECT_EQ(dir_.Listing(), "logs.UGF pozycje.TBB");
  const std::string file = dir_.Read("logs.UGF");
  EXPECT_EQ(file.substr(0, 16), "  X  Y   PenNo\r\n");
  EXPECT_EQ(file.substr(file.size() - 12), "  0  0  -1\r\n");
  const std::string positions = dir_.Read("pozycje.TBB");
  EXPECT_NE(positions.find("\r\n  0\r\n  14.000   14.000\r\n"), std::string::npos) << positions;
  EXPECT_EQ(shownMenus, (Titles{t::kFileTitle, t::kFileTitle, t::kFileTitle, t::kFileTitle}));
}
