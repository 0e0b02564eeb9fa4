// The first line of the stroke, point and triangle files: a default header
// the user may edit before the file is written.
#pragma once

#include <string>
#include <string_view>

namespace drawings {

// Offers `defaultHeader` in the text editor under "Заголовок файла " with the
// Russian input alphabet and returns the edited text (the default when the
// editing was cancelled). The alphabet in use before is restored.
std::string EditFileHeader(std::string_view defaultHeader);

}  // namespace drawings
