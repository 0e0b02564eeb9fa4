// Language field selection; see trilingual_text.h.
#include "ui/trilingual_text.h"

#include "base/language.h"

namespace ui {

namespace {

// Field `index` of `text`, or an empty view when the text has fewer fields.
std::string_view Field(std::string_view text, int index) {
  std::size_t start = 0;
  for (int field = 0;; ++field) {
    const std::size_t end = text.find(';', start);
    const std::string_view run =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (field == index) return run;
    if (end == std::string_view::npos) return {};
    start = end + 1;
  }
}

}  // namespace

std::string SelectLanguageField(std::string_view text, int language, int maxLength) {
  std::string_view field = language >= 0 ? Field(text, language) : std::string_view{};
  if (field.empty()) field = Field(text, 0);
  if (maxLength >= 0 && field.size() > static_cast<std::size_t>(maxLength)) {
    field = field.substr(0, static_cast<std::size_t>(maxLength));
  }
  return std::string(field);
}

std::string SelectLanguageField(std::string_view text) {
  return SelectLanguageField(text, base::Language());
}

}  // namespace ui
