// Opening a document (the HTML manual) with the desktop's default viewer, and
// the directory the running program was started from.
#pragma once

#include <string>

namespace platform {

// Directory of the running executable with a trailing "/", from
// /proc/self/exe; empty when it cannot be told.
std::string ExecutableDirectory();

// Opens the UTF-8 path with the desktop's viewer through the device table:
// the window back end starts xdg-open, the headless one only records the
// path. False when the viewer could not be started at all; what the viewer
// does afterwards is not observed.
bool OpenDocument(const std::string& path);

// Starts "xdg-open PATH" directly (posix_spawnp, never a shell), in a
// session of its own with standard input from /dev/null; a thread of its
// own waits for it so that no zombie is left. False when it cannot start.
bool SpawnDesktopViewer(const char* path);

}  // namespace platform
