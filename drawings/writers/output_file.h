// Output files of the writers: each is written under a temporary name beside
// its target and renamed to it when the writer has finished, so that a file
// that cannot be created or written never leaves a damaged file behind and
// never harms an existing file of that name.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "model/status.h"

namespace drawings {

// A writer of one format: writes the whole file to the stream.
using FileWriterProc = void (*)(std::FILE* file);

// Runs `write` on a new file that takes the place of `path` (UTF-8) once it is
// complete. Status::FileError when the file could not be created or written:
// `error` says why (trilingual, code page 866), and a file of that name is
// left as it was. An output stopped with Escape (see graphics::KeyWaiting)
// is discarded the same way, with Status::FileError and its reason.
model::Status WriteOutputFile(const std::string& path, FileWriterProc write, std::string& error);

// "The file was not written" in the three languages on panel line 0, the
// file's name and the reason (trilingual) on line 1; waits for a key.
void ReportOutputFailure(std::string_view cp866Name, std::string_view error);

// Writes `text` and CR LF.
void WriteFileLine(std::FILE* file, std::string_view text);

}  // namespace drawings
