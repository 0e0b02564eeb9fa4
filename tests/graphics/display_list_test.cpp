// The display list: building, reading, the overflow files and their records,
// texts, arcs, moves, and pictures cut off when an overflow file fails.
#include "graphics/display_list.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/working_plane.h"
#include "support/temp_directory.h"
#include "tests/graphics/kernel_fixture.h"

namespace {

using graphics::Point3;
using kelmira::test_support::CurrentDirectory;
using kelmira::test_support::KernelTest;
using kelmira::test_support::TempDirectory;

class DisplayListTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    here_ = std::make_unique<CurrentDirectory>(temp_.path());
  }
  void TearDown() override {
    KernelTest::TearDown();  // deletes the overflow files
    here_.reset();
  }

  std::vector<std::uint8_t> FileBytes(const std::string& name) const {
    std::ifstream in(temp_.Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // 4-byte little-endian item at a byte offset of a file.
  std::uint32_t ItemAt(const std::string& name, std::size_t offset) const {
    const std::vector<std::uint8_t> b = FileBytes(name);
    if (b.size() < offset + 4) return 0xDEADBEEF;
    return b[offset] | (b[offset + 1] << 8) | (b[offset + 2] << 16) |
           (static_cast<std::uint32_t>(b[offset + 3]) << 24);
  }
  float FloatAt(const std::string& name, std::size_t offset) const {
    return std::bit_cast<float>(ItemAt(name, offset));
  }

  // A list of `lines` polylines of `perLine` points; point k is (k, 2k, 3k).
  static void BuildLines(int lines, int perLine, int type = 1) {
    graphics::BUF_CLEAR();
    int k = 0;
    for (int i = 0; i < lines; ++i) {
      graphics::BUF_NEWLINE(type);
      for (int j = 0; j < perLine; ++j) {
        ++k;
        graphics::BUF_POINT(k, 2.0f * k, 3.0f * k);
      }
    }
    graphics::BUF_ENDLINE();
  }

  TempDirectory temp_;
  std::unique_ptr<CurrentDirectory> here_;
};

TEST_F(DisplayListTest, LinesAndPointsReadBackWithTheirTypeAndColour) {
  graphics::SetDrawColor(12);
  graphics::BUF_CLEAR();
  graphics::BUF_NEWLINE(1);
  graphics::BUF_POINT(1, 2, 3);
  graphics::BUF_POINT(4, 5, 6);
  graphics::SetDrawColor(3);  // the list keeps the colour taken at BUF_CLEAR
  graphics::BUF_NEWLINE(2);
  graphics::BUF_POINT(7, 8, 9);
  graphics::BUF_POINT(10, 11, 12);
  graphics::BUF_POINT(13, 14, 15);
  graphics::BUF_ENDLINE();
  const graphics::DisplayList& d = graphics::TheDisplayList();
  EXPECT_EQ(d.pointCount, 5);
  EXPECT_EQ(d.polylineCount, 2);
  EXPECT_EQ(d.committedCount, 2);
  const graphics::LineInfo a = graphics::BUF_LINEINFO(1);
  const graphics::LineInfo b = graphics::BUF_LINEINFO(2);
  EXPECT_EQ(a.start, 1);
  EXPECT_EQ(a.last, 2);
  EXPECT_EQ(a.type, 1);
  EXPECT_EQ(a.colour, 12);
  EXPECT_EQ(b.start, 3);
  EXPECT_EQ(b.last, 5);
  EXPECT_EQ(b.type, 2);
  EXPECT_EQ(b.colour, 12);
  EXPECT_FLOAT_EQ(graphics::BUF_GET(4).y, 11.0f);
  EXPECT_FALSE(temp_.Exists("BUF.TMP"));
}

TEST_F(DisplayListTest, TheLastLineEndsAtTheHeaderAfterItSoEndlineIsRequired) {
  BuildLines(3, 4);  // leaves header 4 with start 13
  graphics::BUF_CLEAR();
  graphics::BUF_NEWLINE(1);
  graphics::BUF_POINT(0, 0, 0);
  graphics::BUF_POINT(1, 0, 0);
  graphics::BUF_NEWLINE(1);
  graphics::BUF_POINT(2, 0, 0);
  graphics::BUF_POINT(3, 0, 0);
  // Without BUF_ENDLINE line 2 ends where the stale header 3 of the old
  // picture says (start 9).
  EXPECT_EQ(graphics::BUF_LINEINFO(1).last, 2);
  EXPECT_EQ(graphics::BUF_LINEINFO(2).last, 8);
  graphics::BUF_ENDLINE();
  EXPECT_EQ(graphics::BUF_LINEINFO(2).last, 4);
}

TEST_F(DisplayListTest, PointsBeyondTheMemoryGoToBufTmpAtTheirFixedPositions) {
  BuildLines(1, 2000);
  EXPECT_FALSE(temp_.Exists("BUF.TMP"));
  EXPECT_TRUE(messages.empty());
  graphics::BUF_NEWLINE(1);
  graphics::BUF_POINT(1.5f, -2.5f, 3.25f);  // point 2001
  ASSERT_TRUE(temp_.Exists("BUF.TMP"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "BUF_PUT-Открытие файла");
  graphics::BUF_POINT(7.0f, 8.0f, 9.0f);  // point 2002
  graphics::BUF_ENDLINE();
  const graphics::LineInfo info = graphics::BUF_LINEINFO(2);
  EXPECT_EQ(info.start, 2001);
  EXPECT_EQ(info.last, 2002);
  EXPECT_FLOAT_EQ(graphics::BUF_GET(2002).y, 8.0f);
  EXPECT_FLOAT_EQ(graphics::BUF_GET(2001).z, 3.25f);
  EXPECT_FLOAT_EQ(graphics::BUF_GET(2000).z, 6000.0f);
  // Read back, the records are in the file: point 2001 at items 4, 5, 6
  // (bytes 16, 20, 24), point 2002 at items 7 … 9; items 0 … 3 are never written.
  EXPECT_FLOAT_EQ(FloatAt("BUF.TMP", 16), 1.5f);
  EXPECT_FLOAT_EQ(FloatAt("BUF.TMP", 20), -2.5f);
  EXPECT_FLOAT_EQ(FloatAt("BUF.TMP", 24), 3.25f);
  EXPECT_FLOAT_EQ(FloatAt("BUF.TMP", 28), 7.0f);
  EXPECT_FLOAT_EQ(FloatAt("BUF.TMP", 36), 9.0f);
  EXPECT_EQ(ItemAt("BUF.TMP", 0), 0u);
  EXPECT_EQ(FileBytes("BUF.TMP").size(), 40u);
  EXPECT_EQ(messages.size(), 1u);  // the file stays open: no second message
}

TEST_F(DisplayListTest, HeadersBeyondTheMemoryGoToBufnTmp) {
  graphics::SetDrawColor(14);
  BuildLines(501, 2);  // header 501 is line 501, header 502 its closing header
  ASSERT_TRUE(temp_.Exists("BUFN.TMP"));
  EXPECT_EQ(messages.front(), "BUF_PUTNA-Открытие файла");
  const graphics::LineInfo last = graphics::BUF_LINEINFO(501);
  EXPECT_EQ(last.start, 1001);
  EXPECT_EQ(last.last, 1002);
  EXPECT_EQ(last.colour, 14);
  EXPECT_EQ(graphics::BUF_LINEINFO(500).last, 1000);
  // Header 501 at items 3, 4, 5 (byte 12), header 502 at byte 24.
  EXPECT_EQ(ItemAt("BUFN.TMP", 12), 1001u);
  EXPECT_EQ(ItemAt("BUFN.TMP", 16), 1u);
  EXPECT_EQ(ItemAt("BUFN.TMP", 20), 14u);
  EXPECT_EQ(ItemAt("BUFN.TMP", 24), 1003u);
  EXPECT_EQ(FileBytes("BUFN.TMP").size(), 36u);
}

TEST_F(DisplayListTest, AClearedListReadsOnlyMemoryAndTheFilesAreReusedFromTheStart) {
  BuildLines(1, 2003);
  EXPECT_FLOAT_EQ(graphics::BUF_GET(2003).x, 2003.0f);
  const std::vector<std::uint8_t> before = FileBytes("BUF.TMP");
  BuildLines(2, 5);
  EXPECT_EQ(FileBytes("BUF.TMP"), before);  // untouched
  EXPECT_FLOAT_EQ(graphics::BUF_GET(10).x, 10.0f);
  BuildLines(1, 2001);  // point 2001 overwrites the old record in place
  EXPECT_FLOAT_EQ(graphics::BUF_GET(2001).x, 2001.0f);
  EXPECT_EQ(FileBytes("BUF.TMP").size(), before.size());
  EXPECT_FLOAT_EQ(FloatAt("BUF.TMP", 16), 2001.0f);
  EXPECT_EQ(messages.size(), 1u);  // created once for the run
}

TEST_F(DisplayListTest, ReadingPastTheMemoryWithoutAFileLeavesTheValuesAfterAMessage) {
  Keys("{Enter}");
  float x = 1.0f;
  float y = 2.0f;
  float z = 3.0f;
  graphics::BUF_GET(2005, x, y, z);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 2.0f);
  EXPECT_EQ(z, 3.0f);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "BUF_GET-Файл не открыт 2005");
  EXPECT_TRUE(AllKeysRead());  // it waited for the key

  int start = 7;
  int type = 8;
  int colour = 9;
  graphics::BUF_GETNA(600, start, type, colour);
  EXPECT_EQ(start, 7);
  EXPECT_EQ(type, 8);
  EXPECT_EQ(colour, 9);
  EXPECT_EQ(messages.back(), "BUF_GETNA-Файл не открыт");
}

TEST_F(DisplayListTest, ReleaseDeletesTheOverflowFiles) {
  BuildLines(501, 5);
  ASSERT_TRUE(temp_.Exists("BUF.TMP"));
  ASSERT_TRUE(temp_.Exists("BUFN.TMP"));
  graphics::ReleaseDisplayList();
  EXPECT_FALSE(temp_.Exists("BUF.TMP"));
  EXPECT_FALSE(temp_.Exists("BUFN.TMP"));
}

TEST_F(DisplayListTest, AnOverflowFileThatCannotBeCreatedCutsThePictureAtTheMemory) {
  temp_.MakeDirectory("BUF.TMP");  // fopen fails on a directory, even for root
  BuildLines(3, 800);              // 2400 points
  const graphics::DisplayList& d = graphics::TheDisplayList();
  EXPECT_EQ(d.pointCount, 2000);
  EXPECT_EQ(d.committedCount, 3);
  EXPECT_EQ(graphics::BUF_LINEINFO(3).start, 1601);
  EXPECT_EQ(graphics::BUF_LINEINFO(3).last, 2000);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "BUF_PUT-Открытие файла");
  EXPECT_EQ(messages[1], "BUF_PUT-Файл BUF.TMP не создан, рисунок обрезан");
  // More lines are refused; the next picture reports the cut again, without
  // another attempt to create the file.
  graphics::BUF_NEWLINE(1);
  graphics::BUF_POINT(1, 1, 1);
  EXPECT_EQ(d.committedCount, 3);
  BuildLines(1, 2001);
  EXPECT_EQ(d.pointCount, 2000);
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2], messages[1]);
}

TEST_F(DisplayListTest, AFullDiskCutsThePictureAtTheLastStoredPoint) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::filesystem::create_symlink("/dev/full", temp_.Path("BUF.TMP"));
  BuildLines(2, 1500);
  // Written records reach the file in blocks: the failure shows at the latest
  // when the picture is read back, and the picture is cut there.
  graphics::OutputDisplayList();
  const graphics::DisplayList& d = graphics::TheDisplayList();
  EXPECT_EQ(d.pointCount, 2000);
  EXPECT_EQ(d.committedCount, 2);
  EXPECT_EQ(graphics::BUF_LINEINFO(2).last, 2000);
  EXPECT_EQ(messages.back(), "BUF_PUT-Ошибка записи BUF.TMP, рисунок обрезан");
  graphics::ReleaseDisplayList();
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

TEST_F(DisplayListTest, AHeaderFileThatCannotBeCreatedKeepsTheLastLineClosed) {
  temp_.MakeDirectory("BUFN.TMP");
  BuildLines(600, 2);
  const graphics::DisplayList& d = graphics::TheDisplayList();
  EXPECT_EQ(d.committedCount, 500);
  EXPECT_EQ(d.pointCount, 1000);  // points of refused lines are dropped
  const graphics::LineInfo last = graphics::BUF_LINEINFO(500);
  EXPECT_EQ(last.start, 999);
  EXPECT_EQ(last.last, 1000);
  EXPECT_EQ(messages.back(), "BUF_PUTNA-Файл BUFN.TMP не создан, рисунок обрезан");
}

TEST_F(DisplayListTest, FiveHundredLinesNeedNoHeaderFileToBeRead) {
  temp_.MakeDirectory("BUFN.TMP");
  BuildLines(500, 3);  // the closing header 501 cannot reach the file
  EXPECT_EQ(graphics::TheDisplayList().committedCount, 500);
  EXPECT_EQ(graphics::BUF_LINEINFO(500).last, 1500);
  EXPECT_EQ(messages, (std::vector<std::string>{"BUF_PUTNA-Открытие файла"}));
}

TEST_F(DisplayListTest, AFullDiskForHeadersKeepsTheLinesHeldInMemory) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::filesystem::create_symlink("/dev/full", temp_.Path("BUFN.TMP"));
  BuildLines(600, 2);
  graphics::OutputDisplayList();
  const graphics::DisplayList& d = graphics::TheDisplayList();
  EXPECT_EQ(d.committedCount, 500);
  EXPECT_EQ(d.pointCount, 1000);
  EXPECT_EQ(graphics::BUF_LINEINFO(500).last, 1000);
  EXPECT_EQ(messages.back(), "BUF_PUTNA-Ошибка записи BUFN.TMP, рисунок обрезан");
  // Later pictures stay within the memory without trying the file again.
  messages.clear();
  BuildLines(501, 1);
  EXPECT_EQ(d.committedCount, 500);
  EXPECT_EQ(graphics::BUF_LINEINFO(500).last, 500);
  EXPECT_EQ(messages,
            (std::vector<std::string>{"BUF_PUTNA-Ошибка записи BUFN.TMP, рисунок обрезан"}));
}

TEST_F(DisplayListTest, TextsAreCutTo120CharactersAndTheLastSlotIsReused) {
  const Point3 p{1, 2, 3};
  graphics::BUF_CLEAR();
  graphics::BUF_TEXT(std::string(130, 'a'), p, p, p, 1);
  EXPECT_EQ(graphics::BUF_GETTEXT(1).Text(), std::string(120, 'a'));
  EXPECT_EQ(graphics::BUF_GETTEXT(1).character, 1);
  for (int j = 2; j <= 126; ++j) graphics::BUF_TEXT(std::to_string(j), p, p, p, 0);
  EXPECT_EQ(graphics::TheDisplayList().textCount, 124);
  EXPECT_EQ(graphics::BUF_GETTEXT(123).Text(), "123");
  EXPECT_EQ(graphics::BUF_GETTEXT(124).Text(), "126");
}

TEST_F(DisplayListTest, TextAtCentresTheLeftEdgeAndNeverReadsRightToLeft) {
  graphics::BUF_CLEAR();
  graphics::BUF_TEXTAT("abcd", 10, 20, 5, 0.0f, 1.0f, 4.0f, 3.0f, 0);
  const graphics::ListText& t = graphics::BUF_GETTEXT(1);
  EXPECT_FLOAT_EQ(t.p0.x, 10.0f);
  EXPECT_FLOAT_EQ(t.p0.y, 18.0f);  // half the height below the point
  EXPECT_FLOAT_EQ(t.p1.x, 22.0f);  // 4 characters of 3
  EXPECT_FLOAT_EQ(t.p2.y, 22.0f);
  EXPECT_FLOAT_EQ(t.p2.z, 5.0f);

  // Cosine −1: stored as cosine 1 with the sine negated.
  const float s = 0.6f;
  graphics::BUF_TEXTAT("ab", 0, 0, 0, s, -0.8f, 2.0f, 1.0f, 0);
  graphics::BUF_TEXTAT("ab", 0, 0, 0, -s, 0.8f, 2.0f, 1.0f, 0);
  const graphics::ListText& r = graphics::BUF_GETTEXT(2);
  const graphics::ListText& e = graphics::BUF_GETTEXT(3);
  for (const auto& [a, b] : {std::pair{r.p0, e.p0}, std::pair{r.p1, e.p1}, std::pair{r.p2, e.p2}}) {
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
  }
  EXPECT_GT(r.p1.x, r.p0.x);

  // The box is sized for at most 80 characters, and at least one.
  graphics::BUF_TEXTAT(std::string(100, 'x'), 0, 0, 0, 0, 1, 1, 1, 0);
  EXPECT_FLOAT_EQ(graphics::BUF_GETTEXT(4).p1.x, 80.0f);
  graphics::BUF_TEXTAT("", 0, 0, 0, 0, 1, 1, 2, 0);
  EXPECT_FLOAT_EQ(graphics::BUF_GETTEXT(5).p1.x, 2.0f);
}

TEST_F(DisplayListTest, ArcsRunFromStartToEndInEqualSteps) {
  graphics::BUF_CLEAR();
  const graphics::Vec3 u{1, 0, 0};
  const graphics::Vec3 v{0, 1, 0};
  graphics::BUF_ARC({5, 5, 1}, u, v, 10.0f, 0.0f, 3.14159265f / 2, 1.0f, 4);  // 3 steps
  graphics::BUF_ENDLINE();
  graphics::LineInfo info = graphics::BUF_LINEINFO(1);
  ASSERT_EQ(info.last - info.start + 1, 4);
  EXPECT_NEAR(graphics::BUF_GET(1).x, 15.0f, 1e-5f);
  EXPECT_NEAR(graphics::BUF_GET(2).x, 5 + 10 * std::cos(3.14159265 / 6), 1e-4f);
  EXPECT_NEAR(graphics::BUF_GET(2).y, 5 + 10 * std::sin(3.14159265 / 6), 1e-4f);
  EXPECT_NEAR(graphics::BUF_GET(4).x, 5.0f, 1e-5f);
  EXPECT_NEAR(graphics::BUF_GET(4).y, 15.0f, 1e-5f);
  EXPECT_FLOAT_EQ(graphics::BUF_GET(3).z, 1.0f);

  // Automatic step count: trunc(|Δa·R| / (16·t)) + 4, at most 300.
  const struct {
    float r, t;
    int points;
  } cases[] = {{10, 1, 4 + 0 + 1}, {1000, 1, 98 + 4 + 1}, {1000, 0.01f, 301}, {10, 0, 301}};
  for (const auto& c : cases) {
    graphics::BUF_CLEAR();
    graphics::BUF_ARC({0, 0, 0}, u, v, c.r, 0.0f, 3.14159265f / 2, c.t, 0);
    graphics::BUF_ENDLINE();
    EXPECT_EQ(graphics::TheDisplayList().pointCount, c.points) << c.r << " " << c.t;
  }
}

TEST_F(DisplayListTest, MoveShiftsPointsOnlyWhenALineExistsButAlwaysTheTexts) {
  const Point3 p{1, 1, 1};
  graphics::BUF_CLEAR();
  graphics::BUF_PUT(1, 1, 1, 1);
  graphics::BUF_TEXT("t", p, p, p, 0);
  graphics::TheDisplayList().pointCount = 1;  // a point without a line
  graphics::BUF_MOVE(10, 20, 30);
  EXPECT_FLOAT_EQ(graphics::BUF_GET(1).x, 1.0f);
  EXPECT_FLOAT_EQ(graphics::BUF_GETTEXT(1).p2.z, 31.0f);

  BuildLines(1, 2003);
  graphics::BUF_MOVE(10, 20, 30);
  EXPECT_FLOAT_EQ(graphics::BUF_GET(1).x, 11.0f);
  EXPECT_FLOAT_EQ(graphics::BUF_GET(2003).z, 3 * 2003.0f + 30);  // in the file too
}

}  // namespace
