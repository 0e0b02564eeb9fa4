// Entry point of kelmira.
#include <cstdio>

#include "app/command_line.h"
#include "app/program.h"

int main(int argc, char** argv) {
  const app::CommandLineResult parsed = app::ParseCommandLine(argc, argv);
  // Usage errors exit with status 2 after one line on standard error and a hint to --help.
  if (!parsed.ok) {
    std::fprintf(stderr, "kelmira: %s\nTry 'kelmira --help'.\n", parsed.error.c_str());
    return 2;
  }
  return app::RunProgram(parsed.options);
}
