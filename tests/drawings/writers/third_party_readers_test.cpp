// Files read back by other programs: the DXF of the house (outlined with its
// labels, and shaded) and of a log-table sheet by the strict reader of a DXF
// library, which must find the entities, values and texts the picture
// output; the plotter file of the house by an HP-GL renderer, which must take
// every command and find the coordinates within the plot.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/code_pages.h"
#include "drawings/house_drawing.h"
#include "drawings/log_table_layout.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/writers/dxf_writer.h"
#include "drawings/writers/plotter_writer.h"
#include "model/log_generation.h"
#include "tests/drawings/writers/writer_fixture.h"

namespace {

using kelmira::test_support::OutputList;
using kelmira::test_support::WriterTest;

constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kPlotRenderer = "/usr/bin/hp2xx";

// What the DXF must hold for the lists the picture output.
struct ExpectedDxf {
  int points = 0;
  int lines = 0;
  int polylines = 0;
  int vertices = 0;
  std::vector<std::string> texts;  // UTF-8
  std::set<int> colours;
  double low[3] = {INFINITY, INFINITY, INFINITY};
  double high[3] = {-INFINITY, -INFINITY, -INFINITY};

  void Widen(const graphics::Point3& p) {
    const double c[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], c[k]);
      high[k] = std::max(high[k], c[k]);
    }
  }
};

ExpectedDxf FromLists(const std::vector<OutputList>& outputs) {
  ExpectedDxf e;
  for (const OutputList& out : outputs) {
    bool any = false;
    for (const auto& line : out.list.lines) {
      const int n = static_cast<int>(line.points.size());
      if (line.type == graphics::kLineSegments) {
        e.lines += n / 2;
        for (int k = 0; k + 1 < n; ++k) e.Widen(line.points[static_cast<std::size_t>(k)]);
        any = any || n >= 2;
        continue;
      }
      if (n == 1) ++e.points;
      if (n == 2) ++e.lines;
      if (n >= 3) {
        ++e.polylines;
        e.vertices += n;
      }
      for (const auto& p : line.points) e.Widen(p);
      any = any || n >= 1;
    }
    for (const auto& t : out.list.texts) {
      e.texts.push_back(base::Cp866ToUtf8(t.text));
      e.Widen(t.p0);
      any = true;
    }
    if (any) e.colours.insert(out.colour);
  }
  return e;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ThirdPartyReaders : public WriterTest {
 protected:
  void SetUp() override {
    WriterTest::SetUp();
    drawings::InstallHouseDrawing();
    StandardViewFitted(8);
  }
  void TearDown() override {
    drawings::ResetSheetState();
    WriterTest::TearDown();
  }

  // The lists the current picture outputs, recorded without drawing.
  std::vector<OutputList> PictureLists() {
    outputs.clear();
    RecordOutputs();
    graphics::WID_RIS();
    graphics::OutputDisplayList = graphics::KernelOutputDisplayList;
    return outputs;
  }

  // Runs a command; its standard output and error go to files in the
  // temporary directory. Returns the exit status.
  int Run(const std::string& command, const std::string& name) {
    const std::string line =
        command + " >" + directory.Path(name + ".out") + " 2>" + directory.Path(name + ".err");
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The DXF of the current picture read by the library, checked against the
  // lists the picture outputs; returns what the library found.
  nlohmann::json CheckDxfReadBack(const std::string& name) {
    const ExpectedDxf expected = FromLists(PictureLists());
    Write(drawings::WriteDxf, "", name);
    const std::string script =
        std::string(KELMIRA_TEST_DATA) + "/drawings/writers/dxf_reader_check.py";
    EXPECT_EQ(Run(std::string(kPython) + " " + script + " " + directory.Path(name), name), 0)
        << ReadAll(directory.Path(name + ".err"));
    if (HasFailure()) return {};
    const nlohmann::json got = nlohmann::json::parse(ReadAll(directory.Path(name + ".out")));
    EXPECT_EQ(got["encoding"], "cp1251");
    EXPECT_EQ(got["auditErrors"].size(), 0u) << got["auditErrors"].dump();
    const nlohmann::json& counts = got["counts"];
    EXPECT_EQ(counts.value("POINT", 0), expected.points);
    EXPECT_EQ(counts.value("LINE", 0), expected.lines);
    EXPECT_EQ(counts.value("POLYLINE", 0), expected.polylines);
    EXPECT_EQ(counts.value("TEXT", 0), static_cast<int>(expected.texts.size()));
    EXPECT_EQ(counts.size(),
              static_cast<std::size_t>((expected.points > 0) + (expected.lines > 0) +
                                       (expected.polylines > 0) + !expected.texts.empty()));
    EXPECT_EQ(got["vertices"], expected.vertices);
    EXPECT_EQ(got["layers"], nlohmann::json::array({"1"}));
    EXPECT_EQ(got["colours"].get<std::set<int>>(), expected.colours);
    std::vector<std::string> texts;
    for (const auto& t : got["texts"]) texts.push_back(t["text"]);
    EXPECT_EQ(texts, expected.texts);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(got["low"][k].get<double>(), expected.low[k], 0.0006) << "axis " << k;
      EXPECT_NEAR(got["high"][k].get<double>(), expected.high[k], 0.0006) << "axis " << k;
    }
    return got;
  }
};

// The outlined house: log sketches, labels with Cyrillic axis names and
// numbers, markers, segments.
TEST_F(ThirdPartyReaders, DxfOfTheOutlinedHouseReadsBackWithItsTexts) {
  const ExpectedDxf lists = FromLists(PictureLists());
  ASSERT_GT(lists.texts.size(), 0u);
  ASSERT_GT(lists.polylines, 0);
  CheckDxfReadBack("outlined.DXF");
}

// Polish letters, which code page 1251 lacks, are written as DXF Unicode
// escapes and read back as the letters; Cyrillic stays in the code page, and
// a "~" before no Polish letter stays a "~".
TEST_F(ThirdPartyReaders, DxfPolishLettersReadBackAsLetters) {
  using kelmira::test_support::TestList;
  graphics::WID_RIS = WriterTest::DrawTestPicture;
  const graphics::Point3 p0{0, 0, 0}, p1{10, 0, 0}, p2{0, 1, 0};
  TestList list{7, {}, {}};
  for (const char* utf8 :
       {"~Sciana 1", "Otw~or ~z~o~lty", "~A~C~E~L~N~O~Z ~a~c~e~n", "Стена 1", "a~b~"}) {
    list.texts.push_back({base::ToCp866(utf8), p0, p1, p2});
  }
  picture = {list};
  const std::string dxf = Write(drawings::WriteDxf, "", "polish.DXF");
  EXPECT_EQ(dxf.find("~S"), std::string::npos);
  EXPECT_NE(dxf.find("\\U+015Aciana 1"), std::string::npos);
  const std::string script =
      std::string(KELMIRA_TEST_DATA) + "/drawings/writers/dxf_reader_check.py";
  ASSERT_EQ(Run(std::string(kPython) + " " + script + " " + directory.Path("polish.DXF"), "polish"),
            0)
      << ReadAll(directory.Path("polish.err"));
  const nlohmann::json got = nlohmann::json::parse(ReadAll(directory.Path("polish.out")));
  std::vector<std::string> texts;
  for (const auto& t : got["texts"]) texts.push_back(t["decoded"]);
  EXPECT_EQ(texts, (std::vector<std::string>{"Ściana 1", "Otwór żółty", "ĄĆĘŁŃÓŻ ąćęń", "Стена 1",
                                             "a~b~"}));
  EXPECT_EQ(got["auditErrors"].size(), 0u) << got["auditErrors"].dump();
}

TEST_F(ThirdPartyReaders, DxfOfTheShadedHouseReadsBackFaceByFace) {
  graphics::TheDrawingSettings().fillMode = 1;
  const ExpectedDxf lists = FromLists(PictureLists());
  ASSERT_GT(lists.polylines, 100);
  CheckDxfReadBack("shaded.DXF");
}

// The renderer exits 0 even on garbage, so its log is read: every command
// taken, none ignored, the only unexpected events its complaints about pen
// numbers above its eight pens, and the coordinates within the plot's extents
// (the outer strokes of thick pens reach a little beyond them).
TEST_F(ThirdPartyReaders, PlotterFileOfTheHouseIsRenderedWithoutComplaint) {
  const std::string plot = Write(drawings::WritePlotterFile, "", "house.PLT");
  const std::vector<std::string> lines = Lines(plot);
  ASSERT_GT(lines.size(), 100u);
  int commands = 0;
  for (const std::string& l : lines)
    commands += static_cast<int>(std::count(l.begin(), l.end(), ';'));
  long long w = 0, h = 0;
  ASSERT_EQ(std::sscanf(lines.front().c_str(), "IN;IW0,0,%lld,%lld;", &w, &h), 2);

  const std::string log = directory.Path("hp2xx.log");
  ASSERT_EQ(Run(std::string(kPlotRenderer) + " -m svg -f " + directory.Path("house.svg") + " -l " +
                    log + " " + directory.Path("house.PLT") + " </dev/null",
                "hp2xx"),
            0);
  const std::string text = ReadAll(log);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(HPGL commands read: (\d+))"))) << text;
  EXPECT_EQ(std::stoi(m[1]), commands);
  ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(HPGL command\(s\) ignored: (\d+))")));
  EXPECT_EQ(std::stoi(m[1]), 0) << text;
  ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Unexpected event\(s\):\s+(\d+))")));
  const int unexpected = std::stoi(m[1]);
  int penComplaints = 0;
  const std::regex complaint(R"(Illegal pen number)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), complaint);
       it != std::sregex_iterator(); ++it) {
    ++penComplaints;
  }
  EXPECT_LE(unexpected, penComplaints) << text;
  ASSERT_TRUE(std::regex_search(
      text, m,
      std::regex(
          R"(Coordinate range: \((-?[\d.e+]+), (-?[\d.e+]+)\) \.\.\. \((-?[\d.e+]+), (-?[\d.e+]+)\))")))
      << text;
  const double margin = 0.75 / drawings::kPlotterStep + 1;
  EXPECT_NEAR(std::stod(m[1]), 0.0, margin);
  EXPECT_NEAR(std::stod(m[2]), 0.0, margin);
  EXPECT_NEAR(std::stod(m[3]), static_cast<double>(w), margin);
  EXPECT_NEAR(std::stod(m[4]), static_cast<double>(h), margin);
}

// The log tables of wall 1's four lowest courses alone (the beams' group
// empty) fill one sheet: its frame, headings, rows with their sketches and
// Cyrillic texts, and the totals, all within the sheet's 297 x 210 mm.
TEST_F(ThirdPartyReaders, DxfOfALogTableSheetReadsBackWithItsTexts) {
  model::Project& p = Project();
  int kept = 0;
  for (int i = 1; i <= p.nLogs; ++i) {
    if (p.logs[i].wall == 1 && p.logs[i].course <= 4) p.logs[++kept] = p.logs[i];
  }
  ASSERT_GT(kept, 3);
  p.nLogs = kept;
  p.nWalls = 1;
  p.nBeams = 0;
  model::GroupIdenticalLogs(p);
  drawings::ResetSheetState();
  drawings::SheetScale() = Output().TableScale;
  graphics::WID_RIS = [] { drawings::DrawLogTables(); };
  StandardViewFitted(1);
  const ExpectedDxf lists = FromLists(PictureLists());
  ASSERT_EQ(drawings::TheSheetState().SheetCount, 1);
  ASSERT_GT(lists.polylines, 10);
  const nlohmann::json got = CheckDxfReadBack("tables.DXF");
  ASSERT_FALSE(got.empty());
  std::set<std::string> texts;
  for (const auto& t : got["texts"]) texts.insert(t["text"]);
  for (const char* expected :
       {"Позиция:", "Схема", "Всего по стене 1:",
        "Бревен   4шт.  15.36м.    Брус  0.301куб.м.    Круг  0.236куб.м", "Балки",
        "Всего по балкам:", "Бревен   0шт.   0.00м.    Брус  0.000куб.м.    Круг  0.000куб.м"}) {
    EXPECT_EQ(texts.count(expected), 1u) << expected;
  }
  const auto title = texts.lower_bound("Стена 1 ");
  ASSERT_NE(title, texts.end());
  EXPECT_EQ(title->rfind("Стена 1 ", 0), 0u) << *title;
  // The ruled frame spans x 10 … 280 and y 30 … 200; the sheet's number
  // sits below it.
  EXPECT_NEAR(got["low"][0].get<double>(), 10.0, 0.001);
  EXPECT_NEAR(got["high"][0].get<double>(), 280.0, 0.001);
  EXPECT_NEAR(got["high"][1].get<double>(), 200.0, 0.001);
  EXPECT_GE(got["low"][1].get<double>(), 0.0);
  EXPECT_LT(got["low"][1].get<double>(), 30.0);
}

}  // namespace
