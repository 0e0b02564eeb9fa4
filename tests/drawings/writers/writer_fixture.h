// Fixture of the writer tests: the house screen in plan view at one world
// unit per pixel, a picture made of the lists a test describes, and the file
// a writer wrote into a temporary directory, read back whole.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/code_pages.h"
#include "drawings/writers/output_file.h"
#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/view_hooks.h"
#include "support/temp_directory.h"
#include "tests/drawings/house_fixture.h"

namespace kelmira::test_support {

// One line of a test list.
struct TestLine {
  int type = graphics::kLinePolyline;
  std::vector<graphics::Point3> points;
};

// One text of a test list: code page 866 string and its box.
struct TestText {
  std::string text;
  graphics::Point3 p0, p1, p2;
};

struct TestList {
  int colour = 15;  // -1: no colour of its own, the one in force (a group's later list)
  std::vector<TestLine> lines;
  std::vector<TestText> texts;
};

class WriterTest : public HouseScreen {
 public:
  static inline std::vector<TestList> picture;

  // The picture hook: every list of `picture` built and output in turn.
  static void DrawTestPicture() {
    for (const TestList& list : picture) {
      if (list.colour >= 0) graphics::SetDrawColor(list.colour);
      graphics::BUF_CLEAR();
      for (const TestLine& line : list.lines) {
        graphics::BUF_NEWLINE(line.type);
        for (const graphics::Point3& p : line.points) graphics::BUF_POINT(p.x, p.y, p.z);
      }
      if (!list.lines.empty()) graphics::BUF_ENDLINE();
      for (const TestText& t : list.texts) graphics::BUF_TEXT(t.text, t.p0, t.p1, t.p2, 0);
      graphics::OutputDisplayList();
    }
    graphics::SetDrawColor(15);
  }

 protected:
  void SetUp() override {
    HouseScreen::SetUp();
    PlanView(1.0f);
    picture.clear();
    graphics::WID_RIS = DrawTestPicture;
  }

  void TearDown() override {
    picture.clear();
    HouseScreen::TearDown();
  }

  // Runs `writer` on a new file NAME in the temporary directory after queuing
  // `keys` (for the writer's dialogs) and returns the file's content; every
  // key must have been read.
  std::string Write(drawings::FileWriterProc writer, std::string_view keys = "",
                    const std::string& name = "out.txt") {
    if (!keys.empty()) Keys(keys);
    std::string error;
    const model::Status status = drawings::WriteOutputFile(directory.Path(name), writer, error);
    EXPECT_EQ(status, model::Status::Ok) << error;
    EXPECT_TRUE(AllKeysRead());
    return directory.Read(name);
  }

  // Lines of a CR LF text; fails on a bare LF.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) {
        ADD_FAILURE() << "text does not end in CR LF";
        break;
      }
      const std::string line = text.substr(start, end - start);
      EXPECT_EQ(line.find('\n'), std::string::npos) << "bare LF in " << line;
      lines.push_back(line);
      start = end + 2;
    }
    return lines;
  }

  TempDirectory directory;
};

}  // namespace kelmira::test_support
