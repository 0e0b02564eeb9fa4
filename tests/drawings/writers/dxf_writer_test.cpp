// The DXF writer: the fixed header, the entities of each kind of list, text
// angles, heights and code pages, number fields, and a picture that a key
// typed meanwhile does not cut short.
#include "drawings/writers/dxf_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drawings/writers/writer_fixture.h"

namespace {

using graphics::kLinePolyline;
using graphics::kLineQuad;
using graphics::kLineSegments;
using kelmira::test_support::TestList;
using kelmira::test_support::WriterTest;

// The header as the format lays it down, pair by pair, with the code page
// pair after the version.
std::string ExpectedHeader() {
  const std::vector<const char*> lines = {"999", "DXF created from CAD/CAM Kelmira",
                                          "0",   "SECTION",
                                          "2",   "HEADER",
                                          "9",   "$ACADVER",
                                          "1",   "AC1006",
                                          "9",   "$DWGCODEPAGE",
                                          "3",   "ANSI_1251",
                                          "9",   "$INSBASE",
                                          "10",  "0.0",
                                          "20",  "0.0",
                                          "30",  "0.0",
                                          "9",   "$EXTMIN",
                                          "10",  "0.0",
                                          "20",  "0.0",
                                          "9",   "$EXTMAX",
                                          "10",  "1000.0",
                                          "20",  "1000.0",
                                          "0",   "ENDSEC",
                                          "0",   "SECTION",
                                          "2",   "TABLES",
                                          "0",   "TABLE",
                                          "2",   "LTYPE",
                                          "70",  "1",
                                          "0",   "LTYPE",
                                          "2",   "CONTINUOUS",
                                          "70",  "64",
                                          "3",   "Solid line",
                                          "72",  "65",
                                          "73",  "0",
                                          "40",  "0.000000",
                                          "0",   "ENDTAB",
                                          "0",   "TABLE",
                                          "2",   "LAYER",
                                          "70",  "6",
                                          "0",   "LAYER",
                                          "2",   "1",
                                          "70",  "64",
                                          "62",  "7",
                                          "6",   "CONTINUOUS",
                                          "0",   "LAYER",
                                          "2",   "2",
                                          "70",  "64",
                                          "62",  "7",
                                          "6",   "CONTINUOUS",
                                          "0",   "ENDTAB",
                                          "0",   "TABLE",
                                          "2",   "STYLE",
                                          "70",  "0",
                                          "0",   "ENDTAB",
                                          "0",   "ENDSEC",
                                          "0",   "SECTION",
                                          "2",   "BLOCKS",
                                          "0",   "ENDSEC"};
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

const std::string kEntitiesStart = " 0\r\nSECTION\r\n 2\r\nENTITIES\r\n";
const std::string kEnd = " 0\r\nENDSEC\r\n 0\r\nEOF\r\n";

// The entity section of a file, checked to sit between the header and the end.
std::string Entities(const std::string& file) {
  const std::string head = ExpectedHeader() + kEntitiesStart;
  EXPECT_EQ(file.substr(0, head.size()), head);
  EXPECT_GE(file.size(), head.size() + kEnd.size());
  EXPECT_EQ(file.substr(file.size() - kEnd.size()), kEnd);
  if (file.size() < head.size() + kEnd.size()) return {};
  return file.substr(head.size(), file.size() - head.size() - kEnd.size());
}

// Pairs written as "code|value" lines for readable expectations.
std::string Pairs(const std::string& entities) {
  std::string out;
  std::size_t at = 0;
  while (at < entities.size()) {
    const std::size_t codeEnd = entities.find("\r\n", at);
    const std::size_t valueEnd = entities.find("\r\n", codeEnd + 2);
    if (codeEnd == std::string::npos || valueEnd == std::string::npos) return out + "<broken>";
    out += entities.substr(at, codeEnd - at) + "|" +
           entities.substr(codeEnd + 2, valueEnd - codeEnd - 2) + "\n";
    at = valueEnd + 2;
  }
  return out;
}

TEST_F(WriterTest, DxfOfAnEmptyPictureIsTheHeaderAndAnEmptyEntitySection) {
  EXPECT_EQ(Write(drawings::WriteDxf), ExpectedHeader() + kEntitiesStart + kEnd);
  EXPECT_EQ(graphics::TheDrawingSettings().OutputMode, graphics::kOutputScreen);
}

TEST_F(WriterTest, DxfEntitiesOfEachKindOfLine) {
  picture = {TestList{
      12,
      {{kLinePolyline, {{5, 6, 7}}},
       {kLinePolyline, {{0, 0, 0}, {12345.678f, -2.5f, 0}}},
       {kLineQuad, {{0, 0, 1}, {10, 0, 1}, {10, 1, 1}, {0, 1, 1}}},
       {kLineSegments, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}}},
      {}}};
  const std::string expected =
      " 0|POINT\n62|12\n 8|1\n10| 5.000\n20| 6.000\n30| 7.000\n"
      " 0|LINE\n62|12\n 8|1\n10| 0.000\n20| 0.000\n30| 0.000\n11|12345.678\n21|-2.500\n31| 0.000\n"
      " 0|POLYLINE\n66|1\n62|12\n 8|1\n"
      " 0|VERTEX\n 8|1\n10| 0.000\n20| 0.000\n30| 1.000\n"
      " 0|VERTEX\n 8|1\n10|10.000\n20| 0.000\n30| 1.000\n"
      " 0|VERTEX\n 8|1\n10|10.000\n20| 1.000\n30| 1.000\n"
      " 0|VERTEX\n 8|1\n10| 0.000\n20| 1.000\n30| 1.000\n"
      " 0|SEQEND\n"
      " 0|LINE\n62|12\n 8|1\n10| 0.000\n20| 0.000\n30| 0.000\n11| 1.000\n21| 0.000\n31| 0.000\n"
      " 0|LINE\n62|12\n 8|1\n10| 2.000\n20| 0.000\n30| 0.000\n11| 3.000\n21| 0.000\n31| 0.000\n"
      " 0|LINE\n62|12\n 8|1\n10| 4.000\n20| 0.000\n30| 0.000\n11| 5.000\n21| 0.000\n31| 0.000\n";
  EXPECT_EQ(Pairs(Entities(Write(drawings::WriteDxf))), expected);
}

// Lists keep their order and colour, also the later lists of a group drawn in
// one colour set before the first.
TEST_F(WriterTest, DxfListsKeepTheirOwnColourAndOrder) {
  picture = {TestList{3, {{kLinePolyline, {{0, 0, 0}}}}, {}},
             TestList{-1, {{kLinePolyline, {{0.5f, 0, 0}}}}, {}},
             TestList{0, {{kLinePolyline, {{1, 0, 0}}}}, {}},
             TestList{15, {{kLinePolyline, {{2, 0, 0}}}}, {}}};
  const std::string pairs = Pairs(Entities(Write(drawings::WriteDxf)));
  EXPECT_EQ(pairs,
            " 0|POINT\n62|3\n 8|1\n10| 0.000\n20| 0.000\n30| 0.000\n"
            " 0|POINT\n62|3\n 8|1\n10| 0.500\n20| 0.000\n30| 0.000\n"
            " 0|POINT\n62|0\n 8|1\n10| 1.000\n20| 0.000\n30| 0.000\n"
            " 0|POINT\n62|15\n 8|1\n10| 2.000\n20| 0.000\n30| 0.000\n");
}

// Texts: base-line angle in plan from p0 to p1, height signed by the side of
// p2, Russian letters in Windows-1251 and a Polish "~" escape as a DXF
// Unicode escape.
TEST_F(WriterTest, DxfTextAnglesHeightsAndCodePages) {
  const std::string russian = base::ToCp866("Стена");
  picture = {
      TestList{10,
               {},
               {{russian, {5, 5, 0}, {5, -5, 0}, {8, 5, 0}},      // downwards, p2 on the left
                {"~Sciana", {0, 0, 2}, {10, 0, 2}, {0, -3, 2}},   // rightwards, p2 on the right
                {"up", {1, 1, 0}, {1, 4, 0}, {-1, 1, 0}},         // along +y
                {"back", {0, 0, 0}, {-4, -4, 0}, {2, -2, 0}}}}};  // 225 degrees
  const std::string expected =
      " 0|TEXT\n62|10\n 8|1\n10| 5.000\n20| 5.000\n30| 0.000\n40| 3.000\n50|270.000\n"
      " 1|\xD1\xF2\xE5\xED\xE0\n"
      " 0|TEXT\n62|10\n 8|1\n10| 0.000\n20| 0.000\n30| 2.000\n40|-3.000\n50| 0.000\n"
      " 1|\\U+015Aciana\n"  // Ś, which code page 1251 lacks
      " 0|TEXT\n62|10\n 8|1\n10| 1.000\n20| 1.000\n30| 0.000\n40| 2.000\n50|90.000\n"
      " 1|up\n"
      " 0|TEXT\n62|10\n 8|1\n10| 0.000\n20| 0.000\n30| 0.000\n40| 2.828\n50|225.000\n"
      " 1|back\n";
  EXPECT_EQ(Pairs(Entities(Write(drawings::WriteDxf))), expected);
}

// Every written angle lies in 0 <= a < 360: a base line along +x whose y is
// -0 is not written "-0.000", and one a hair below +x, whose angle rounds to
// 360 in three decimals, is written as the 0 it stands for.
TEST_F(WriterTest, DxfTextAnglesAreWrittenFromZeroToBelow360) {
  struct Case {
    graphics::Point3 p1;
    const char* angle;
  };
  const Case cases[] = {
      {{4, -0.0f, 0}, " 0.000"},   {{10000, -0.0001f, 0}, " 0.000"}, {{1000, -1, 0}, "359.943"},
      {{-4, -0.0f, 0}, "180.000"}, {{1000, 1, 0}, " 0.057"},         {{0, -5, 0}, "270.000"},
  };
  TestList list{7, {}, {}};
  for (const Case& c : cases) list.texts.push_back({"a", {0, 0, 0}, c.p1, {0, 1, 0}});
  picture = {list};
  const std::string pairs = Pairs(Entities(Write(drawings::WriteDxf)));
  std::vector<std::string> angles;
  for (std::size_t at = pairs.find("50|"); at != std::string::npos; at = pairs.find("50|", at)) {
    const std::size_t end = pairs.find('\n', at);
    angles.push_back(pairs.substr(at + 3, end - at - 3));
    at = end;
  }
  ASSERT_EQ(angles.size(), std::size(cases));
  for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_EQ(angles[i], cases[i].angle) << i;
}

// A key typed while the file is written stays queued and does not stop the
// house drawing: the file holds every log all the same.
TEST_F(WriterTest, DxfOfTheHouseIsCompleteWithAKeyWaiting) {
  drawings::InstallHouseDrawing();
  StandardViewFitted(8);
  ASSERT_GT(Project().nLogs, 1);
  const std::string quiet = Write(drawings::WriteDxf, "", "quiet.dxf");
  Keys("x");
  std::string error;
  ASSERT_EQ(drawings::WriteOutputFile(directory.Path("busy.dxf"), drawings::WriteDxf, error),
            model::Status::Ok);
  EXPECT_FALSE(AllKeysRead());
  EXPECT_EQ(directory.Read("busy.dxf"), quiet);
}

}  // namespace
