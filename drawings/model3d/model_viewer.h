// The house viewer page delivered with the program (viewer/index.html beside
// the executable in the build tree, PREFIX/share/kelmira/viewer/ once
// installed), opened on a .glb with the desktop's browser.
#pragma once

#include <string>

namespace drawings {

// The page's path (UTF-8), beside the program first; empty when missing.
std::string FindViewerPage();

// The page's file URL asking it to open `model` (an absolute UTF-8 path):
// file:///…/index.html?model=file%3A%2F%2F… with everything outside the
// unreserved characters percent-encoded.
std::string ViewerAddress(const std::string& page, const std::string& model);

// Opens the page on `model` through xdg-open (no shell). False when the page
// is missing or the browser could not be started.
bool ShowModelInBrowser(const std::string& model);

}  // namespace drawings
