// File-system helpers for names the program composes itself: finding a file
// whatever the letter case of its name, reading a whole file, and writing a
// file so that a failure never leaves a half-written file under its name.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// True when two UTF-8 names are equal ignoring the case of Latin, Latin-1,
// Latin Extended-A, Greek and Cyrillic letters.
bool NamesEqualIgnoringCase(std::string_view a, std::string_view b);

// Code points of a UTF-8 file name with capitals folded to small letters
// (Latin, Latin-1, Latin Extended-A, Greek, Cyrillic); a byte that does not
// start a well-formed sequence stands for itself, outside Unicode.
std::u32string FoldedCodePoints(std::string_view name);

// The name under which the file `path` can be opened: `path` itself when it
// exists; otherwise the regular file in the same directory whose name equals
// the last component of `path` ignoring letter case (the first in byte order
// when several do); nothing when there is none.
std::optional<std::string> FindFileIgnoringCase(const std::string& path);

// The reason for a failed system call with this error number in the three
// languages (code page 866): the reasons file operations of this program meet
// in their own wording, any other in the system's words.
std::string SystemErrorText(int errorNumber);

// On failure the functions below set `error` to the reason as a trilingual
// text in code page 866.

// A file written as a stream under a temporary name beside its target and put
// in the target's place only when everything was written (Commit). Until then
// a file of the target's name is left as it was; a file that is never
// committed is removed, also by the destructor.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the temporary file beside `path` (UTF-8). On failure `error` says why.
  bool Open(const std::string& path, std::string& error);
  // The stream to write to while the file is open; nullptr otherwise.
  std::FILE* Stream() const { return stream_; }
  // Flushes, checks that every write succeeded, and renames the temporary file
  // to the target (an existing file keeps its permissions). On failure the
  // temporary file is removed, the target is untouched and `error` says why.
  bool Commit(std::string& error);
  // Closes and removes the temporary file.
  void Discard();

 private:
  std::string path_;
  std::string temporary_;
  std::FILE* stream_ = nullptr;
};

// Reads the whole file. On failure `error` says why.
bool ReadWholeFile(const std::string& path, std::string& content, std::string& error);

// Reads the whole file when it is a regular file of at most `maxBytes` bytes:
// a device, a FIFO or a directory (also behind a link) is refused without
// reading or waiting, and so is a longer file. On failure `error` says why.
bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content,
                     std::string& error);

// Whether WriteFileAtomically could create its file for `path` now: the
// temporary file is created beside it and removed again, nothing else changes.
bool CanCreateFile(const std::string& path, std::string& error);

// Writes `content` to a temporary file beside `path` and renames it to `path`
// once everything is written. A file that existed keeps its permissions; a
// new one gets those of a newly created file. On failure the temporary file is
// removed, `path` is left as it was and `error` says why.
bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error);

}  // namespace base
