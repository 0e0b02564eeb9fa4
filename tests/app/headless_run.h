// The program run headless in a temporary directory with a key script given
// as text, and the panel rows of its screen images, for the tests that drive
// whole commands through the menus.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/reference_image.h"
#include "support/temp_directory.h"

namespace kelmira::test_support {

struct HeadlessRun {
  int status = -1;
  std::string err;
};

// Runs `kelmira --headless=1024x768 --keys-text KEYS [more]` in `dir`.
inline HeadlessRun RunHeadless(const TempDirectory& dir, const std::string& keys,
                               const std::vector<std::string>& more = {}) {
  const std::string errFile = dir.Path(".stderr");
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.path().c_str()) != 0) ::_exit(120);
    if (std::freopen(errFile.c_str(), "w", stderr) == nullptr) ::_exit(121);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(122);
    std::vector<std::string> arguments{KELMIRA_BINARY, "--headless=1024x768", "--keys-text", keys};
    arguments.insert(arguments.end(), more.begin(), more.end());
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int raw = 0;
  ::waitpid(pid, &raw, 0);
  HeadlessRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = dir.Read(".stderr");
  std::remove(errFile.c_str());
  return run;
}

// Rows top … bottom − 1 of an image.
inline RgbImage ImageRows(const RgbImage& image, int top, int bottom) {
  RgbImage rows;
  rows.width = image.width;
  rows.height = bottom - top;
  rows.pixels.assign(image.pixels.begin() + static_cast<std::ptrdiff_t>(top) * image.width,
                     image.pixels.begin() + static_cast<std::ptrdiff_t>(bottom) * image.width);
  return rows;
}

// The panel of a 1024 x 768 screen image: 13-pixel lines from row 664 and
// the two rows above it.
inline RgbImage PanelRows(const RgbImage& image) { return ImageRows(image, 662, 768); }

}  // namespace kelmira::test_support
