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

// Writes the model as a script beside it (NAME.glb.js, calling
// kelmiraModel with the file in base64): a page opened from a file may not
// read another file, but it may run a script from one. False with `error`
// (trilingual, code page 866) when it could not be written.
bool WriteModelScript(const std::string& model, std::string& error);

// Writes the model's script and opens the page on `model` through xdg-open
// (no shell). False when the page is missing, the script could not be
// written or the browser could not be started.
bool ShowModelInBrowser(const std::string& model);

}  // namespace drawings
