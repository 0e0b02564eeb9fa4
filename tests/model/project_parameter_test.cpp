// Splitting the command line's project parameter into directory, name and
// extension.
#include "model/project_parameter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SplitProjectParameter, TableOfCases) {
  struct Case {
    std::string parameter;
    std::string directory;
    std::string name;
    std::string extension;
  };
  const Case cases[] = {
      {"C:\\HOUSES\\VILLA.TXT", "C:\\HOUSES\\", "VILLA", ".TXT"},
      {"/home/anna/houses/villa.dom", "/home/anna/houses/", "villa", ".dom"},
      {"D:VILLA", "D:", "VILLA", "."},
      {"VILLA", "", "VILLA", "."},
      {"ABCDEFGHIJ.DOM", "", "ABCDEFGH", ".DOM"},       // the name keeps 8 characters
      {"VILLA.HTML5", "", "VILLA", ".HTM"},             // the extension keeps 4, dot included
      {"a.b.c", "", "a.b", ".c"},                       // the last dot starts the extension
      {"houses.v2/house", "houses.v2/", "house", "."},  // a dot in the directory is no extension
      {"C:\\HOUSES\\", "C:\\HOUSES\\", "", "."},
      {".DOM", "", "", ".DOM"},
      {"Дом_у_озера.DOM", "", "Дом_у_оз", ".DOM"},  // characters, not bytes
      {std::string(75, 'x') + "/VILLA.DOM", std::string(75, 'x') + "/", "VIL", "."},  // 79 count
      {"", "", "", "."},
  };
  for (const Case& c : cases) {
    const model::ProjectParameterParts parts = model::SplitProjectParameter(c.parameter);
    EXPECT_EQ(parts.directory, c.directory) << c.parameter;
    EXPECT_EQ(parts.name, c.name) << c.parameter;
    EXPECT_EQ(parts.extension, c.extension) << c.parameter;
  }
}

TEST(ProjectFileName, ComposedFromTheCodePage866Name) {
  EXPECT_EQ(model::ProjectFileName("VILLA"), "VILLA.DOM");
  EXPECT_EQ(model::ProjectFileName("\x84\xae\xac"), "Дом.DOM");
}

}  // namespace
