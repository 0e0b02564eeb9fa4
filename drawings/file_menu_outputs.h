// The two outputs of the file menu that work on the whole log table: the log
// stroke file (.UGF, key 5) and the log position file (.TBB, key 6). Not
// built yet: each says so in the panel and waits for a key.
#pragma once

namespace drawings {

void LogStrokeFileCommand();
void LogPositionFileCommand();

}  // namespace drawings
