// Field-by-field comparison of two projects' generated logs, bit for bit.
#pragma once

#include <string>

#include "model/project.h"

namespace kelmira::test_support {

// Empty when both projects hold the same logs (every field of every log, cut
// and hole, floats compared by their bits) and the same course ranges and
// opening order in every wall; otherwise a description of the first few
// differences.
std::string LogDifferences(const model::Project& a, const model::Project& b);

}  // namespace kelmira::test_support
