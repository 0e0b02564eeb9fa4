// A failure message in the three languages, built up piece by piece: a file
// name and a number go into every language, a phrase in its own wording, and
// the result is an ordinary trilingual text for the panel.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace base {

class MessageText {
 public:
  MessageText() = default;

  // A phrase in its three wordings, UTF-8 (Polish with its "~" escapes).
  static MessageText Say(std::string_view russian, std::string_view english,
                         std::string_view polish);
  // Code page 866 text the same in every language (a file name, a number);
  // ";" becomes "," so that it cannot split the fields.
  static MessageText Verbatim(std::string_view cp866);
  static MessageText Number(long value);
  // The fields of a trilingual code page 866 text, as SelectLanguageField
  // picks them.
  static MessageText FromTrilingual(std::string_view trilingual);

  MessageText& operator+=(const MessageText& more);
  friend MessageText operator+(MessageText text, const MessageText& more) { return text += more; }

  // Code page 866 text of one language (0 Russian, 1 English, 2 Polish).
  const std::string& In(int language) const;
  // "Russian;English;Polish" in code page 866.
  std::string Trilingual() const;

 private:
  std::array<std::string, 3> fields_;
};

}  // namespace base
