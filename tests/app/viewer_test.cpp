// The 3D viewer page: built beside the program with its one script, loading
// nothing from a network; rendered in headless Chromium (software WebGL) on
// the default house's .glb it shows the house in the middle of the page and
// lists the walls and beams.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "drawings/model3d/model_viewer.h"
#include "support/reference_image.h"
#include "support/temp_directory.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kChromium = "/usr/bin/chromium";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path BuiltViewer() { return fs::path(KELMIRA_BINARY).parent_path() / "viewer"; }

std::string Chromium(const kelmira::test_support::TempDirectory& dir, const std::string& profile,
                     const std::string& options, const std::string& address,
                     bool fileAccess = true) {
  // File access from files: the page reads the model named in its address
  // with fetch, which Chromium refuses to pages opened from a file unless
  // allowed.
  const std::string command = std::string(kChromium) +
                              " --headless --no-sandbox --use-angle=swiftshader"
                              " --enable-unsafe-swiftshader" +
                              (fileAccess ? " --allow-file-access-from-files" : "") +
                              " --disable-background-networking --disable-component-update"
                              " --no-first-run --user-data-dir='" +
                              dir.Path(profile) + "' --virtual-time-budget=20000 " + options +
                              " '" + address + "' 2>/dev/null";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

TEST(Viewer, LiesBesideTheProgramAndLoadsNothingFromANetwork) {
  const std::string page = ReadAll(BuiltViewer() / "index.html");
  ASSERT_FALSE(page.empty()) << "the build puts viewer/index.html beside the program";
  EXPECT_EQ(page, ReadAll(fs::path(KELMIRA_TEST_DATA) / "../share/viewer/index.html"));
  EXPECT_GT(fs::file_size(BuiltViewer() / "viewer.bundle.js"), 100000u);
  // One classic script beside the page; no module, no address outside.
  const std::regex loads(R"re((src|href)\s*=\s*"([^"]*)")re", std::regex::icase);
  int scripts = 0;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), loads);
       it != std::sregex_iterator(); ++it) {
    EXPECT_EQ((*it)[2], "viewer.bundle.js");
    ++scripts;
  }
  EXPECT_EQ(scripts, 1);
  EXPECT_EQ(page.find("type=\"module\""), std::string::npos);
  EXPECT_EQ(page.find("//"), std::string::npos);
}

TEST(Viewer, ShowsTheDefaultHouseWithItsWallsListed) {
  if (access(kChromium, X_OK) != 0) {
    GTEST_SKIP() << kChromium << " is not installed (scripts/install-deps.sh installs chromium)";
  }
  kelmira::test_support::TempDirectory dir;
  const std::string export_command =
      "cd '" + dir.path() + "' && '" KELMIRA_BINARY "' --export-model house.glb";
  ASSERT_EQ(std::system(export_command.c_str()), 0);
  const std::string address =
      drawings::ViewerAddress((BuiltViewer() / "index.html").string(), dir.Path("house.glb"));

  // The default house: 4 walls and 2 beams at the root of the scene.
  const std::string dom = Chromium(dir, "profile-dom", "--dump-dom", address);
  EXPECT_NE(dom.find("data-state=\"loaded\""), std::string::npos) << dom.substr(0, 2000);
  const std::regex item("<li><label><input type=\"checkbox\"> ([^<]*)</label></li>");
  int items = 0;
  for (auto it = std::sregex_iterator(dom.begin(), dom.end(), item); it != std::sregex_iterator();
       ++it) {
    ++items;
  }
  EXPECT_EQ(items, 6);

  // As the program opens it: without file access from files, the page
  // takes the model from the script the program writes beside it.
  std::string error;
  ASSERT_TRUE(drawings::WriteModelScript(dir.Path("house.glb"), error)) << error;
  const std::string shot = dir.Path("shot.png");
  Chromium(dir, "profile-shot", "--window-size=800,600 --screenshot='" + shot + "'", address,
           false);
  kelmira::test_support::RgbImage image;
  ASSERT_TRUE(kelmira::test_support::ReadPng(shot, image, error)) << error;
  ASSERT_EQ(image.width, 800);
  ASSERT_EQ(image.height, 600);
  // The page's background is 0xdde4ec; the fitted house covers much of the
  // middle third of the page.
  const auto background = [](std::uint32_t p) {
    const int r = static_cast<int>(p >> 16 & 255), g = static_cast<int>(p >> 8 & 255),
              b = static_cast<int>(p & 255);
    return std::abs(r - 0xdd) + std::abs(g - 0xe4) + std::abs(b - 0xec) < 12;
  };
  int house = 0, total = 0;
  for (int y = 200; y < 400; ++y) {
    for (int x = 267; x < 533; ++x) {
      house += background(image.At(x, y)) ? 0 : 1;
      ++total;
    }
  }
  EXPECT_GT(house, total / 4) << house << " of " << total;
  // The corners away from the list stay background.
  EXPECT_TRUE(background(image.At(790, 590)));
  // The wall list: its white panel at the top left.
  EXPECT_EQ(image.At(60, 170) & 0xF0F0F0, 0xF0F0F0u);
}

}  // namespace
