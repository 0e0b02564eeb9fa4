// Reading the project file (.DOM), versions 0 to 4. A file that cannot be read
// completely is refused as a whole: the reason names the line that stopped it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/output_settings.h"
#include "model/project.h"
#include "model/status.h"

namespace model {

// No project file is longer: every table full, about 47,000 lines of at most
// 90 bytes, is some 4 MB. The reader refuses a longer file without reading it.
inline constexpr std::size_t kMaxProjectFileBytes = 16u << 20;

struct ProjectReadResult {
  Status status = Status::Ok;  // Ok, FormatError (content) or FileError (opening, reading)
  int line = 0;                // 1-based line that stopped the reading; 0 when none
  std::string reason;          // what was wrong there: trilingual, code page 866
  bool ok() const { return status == Status::Ok; }
};

// Reads the file's text into `project` and `title` (code page 866). Counts
// beyond a table's capacity or below 0, a wall axis index outside the axes the
// file holds, a beam axis or opening type outside its table, a number that
// cannot be read, a length, position, size or height outside kLengthRange, a
// course number outside kCourseRange, a version outside 0 … 4, an old wall line of a family other
// than 1 or 2 and a file that ends early are refused. On refusal `project` and
// `title` are partly overwritten: read into a scratch project (LoadProjectFile).
// Parts that an older version lacks: settings (before 3) keep their values,
// log-end codes (before 2) become 0, dowels and beams (version 0) are empty.
ProjectReadResult ReadProject(std::string_view text, Project& project, std::string& title);

// Reads the file `path` (looked up ignoring letter case when the exact name is
// absent; a regular file of at most kMaxProjectFileBytes only) into a scratch copy of `project` and
// takes it over only when the whole file was read; then sets the cursor steps in `output`. The
// caller runs GenerateLogs. On failure `project` and `title` are untouched and `message` names the
// file and, for a damaged file, the line that stopped the reading (trilingual, code page 866).
ProjectReadResult LoadProjectFile(const std::string& path, Project& project, std::string& title,
                                  OutputSettings& output, std::string& message);

}  // namespace model
