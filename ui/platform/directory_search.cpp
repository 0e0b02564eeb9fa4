// Directory search for the file chooser; see directory_search.h.
#include "ui/platform/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace platform {

namespace {

// Latin Extended-A pairs a capital with the small letter after it: on even
// code points up to Ķ and from Ŋ to Ŷ, on odd ones from Ĺ to Ň and from Ź to Ž.
char32_t FoldLatinExtended(char32_t cp) {
  const bool evenCapitals = (cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
  const bool oddCapitals = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
  if (evenCapitals && cp % 2 == 0) return cp + 1;
  if (oddCapitals && cp % 2 == 1) return cp + 1;
  return cp;
}

// Code points of a UTF-8 text with letters folded to small ones; a byte that
// does not start a well-formed sequence stands for itself (outside Unicode),
// so names in another encoding still match byte by byte.
std::u32string FoldedCodePoints(std::string_view s) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = b0;
    if (b0 >= 0xC0 && b0 < 0xE0) {
      extra = 1;
      cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 < 0xF0) {
      extra = 2;
      cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 < 0xF8) {
      extra = 3;
      cp = b0 & 0x07;
    }
    bool wellFormed = b0 < 0x80 || (extra > 0 && i + static_cast<std::size_t>(extra) < s.size());
    for (int k = 1; wellFormed && k <= extra; ++k) {
      const unsigned char b = byte(i + static_cast<std::size_t>(k));
      if ((b & 0xC0) != 0x80) wellFormed = false;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (!wellFormed) {
      out.push_back(0x110000 + b0);
      ++i;
      continue;
    }
    i += static_cast<std::size_t>(extra) + 1;
    if (cp >= 'A' && cp <= 'Z')
      cp += 32;
    else if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
      cp += 32;  // Latin-1 capitals
    else if (cp >= 0x391 && cp <= 0x3A9 && cp != 0x3A2)
      cp += 32;  // Greek capitals
    else if (cp >= 0x410 && cp <= 0x42F)
      cp += 32;  // Cyrillic А … Я
    else if (cp >= 0x400 && cp <= 0x40F)
      cp += 80;  // Ѐ … Џ, Ё among them
    else if (cp >= 0x100 && cp <= 0x17E)
      cp = FoldLatinExtended(cp);  // Ą Ę Ł Ś Ż …
    out.push_back(cp);
  }
  return out;
}

bool Matches(const std::u32string& name, const std::u32string& mask) {
  // Greedy matching with one remembered "*": on a mismatch the last star
  // takes one more character.
  std::size_t n = 0, m = 0;
  std::size_t starMask = std::u32string::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == U'?' || mask[m] == name[n])) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == U'*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::u32string::npos) {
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
  if (directory.empty() || directory == ".") return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

bool IsRoot(const std::string& directory) {
  char resolved[PATH_MAX];
  if (::realpath(directory.c_str(), resolved) == nullptr) return false;
  return std::string_view(resolved) == "/";
}

}  // namespace

bool MaskMatches(std::string_view name, std::string_view mask) {
  return Matches(FoldedCodePoints(name), FoldedCodePoints(mask));
}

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
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return found;
  if (mode == kSearchDirectories && !IsRoot(directory.empty() ? "." : directory)) {
    DirectoryEntry up = SplitEntryName("..");
    up.attributes = kAttributeDirectory;
    found.push_back(up);
  }
  const std::u32string foldedMask = FoldedCodePoints(mask);
  while (const dirent* item = ::readdir(dir)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    const bool hidden = name.front() == '.';
    if (mode == kSearchFiles && (hidden || !Matches(FoldedCodePoints(name), foldedMask))) continue;
    struct stat st {};
    if (::stat(JoinPath(directory, name).c_str(), &st) != 0) continue;  // vanished or dangling
    int attributes = 0;
    if (S_ISDIR(st.st_mode)) {
      attributes = kAttributeDirectory;
    } else if (S_ISREG(st.st_mode)) {
      attributes = kAttributeArchive;
    } else {
      continue;  // devices, pipes and sockets are no files to open
    }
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
  if (::getcwd(buffer, sizeof buffer) == nullptr) return {};
  return buffer;
}

bool ChangeDirectory(const std::string& path) {
  return !path.empty() && ::chdir(path.c_str()) == 0;
}

}  // namespace platform
