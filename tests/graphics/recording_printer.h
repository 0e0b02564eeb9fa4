// A printer of the tests' own in the printer operations table: it answers
// with a chosen printable area and resolution (or is missing), and records
// every job with its name, clip rectangle and the moves and lines it got.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics/print_layout.h"
#include "ui/platform/printer.h"

namespace kelmira::test_support {

struct DotOp {
  int x = 0;
  int y = 0;
  bool move = false;
};

struct RecordedJob {
  std::string name;
  int clipWidth = -1;
  int clipHeight = -1;
  std::vector<DotOp> ops;
  bool ended = false;
};

class RecordingPrinter {
 public:
  // A printer named "test" with a printable area of `width` × `height` dots.
  static void Install(int width, int height, int dpi) {
    caps_ = {width, height, dpi, dpi};
    present_ = true;
    refuse_ = false;
    jobs_.clear();
    queries_ = 0;
    platform::PrinterOps& ops = platform::Printer();
    ops.DefaultPrinter = [] {
      ++queries_;
      return present_ ? platform::PrinterNames{"test", "", ""} : platform::PrinterNames{};
    };
    ops.OpenPrinter = [](const platform::PrinterNames& names) {
      open_ = present_ && names.device == "test";
      return open_;
    };
    ops.Capabilities = [] { return open_ ? caps_ : platform::PrinterCaps{}; };
    ops.ClosePrinter = [] { open_ = false; };
    ops.StartJob = [](std::string_view name) {
      if (!open_) return false;
      RecordedJob job;
      job.name = std::string(name);
      jobs_.push_back(job);
      return true;
    };
    ops.ClipRect = [](int w, int h) {
      if (!open_ || jobs_.empty()) return;
      jobs_.back().clipWidth = w;
      jobs_.back().clipHeight = h;
    };
    ops.MoveTo = [](int x, int y) {
      if (open_ && !jobs_.empty()) jobs_.back().ops.push_back({x, y, true});
    };
    ops.LineTo = [](int x, int y) {
      if (open_ && !jobs_.empty()) jobs_.back().ops.push_back({x, y, false});
    };
    ops.EndJob = [](std::string& error) {
      if (!open_ || jobs_.empty()) {
        error = "no printer";
        return false;
      }
      if (refuse_) {
        error = "refused by the test";
        return false;
      }
      jobs_.back().ended = true;
      return true;
    };
  }

  // No default printer at all.
  static void InstallMissing() {
    Install(0, 0, 0);
    present_ = false;
  }

  static void RefuseJobs() { refuse_ = true; }
  static const std::vector<RecordedJob>& Jobs() { return jobs_; }
  static int Queries() { return queries_; }
  static void Remove() { platform::ResetPrinterOps(); }

 private:
  static inline platform::PrinterCaps caps_{};
  static inline bool present_ = true;
  static inline bool open_ = false;
  static inline bool refuse_ = false;
  static inline int queries_ = 0;
  static inline std::vector<RecordedJob> jobs_;
};

}  // namespace kelmira::test_support
