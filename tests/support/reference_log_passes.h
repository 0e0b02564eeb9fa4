// Plain all-pairs versions of the log generator's cut and grouping passes:
// every log tried against every other, exactly in the order the passes are
// described. Tests and benchmarks run them on the same logs as the program's
// indexed passes and expect the very same result.
#pragma once

#include "model/project.h"

namespace kelmira::test_support {

// Notches (every log against every other), opening cuts and the cut sort.
void ReferenceCutLogs(model::Project& project);

// Grouping of identical logs by comparing every log with every later one.
void ReferenceGroupIdenticalLogs(model::Project& project);

// GenerateLogs with the two passes above in place of the program's.
void ReferenceGenerateLogs(model::Project& project);

}  // namespace kelmira::test_support
