// Writing the project file (.DOM): the input half of the project and its title
// as a version 4 text file in code page 866 with CR LF line ends.
#pragma once

#include <string>
#include <string_view>

#include "model/project.h"
#include "model/status.h"

namespace model {

// The file's whole text for `project` and `title` (both code page 866). The
// writer checks nothing: it writes whatever the model holds.
std::string WriteProject(const Project& project, std::string_view title);

// "PATH: reason" as a trilingual code page 866 text, from a file-system name
// and a trilingual reason.
std::string FileFailure(const std::string& path, const std::string& reason);

// Writes the file at `path` (a file-system name) through a temporary file
// beside it, so a failed write leaves no half-written file under that name.
// On failure `message` names the file and says why (trilingual, code page 866).
Status SaveProjectFile(const std::string& path, const Project& project, std::string_view title,
                       std::string& message);

}  // namespace model
