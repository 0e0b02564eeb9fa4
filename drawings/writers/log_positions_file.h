// The log position file (.TBB): the project title, the section sizes and
// every log's place, length and wall family as fixed-width text lines.
#pragma once

#include <string>
#include <string_view>

#include "base/table.h"
#include "model/project.h"
#include "model/status.h"

namespace drawings {

// The file's text, CR LF after every line: the title line unchanged, "  0",
// section width and height (8.3 each, a blank between), nLogs (8 wide), then
// per log x, y, z, length (7.1 each, blanks between) and family (4 wide).
std::string LogPositionsText(const model::Project& project, std::string_view title);

// Writes the text to `path` through a temporary file renamed over it, so a
// failed write leaves no damaged file; on failure `error` says why.
model::Status WriteLogPositions(const std::string& path, const model::Project& project,
                                std::string_view title, std::string& error);

}  // namespace drawings
