// Temporary directories for tests; see temp_directory.h.
#include "support/temp_directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace kelmira::test_support {

// mkdtemp replaces XXXXXX in place and needs a writable NUL-terminated buffer, hence the copy. An
// empty TMPDIR counts as unset, and a failure aborts the test program.
TempDirectory::TempDirectory() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/kelmira-test-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  path_ = buffer.data();
}

// The error_code overload keeps the destructor from throwing, and a failed removal is ignored.
TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// Nothing is reported when the file cannot be opened.
void TempDirectory::Put(const std::string& name, const std::string& content) const {
  std::ofstream out(Path(name), std::ios::binary);
  out << content;
}

void TempDirectory::MakeDirectory(const std::string& name) const {
  ::mkdir(Path(name).c_str(), 0777);
}

// lstat makes a symbolic link count as existing even when its target does not.
bool TempDirectory::Exists(const std::string& name) const {
  struct stat st {};
  return ::lstat(Path(name).c_str(), &st) == 0;
}

std::string TempDirectory::Read(const std::string& name) const {
  std::ifstream in(Path(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sorting gives a fixed order, since directory_iterator yields entries in no set order. Names are
// joined by single spaces, and an empty directory gives "".
std::string TempDirectory::Listing() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
  return listing;
}

// previous_ is captured before chdir, so the destructor can return there.
CurrentDirectory::CurrentDirectory(const std::string& directory) : previous_(Now()) {
  if (::chdir(directory.c_str()) != 0) {
    std::perror(directory.c_str());
    std::abort();
  }
}

// Only reports a failed return, since a destructor has no way to fail the test.
CurrentDirectory::~CurrentDirectory() {
  if (::chdir(previous_.c_str()) != 0) std::perror(previous_.c_str());
}

// On failure the error_code overload yields an empty path, so the result is "".
std::string CurrentDirectory::Now() {
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

}  // namespace kelmira::test_support
