// Sheets as PDF or SVG through cairo; see cairo_sheet_sink.h.
#include "ui/platform/cairo_sheet_sink.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

namespace platform {

namespace {

// 72 points per inch divided by 25.4 mm per inch, so a 210 mm page is about 595.3 points wide.
constexpr double kPointsPerMm = 72.0 / 25.4;

// Cairo's write callback appends each chunk to the std::string given as the closure, and always
// reports success.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Only &, < and > are replaced, which is enough for text inside the <title> element.
std::string XmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The page's title as the SVG's <title>, the first element of its root.
void InsertTitle(std::string& svg, std::string_view title) {
  // The title goes after the '>' of the first "<svg" tag. If either is missing, the SVG is left
  // unchanged.
  const std::size_t root = svg.find("<svg");
  if (root == std::string::npos) return;
  const std::size_t end = svg.find('>', root);
  if (end == std::string::npos) return;
  svg.insert(end + 1, "\n<title>" + XmlEscaped(title) + "</title>");
}

}  // namespace

struct CairoSheetSink::Surface {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  std::string bytes;
  std::string pageTitle;
  bool pathOpen = false;

  // The context is destroyed before its surface, and both pointers are set to null so a second
  // Release does nothing.
  void Release() {
    if (cr != nullptr) cairo_destroy(cr);
    if (surface != nullptr) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
  }
  ~Surface() { Release(); }
};

CairoSheetSink::CairoSheetSink(SheetDocumentFormat format)
    : format_(format), surface_(std::make_unique<Surface>()) {}

CairoSheetSink::~CairoSheetSink() = default;

void CairoSheetSink::SetTitle(std::string_view utf8Title) { title_ = std::string(utf8Title); }

void CairoSheetSink::BeginPage(double widthMm, double heightMm, std::string_view pageTitle) {
  Surface& s = *surface_;
  s.pageTitle = std::string(pageTitle);
  if (format_ == SheetDocumentFormat::kSvg) {
    s.bytes.clear();
    // Each SVG page gets its own stream surface writing into s.bytes.
    s.surface = cairo_svg_surface_create_for_stream(Append, &s.bytes, widthMm, heightMm);
    cairo_svg_surface_set_document_unit(s.surface, CAIRO_SVG_UNIT_MM);
    s.cr = cairo_create(s.surface);
    // The y axis is flipped so that y runs up from the bottom edge of the page.
    cairo_translate(s.cr, 0.0, heightMm);
    cairo_scale(s.cr, 1.0, -1.0);
  } else {
    const double w = widthMm * kPointsPerMm;
    const double h = heightMm * kPointsPerMm;
    // The PDF surface is created only on the first page. Its title metadata comes from title_, so
    // SetTitle must come before the first BeginPage; later pages only change the page size.
    if (s.surface == nullptr) {
      s.surface = cairo_pdf_surface_create_for_stream(Append, &s.bytes, w, h);
      cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_TITLE, title_.c_str());
      cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_CREATOR, "kelmira");
      s.cr = cairo_create(s.surface);
    } else {
      cairo_pdf_surface_set_size(s.surface, w, h);
    }
    cairo_pdf_surface_set_page_label(s.surface, s.pageTitle.c_str());
    // The PDF context is reused across pages, so the matrix is reset first. Without that, each
    // page's translate and scale would stack on the last one.
    cairo_identity_matrix(s.cr);
    cairo_translate(s.cr, 0.0, h);
    // User units become millimetres with the origin at the bottom left: y = 0 maps to h points,
    // the bottom edge.
    cairo_scale(s.cr, kPointsPerMm, -kPointsPerMm);
  }
  // White paper.
  cairo_set_source_rgb(s.cr, 1.0, 1.0, 1.0);
  cairo_paint(s.cr);
  cairo_set_line_cap(s.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(s.cr, CAIRO_LINE_JOIN_ROUND);
  SetPen(SinkPen{});
}

void CairoSheetSink::Stroke() {
  Surface& s = *surface_;
  // Only LineTo sets pathOpen, so a lone MoveTo is never stroked.
  if (s.cr != nullptr && s.pathOpen) cairo_stroke(s.cr);
  s.pathOpen = false;
}

void CairoSheetSink::SetPen(const SinkPen& pen) {
  // The pending path is stroked first, so earlier segments keep the previous colour and width.
  Stroke();
  Surface& s = *surface_;
  if (s.cr == nullptr) return;
  cairo_set_source_rgb(s.cr, pen.red, pen.green, pen.blue);
  // The width is in millimetres because user space was scaled to millimetres.
  cairo_set_line_width(s.cr, pen.widthMm);
}

void CairoSheetSink::MoveTo(double xMm, double yMm) {
  Surface& s = *surface_;
  if (s.cr == nullptr) return;
  cairo_move_to(s.cr, xMm, yMm);
}

void CairoSheetSink::LineTo(double xMm, double yMm) {
  Surface& s = *surface_;
  if (s.cr == nullptr) return;
  cairo_line_to(s.cr, xMm, yMm);
  s.pathOpen = true;
}

void CairoSheetSink::EndPage() {
  Stroke();
  Surface& s = *surface_;
  if (s.cr == nullptr) return;
  if (format_ == SheetDocumentFormat::kPdf) {
    // The PDF surface and context stay open for the next page; Finish closes them.
    cairo_show_page(s.cr);
    return;
  }
  // The SVG context is destroyed and the surface finished, which flushes the page into s.bytes
  // before it is used.
  cairo_destroy(s.cr);
  s.cr = nullptr;
  cairo_surface_finish(s.surface);
  const cairo_status_t status = cairo_surface_status(s.surface);
  cairo_surface_destroy(s.surface);
  s.surface = nullptr;
  // Only the first cairo failure is kept.
  if (status != CAIRO_STATUS_SUCCESS && !failed_) {
    failed_ = true;
    failure_ = cairo_status_to_string(status);
  }
  InsertTitle(s.bytes, s.pageTitle);
  // Each SVG page becomes a separate document.
  documents_.push_back(std::move(s.bytes));
  s.bytes.clear();
}

bool CairoSheetSink::Finish(std::string& error) {
  Surface& s = *surface_;
  // All PDF pages end up in a single document. If no page was ever begun, no document is added.
  if (format_ == SheetDocumentFormat::kPdf && s.surface != nullptr) {
    Stroke();
    if (s.cr != nullptr) cairo_destroy(s.cr);
    s.cr = nullptr;
    cairo_surface_finish(s.surface);
    const cairo_status_t status = cairo_surface_status(s.surface);
    cairo_surface_destroy(s.surface);
    s.surface = nullptr;
    if (status != CAIRO_STATUS_SUCCESS && !failed_) {
      failed_ = true;
      failure_ = cairo_status_to_string(status);
    }
    documents_.push_back(std::move(s.bytes));
  }
  // A failure from any page makes Finish return false, with cairo's message prefixed by "cairo: ".
  if (failed_) {
    error = "cairo: " + failure_;
    return false;
  }
  return true;
}

}  // namespace platform
