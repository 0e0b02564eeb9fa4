// Desktop viewer and program directory; see document_viewer.h.
#include "ui/platform/document_viewer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "ui/platform/device_ops.h"

// Passed to posix_spawnp so the viewer runs with the program's environment.
extern char** environ;

namespace platform {

std::string ExecutableDirectory() {
  std::array<char, 4096> buffer{};
  // readlink writes no terminator; one byte is kept spare and the length is used explicitly. A
  // failure or empty result gives the empty string.
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  std::string path(buffer.data(), static_cast<std::size_t>(length));
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // Keeps the trailing slash: "/opt/k/bin/kelmira" gives "/opt/k/bin/".
  return path.substr(0, slash + 1);
}

bool OpenDocument(const std::string& path) {
  const DeviceOps& ops = Ops();
  // A table without the entry answers false instead of calling through null.
  if (ops.OpenDocument == nullptr) return false;
  return ops.OpenDocument(path.c_str());
}

bool SpawnDesktopViewer(const char* path) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return false;
  }
  // The viewer must not read the terminal the program was started from, nor
  // end with the program's process group.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  std::string program = "xdg-open";
  // argv needs non-const char*, so the strings are copied into writable buffers.
  std::string argument = path;
  std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int status =
      posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
  // Both objects are destroyed whether or not the spawn succeeded.
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (status != 0) return false;
  // The detached thread reaps the child and ignores its exit status. The call returns without
  // waiting for the viewer.
  std::thread([child] {
    int ignored = 0;
    waitpid(child, &ignored, 0);
  }).detach();
  return true;
}

}  // namespace platform
