// The program's main sequence; see program.h.
#include "app/program.h"

#include <cstdio>

namespace app {

int RunProgram(const CommandLine& options) {
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::fputs(VersionLine().c_str(), stdout);
    return 0;
  }
  return 0;
}

}  // namespace app
