// The file chooser's list; see file_list.h.
#include "ui/file_list.h"

#include <fstream>
#include <utility>

#include "base/code_pages.h"
#include "ui/platform/directory_search.h"

namespace ui {

FileListState& TheFileList() {
  static FileListState state;
  return state;
}

std::string ListedName(std::string_view fileSystemName) {
  if (!fileSystemName.empty() && fileSystemName.front() == '.') return "..";
  std::string name = base::ToCp866(fileSystemName);
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (name.size() > kFileListNameLength) name.resize(kFileListNameLength);
  return name;
}

void BuildFileList(std::string_view mask) {
  FileListState& state = TheFileList();
  const bool files = state.ListMode == kListFiles;
  const std::vector<platform::DirectoryEntry> found = platform::SearchDirectory(
      files ? platform::kSearchFiles : platform::kSearchDirectories, mask);
  state.ListExtension = found.empty() ? std::string() : found.front().extension;
  if (state.ListExtension.size() > 4) state.ListExtension.resize(4);
  state.FileListCount = 0;
  for (const platform::DirectoryEntry& entry : found) {
    if (state.FileListCount >= kFileListCapacity) break;
    // Directory names keep their dots: cutting "v1.2" to "V1" would list a
    // directory that cannot be entered.
    const std::string& shown = files ? entry.name : entry.fullName;
    if (shown.empty()) continue;
    if (!files && entry.attributes != platform::kAttributeDirectory) continue;
    const int n = ++state.FileListCount;
    state.FileList[n] = FileListEntry{ListedName(shown), entry.fullName};
    // The new entry is exchanged with every earlier one it sorts before, which
    // keeps the list in ascending order of the listed names.
    for (int k = 1; k < n; ++k) {
      if (state.FileList[n].name < state.FileList[k].name) {
        std::swap(state.FileList[n], state.FileList[k]);
      }
    }
  }
  for (int k = state.FileListCount + 1; k <= kFileListCapacity; ++k) state.FileList[k] = {};
}

std::string FileDescription(const std::string& fileSystemName) {
  std::ifstream in(fileSystemName, std::ios::binary);
  std::string line;
  char c = 0;
  while (line.size() < kDescriptionLength && in.get(c)) {
    if (c == '\r' || c == '\n') break;
    line.push_back(c);
  }
  return line;
}

}  // namespace ui
