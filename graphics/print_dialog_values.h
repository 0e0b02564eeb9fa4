// What both printer dialogs edit while they run: the picture's window, and
// the scale and shifts of the caller's path. Their menu rows read the running
// dialog's values through the functions here.
#pragma once

namespace graphics {

struct PrintDialogValues {
  float x1 = 0.0f;
  float y1 = 0.0f;
  float x2 = 0.0f;
  float y2 = 0.0f;
  float* scale = nullptr;
  float* shiftX = nullptr;
  float* shiftY = nullptr;
};

// The values of the dialog running now.
PrintDialogValues& ThePrintDialog();

// Makes `values` the running dialog's for the object's life; the values of
// a dialog it interrupts come back afterwards.
class ScopedPrintDialog {
 public:
  explicit ScopedPrintDialog(const PrintDialogValues& values);
  ~ScopedPrintDialog();
  ScopedPrintDialog(const ScopedPrintDialog&) = delete;
  ScopedPrintDialog& operator=(const ScopedPrintDialog&) = delete;

 private:
  PrintDialogValues outer_;
};

// PrintSetup with the running dialog's window, scale and shifts.
void DialogPrintSetup();

// The rows' numbers: dots per inch, the paper size of the window at the
// dialog's scale, scale and shifts, and the sheets across and down.
float DialogDpi();
float DialogSizeX();
float DialogSizeY();
float DialogScale();
float DialogShiftX();
float DialogShiftY();
float DialogSheetsX();
float DialogSheetsY();

}  // namespace graphics
