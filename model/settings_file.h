// The read-only settings file "TEK.DAT": its second line names the working
// directory the program changes to before it looks for its start project.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace model {

inline constexpr std::string_view kSettingsFileName = "TEK.DAT";

// The working directory named by the settings file's text: line 2 without its
// line end, trailing blanks and one trailing "\" or "/" (a lone separator
// stays: the root). Nothing when the file has no line 2 or it is empty.
std::optional<std::string> WorkingDirectoryOf(std::string_view settingsText);

enum class SettingsFileOutcome {
  Absent,            // no settings file (or unreadable): nothing changes
  NoDirectory,       // found, but it names no directory
  DirectoryMissing,  // found, but changing to its directory failed
  Changed,           // the current directory is now the one it names
};

struct SettingsFileResult {
  SettingsFileOutcome outcome = SettingsFileOutcome::Absent;
  std::string directory;  // as named in the file
  std::string message;    // why the directory was not changed (trilingual, code page 866)
};

// Looks for "TEK.DAT" in the current directory (ignoring letter case) and
// changes to the directory it names. A name written with "\" separators that
// does not exist is tried once more with "/".
SettingsFileResult ApplySettingsFile();

}  // namespace model
