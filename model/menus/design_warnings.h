// The design checks shown on the panel after an opening or a dowel has been
// placed or changed: a warning line for each fault and a key to go on. The
// record is kept as it is; the user decides.
#pragma once

#include <string>
#include <vector>

namespace model {

// The trilingual warning lines (code page 866) for the faults of opening k of
// wall w, and of dowel k of wall w; empty when there is nothing to say.
std::vector<std::string> OpeningWarningLines(int w, int k);
std::vector<std::string> DowelWarningLines(int w, int k);

// Shows the lines, if any, with " Press any key" and waits for one key.
void ShowDesignWarnings(const std::vector<std::string>& lines);

}  // namespace model
