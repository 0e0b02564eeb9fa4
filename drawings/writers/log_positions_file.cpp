// The .TBB log position file; see log_positions_file.h.
#include "drawings/writers/log_positions_file.h"

#include <algorithm>

#include "base/files.h"
#include "base/number_format.h"

namespace drawings {

namespace {

constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string LogPositionsText(const model::Project& project, std::string_view title) {
  using base::FormatInteger;
  using base::FormatNumber;
  // A count outside 0..kMaxLogs is clamped so that the count line and the number of log lines
  // agree. For example, nLogs −2 writes a count of 0 and no log lines. Entries are read at indices
  // 1 through the count.
  const int logs = std::clamp(project.nLogs, 0, model::kMaxLogs);
  std::string text;
  // This is only a size estimate of about 40 characters per log line plus the header lines; the
  // string still grows if more is needed.
  text.reserve(64 + static_cast<std::size_t>(logs) * 40);
  text.append(title).append(kLineEnd);
  text += FormatInteger(0, 3) + kLineEnd;
  text += FormatNumber(project.settings.sectionWidth, 8, 3) + " " +
          FormatNumber(project.settings.sectionHeight, 8, 3) + kLineEnd;
  text += FormatInteger(logs, 8) + kLineEnd;
  for (int i = 1; i <= logs; ++i) {
    const model::Log& log = project.logs[i];
    text += FormatNumber(log.x, 7, 1) + " " + FormatNumber(log.y, 7, 1) + " " +
            FormatNumber(log.z, 7, 1) + " " + FormatNumber(log.length, 7, 1) + " " +
            FormatInteger(log.family, 4) + kLineEnd;
  }
  return text;
}

model::Status WriteLogPositions(const std::string& path, const model::Project& project,
                                std::string_view title, std::string& error) {
  // The whole text is built before any byte is written. Any failure of the atomic write becomes
  // FileError, with the reason left in `error`.
  if (base::WriteFileAtomically(path, LogPositionsText(project, title), error))
    return model::Status::Ok;
  return model::Status::FileError;
}

}  // namespace drawings
