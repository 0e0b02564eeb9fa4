// The project named on the command line: only the file-name part of the one
// parameter is used, cut to 8 characters, and NAME.DOM is read from the
// current directory.
#pragma once

#include <string>
#include <string_view>

namespace model {

struct ProjectParameterParts {
  std::string directory;  // up to and including the last "\", "/" or ":"
  std::string name;       // at most 8 characters
  std::string extension;  // from the last "." of the file name, at most 4 characters; "." when none
};

// Splits the parameter (UTF-8; only its first 79 characters count) from the
// end: extension, then name back to the last directory separator, then the
// directory. Lengths are counted in characters, not bytes.
ProjectParameterParts SplitProjectParameter(std::string_view parameter);

// The project file of a project name (code page 866): NAME.DOM as a file-system
// (UTF-8) name.
std::string ProjectFileName(std::string_view projectName);

}  // namespace model
