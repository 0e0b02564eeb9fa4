// Parsing of the command line; see command_line.h.
#include "app/command_line.h"

#include <charconv>
#include <string_view>

#include "drawings/model3d/model_file.h"

namespace app {

namespace {

// Splits "WxH" at the first 'x' and parses each side as a whole decimal int in 64…8192. For
// example, "1280x800" gives 1280 and 800, while "1280x", "x800", "+1280x800", "1280x800x2" and
// "32x800" all give false. The width may already be overwritten when the height then fails, so
// callers must treat false as an error.
bool ParseSize(std::string_view text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  const auto parse = [](std::string_view part, int& value) {
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end check rejects trailing characters, as in "800px". The range check only counts once
    // from_chars has succeeded.
    return ec == std::errc{} && end == part.data() + part.size() && value >= 64 && value <= 8192;
  };
  return parse(text.substr(0, x), width) && parse(text.substr(x + 1), height);
}

}  // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
  CommandLineResult result;
  CommandLine& o = result.options;
  // Every error path returns through this lambda, which marks the result failed and returns a copy
  // of it, so parsing stops at the first bad argument.
  const auto fail = [&](std::string message) {
    result.ok = false;
    result.error = std::move(message);
    return result;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument as the option's value by advancing the loop index, so that value is
    // never read as an option, even when it begins with "--". A repeated option overwrites the
    // earlier value. Gives false when the option is the last argument.
    const auto needValue = [&](std::optional<std::string>& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    // Anything not starting with "--", including a single-dash "-x", counts as a project
    // parameter; only the first one is kept.
    if (!arg.starts_with("--")) {
      if (!o.projectParameter) o.projectParameter = std::string(arg);
      continue;  // later parameters are ignored, as the original did
    }
    // Flags only record the request: parsing carries on after --help or --version, so a later
    // unknown option still fails.
    if (arg == "--help") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg.starts_with("--headless=")) {
      o.headless = true;
      // The exact "--headless" is matched first; 11 is the length of "--headless=", so the size
      // text starts right after the '='.
      if (!ParseSize(arg.substr(11), o.headlessWidth, o.headlessHeight)) {
        return fail("invalid size in " + std::string(arg) + " (expected WxH, e.g. 1280x800)");
      }
    } else if (arg == "--single-thread") {
      o.singleThread = true;
    } else if (arg == "--keys") {
      if (!needValue(o.keysFile)) return fail("--keys needs a file name");
    } else if (arg == "--keys-text") {
      if (!needValue(o.keysText)) return fail("--keys-text needs a key script");
    } else if (arg == "--export-logs") {
      if (!needValue(o.exportLogs)) return fail("--export-logs needs a file name");
    } else if (arg == "--export-model") {
      if (!needValue(o.exportModel)) return fail("--export-model needs a file name");
      // Checked while parsing, so a wrong extension is refused before any start-up work.
      if (drawings::ModelFormatOf(*o.exportModel) == drawings::ModelFormat::kUnknown) {
        return fail("--export-model writes .glb or .ifc files, not " + *o.exportModel);
      }
    } else if (arg == "--write-project") {
      if (!needValue(o.writeProject)) return fail("--write-project needs a file name");
    } else {
      return fail("unknown option " + std::string(arg));
    }
  }
  // Checked after the loop, so the order in which the two options appear does not matter.
  if (o.keysFile && o.keysText) return fail("--keys and --keys-text cannot be used together");
  return result;
}

std::string UsageText() {
  // Adjacent string literals form one text at compile time.
  return "Usage: kelmira [options] [PROJECT]\n"
         "Design program for houses of round logs or squared beams.\n"
         "PROJECT names the project to load: NAME.DOM is read from the current directory.\n"
         "\n"
         "Options:\n"
         "  --headless[=WxH]      run without a window, drawing into memory (default 1280x800)\n"
         "  --keys FILE           feed the key script in FILE before any real key\n"
         "  --keys-text TEXT      feed the key script TEXT before any real key\n"
         "  --export-logs FILE    compute the logs, write them as JSON to FILE and exit;\n"
         "                        with --keys or --keys-text: run the script, and write\n"
         "                        the logs as they then stand when the program ends\n"
         "  --export-model FILE   write the house as a 3D model to FILE and exit: glTF\n"
         "                        binary for a name ending in .glb, IFC4 for .ifc; with\n"
         "                        --keys or --keys-text: the model as the script leaves it\n"
         "  --write-project FILE  write the start-up project as a version 4 file and exit\n"
         "  --single-thread       draw pictures on one thread, without the second drawing\n"
         "                        thread (also when KELMIRA_SINGLE_THREAD is set to a\n"
         "                        value other than 0)\n"
         "  --help                show this text and exit\n"
         "  --version             show the version and exit\n"
         "\n"
         "Keys: digits choose menu items; Enter or ] completes, Esc or [ refuses; F main\n"
         "menu; arrows turn the picture, Ctrl+arrows shift it, PgUp/PgDn zoom, B fits,\n"
         "R redraws; ? opens the help (key summary, guide, manual); ; background colour;\n"
         "Ctrl-K next language; Ctrl-Z then 0 ends the program.\n"
         "The manual, REVIV.HTM, is installed in PREFIX/share/kelmira.\n";
}

// KELMIRA_VERSION_STRING has to expand to a string literal, because it is joined to the
// neighbouring literals at compile time.
std::string VersionLine() { return "kelmira 2.1 (Linux " KELMIRA_VERSION_STRING ")\n"; }

}  // namespace app
