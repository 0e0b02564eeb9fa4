// Reading a file of the test tree (fixtures, reference files).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/files.h"

namespace kelmira::test_support {

// The whole file at `path` below the tests folder; a file that cannot be read
// fails the test and gives an empty text.
inline std::string ReadTestData(const std::string& path) {
  std::string text, error;
  const std::string full = std::string(KELMIRA_TEST_DATA) + "/" + path;
  EXPECT_TRUE(base::ReadWholeFile(full, text, error)) << full << ": " << error;
  return text;
}

}  // namespace kelmira::test_support
