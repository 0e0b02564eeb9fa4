// The log tables command: the sheets of the log tables as the current
// picture, their scale, the sheet to look at, the .TBB log position file,
// and the switch that writes each log's caption into its sketch.
#pragma once

namespace drawings {

// In/out key: the key that opened the menu; on return the key that left it.
void LogTablesCommand(unsigned char& key);

// Asks for a file name (Latin letters, ".TBB" appended) and writes the log
// position file of the program's project; a cancelled or empty name writes
// nothing, a failed write is reported on the panel.
void LogPositionsFileCommand();

}  // namespace drawings
