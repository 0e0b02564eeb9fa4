// Command-line parsing: options, the project parameter and usage errors.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/language.h"

namespace {

app::CommandLineResult Parse(std::vector<const char*> args) {
  // The program name goes in as argv[0], so each test lists only the arguments that follow it.
  args.insert(args.begin(), "kelmira");
  // args.data() stays valid for the call because args lives until Parse returns.
  return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, OptionsAndProjectParameter) {
  // VILLA, the first free word, becomes the project parameter; the extra OTHER does not make
  // parsing fail.
  const auto r = Parse({"--headless=1024x600", "--keys-text", "{Enter}", "VILLA", "OTHER"});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.headlessWidth, 1024);
  EXPECT_EQ(r.options.headlessHeight, 600);
  EXPECT_EQ(*r.options.keysText, "{Enter}");
  EXPECT_EQ(*r.options.projectParameter, "VILLA");
  EXPECT_FALSE(r.options.writeProject.has_value());
  EXPECT_FALSE(r.options.singleThread);
  // This is a separate parse, since the first one leaves singleThread false.
  EXPECT_TRUE(Parse({"--single-thread", "VILLA"}).options.singleThread);
  EXPECT_FALSE(r.options.language.has_value());
}

TEST(CommandLine, LanguageByItsTwoLetters) {
  EXPECT_EQ(Parse({"--language", "ru"}).options.language, base::kRussian);
  EXPECT_EQ(Parse({"--language", "en"}).options.language, base::kEnglish);
  EXPECT_EQ(Parse({"--language", "pl", "VILLA"}).options.language, base::kPolish);
  // A language option followed by a project name still yields both.
  EXPECT_EQ(*Parse({"--language", "pl", "VILLA"}).options.projectParameter, "VILLA");
}

TEST(CommandLine, UnusableOptionsAreRefused) {
  // Refused cases: an unknown option, options missing their value, a malformed size, an unknown or
  // upper-case language code, and --keys together with --keys-text.
  for (const auto& args :
       std::vector<std::vector<const char*>>{{"--bogus"},
                                             {"--keys"},
                                             {"--headless=12x"},
                                             {"--headless=axb"},
                                             {"--write-project"},
                                             {"--language"},
                                             {"--language", "de"},
                                             {"--language", "RU"},
                                             {"--keys", "a", "--keys-text", "b"}}) {
    // args[0] names the failing case in the message.
    EXPECT_FALSE(Parse(args).ok) << args[0];
  }
}

}  // namespace
