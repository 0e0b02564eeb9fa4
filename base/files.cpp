// File-system helpers; see files.h.
#include "base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/message_text.h"

namespace base {

namespace {

// The "is a directory" reason shared by ReadWholeFile, ReadRegularFile, CreateTemporaryBeside and
// SystemErrorText for EISDIR.
std::string IsDirectoryText() {
  return base::MessageText::Say("Это каталог", "Is a directory", "To jest katalog").Trilingual();
}

// Next code point of a UTF-8 text; a malformed byte stands for itself so that
// names in other encodings still compare byte by byte.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  // An ASCII byte is its own code point and one byte long.
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t cp = b0;
  // The lead byte sets how many continuation bytes follow and keeps its payload bits; bytes 0x80 …
  // 0xBF and 0xF8 … 0xFF leave extra at 0 and become lone bytes.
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
  // The sequence must fit in the text: at i = 4 in a 5-byte text a two-byte lead (extra 1) would
  // need index 5, and 4 + 1 >= 5, so it stands alone.
  if (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size()) extra = 0;
  for (int k = 1; k <= extra; ++k) {
    // Each continuation byte must look like 10xxxxxx; for 0xC4 followed by "a" (0x61 & 0xC0 =
    // 0x40) the lead byte stands alone.
    if ((byte(i + static_cast<std::size_t>(k)) & 0xC0) != 0x80) {
      extra = 0;
      break;
    }
  }
  // Only the lead byte is consumed, so the byte after it is decoded on its own next time.
  if (extra == 0) {
    ++i;
    return 0x110000 + b0;  // outside Unicode: a lone byte compares only with itself
  }
  // Six payload bits come from each continuation byte: 0xD0 0x81 gives (0x10 << 6) | 0x01 = 0x401,
  // Ё.
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// Latin Extended-A pairs a capital with the small letter after it: on even
// code points up to Ķ and from Ŋ to Ŷ, on odd ones from Ĺ to Ň and from Ź to Ž.
char32_t FoldLatinExtended(char32_t cp) {
  // Ś 0x15A is even within 0x14A … 0x177 and folds to ś 0x15B; Ł 0x141 is odd within 0x139 … 0x148
  // and folds to ł 0x142; code points between the ranges, such as 0x138 and 0x149, stay as they
  // are.
  const bool evenCapitals = (cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
  const bool oddCapitals = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
  if (evenCapitals && cp % 2 == 0) return cp + 1;
  if (oddCapitals && cp % 2 == 1) return cp + 1;
  return cp;
}

// A capital maps to its small letter by a fixed offset per block; anything else, the
// out-of-Unicode lone bytes included, comes back unchanged.
char32_t FoldCase(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // 0xD7 (×) sits among the capitals but is not a letter.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;     // Latin-1 capitals
  // 0x3A2 has no character, so nothing is folded onto ς.
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;  // Greek capitals
  if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic А … Я
  // Ё 0x401 + 80 gives ё 0x451.
  if (c >= 0x400 && c <= 0x40F) return c + 80;                // Ѐ … Џ, Ё among them
  if (c >= 0x100 && c <= 0x17E) return FoldLatinExtended(c);  // Ą Ę Ł Ś Ż …
  return c;
}

// Reads errno at the moment of the call, so callers take it before a close or unlink can overwrite
// it.
std::string ErrnoText() { return SystemErrorText(errno); }

// stat follows symbolic links, so a link to a regular file counts as one.
bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Mode for a file created by this program: what open() with 0666 would give.
mode_t NewFileMode() {
  // The umask can only be read by setting it, so it is set to 0 and put back at once; with umask
  // 022 the result is 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::u32string FoldedCodePoints(std::string_view s) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) out.push_back(FoldCase(NextCodePoint(s, i)));
  return out;
}

bool NamesEqualIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  // Each name advances by its own sequence lengths; a match needs both ends reached together, so
  // "ab" and "abc" differ.
  while (i < a.size() && j < b.size()) {
    if (FoldCase(NextCodePoint(a, i)) != FoldCase(NextCodePoint(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

std::optional<std::string> FindFileIgnoringCase(const std::string& path) {
  if (path.empty()) return std::nullopt;
  struct stat st {};
  // An existing path of any type is returned as given, before any directory is scanned.
  if (::stat(path.c_str(), &st) == 0) return path;
  const std::size_t slash = path.rfind('/');
  // The directory keeps its trailing slash so that it can prefix the found name: "/d/Plan.TXT"
  // gives "/d/" and "Plan.TXT"; a bare name is searched in "." and returned without a prefix.
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string prefix = slash == std::string::npos ? "" : directory;
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // A path ending in "/" has no name to look for.
  if (name.empty()) return std::nullopt;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    if (!NamesEqualIgnoringCase(candidate, name)) continue;
    // readdir order is not fixed, so among several matches the byte-wise smallest name is kept; a
    // candidate not smaller than the current best is skipped before its stat.
    if (best && candidate >= std::string_view(*best)) continue;
    // Only regular files count, links followed, so a directory with a matching name is passed
    // over.
    if (!IsRegularFile(prefix + std::string(candidate))) continue;
    best = std::string(candidate);
  }
  ::closedir(dir);
  if (!best) return std::nullopt;
  return prefix + *best;
}

bool ReadWholeFile(const std::string& path, std::string& content, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = ErrnoText();
    return false;
  }
  // content is cleared only once the file has opened, so a failed open leaves it unchanged.
  content.clear();
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, n);
  // fread returns 0 both at end of file and on error; ferror tells them apart, and errno is taken
  // before fclose can change it.
  const bool failed = std::ferror(file) != 0;
  if (failed) error = ErrnoText();
  std::fclose(file);
  // An empty regular file still succeeds with empty content; only a directory is turned into a
  // failure.
  if (!failed && content.empty()) {
    // A directory opens but reads nothing; say so instead of "empty".
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      error = IsDirectoryText();
      return false;
    }
  }
  return !failed;
}

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content,
                     std::string& error) {
  // Without O_NONBLOCK the open of a FIFO waits for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = ErrnoText();
    return false;
  }
  struct stat st {};
  // fstat on the opened descriptor checks the very file that will be read, not whatever the name
  // may point to later.
  if (::fstat(fd, &st) != 0) {
    error = ErrnoText();
    ::close(fd);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode)
                ? IsDirectoryText()
                : base::MessageText::Say("Это не обычный файл", "Not a regular file",
                                         "To nie jest zwyk~ly plik")
                      .Trilingual();
    ::close(fd);
    return false;
  }
  // Shared by the size check and the read loop; it closes the descriptor itself and returns false
  // for the caller to pass on.
  const auto tooLarge = [&] {
    error = (base::MessageText::Say("Файл длиннее ", "The file is longer than ",
                                    "Plik jest d~lu~zszy ni~z ") +
             base::MessageText::Number(static_cast<long>(maxBytes)) +
             base::MessageText::Say(" байт", " bytes", " bajt~ow"))
                .Trilingual();
    ::close(fd);
    return false;
  };
  // st_size is signed, hence the cast; with maxBytes 1000 a 1200-byte file is refused before any
  // read.
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
  content.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A read interrupted by a signal is retried.
      if (errno == EINTR) continue;
      error = ErrnoText();
      ::close(fd);
      return false;
    }
    // A file that grows while it is read is held to the same limit.
    if (content.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

namespace {

// Creates the temporary file beside `path` that the write goes to first;
// -1 with `error` set when it cannot be created.
int CreateTemporaryBeside(const std::string& path, std::string& temporary, std::string& error) {
  if (path.empty()) {
    error =
        base::MessageText::Say("Нет имени файла", "No file name", "Brak nazwy pliku").Trilingual();
    return -1;
  }
  struct stat st {};
  // An existing directory under the name is refused before anything is created.
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    error = IsDirectoryText();
    return -1;
  }
  // mkstemp replaces the six X's with a unique suffix in a writable, null-terminated buffer, hence
  // the copy; the file lies in the directory of `path`, so the later rename stays within one file
  // system.
  temporary = path + ".tmp-XXXXXX";
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    error = ErrnoText();
    return -1;
  }
  temporary.assign(name.data());
  return fd;
}

}  // namespace

// The check creates the real temporary file, so a denied permission, a read-only file system, a
// missing directory and a directory under the name all show up at once.
bool CanCreateFile(const std::string& path, std::string& error) {
  std::string temporary;
  const int fd = CreateTemporaryBeside(path, temporary, error);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(temporary.c_str());
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error) {
  std::string temporary;
  const int fd = CreateTemporaryBeside(path, temporary, error);
  if (fd < 0) return false;
  // Every failure after the temporary file exists closes and removes it, leaving `path` as it was.
  const auto fail = [&](std::string why) {
    ::close(fd);
    ::unlink(temporary.c_str());
    error = std::move(why);
    return false;
  };
  std::size_t done = 0;
  while (done < content.size()) {
    // write may take fewer bytes than offered; the loop goes on from `done` until all are written.
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(ErrnoText());
    }
    done += static_cast<std::size_t>(n);
  }
  struct stat old {};
  // The existing file's permission bits, 07777 keeping set-user-ID, set-group-ID and sticky;
  // otherwise the mode a fresh open would give, since mkstemp creates the file for its owner only.
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  if (::fchmod(fd, mode) != 0) return fail(ErrnoText());
  // The data reaches the disk before rename makes `path` name it.
  if (::fsync(fd) != 0) return fail(ErrnoText());
  // fail would call close a second time, so this path only removes the file.
  if (::close(fd) != 0) {
    const std::string why = ErrnoText();
    ::unlink(temporary.c_str());
    error = why;
    return false;
  }
  // rename replaces `path` in one step: a reader sees either the old file or the complete new one.
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string why = ErrnoText();
    ::unlink(temporary.c_str());
    error = why;
    return false;
  }
  return true;
}

ReplacingFile::~ReplacingFile() { Discard(); }

bool ReplacingFile::Open(const std::string& path, std::string& error) {
  // An earlier unfinished file is closed and removed first.
  Discard();
  std::string temporary;
  const int fd = CreateTemporaryBeside(path, temporary, error);
  if (fd < 0) return false;
  // On success the stream owns the descriptor; on failure the descriptor is still open and is
  // closed here.
  std::FILE* stream = ::fdopen(fd, "wb");
  if (stream == nullptr) {
    error = ErrnoText();
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  }
  // Members are set only after both steps succeed, so a failed Open leaves the object empty.
  path_ = path;
  temporary_ = temporary;
  stream_ = stream;
  return true;
}

bool ReplacingFile::Commit(std::string& error) {
  if (stream_ == nullptr) {
    error =
        base::MessageText::Say("Файл не открыт", "The file is not open", "Plik nie jest otwarty")
            .Trilingual();
    return false;
  }
  const auto fail = [&](std::string why) {
    Discard();
    error = std::move(why);
    return false;
  };
  // A failed write sets the stream's error flag; errno may since have changed.
  if (std::fflush(stream_) != 0) return fail(ErrnoText());
  // A write that failed earlier leaves only the flag behind, so its reason is a general write
  // error.
  if (std::ferror(stream_) != 0) {
    return fail(
        base::MessageText::Say("Ошибка записи", "Write error", "B~l~ad zapisu").Trilingual());
  }
  const int fd = ::fileno(stream_);
  struct stat old {};
  const mode_t mode = ::stat(path_.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
  if (::fchmod(fd, mode) != 0) return fail(ErrnoText());
  if (::fsync(fd) != 0) return fail(ErrnoText());
  // stream_ is cleared before fclose, because fclose releases the stream even when it fails and
  // Discard must not close it again.
  std::FILE* stream = stream_;
  stream_ = nullptr;
  if (std::fclose(stream) != 0) {
    const std::string why = ErrnoText();
    ::unlink(temporary_.c_str());
    // Clearing temporary_ leaves Discard, and so the destructor, nothing more to remove.
    temporary_.clear();
    error = why;
    return false;
  }
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const std::string why = ErrnoText();
    ::unlink(temporary_.c_str());
    temporary_.clear();
    error = why;
    return false;
  }
  // After the rename the temporary name no longer exists; clearing it keeps Discard from unlinking
  // that name later.
  temporary_.clear();
  return true;
}

// Both members are reset, so a second call does nothing.
void ReplacingFile::Discard() {
  if (stream_ != nullptr) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

std::string SystemErrorText(int errorNumber) {
  using base::MessageText;
  switch (errorNumber) {
    case ENOENT:
      return MessageText::Say("Нет такого файла или каталога", "No such file or directory",
                              "Nie ma takiego pliku ani katalogu")
          .Trilingual();
    case EACCES:
    case EPERM:
      return MessageText::Say("Доступ запрещен", "Permission denied", "Brak dost~epu").Trilingual();
    case EROFS:
      return MessageText::Say("Файловая система только для чтения", "Read-only file system",
                              "System plik~ow tylko do odczytu")
          .Trilingual();
    case ENOSPC:
      return MessageText::Say("Нет места на устройстве", "No space left on device",
                              "Brak miejsca na urz~adzeniu")
          .Trilingual();
    case EDQUOT:
      return MessageText::Say("Превышена дисковая квота", "Disk quota exceeded",
                              "Przekroczony przydzia~l dysku")
          .Trilingual();
    case EISDIR:
      return IsDirectoryText();
    case ENOTDIR:
      return MessageText::Say("Это не каталог", "Not a directory", "To nie jest katalog")
          .Trilingual();
    case ENAMETOOLONG:
      return MessageText::Say("Слишком длинное имя файла", "File name too long",
                              "Zbyt d~luga nazwa pliku")
          .Trilingual();
    case EIO:
      return MessageText::Say("Ошибка ввода-вывода", "Input/output error",
                              "B~l~ad wej~scia-wyj~scia")
          .Trilingual();
    case EMFILE:
    case ENFILE:
      return MessageText::Say("Слишком много открытых файлов", "Too many open files",
                              "Zbyt wiele otwartych plik~ow")
          .Trilingual();
    case ELOOP:
      return MessageText::Say("Слишком много символических ссылок",
                              "Too many levels of symbolic links",
                              "Zbyt wiele dowi~aza~n symbolicznych")
          .Trilingual();
    case EBUSY:
    case ETXTBSY:
      return MessageText::Say("Файл занят", "File busy", "Plik zaj~ety").Trilingual();
    default:
      // Any other number gets the C library's text, the same in all three fields, with ";" turned
      // into ",".
      return MessageText::Verbatim(std::strerror(errorNumber)).Trilingual();
  }
}

}  // namespace base
