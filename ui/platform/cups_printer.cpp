// Printing through the print server: the default destination is the default
// printer; a context is the destination with its details; a job's page is
// drawn with cairo into a PDF of the medium's size whose origin is the
// printable area's corner and whose unit is one printer dot, and is sent as
// one job of one document when the job ends.
#include "ui/platform/cups_printer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cups/cups.h>

#include <string>

namespace platform {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kHundredthsPerInch = 2540.0;  // media sizes are in 1/100 mm
// Lines are stroked in batches so that a long picture's path stays small.
constexpr int kSegmentsPerStroke = 4096;

struct Context {
  cups_dest_t* dest = nullptr;
  cups_dinfo_t* info = nullptr;
  std::string media;  // the default medium's name, passed with each job
  cups_size_t size{};
  PrinterCaps caps{};
};

struct Page {
  std::string name;
  std::string pdf;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int segments = 0;
};

// The printer and the page of the job under way: resources that the job
// opens and closes, not program state.
Context context;
bool contextOpen = false;
Page page;
bool pageOpen = false;

cairo_status_t AppendPdf(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void DropPage() {
  if (page.cr != nullptr) cairo_destroy(page.cr);
  if (page.surface != nullptr) cairo_surface_destroy(page.surface);
  page = Page{};
  pageOpen = false;
}

PrinterNames DefaultPrinter() {
  // Forget the server and connection of an earlier query, so that a server
  // started, restarted or changed while the program runs is found.
  cupsSetServer(nullptr);
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (dest == nullptr) return {};
  PrinterNames names;
  names.device = dest->name != nullptr ? dest->name : "";
  names.driver = dest->instance != nullptr ? dest->instance : "";
  cupsFreeDests(1, dest);
  return names;
}

// The default medium with its margins; false when the destination names none.
bool FindMedia(Context& c) {
  ipp_attribute_t* attr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, c.dest, c.info, CUPS_MEDIA);
  const char* name = attr != nullptr ? ippGetString(attr, 0, nullptr) : nullptr;
  if (name != nullptr && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, c.dest, c.info, name,
                                                CUPS_MEDIA_FLAGS_DEFAULT, &c.size) != 0) {
    c.media = name;
    return true;
  }
  if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, c.dest, c.info, CUPS_MEDIA_FLAGS_DEFAULT,
                              &c.size) != 0) {
    c.media = c.size.media;
    return true;
  }
  return false;
}

// The default resolution; a destination that states none is taken as 600
// dots per inch, the program's own default.
void FindResolution(Context& c) {
  c.caps.dpiX = c.caps.dpiY = 600;
  ipp_attribute_t* attr =
      cupsFindDestDefault(CUPS_HTTP_DEFAULT, c.dest, c.info, "printer-resolution");
  if (attr == nullptr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION) return;
  ipp_res_t units = IPP_RES_PER_INCH;
  int y = 0;
  const int x = ippGetResolution(attr, 0, &y, &units);
  if (x <= 0 || y <= 0) return;
  if (units == IPP_RES_PER_CM) {
    c.caps.dpiX = static_cast<int>(x * 2.54 + 0.5);
    c.caps.dpiY = static_cast<int>(y * 2.54 + 0.5);
  } else {
    c.caps.dpiX = x;
    c.caps.dpiY = y;
  }
}

void ClosePrinter() {
  DropPage();
  if (context.info != nullptr) cupsFreeDestInfo(context.info);
  if (context.dest != nullptr) cupsFreeDests(1, context.dest);
  context = Context{};
  contextOpen = false;
}

bool OpenPrinter(const PrinterNames& names) {
  ClosePrinter();
  if (names.device.empty()) return false;
  Context c;
  c.dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, names.device.c_str(),
                            names.driver.empty() ? nullptr : names.driver.c_str());
  if (c.dest == nullptr) return false;
  c.info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, c.dest);
  if (c.info == nullptr || !FindMedia(c)) {
    if (c.info != nullptr) cupsFreeDestInfo(c.info);
    cupsFreeDests(1, c.dest);
    return false;
  }
  FindResolution(c);
  const int width = c.size.width - c.size.left - c.size.right;
  const int length = c.size.length - c.size.top - c.size.bottom;
  c.caps.width = static_cast<int>(width * static_cast<double>(c.caps.dpiX) / kHundredthsPerInch);
  c.caps.height = static_cast<int>(length * static_cast<double>(c.caps.dpiY) / kHundredthsPerInch);
  context = c;
  contextOpen = true;
  return true;
}

PrinterCaps Capabilities() { return contextOpen ? context.caps : PrinterCaps{}; }

double ToPoints(int hundredths) { return hundredths * kPointsPerInch / kHundredthsPerInch; }

bool StartJob(std::string_view documentName) {
  DropPage();
  if (!contextOpen) return false;
  page.name = documentName;
  page.surface = cairo_pdf_surface_create_for_stream(
      AppendPdf, &page.pdf, ToPoints(context.size.width), ToPoints(context.size.length));
  page.cr = cairo_create(page.surface);
  cairo_translate(page.cr, ToPoints(context.size.left), ToPoints(context.size.top));
  cairo_scale(page.cr, kPointsPerInch / context.caps.dpiX, kPointsPerInch / context.caps.dpiY);
  cairo_set_line_width(page.cr, 1.0);
  cairo_set_line_cap(page.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(page.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(page.cr, 0.0, 0.0, 0.0);
  pageOpen = true;
  return true;
}

void ClipRect(int width, int height) {
  if (!pageOpen) return;
  cairo_new_path(page.cr);
  cairo_rectangle(page.cr, 0.0, 0.0, width, height);
  cairo_clip(page.cr);
}

// A line through dot centres covers the dots it passes, as on a raster printer.
void MoveTo(int x, int y) {
  if (!pageOpen) return;
  cairo_move_to(page.cr, x + 0.5, y + 0.5);
}

void LineTo(int x, int y) {
  if (!pageOpen) return;
  if (!cairo_has_current_point(page.cr)) cairo_move_to(page.cr, x + 0.5, y + 0.5);
  cairo_line_to(page.cr, x + 0.5, y + 0.5);
  if (++page.segments < kSegmentsPerStroke) return;
  double cx = 0.0, cy = 0.0;
  cairo_get_current_point(page.cr, &cx, &cy);
  cairo_stroke(page.cr);
  cairo_move_to(page.cr, cx, cy);
  page.segments = 0;
}

// Finishes the PDF; false with the reason when cairo failed.
bool FinishPdf(std::string& error) {
  cairo_stroke(page.cr);
  cairo_show_page(page.cr);
  cairo_status_t status = cairo_status(page.cr);
  cairo_destroy(page.cr);
  page.cr = nullptr;
  cairo_surface_finish(page.surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(page.surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    return false;
  }
  return true;
}

bool SendJob(std::string& error) {
  cups_option_t* options = nullptr;
  int count = cupsAddOption(CUPS_MEDIA, context.media.c_str(), 0, &options);
  // The page is drawn at the medium's size: nothing is to be scaled.
  count = cupsAddOption("print-scaling", "none", count, &options);
  int job = 0;
  const ipp_status_t created = cupsCreateDestJob(CUPS_HTTP_DEFAULT, context.dest, context.info,
                                                 &job, page.name.c_str(), count, options);
  cupsFreeOptions(count, options);
  if (created > IPP_STATUS_OK_EVENTS_COMPLETE || job <= 0) {
    error = cupsLastErrorString();
    return false;
  }
  bool sent =
      cupsStartDestDocument(CUPS_HTTP_DEFAULT, context.dest, context.info, job, page.name.c_str(),
                            CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE;
  sent = sent && cupsWriteRequestData(CUPS_HTTP_DEFAULT, page.pdf.data(), page.pdf.size()) ==
                     HTTP_STATUS_CONTINUE;
  const ipp_status_t finished =
      cupsFinishDestDocument(CUPS_HTTP_DEFAULT, context.dest, context.info);
  if (!sent || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
    error = cupsLastErrorString();
    cupsCancelDestJob(CUPS_HTTP_DEFAULT, context.dest, job);
    return false;
  }
  return true;
}

bool EndJob(std::string& error) {
  if (!pageOpen) {
    error = "no printer";
    return false;
  }
  const bool ok = FinishPdf(error) && SendJob(error);
  DropPage();
  return ok;
}

}  // namespace

PrinterOps CupsPrinterOps() {
  PrinterOps ops;
  ops.DefaultPrinter = DefaultPrinter;
  ops.OpenPrinter = OpenPrinter;
  ops.Capabilities = Capabilities;
  ops.ClosePrinter = ClosePrinter;
  ops.StartJob = StartJob;
  ops.ClipRect = ClipRect;
  ops.MoveTo = MoveTo;
  ops.LineTo = LineTo;
  ops.EndJob = EndJob;
  return ops;
}

}  // namespace platform
