// The sheets as PDF or SVG documents; see sheet_document.h.
#include "drawings/writers/sheet_document.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <deque>
#include <vector>

#include "base/code_pages.h"
#include "base/files.h"
#include "base/language.h"
#include "drawings/cutting_plan.h"
#include "drawings/log_table_layout.h"
#include "drawings/sheet_scale.h"
#include "drawings/sheet_state.h"
#include "drawings/wall_development_drawing.h"
#include "drawings/wall_developments.h"
#include "drawings/writers/output_file.h"
#include "graphics/display_list.h"
#include "graphics/output_display_list.h"
#include "graphics/pens.h"
#include "graphics/redraw.h"
#include "graphics/view_hooks.h"
#include "graphics/view_state.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/startup.h"
#include "ui/file_chooser.h"
#include "ui/line_editor.h"
#include "ui/menu_state.h"
#include "ui/panel_messages.h"
#include "ui/platform/cairo_sheet_sink.h"
#include "ui/platform/raster_state.h"
#include "ui/platform/software_raster.h"
#include "ui/platform/stroke_font.h"
#include "ui/platform/stroke_font_output.h"
#include "ui/platform/stroke_font_text.h"

namespace drawings {

namespace {

// A captured point on the drawing plane; z is dropped after the optional view projection.
struct Point2 {
  float x = 0.0f;
  float y = 0.0f;
};

// One polyline of the picture in drawing units (sheets: millimetres).
struct Stroke {
  // The colour of the list the stroke came from. SendPage changes the sink pen only when this
  // differs from the colour of the stroke before.
  int colour = 15;
  // `first` and `count` select a run in Capture::points; a stroke's points follow one another, and
  // no two strokes share points.
  int first = 0;  // into Capture::points
  int count = 0;
};

// Open starts a stroke at the current end of `points`, and Add appends a point to the last stroke.
// Add therefore needs a stroke opened before it.
struct Capture {
  std::vector<Point2> points;
  std::vector<Stroke> strokes;
  // When set, points are projected through WorldToView as they are captured, so the house appears
  // as the view shows it. Otherwise world x and y are kept.
  bool viewCoordinates = false;  // the house: view coordinates, else world x, y

  void Clear() {
    points.clear();
    strokes.clear();
  }
  // A new stroke starts with no points; its `first` is where the next Add will put its point.
  void Open(int colour) { strokes.push_back({colour, static_cast<int>(points.size()), 0}); }
  void Add(const graphics::Point3& p) {
    if (viewCoordinates) {
      const graphics::Point3 v = graphics::WorldToView(p.x, p.y, p.z);
      points.push_back({v.x, v.y});
    } else {
      points.push_back({p.x, p.y});
    }
    ++strokes.back().count;
  }
};

// The capture under way: the list routine and the stroke output are plain
// functions and reach it here. Emptied by every document.
Capture capture;
// The colour given to strokes opened by TextStroke; CaptureList sets it before it draws the list's
// texts.
int textColour = 15;
// The page count of the latest document. It is kept after the capture is emptied so that
// LastSheetDocumentPages can report it.
int lastPages = 0;

void TextStroke(float x, float y, float z, int pen) {
  // A move opens a new stroke. A draw extends the current stroke, or opens one when nothing has
  // been captured yet.
  if (pen == platform::kPenMove || capture.strokes.empty()) capture.Open(textColour);
  capture.Add({x, y, z});
}

// The list routine of kOutputSheetDocument: the list's polylines, then its
// texts drawn with the stroke font into strokes.
void CaptureList(int pen) {
  const graphics::DisplayList& d = graphics::TheDisplayList();
  for (int i = 1; i <= d.committedCount; ++i) {
    const graphics::LineInfo info = graphics::BUF_LINEINFO(i);
    // Ranges with fewer than two points are skipped, because a single point draws no line.
    if (info.start < 1 || info.last < info.start + 1) continue;  // markers are left out
    if (info.type == graphics::kLineSegments) {
      // Segment lists become one two-point stroke per pair. An odd last point is dropped.
      for (int k = info.start; k + 1 <= info.last; k += 2) {
        capture.Open(pen);
        capture.Add(graphics::BUF_GET(k));
        capture.Add(graphics::BUF_GET(k + 1));
      }
      continue;
    }
    capture.Open(pen);
    for (int k = info.start; k <= info.last; ++k) capture.Add(graphics::BUF_GET(k));
    // A quad is closed by repeating its first point, so four points become a five-point stroke.
    if (info.type == graphics::kLineQuad) capture.Add(graphics::BUF_GET(info.start));
  }
  textColour = pen;
  // The stroke font's output goes to TextStroke for the texts drawn below.
  const platform::ScopedTextStrokeOut strokes(TextStroke);
  for (int j = 1; j <= d.textCount; ++j) {
    const graphics::ListText& t = graphics::BUF_GETTEXT(j);
    // A move opens every text's first stroke.
    capture.strokes.push_back({pen, static_cast<int>(capture.points.size()), 0});
    platform::DrawText(t.Text(), {t.p0.x, t.p0.y, t.p0.z}, {t.p1.x, t.p1.y, t.p1.z},
                       {t.p2.x, t.p2.y, t.p2.z}, t.character);
  }
}

// Draws `picture` in the document's output mode into the capture.
void CapturePicture(graphics::PictureProc picture, bool viewCoordinates) {
  // Each capture starts empty, so stroke indices and point offsets refer to this picture only.
  capture.Clear();
  capture.viewCoordinates = viewCoordinates;
  graphics::SetListRoutine(graphics::kOutputSheetDocument, CaptureList);
  graphics::DrawingSettings& s = graphics::TheDrawingSettings();
  s.OutputMode = graphics::kOutputSheetDocument;
  picture();
  // Screen output is restored and the routine removed, so later redraws go to the screen again.
  s.OutputMode = graphics::kOutputScreen;
  graphics::SetListRoutine(graphics::kOutputSheetDocument, nullptr);
}

// Where a page takes its strokes from: page = (drawing − origin) × scale.
struct Page {
  // The defaults are A4 landscape in millimetres at scale 1 with the origin at 0,0; each layout
  // overrides what it needs.
  double width = 297.0;
  double height = 210.0;
  double originX = 0.0;
  double originY = 0.0;
  double scale = 1.0;
  // Only the strokes listed here are drawn on this page. The layouts put each stroke on one page
  // at most.
  std::vector<int> strokes;  // into capture.strokes
};

struct Extents {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Stays true until a first point is seen; an empty stroke or capture yields empty extents.
  bool empty = true;
};

Extents ExtentsOf(const Stroke& stroke) {
  Extents e;
  for (int k = stroke.first; k < stroke.first + stroke.count; ++k) {
    const Point2 p = capture.points[static_cast<std::size_t>(k)];
    if (e.empty) {
      // The first point sets all four bounds; each later point only widens them.
      e = {p.x, p.y, p.x, p.y, false};
    } else {
      e.x1 = std::min(e.x1, p.x);
      e.y1 = std::min(e.y1, p.y);
      e.x2 = std::max(e.x2, p.x);
      e.y2 = std::max(e.y2, p.y);
    }
  }
  return e;
}

Extents ExtentsOfAll() {
  Extents all;
  for (const Stroke& stroke : capture.strokes) {
    const Extents e = ExtentsOf(stroke);
    // Strokes without points add nothing to the overall extents.
    if (e.empty) continue;
    if (all.empty) {
      all = e;
      continue;
    }
    all.x1 = std::min(all.x1, e.x1);
    all.y1 = std::min(all.y1, e.y1);
    all.x2 = std::max(all.x2, e.x2);
    all.y2 = std::max(all.y2, e.y2);
  }
  return all;
}

std::vector<int> AllStrokes() {
  std::vector<int> all(capture.strokes.size());
  for (std::size_t k = 0; k < all.size(); ++k) all[k] = static_cast<int>(k);
  return all;
}

constexpr double kMargin = 10.0;

// The drawing at its own scale in the middle of the smallest landscape ISO A
// sheet from A4 up that holds it with a margin.
Page CentredAtScale(const Extents& e) {
  static constexpr std::array<std::array<double, 2>, 5> kSizes{
      {{297, 210}, {420, 297}, {594, 420}, {841, 594}, {1189, 841}}};
  // Empty extents count as size 0, so they get A4.
  const double w = e.empty ? 0.0 : e.x2 - e.x1;
  const double h = e.empty ? 0.0 : e.y2 - e.y1;
  Page page;
  for (const auto& size : kSizes) {
    page.width = size[0];
    page.height = size[1];
    // The first size with room for the drawing plus a 10 mm margin on each side wins. A drawing of
    // 300 by 150 needs 320 by 170, which is too wide for A4 (297), so A3 (420 by 297) is chosen.
    // If no size fits, the loop ends at the largest one.
    if (w + 2 * kMargin <= size[0] && h + 2 * kMargin <= size[1]) break;
  }
  // The drawing's centre goes to the sheet's centre. With e.x1 = 50 and w = 300 on A3, originX =
  // 50 − 60 = −10, so the drawing spans 60 to 360 on the page.
  page.originX = e.x1 - (page.width - w) / 2.0;
  page.originY = e.y1 - (page.height - h) / 2.0;
  page.strokes = AllStrokes();
  return page;
}

// The house: fitted into an A4 landscape sheet within its margins.
Page Fitted(const Extents& e) {
  Page page;
  // A floor of 0.001 keeps the division finite for a flat or empty picture.
  const double w = std::max(1e-3, static_cast<double>(e.x2 - e.x1));
  const double h = std::max(1e-3, static_cast<double>(e.y2 - e.y1));
  // The scale fills the 277 by 190 area inside the margins in the tighter direction. A drawing of
  // 1000 by 500 gives min(0.277, 0.38) = 0.277.
  page.scale = std::min((page.width - 2 * kMargin) / w, (page.height - 2 * kMargin) / h);
  // The page size divided by the scale gives the page's extent in drawing units, so this origin
  // centres the fitted drawing.
  page.originX = e.x1 - (page.width / page.scale - w) / 2.0;
  page.originY = e.y1 - (page.height / page.scale - h) / 2.0;
  page.strokes = AllStrokes();
  return page;
}

// Log-table sheets: A4 landscape, sheet k lying 210 below sheet k − 1.
std::vector<Page> TablePages() {
  // At least one sheet is made, even when SheetCount is zero.
  const int sheets = std::max(TheSheetState().SheetCount, 1);
  std::vector<Page> pages(static_cast<std::size_t>(sheets));
  for (int k = 1; k <= sheets; ++k) {
    Page& page = pages[static_cast<std::size_t>(k - 1)];
    page.width = 297.0;
    page.height = kSheetHeight;
    page.originY = SheetShift(k);
  }
  for (std::size_t i = 0; i < capture.strokes.size(); ++i) {
    const Extents e = ExtentsOf(capture.strokes[i]);
    if (e.empty) continue;
    const double middle = (e.y1 + e.y2) / 2.0;
    // A stroke goes to the sheet that holds its vertical middle. A middle in (0, kSheetHeight]
    // gives sheet 1, and one in (−kSheetHeight, 0] gives sheet 2. Middles outside all sheets are
    // clamped to the first or the last sheet.
    const int k = std::clamp(
        1 + static_cast<int>(std::floor((kSheetHeight - middle) / kSheetHeight)), 1, sheets);
    pages[static_cast<std::size_t>(k - 1)].strokes.push_back(static_cast<int>(i));
  }
  return pages;
}

// Cutting-plan pages: A4 portrait, the first page's rows from 270 down, each
// further page 278 lower; the plan centred across the sheet.
std::vector<Page> PlanPages() {
  constexpr double kTop = 297.0;
  constexpr double kStep = 278.0;
  constexpr double kAboveFirstRow = 24.0;
  const Extents all = ExtentsOfAll();
  std::vector<Page> pages;
  for (std::size_t i = 0; i < capture.strokes.size(); ++i) {
    const Extents e = ExtentsOf(capture.strokes[i]);
    if (e.empty) continue;
    const double middle = (e.y1 + e.y2) / 2.0;
    const int k =
        std::max(1, 1 + static_cast<int>(std::floor((270.0 + kAboveFirstRow - middle) / kStep)));
    // Pages are added up to page k, so a gap in the plan still leaves its empty pages in order.
    // Page n's originY is −278·(n − 1).
    while (static_cast<int>(pages.size()) < k) {
      Page page;
      page.width = 210.0;
      page.height = kTop;
      // Every page uses the same originX, centring the whole plan's width across the 210 mm sheet.
      page.originX = all.empty ? 0.0 : all.x1 - (page.width - (all.x2 - all.x1)) / 2.0;
      page.originY = -kStep * static_cast<double>(pages.size());
      pages.push_back(page);
    }
    pages[static_cast<std::size_t>(k - 1)].strokes.push_back(static_cast<int>(i));
  }
  // A plan with no strokes still gives one blank page, so the document is never empty.
  if (pages.empty()) {
    Page page;
    page.width = 210.0;
    page.height = kTop;
    pages.push_back(page);
  }
  return pages;
}

// Pen widths of an ISO pen series by the colour's thickness (extra strokes
// each side on a plotter): 0.18, 0.25, 0.35, 0.5, then 0.7 mm.
platform::SinkPen PenOf(int colour) {
  constexpr std::array<double, 5> kWidths{0.18, 0.25, 0.35, 0.5, 0.7};
  // Out-of-range colours are clamped to the last drawing colour, and thicknesses to the five
  // widths.
  const int c = std::clamp(colour, 0, graphics::kDrawingColours - 1);
  const int thickness =
      std::clamp(graphics::TheDrawingSettings().PenThickness[static_cast<std::size_t>(c)], 0, 4);
  // The colours as the program draws them on a white background: white
  // becomes black.
  constexpr int kWhiteScheme = 4;
  const int entry = platform::software::RemapColor(kWhiteScheme, c);
  const std::uint32_t rgb = platform::StandardPalette()[static_cast<std::size_t>(entry)].pixel;
  // The palette pixel is read as 0xRRGGBB and split into fractions. For example, 0x0080FF gives 0,
  // about 0.502 and 1.
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
          kWidths[static_cast<std::size_t>(thickness)]};
}

void SendPage(platform::VectorSheetSink& sink, const Page& page, const std::string& title) {
  sink.BeginPage(page.width, page.height, title);
  // −1 matches no colour, so the first stroke drawn always sets the pen.
  int pen = -1;
  for (int index : page.strokes) {
    const Stroke& stroke = capture.strokes[static_cast<std::size_t>(index)];
    // Strokes with fewer than two points draw nothing; this also drops the empty strokes opened
    // before texts.
    if (stroke.count < 2) continue;
    if (stroke.colour != pen) {
      pen = stroke.colour;
      sink.SetPen(PenOf(pen));
    }
    for (int k = 0; k < stroke.count; ++k) {
      const Point2 p = capture.points[static_cast<std::size_t>(stroke.first + k)];
      // This is the page mapping (drawing − origin) × scale, in page millimetres.
      const double x = (p.x - page.originX) * page.scale;
      const double y = (p.y - page.originY) * page.scale;
      if (k == 0) {
        sink.MoveTo(x, y);
      } else {
        sink.LineTo(x, y);
      }
    }
  }
  sink.EndPage();
}

std::string DocumentTitle() {
  const model::ProgramState& program = model::TheProgramState();
  // The title falls back to the project name and then to a fixed name, and is converted from code
  // page 866 to UTF-8 for the sink.
  std::string title = program.projectTitle.empty() ? program.projectName : program.projectTitle;
  if (title.empty()) title = "Kelmira";
  return base::Cp866ToUtf8(title);
}

std::string PageTitle(const std::string& document, int sheet) {
  static constexpr std::array<const char*, 3> kSheet{"лист", "sheet", "arkusz"};
  // Any language number outside 0..2 is clamped into the table.
  const int language = std::clamp(base::Language(), 0, 2);
  return document + " – " + kSheet[static_cast<std::size_t>(language)] + " " +
         std::to_string(sheet);
}

// The sink and its pages: each call of `Emit` sends one or more pages.
struct Document {
  platform::CairoSheetSink sink;
  // The member initialisers run before the constructor body, so the title is ready when it is
  // passed to the sink.
  std::string title = DocumentTitle();
  int pages = 0;

  explicit Document(platform::SheetDocumentFormat format) : sink(format) { sink.SetTitle(title); }
  // Pages are numbered from 1 in the order they are emitted.
  void Emit(const Page& page) { SendPage(sink, page, PageTitle(title, ++pages)); }
};

// Set only while ForEachDevelopment runs, because DevelopmentSheet takes no document argument.
Document* current = nullptr;

// Each development is captured on its own and becomes one centred page at its own scale.
void DevelopmentSheet(int) {
  CapturePicture(DrawWallDevelopment, false);
  current->Emit(CentredAtScale(ExtentsOfAll()));
}

void ComposeSheets(SheetKind kind, bool shownOnly, Document& document) {
  model::OutputSettings& settings = model::TheOutputSettings();
  // The sheet scale is saved because the full tables and plan set their own scale; it is put back
  // after every kind.
  const float keptScale = SheetScale();
  switch (kind) {
    case SheetKind::kDevelopments:
      if (shownOnly) {
        CapturePicture(graphics::WID_RIS, false);
        document.Emit(CentredAtScale(ExtentsOfAll()));
      } else {
        current = &document;
        ForEachDevelopment(DevelopmentSheet);
        current = nullptr;
      }
      break;
    case SheetKind::kTables:
      // Shown-only output redraws the picture as it is, so the scale is left unchanged.
      if (!shownOnly) SheetScale() = settings.TableScale;
      CapturePicture(
          shownOnly ? graphics::WID_RIS : static_cast<graphics::PictureProc>(DrawLogTables), false);
      for (const Page& page : TablePages()) document.Emit(page);
      break;
    case SheetKind::kPlan:
      if (!shownOnly) {
        // The cutting plan is computed before it is drawn at the plan scale.
        ComputeProgramCuttingPlan();
        SheetScale() = settings.PlanScale;
      }
      CapturePicture(shownOnly ? graphics::WID_RIS : DrawProgramCuttingPlan, false);
      for (const Page& page : PlanPages()) document.Emit(page);
      break;
    case SheetKind::kView:
      // Only the house view is captured in view coordinates.
      CapturePicture(graphics::WID_RIS, true);
      document.Emit(Fitted(ExtentsOfAll()));
      break;
  }
  SheetScale() = keptScale;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool EndsWith(std::string_view path, std::string_view extension) {
  // The path's tail is lowered before the comparison, so the extension must be passed in lower
  // case. "A.PDF" matches ".pdf".
  return path.size() >= extension.size() &&
         Lower(path.substr(path.size() - extension.size())) == extension;
}

// NAME.svg → NAME-k.svg.
std::string NumberedName(const std::string& path, int k) {
  // This relies on a four-character extension, which the .svg check guarantees: "plan.svg" with k
  // = 2 gives "plan-2.svg".
  return path.substr(0, path.size() - 4) + "-" + std::to_string(k) + path.substr(path.size() - 4);
}

void WriteAndTell(SheetKind kind, bool shownOnly) {
  static const std::string prompt = base::ToCp866(
      "Листы в файл .pdf или .svg:;Sheets to file .pdf or .svg:;Arkusze do pliku .pdf lub .svg:");
  constexpr int kLatinAlphabet = 0;
  // File names are typed in the Latin alphabet.
  ui::TheMenuState().alphabet = kLatinAlphabet;
  std::string name;
  int status = 0;
  ui::EditLine(prompt, name, status);
  // A cancelled edit or an empty name ends the command without writing anything.
  if (status < 0 || name.empty()) return;
  // A name without .pdf or .svg gets .pdf appended: "house" becomes "house.pdf" and "house.txt"
  // becomes "house.txt.pdf".
  if (!IsSheetDocumentName(name)) name += ".pdf";
  const std::string path = base::Cp866ToUtf8(name);
  // The file's existence is tested by opening it for reading; the user is asked before it is
  // overwritten.
  if (std::FILE* existing = std::fopen(path.c_str(), "rb")) {
    std::fclose(existing);
    unsigned char answer = 0;
    ui::AskOverwrite(name, answer);
    if (!ui::IsYesKey(answer)) return;
  }
  std::string error;
  if (WriteSheetDocument(kind, shownOnly, path, error) != model::Status::Ok) {
    ReportOutputFailure(name, error);
  } else {
    ui::ShowOutputDone();
  }
  // The screen is redrawn however the write ended, since the sheets were composed again through
  // the drawing routines.
  graphics::Redraw();
}

}  // namespace

std::optional<SheetKind> SheetKindNamed(std::string_view name) {
  if (name == "developments") return SheetKind::kDevelopments;
  if (name == "tables") return SheetKind::kTables;
  if (name == "plan") return SheetKind::kPlan;
  if (name == "view") return SheetKind::kView;
  return std::nullopt;
}

SheetKind ShownSheetKind() {
  // The shown picture is identified by comparing procedure values.
  const graphics::PictureProc shown = graphics::WID_RIS;
  if (shown == static_cast<graphics::PictureProc>(DrawLogTables)) return SheetKind::kTables;
  if (shown == static_cast<graphics::PictureProc>(DrawWallDevelopment))
    return SheetKind::kDevelopments;
  if (shown == DrawProgramCuttingPlan) return SheetKind::kPlan;
  return SheetKind::kView;
}

bool IsSheetDocumentName(std::string_view path) {
  return EndsWith(path, ".pdf") || EndsWith(path, ".svg");
}

int LastSheetDocumentPages() { return lastPages; }

model::Status WriteSheetDocument(SheetKind kind, bool shownOnly, const std::string& path,
                                 std::string& error) {
  // The format follows the extension: anything that does not end in .svg becomes PDF.
  const bool svg = EndsWith(path, ".svg");
  Document document(svg ? platform::SheetDocumentFormat::kSvg
                        : platform::SheetDocumentFormat::kPdf);
  ComposeSheets(kind, shownOnly, document);
  // The capture's memory is released once the pages have been sent.
  capture.Clear();
  capture.points.shrink_to_fit();
  capture.strokes.shrink_to_fit();
  // The page count is recorded even if finishing the document fails.
  lastPages = document.pages;
  if (!document.sink.Finish(error)) return model::Status::FileError;
  // Every file is written and flushed under its temporary name before any is
  // renamed, so that a failure (a full disk at the third of five SVG files)
  // leaves no new file and every older one as it was.
  const std::vector<std::string>& files = document.sink.Documents();
  // A deque keeps references to earlier files valid while more are added.
  std::deque<base::ReplacingFile> written;
  for (std::size_t k = 0; k < files.size(); ++k) {
    const std::string target =
        svg && files.size() > 1 ? NumberedName(path, static_cast<int>(k) + 1) : path;
    base::ReplacingFile& file = written.emplace_back();
    if (!file.Open(target, error)) return model::Status::FileError;
    std::fwrite(files[k].data(), 1, files[k].size(), file.Stream());
    // Each file is flushed and checked before the commits, so a write error is caught while every
    // target is still untouched.
    if (std::fflush(file.Stream()) != 0 || std::ferror(file.Stream()) != 0) {
      error = base::SystemErrorText(errno);
      return model::Status::FileError;
    }
  }
  for (base::ReplacingFile& file : written) {
    if (!file.Commit(error)) return model::Status::FileError;
  }
  return model::Status::Ok;
}

// Writes only the picture as shown.
void SheetDocumentCommand() { WriteAndTell(ShownSheetKind(), true); }

// Composes the full set of sheets of the shown kind.
void SheetDocumentsCommand() { WriteAndTell(ShownSheetKind(), false); }

}  // namespace drawings
