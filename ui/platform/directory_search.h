// Directory search for the file chooser: the ordinary files of a directory
// whose names match a mask (letter case ignored), or its sub-directories, each
// with its name split into name and extension and a set of attribute bits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Attribute bits of a found entry, as the chooser tests them.
inline constexpr int kAttributeHidden = 0x02;     // name starting with "."
inline constexpr int kAttributeDirectory = 0x10;  // a directory (also "..")
inline constexpr int kAttributeArchive = 0x20;    // an ordinary file

// Entries searched for.
inline constexpr int kSearchFiles = 0;        // ordinary, visible files matching the mask
inline constexpr int kSearchDirectories = 1;  // "..", directories and files, mask ignored

struct DirectoryEntry {
  std::string fullName;   // the name in the file system (UTF-8)
  std::string name;       // fullName without its extension
  std::string extension;  // from the last ".", dot included, blanks dropped; "." when none
  int attributes = 0;
  std::uintmax_t size = 0;
};

// True when `name` matches `mask`: "*" stands for any run of characters, "?"
// for one character; letters match whatever their case (Latin, Latin-1,
// Greek, Cyrillic).
bool MaskMatches(std::string_view name, std::string_view mask);

// Splits a found name at its last "." into name and extension.
DirectoryEntry SplitEntryName(std::string_view fullName);

// Entries of `directory` in the order the file system gives them. Files mode
// lists only ordinary files that are not hidden and whose names match `mask`.
// Directories mode lists ".." (except at the root) and every directory and
// ordinary file; hidden ones carry kAttributeHidden. Entries that vanish or
// cannot be examined while the search runs are left out.
std::vector<DirectoryEntry> SearchDirectory(int mode, std::string_view mask,
                                            const std::string& directory = ".");

// The current directory as the file system names it; empty when unknown.
std::string CurrentDirectoryName();

// Makes `path` the current directory; false (nothing changed) when it cannot.
bool ChangeDirectory(const std::string& path);

}  // namespace platform
