// A print server of the test's own: the system's server program started in
// the foreground on a socket in a temporary directory, with one queue whose
// back end (a script of the tests) keeps each job's document as a PDF file,
// and a printer description that passes PDF through unchanged. The server is
// stopped by its process id when the object goes; every wait is bounded.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_directory.h"

namespace kelmira::test_support {

// The queue's medium: A4 with 5 mm margins all round, at 600 dots per inch.
inline constexpr const char* kTestQueue = "kelmira-test";

inline constexpr const char* kTestQueueDescription = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KELPDF.PPD"
*Manufacturer: "Kelmira"
*Product: "(Kelmira test queue)"
*ModelName: "Kelmira test queue"
*ShortNickName: "Kelmira test queue"
*NickName: "Kelmira test queue"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "14.173 14.173 580.827 827.827"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: 600dpi
*Resolution 600dpi/600 dpi: "<</HWResolution[600 600]>>setpagedevice"
*CloseUI: *Resolution
)ppd";

// Writes the job's document and its title beside it; the PDF appears under
// its final name only when complete.
inline constexpr const char* kBackendScript = R"sh(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct kelmirapdf "Unknown" "PDF folder"'; exit 0; fi
dir=${DEVICE_URI#kelmirapdf:}
if [ $# -ge 6 ]; then cat "$6" > "$dir/.job-$1" || exit 1; else cat > "$dir/.job-$1" || exit 1; fi
printf '%s\n' "$3" > "$dir/job-$1.title"
mv "$dir/.job-$1" "$dir/job-$1.pdf"
)sh";

// Runs a program (in `directory` when one is given) with standard input from
// /dev/null and its output in `output`; gives up (killing it) after
// `seconds`. Returns its exit status, -1 when it did not end normally.
inline int RunProgram(const std::vector<std::string>& argv, std::string* output = nullptr,
                      int seconds = 20, const std::string& directory = "") {
  char outName[] = "/tmp/kelmira-run-XXXXXX";
  const int outFd = ::mkstemp(outName);
  if (outFd < 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (!directory.empty() && ::chdir(directory.c_str()) != 0) ::_exit(126);
    const int in = ::open("/dev/null", O_RDONLY);
    ::dup2(in, 0);
    ::dup2(outFd, 1);
    ::dup2(outFd, 2);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(outFd);
  int status = -1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int raw = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &raw, WNOHANG);
    if (done == pid) {
      status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &raw, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (output != nullptr) {
    output->clear();
    if (FILE* f = std::fopen(outName, "rb")) {
      char buffer[4096];
      std::size_t n = 0;
      while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) output->append(buffer, n);
      std::fclose(f);
    }
  }
  std::remove(outName);
  return status;
}

class PrintServer {
 public:
  // Starts the server; with `makeDefault` its queue is the default printer.
  // `error` says what failed when Start returns false.
  bool Start(bool makeDefault, std::string& error) {
    const std::string d = dir_.path();
    for (const char* sub :
         {"etc", "spool", "tmp", "cache", "run", "log", "bin", "bin/backend", "out"}) {
      dir_.MakeDirectory(sub);
    }
    // The server's helpers and filters stay the system's; only the back
    // end folder is the test's.
    if (::symlink("/usr/lib/cups/daemon", (d + "/bin/daemon").c_str()) != 0 ||
        ::symlink("/usr/lib/cups/filter", (d + "/bin/filter").c_str()) != 0) {
      error = "cannot link the server's helpers";
      return false;
    }
    socket_ = d + "/run/cups.sock";
    dir_.Put("etc/cupsd.conf", "Listen " + socket_ +
                                   "\nBrowsing No\nBrowseLocalProtocols none\n"
                                   "DefaultAuthType None\nLogLevel info\nWebInterface No\n"
                                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                   "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                   "  </Limit>\n</Policy>\n");
    dir_.Put("etc/cups-files.conf", "ServerRoot " + d + "/etc\nServerBin " + d +
                                        "/bin\nRequestRoot " + d + "/spool\nTempDir " + d +
                                        "/tmp\nCacheDir " + d + "/cache\nStateDir " + d +
                                        "/run\nErrorLog " + d + "/log/error_log\nAccessLog " + d +
                                        "/log/access_log\nPageLog " + d +
                                        "/log/page_log\nPrintcap " + d + "/run/printcap\n");
    dir_.Put("etc/queue.ppd", kTestQueueDescription);
    dir_.Put("bin/backend/kelmirapdf", kBackendScript);
    // Owned by root and private: the server runs the back end as root, so it
    // can write into the test's folder.
    ::chmod((d + "/bin/backend/kelmirapdf").c_str(), 0700);

    pid_ = ::fork();
    if (pid_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      const int in = ::open("/dev/null", O_RDONLY);
      const int log = ::open((d + "/log/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(in, 0);
      ::dup2(log, 1);
      ::dup2(log, 2);
      ::execlp("cupsd", "cupsd", "-f", "-c", (d + "/etc/cupsd.conf").c_str(), "-s",
               (d + "/etc/cups-files.conf").c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (pid_ < 0 || !WaitUntilListening()) {
      error = "the print server did not start: " + dir_.Read("log/stderr");
      return false;
    }
    std::string out;
    if (RunProgram(
            {"lpadmin", "-h", socket_, "-p", kTestQueue, "-E", "-v", "kelmirapdf:" + d + "/out",
             "-P", d + "/etc/queue.ppd", "-o", "printer-error-policy=abort-job"},
            &out) != 0) {
      error = "lpadmin: " + out;
      return false;
    }
    if (makeDefault && RunProgram({"lpadmin", "-h", socket_, "-d", kTestQueue}, &out) != 0) {
      error = "lpadmin -d: " + out;
      return false;
    }
    // The program finds this server, and no user's or session's choice of
    // printer, through its environment.
    Save("CUPS_SERVER", socket_);
    Save("HOME", d);
    Save("LPDEST", std::nullopt);
    Save("PRINTER", std::nullopt);
    return true;
  }

  ~PrintServer() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        ::unsetenv(it->first.c_str());
      }
    }
    Stop();
  }

  // Waits until `count` documents are kept and the server has no job left;
  // returns their paths in job order (an empty list after the time is up).
  std::vector<std::string> WaitForJobs(std::size_t count, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      std::vector<std::string> jobs = Jobs();
      std::string pending;
      RunProgram({"lpstat", "-h", socket_, "-o"}, &pending, 10);
      if (jobs.size() >= count && pending.empty()) return jobs;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
  }

  // The documents kept so far, in job order.
  std::vector<std::string> Jobs() const {
    std::vector<std::string> jobs;
    for (int id = 1; id <= 1000; ++id) {
      const std::string name = "out/job-" + std::to_string(id) + ".pdf";
      if (dir_.Exists(name)) jobs.push_back(dir_.Path(name));
    }
    return jobs;
  }

  std::string Title(int job) const {
    return dir_.Read("out/job-" + std::to_string(job) + ".title");
  }
  std::string Log() const { return dir_.Read("log/error_log"); }
  const std::string& Socket() const { return socket_; }

 private:
  bool WaitUntilListening() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
      int raw = 0;
      if (::waitpid(pid_, &raw, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      socket_.copy(address.sun_path, sizeof address.sun_path - 1);
      const bool up = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      ::close(fd);
      if (up) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int raw = 0;
    while (::waitpid(pid_, &raw, WNOHANG) != pid_) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &raw, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    pid_ = -1;
  }

  void Save(const std::string& name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }

  // Declared first, destroyed last: the server is stopped before its folder goes.
  TempDirectory dir_;
  std::string socket_;
  pid_t pid_ = -1;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace kelmira::test_support
