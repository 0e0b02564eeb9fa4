// Directory search for the file chooser; see directory_search.h.
#include "ui/platform/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "base/files.h"

namespace platform {

namespace {

bool Matches(const std::u32string& name, const std::u32string& mask) {
  // Greedy matching with one remembered "*": on a mismatch the last star
  // takes one more character.
  std::size_t n = 0, m = 0;
  std::size_t starMask = std::u32string::npos, starName = 0;
  while (n < name.size()) {
    // Comparison is on folded code points, so letter case is ignored, and "?" takes exactly one
    // code point of the name.
    if (m < mask.size() && (mask[m] == U'?' || mask[m] == name[n])) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == U'*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::u32string::npos) {
      // Backtrack: the remembered star swallows one more name character and matching restarts
      // after it. For name "ab" and mask "*b", 'a' fails against 'b', so n becomes 1 and 'b' then
      // matches.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == U'*') ++m;
  return m == mask.size();
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  // An empty directory or "." yields the bare name, which stat resolves against the current
  // directory.
  if (directory.empty() || directory == ".") return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

// realpath resolves "..", "." and symbolic links before the comparison. A path it cannot resolve
// counts as not the root, so ".." is still offered.
bool IsRoot(const std::string& directory) {
  char resolved[PATH_MAX];
  if (::realpath(directory.c_str(), resolved) == nullptr) return false;
  return std::string_view(resolved) == "/";
}

}  // namespace

// Each call folds both strings. SearchDirectory instead folds its mask once, outside the entry
// loop.
bool MaskMatches(std::string_view name, std::string_view mask) {
  return Matches(base::FoldedCodePoints(name), base::FoldedCodePoints(mask));
}

// "report.tar.gz" splits into "report.tar" and ".gz". "README" gives extension ".". ".bashrc"
// gives an empty name and extension ".bashrc". Blanks after the dot are dropped, so "a.t x" gives
// ".tx".
DirectoryEntry SplitEntryName(std::string_view fullName) {
  const std::size_t dot = fullName.rfind('.');
  DirectoryEntry entry;
  entry.fullName = std::string(fullName);
  entry.name = std::string(dot == std::string_view::npos ? fullName : fullName.substr(0, dot));
  entry.extension.push_back('.');
  if (dot == std::string_view::npos) return entry;
  for (const char c : fullName.substr(dot + 1)) {
    if (c != ' ') entry.extension.push_back(c);
  }
  return entry;
}

std::vector<DirectoryEntry> SearchDirectory(int mode, std::string_view mask,
                                            const std::string& directory) {
  std::vector<DirectoryEntry> found;
  // A directory that cannot be opened yields an empty list, without "..".
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return found;
  // ".." is pushed before any entry is read, so when present it heads the list.
  if (mode == kSearchDirectories && !IsRoot(directory.empty() ? "." : directory)) {
    DirectoryEntry up = SplitEntryName("..");
    up.attributes = kAttributeDirectory;
    found.push_back(up);
  }
  const std::u32string foldedMask = base::FoldedCodePoints(mask);
  while (const dirent* item = ::readdir(dir)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    // In files mode, hidden or non-matching names are skipped before stat is called.
    const bool hidden = name.front() == '.';
    if (mode == kSearchFiles && (hidden || !Matches(base::FoldedCodePoints(name), foldedMask)))
      continue;
    struct stat st {};
    // stat follows symbolic links, so a link to a directory is listed as a directory, and a
    // dangling link is left out.
    if (::stat(JoinPath(directory, name).c_str(), &st) != 0) continue;  // vanished or dangling
    int attributes = 0;
    if (S_ISDIR(st.st_mode)) {
      attributes = kAttributeDirectory;
    } else if (S_ISREG(st.st_mode)) {
      attributes = kAttributeArchive;
    } else {
      continue;  // devices, pipes and sockets are no files to open
    }
    // Directories pass the mask test in files mode but are dropped here.
    if (mode == kSearchFiles && attributes != kAttributeArchive) continue;
    if (hidden) attributes |= kAttributeHidden;
    DirectoryEntry entry = SplitEntryName(name);
    entry.attributes = attributes;
    entry.size = static_cast<std::uintmax_t>(st.st_size);
    found.push_back(std::move(entry));
  }
  ::closedir(dir);
  return found;
}

std::string CurrentDirectoryName() {
  char buffer[PATH_MAX];
  // A path longer than the buffer, or a removed current directory, makes getcwd fail.
  if (::getcwd(buffer, sizeof buffer) == nullptr) return {};
  return buffer;
}

bool ChangeDirectory(const std::string& path) {
  // An empty path is refused without calling chdir.
  return !path.empty() && ::chdir(path.c_str()) == 0;
}

}  // namespace platform
