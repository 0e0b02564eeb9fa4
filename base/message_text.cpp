// Trilingual failure messages; see message_text.h.
#include "base/message_text.h"

#include <algorithm>

#include "base/code_pages.h"

namespace base {

MessageText MessageText::Say(std::string_view russian, std::string_view english,
                             std::string_view polish) {
  MessageText text;
  // Each wording is converted from UTF-8 to code page 866; the field order Russian, English,
  // Polish is the order In and Trilingual use.
  text.fields_ = {ToCp866(russian), ToCp866(english), ToCp866(polish)};
  return text;
}

MessageText MessageText::Verbatim(std::string_view cp866) {
  std::string field(cp866);
  // ";" is the separator Trilingual writes, so it must not appear inside a field.
  for (char& c : field) {
    if (c == ';') c = ',';
  }
  MessageText text;
  text.fields_ = {field, field, field};
  return text;
}

MessageText MessageText::Number(long value) { return Verbatim(std::to_string(value)); }

MessageText MessageText::FromTrilingual(std::string_view trilingual) {
  MessageText text;
  std::size_t start = 0;
  for (std::string& field : text.fields_) {
    // find gives npos after the last ";", so min clamps end to the size; for "a;b" the third field
    // starts past the end, stays empty, then becomes "a".
    const std::size_t end = std::min(trilingual.find(';', start), trilingual.size());
    if (start < trilingual.size()) field = trilingual.substr(start, end - start);
    start = end + 1;
  }
  // An empty or missing field reads as the first, as on the panel.
  for (std::string& field : text.fields_) {
    if (field.empty()) field = text.fields_[0];
  }
  return text;
}

MessageText& MessageText::operator+=(const MessageText& more) {
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i] += more.fields_[i];
  return *this;
}

const std::string& MessageText::In(int language) const {
  // A language outside 0 … 2 falls back to the Russian field.
  return fields_[static_cast<std::size_t>(language < 0 || language > 2 ? 0 : language)];
}

std::string MessageText::Trilingual() const {
  return fields_[0] + ";" + fields_[1] + ";" + fields_[2];
}

}  // namespace base
