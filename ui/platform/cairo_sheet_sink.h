// Sheets as PDF or SVG through cairo. A PDF is one document of one page per
// sheet, each in its own paper size; SVG gives one document per page, each
// with a viewBox in millimetres of the sheet and its title as <title>. The
// documents are made in memory: the caller writes them to their files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/platform/vector_sheet_sink.h"

namespace platform {

enum class SheetDocumentFormat { kPdf, kSvg };

class CairoSheetSink final : public VectorSheetSink {
 public:
  explicit CairoSheetSink(SheetDocumentFormat format);
  ~CairoSheetSink() override;
  CairoSheetSink(const CairoSheetSink&) = delete;
  CairoSheetSink& operator=(const CairoSheetSink&) = delete;

  void SetTitle(std::string_view utf8Title) override;
  void BeginPage(double widthMm, double heightMm, std::string_view pageTitle) override;
  void EndPage() override;
  void SetPen(const SinkPen& pen) override;
  void MoveTo(double xMm, double yMm) override;
  void LineTo(double xMm, double yMm) override;
  bool Finish(std::string& error) override;

  // After Finish: the PDF as one document, or every page's SVG document.
  const std::vector<std::string>& Documents() const { return documents_; }

 private:
  struct Surface;
  void Stroke();

  SheetDocumentFormat format_;
  std::string title_;
  std::unique_ptr<Surface> surface_;
  std::vector<std::string> documents_;
  bool failed_ = false;
  std::string failure_;
};

}  // namespace platform
