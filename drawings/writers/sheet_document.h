// The sheets as PDF or SVG documents: the bridge between the pictures, which
// output their display lists through the kernel, and a vector sheet sink.
// While a document is made, the pictures are drawn in their own output mode
// (kOutputSheetDocument) with a list routine that collects every polyline
// and every text's stroke-font strokes in sheet millimetres; the strokes are
// then laid out on the sheets' pages and handed to the sink.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/status.h"

namespace drawings {

enum class SheetKind { kDevelopments, kTables, kPlan, kView };

// "developments", "tables", "plan" or "view".
std::optional<SheetKind> SheetKindNamed(std::string_view name);

// The kind of the picture shown now (the house view when it is no sheet).
SheetKind ShownSheetKind();

// Every sheet of `kind` of the program's project in the program's order:
// every wall's development, every log-table sheet, every cutting-plan page
// (the plan computed anew), or the house view as one page. With `shownOnly`
// the picture shown now instead, as it stands (a development: its wall).
// `path` ends in ".pdf" or ".svg" (any case): a PDF holds every sheet; SVG
// gives NAME-1.svg, NAME-2.svg, … for several sheets, NAME.svg for one.
// Status::FileError when a file cannot be made or written: `error` says why
// (trilingual, code page 866); the files of the run written before are kept.
model::Status WriteSheetDocument(SheetKind kind, bool shownOnly, const std::string& path,
                                 std::string& error);

// True when `path` ends in ".pdf" or ".svg", ignoring case.
bool IsSheetDocumentName(std::string_view path);

// Sheets written by the last WriteSheetDocument (the tests and benchmarks).
int LastSheetDocumentPages();

// The output submenu's item: asks a name (the typed ".pdf" or ".svg" chooses
// the format, ".pdf" is appended to a name without either), writes the
// picture shown and tells the end or the failure in the panel.
void SheetDocumentCommand();

// The export menu's item: the same for every sheet of the kind shown.
void SheetDocumentsCommand();

}  // namespace drawings
