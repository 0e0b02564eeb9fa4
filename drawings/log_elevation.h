// The elevation sketch of one log, as every sheet and the house drawing show
// it: faces, notches and opening cuts, the flat face of a half log, shaped
// ends and dowel holes, in the log's own plane scaled by SheetScale.
#pragma once

#include "model/project.h"

namespace drawings {

// Log coordinates: x along the log from its start (0) to its length, y across
// it with 0 on the centre line, positive towards the top face; every point is
// multiplied by SheetScale when added. The sketch is a list of its own
// (BUF_CLEAR … BUF_ENDLINE); the caller sets the colour before, moves the list
// to its place and outputs it.
void DrawLogElevation(const model::Log& log);

}  // namespace drawings
