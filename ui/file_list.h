// The list the file chooser shows: names of one extension in the current
// directory, or its sub-directories, in capitals and in ascending order, and
// the description line of a listed project.
#pragma once

#include <string>
#include <string_view>

#include "base/table.h"

namespace ui {

inline constexpr int kFileListCapacity = 200;
inline constexpr std::size_t kFileListNameLength = 32;
inline constexpr std::size_t kDescriptionLength = 34;

// ListMode values.
inline constexpr int kListFiles = 0;
inline constexpr int kListDirectories = 1;

struct FileListEntry {
  // As shown and returned: code page 866, a … z in capitals, no extension
  // (directories keep their whole name), at most 32 characters.
  std::string name;
  // The entry as the file system names it (UTF-8, extension included), so
  // that a listed file or directory is found again whatever its letter case
  // and whatever characters code page 866 lacks.
  std::string fileSystemName;
};

struct FileListState {
  base::Table<FileListEntry, kFileListCapacity> FileList;  // 1 … FileListCount used
  int FileListCount = 0;
  int ListMode = kListFiles;
  std::string ListExtension;  // extension of the first file found, e.g. ".DOM"
  // The file-system name of the file last chosen, empty when none was: the
  // caller opens that file whatever its letter case.
  std::string chosenFileSystemName;
};

FileListState& TheFileList();

// Reads the current directory into the list: files matching `mask` with
// ListMode files, sub-directories (and "..") with ListMode directories. Only
// the first 200 entries found are taken; entries after the last are cleared.
void BuildFileList(std::string_view mask);

// The name a found entry is listed under: a name beginning with "." becomes
// "..", a … z become capitals, the file-system name is converted to code page
// 866 and cut to 32 characters.
std::string ListedName(std::string_view fileSystemName);

// The first up to 34 characters of the first line of a file (code page 866
// as the project file holds it); empty when the file cannot be read.
std::string FileDescription(const std::string& fileSystemName);

}  // namespace ui
