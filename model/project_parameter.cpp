// Splitting the project parameter; see project_parameter.h.
#include "model/project_parameter.h"

#include "base/code_pages.h"

namespace model {

namespace {

constexpr std::size_t kParameterLength = 79;
constexpr std::size_t kNameLength = 8;
constexpr std::size_t kExtensionLength = 4;

// A UTF-8 continuation byte has the bit pattern 10xxxxxx.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first `count` characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < text.size(); ++n) {
    // Each character takes one lead byte plus its continuation bytes. So for "aé" and count 2 the
    // loop ends after 3 bytes.
    ++i;
    while (i < text.size() && IsContinuationByte(text[i])) ++i;
  }
  return text.substr(0, i);
}

bool IsDirectorySeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

}  // namespace

ProjectParameterParts SplitProjectParameter(std::string_view parameter) {
  const std::string_view text = FirstCharacters(parameter, kParameterLength);
  std::size_t nameStart = text.size();
  while (nameStart > 0 && !IsDirectorySeparator(text[nameStart - 1])) --nameStart;
  const std::string_view fileName = text.substr(nameStart);
  // The dot is searched in the file name only, so a dot inside a directory name is ignored. A
  // parameter ending in a separator yields an empty name with extension ".".
  const std::size_t dot = fileName.rfind('.');
  ProjectParameterParts parts;
  parts.directory = std::string(text.substr(0, nameStart));
  if (dot == std::string_view::npos) {
    parts.name = std::string(FirstCharacters(fileName, kNameLength));
    parts.extension = ".";
  } else {
    // "VERYLONGNAME.TXT" gives the name "VERYLONG" and the extension ".TXT". ".DOM" gives an empty
    // name.
    parts.name = std::string(FirstCharacters(fileName.substr(0, dot), kNameLength));
    parts.extension = std::string(FirstCharacters(fileName.substr(dot), kExtensionLength));
  }
  return parts;
}

std::string ProjectFileName(std::string_view projectName) {
  // The project name is kept in code page 866, but the file system needs UTF-8.
  return base::Cp866ToUtf8(projectName) + ".DOM";
}

}  // namespace model
