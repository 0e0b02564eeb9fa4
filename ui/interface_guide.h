// The eight-page guide to the interface: prose pages in the user's language
// with a prompt on the panel, paged forwards and back.
#pragma once

#include <string>
#include <vector>

namespace ui {

inline constexpr int kGuidePages = 8;

// Title and text lines of page 1 … 8 (code page 866); the title of a page
// that continues the one before is empty.
struct GuidePage {
  std::string title;
  std::vector<std::string> lines;
};
// Page `page` in `language` (0 Russian, 1 English, 2 Polish), and in the
// current language.
const GuidePage& InterfaceGuidePage(int page, int language);
const GuidePage& InterfaceGuidePage(int page);

// The page after `page` for `key`: 0 ends the guide (Escape anywhere, any
// key but "1" on the last page); "1" goes back one page, staying on page 1.
int NextGuidePage(int page, unsigned char key);

// Shows the guide from page 1 until it ends. Every page shown is appended to
// `shown` when one is given.
void ShowInterfaceGuide(std::vector<int>* shown = nullptr);

}  // namespace ui
