// The two outputs of the file menu that work on the whole log table: the log
// stroke file (.UGF, key 5) and the log position file (.TBB, key 6, which no
// item shows).
#pragma once

namespace drawings {

// The name is asked under the file menu's "Output to file" in the Latin
// alphabet, ".UGF" or ".TBB" is appended and the file written without an
// existence question (a cancelled or empty name writes nothing). A file that
// cannot be written is reported in the panel. The stroke file redraws the
// picture afterwards.
void LogStrokeFileCommand();
void LogPositionFileCommand();

}  // namespace drawings
