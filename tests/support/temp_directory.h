// A temporary directory for a test, removed with everything in it at the end;
// optionally the test's current directory while it lives.
#pragma once

#include <string>

namespace kelmira::test_support {

class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::string& path() const { return path_; }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

  // Writes a file below the directory (creating no directories).
  void Put(const std::string& name, const std::string& content) const;
  // Creates a subdirectory.
  void MakeDirectory(const std::string& name) const;
  bool Exists(const std::string& name) const;
  std::string Read(const std::string& name) const;
  // Names of the entries, sorted.
  std::string Listing() const;

 private:
  std::string path_;
};

// Makes `directory` the current directory until destroyed, then returns to
// the directory that was current before.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::string& directory);
  ~CurrentDirectory();
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

  // The directory that is current now.
  static std::string Now();

 private:
  std::string previous_;
};

}  // namespace kelmira::test_support
