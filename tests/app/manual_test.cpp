// The user manual: it lies beside the program in the build tree, refers to
// nothing outside itself, and a real browser (headless Chromium) renders its
// three language sections with nothing missing. `kelmira --help` names the
// keys and the manual.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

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

std::string CommandOutput(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

fs::path BuiltManual() { return fs::path(KELMIRA_BINARY).parent_path() / "REVIV.HTM"; }

TEST(Manual, LiesBesideTheProgramAsInTheSources) {
  const std::string source = ReadAll(fs::path(KELMIRA_TEST_DATA) / "../share/REVIV.HTM");
  ASSERT_FALSE(source.empty());
  EXPECT_EQ(ReadAll(BuiltManual()), source);
}

TEST(Manual, RefersToNothingOutsideItself) {
  const std::string html = ReadAll(BuiltManual());
  // Links go to anchors of the page only; no element loads anything.
  const std::regex href(R"re(href\s*=\s*"([^"]*)")re", std::regex::icase);
  for (auto it = std::sregex_iterator(html.begin(), html.end(), href); it != std::sregex_iterator();
       ++it) {
    const std::string target = (*it)[1];
    ASSERT_FALSE(target.empty());
    EXPECT_EQ(target.front(), '#') << target;
    EXPECT_NE(html.find("id=\"" + target.substr(1) + "\""), std::string::npos) << target;
  }
  for (const char* loader : {"src=", "url(", "@import", "<script", "<link", "<iframe", "<object"}) {
    EXPECT_EQ(html.find(loader), std::string::npos) << loader;
  }
}

TEST(Manual, RendersInHeadlessChromiumWithNothingMissing) {
  if (access(kChromium, X_OK) != 0) {
    GTEST_SKIP() << kChromium << " is not installed (scripts/install-deps.sh installs chromium)";
  }
  kelmira::test_support::TempDirectory dir;
  // A copy of the manual with a probe that reports, once the page has loaded,
  // every element that would load something, every image that failed, every
  // background image, the language sections and the page height.
  const std::string probe = R"(<script>
window.addEventListener('load', function () {
  var loaders = [];
  document.querySelectorAll('[src],[srcset],link,iframe,object,embed').forEach(function (e) {
    loaders.push(e.outerHTML.slice(0, 80));
  });
  var broken = [];
  for (var i = 0; i < document.images.length; i++) {
    if (!document.images[i].complete || document.images[i].naturalWidth === 0) broken.push(document.images[i].src);
  }
  var backgrounds = [];
  document.querySelectorAll('*').forEach(function (e) {
    var s = getComputedStyle(e);
    if (s.backgroundImage !== 'none' || s.listStyleImage !== 'none') backgrounds.push(e.tagName);
  });
  var sections = [];
  document.querySelectorAll('section[lang]').forEach(function (e) {
    sections.push({lang: e.lang, heading: e.querySelector('h2').textContent, steps: e.querySelectorAll('ol > li').length, rows: e.querySelectorAll('tr').length});
  });
  var out = document.createElement('pre');
  out.id = 'kelmira-probe';
  out.textContent = JSON.stringify({loaders: loaders, broken: broken,
      backgrounds: backgrounds, sections: sections, height: document.body.scrollHeight});
  document.body.appendChild(out);
});
</script>)";
  const fs::path page = fs::path(dir.path()) / "REVIV.HTM";
  std::ofstream(page, std::ios::binary) << ReadAll(BuiltManual()) << probe;
  // Bounded in time: the page is loaded once, with a virtual time budget, and
  // the browser is stopped after two minutes whatever happens.
  const std::string command = std::string("HOME=") + dir.path() + " timeout 120 " + kChromium +
                              " --headless --no-sandbox --disable-gpu --no-first-run --disable-sync"
                              " --disable-background-networking --disable-component-update"
                              " --virtual-time-budget=5000 --user-data-dir=" +
                              dir.path() + "/profile --dump-dom file://" + page.string() +
                              " 2>/dev/null";
  const std::string dom = CommandOutput(command);
  const std::smatch match = [&] {
    std::smatch m;
    std::regex_search(dom, m, std::regex(R"re(<pre id="kelmira-probe">(.*?)</pre>)re"));
    return m;
  }();
  ASSERT_EQ(match.size(), 2u) << "no probe result in the page Chromium dumped:\n"
                              << dom.substr(0, 400);
  std::string text = match[1];
  for (const auto& [entity, character] : {std::pair<std::string, std::string>{"&quot;", "\""},
                                          {"&lt;", "<"},
                                          {"&gt;", ">"},
                                          {"&amp;", "&"}}) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) {
      text.replace(at, entity.size(), character);
    }
  }
  const nlohmann::json result = nlohmann::json::parse(text);
  EXPECT_TRUE(result["loaders"].empty()) << result["loaders"].dump();
  EXPECT_TRUE(result["broken"].empty()) << result["broken"].dump();
  EXPECT_TRUE(result["backgrounds"].empty()) << result["backgrounds"].dump();
  ASSERT_EQ(result["sections"].size(), 3u) << result.dump();
  const char* langs[] = {"pl", "en", "ru"};
  for (std::size_t i = 0; i < 3; ++i) {
    const nlohmann::json& section = result["sections"][i];
    EXPECT_EQ(section["lang"], langs[i]);
    // Each section has its worked example and its tables of keys and menus.
    EXPECT_EQ(section["steps"].get<int>(), 8) << section.dump();
    EXPECT_GT(section["rows"].get<int>(), 35) << section.dump();
  }
  EXPECT_EQ(result["sections"][1]["heading"], "User manual (English)");
  EXPECT_GT(result["height"].get<int>(), 3000);
}

TEST(Manual, HelpNamesTheKeysAndTheManual) {
  const std::string help = CommandOutput(std::string(KELMIRA_BINARY) + " --help");
  for (const char* text : {"Usage: kelmira", "Keys:", "Ctrl-Z", "REVIV.HTM", "--headless"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

// Each language's worked example of the manual as a key script, the keys as
// its steps give them (the language chosen with Ctrl-K first; printing left
// out, as no printer serves the test): a new 600 x 400 grid, four walls
// picked node by node with a cursor step of 200, a window placed with a
// cursor step of 50, the project saved (English asks no title, Russian and
// Polish do), the log tables written as a DXF whose entities all lie on
// layer 1, and the program ended with Ctrl-Z, 0.
TEST(Manual, EachLanguagesWorkedExampleBuildsTheHouseAndWritesItsLogTableAsDxf) {
  const struct {
    const char* language;
    const char* name;
    const char* title;
  } examples[] = {{"en", "HOUSE", ""},
                  {"pl", "DOMEK", "Domek"},
                  // "Dom" typed with the Cyrillic keyboard: "Вщь" in code page 866.
                  {"ru", "DOM", "\x82\xE9\xEC"}};
  for (const auto& example : examples) {
    SCOPED_TRACE(example.language);
    kelmira::test_support::TempDirectory dir;
    const std::string in = "cd '" + dir.path() + "' && ";
    const std::string keys = std::string(KELMIRA_TEST_DATA) + "/app/fixtures/manual_example_" +
                             example.language + ".keys";
    ASSERT_EQ(
        std::system((in + KELMIRA_BINARY + " --headless=1024x768 --keys '" + keys + "' 2>/dev/null")
                        .c_str()),
        0);
    const std::string name = example.name;
    // The title line of the project file: none asked in English.
    const std::string project = ReadAll(fs::path(dir.path()) / (name + ".DOM"));
    ASSERT_FALSE(project.empty());
    EXPECT_EQ(project.substr(0, project.find("\r\n")), example.title);
    ASSERT_EQ(std::system((in + KELMIRA_BINARY + " --export-logs logs.json " + name).c_str()), 0);
    const nlohmann::json logs = nlohmann::json::parse(ReadAll(fs::path(dir.path()) / "logs.json"));
    ASSERT_EQ(logs["walls"].size(), 4u);
    EXPECT_GT(logs["nLogs"].get<int>(), 40);
    int openings = 0;
    for (const auto& wall : logs["walls"])
      openings += static_cast<int>(wall["openingOffsets"].size());
    EXPECT_EQ(openings, 1);
    const std::string layers = CommandOutput(
        "/usr/bin/python3 -c \"import ezdxf, sys; m = ezdxf.readfile(sys.argv[1]).modelspace(); "
        "print(len(m), sorted(set(e.dxf.layer for e in m)))\" '" +
        dir.path() + "/" + name + ".DXF' 2>&1");
    EXPECT_GT(std::atoi(layers.c_str()), 100) << layers;
    EXPECT_NE(layers.find(" ['1']"), std::string::npos) << layers;
  }
}

}  // namespace
