// The carpenter's machine-readable cut list: every wall's course range and
// opening offsets, and every log with its cuts and dowel holes, as JSON.
#pragma once

#include <string>

#include "model/project.h"
#include "model/status.h"

namespace model {

// The JSON text of the project's logs (nLogs, walls, logs), fields in a fixed
// order; every float is written with 9 significant digits, so that reading it
// back as a 4-byte float gives the same value.
std::string LogsJson(const Project& project);

// Writes LogsJson to `path` through a temporary file beside it, so that a
// failed write never leaves a damaged file under that name. On failure
// `error`, when given, says why (trilingual, code page 866).
Status ExportLogs(const Project& project, const std::string& path, std::string* error = nullptr);

}  // namespace model
