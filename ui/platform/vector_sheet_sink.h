// A receiver of sheets as vector pages: pages of a paper size in millimetres,
// a pen of colour and width, polylines in millimetres of the sheet (origin at
// the lower left, Y up), and the document's metadata. Texts reach it already
// drawn with the stroke font, as polylines. The file writers send the
// pictures to it; the document formats (PDF, SVG) implement it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct SinkPen {
  double red = 0.0;  // 0 … 1
  double green = 0.0;
  double blue = 0.0;
  double widthMm = 0.25;
};

class VectorSheetSink {
 public:
  virtual ~VectorSheetSink() = default;
  // The document's title (UTF-8), before the first page.
  virtual void SetTitle(std::string_view utf8Title) = 0;
  // A new page of this size; `pageTitle` (UTF-8) names it in the metadata.
  virtual void BeginPage(double widthMm, double heightMm, std::string_view pageTitle) = 0;
  virtual void EndPage() = 0;
  virtual void SetPen(const SinkPen& pen) = 0;
  virtual void MoveTo(double xMm, double yMm) = 0;
  virtual void LineTo(double xMm, double yMm) = 0;
  // Ends the document; false, with the reason in `error` (trilingual, code
  // page 866), when it could not be made.
  virtual bool Finish(std::string& error) = 0;
};

}  // namespace platform
