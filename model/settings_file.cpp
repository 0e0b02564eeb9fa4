// The settings file; see settings_file.h.
#include "model/settings_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/files.h"
#include "base/message_text.h"

namespace model {

std::optional<std::string> WorkingDirectoryOf(std::string_view text) {
  const std::size_t first = text.find('\n');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view line = text.substr(first + 1);
  line = line.substr(0, line.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  // The size test keeps a lone "/" or "\\", the root.
  if (line.size() > 1 && (line.back() == '\\' || line.back() == '/')) line.remove_suffix(1);
  if (line.empty()) return std::nullopt;
  return std::string(line);
}

SettingsFileResult ApplySettingsFile() {
  SettingsFileResult result;
  const std::optional<std::string> path =
      base::FindFileIgnoringCase(std::string(kSettingsFileName));
  std::string text, error;
  // A missing or unreadable file leaves the outcome Absent and the message empty, so the caller
  // reports nothing.
  if (!path || !base::ReadWholeFile(*path, text, error)) return result;
  const std::optional<std::string> directory = WorkingDirectoryOf(text);
  if (!directory) {
    result.outcome = SettingsFileOutcome::NoDirectory;
    result.message = (base::MessageText::Verbatim(std::string(kSettingsFileName) + ": ") +
                      base::MessageText::Say("в строке 2 нет рабочего каталога",
                                             "line 2 names no working directory",
                                             "wiersz 2 nie podaje katalogu roboczego"))
                         .Trilingual();
    return result;
  }
  result.directory = *directory;
  if (::chdir(directory->c_str()) == 0) {
    result.outcome = SettingsFileOutcome::Changed;
    return result;
  }
  // The error text is taken before the retry, so the message gives the reason for the name as
  // written.
  const std::string why = base::SystemErrorText(errno);
  // The retry with "/" happens only when the name contains a "\\"; otherwise the first failure is
  // final.
  if (directory->find('\\') != std::string::npos) {
    std::string slashed = *directory;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    if (::chdir(slashed.c_str()) == 0) {
      result.outcome = SettingsFileOutcome::Changed;
      return result;
    }
  }
  result.outcome = SettingsFileOutcome::DirectoryMissing;
  result.message =
      (base::MessageText::Verbatim(std::string(kSettingsFileName) + ": ") +
       base::MessageText::Say("нельзя перейти в ", "cannot change to ",
                              "nie mo~zna przej~s~c do ") +
       base::MessageText::Verbatim(*directory + ": ") + base::MessageText::FromTrilingual(why))
          .Trilingual();
  return result;
}

}  // namespace model
