// The two outputs of the file menu that work on the whole log table: the log
// stroke file (.UGF, key 5) and the log position file (.TBB, key 6, which no
// item shows). The log position file comes with the log tables; until they
// are built, key 6 says so in the panel and waits for a key.
#pragma once

namespace drawings {

// The name is asked under the file menu's "Output to file" in the Latin
// alphabet, ".UGF" is appended and the file written without an existence
// question (a cancelled or empty name writes nothing). A file that cannot be
// written is reported in the panel. The picture is redrawn afterwards.
void LogStrokeFileCommand();
void LogPositionFileCommand();

}  // namespace drawings
