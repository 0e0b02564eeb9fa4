// Heading lines of the project file in code page 866; see project_file_format.h.
#include "model/project_file_format.h"

#include "base/code_pages.h"

namespace model {

const std::string& HeadingLine(Heading heading) {
  static const std::array<std::string, kHeadingTexts.size()> lines = [] {
    std::array<std::string, kHeadingTexts.size()> converted;
    for (std::size_t i = 0; i < kHeadingTexts.size(); ++i)
      converted[i] = base::ToCp866(kHeadingTexts[i]);
    return converted;
  }();
  return lines[static_cast<std::size_t>(heading)];
}

}  // namespace model
