// Defaults of the application hooks and of the message line.
#include "graphics/view_hooks.h"

#include <cstdio>
#include <string>

#include "base/code_pages.h"
#include "graphics/output_display_list.h"
#include "graphics/platform_keys.h"

namespace graphics {

namespace {

// Each default names the hook still unassigned and waits for a key.
void MissingWidRis() { ReportMissingProcedure("WID_RIS"); }
void MissingWidDellast() { ReportMissingProcedure("WID_DELLAST"); }
void MissingWidRedo() { ReportMissingProcedure("WID_REDO"); }
// Reads WID_RIS at call time, so a picture procedure assigned later is the one drawn.
void RedrawByPictureOnly() { WID_RIS(); }

void MessageToStandardError(std::string_view cp866Text) {
  const std::string text = base::Cp866ToUtf8(cp866Text);
  std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

PictureProc WID_RIS = MissingWidRis;
ExtentsProc WID_GRAN = MeasureExtents;
PictureProc WID_DELLAST = MissingWidDellast;
PictureProc WID_REDO = MissingWidRedo;
PictureProc RedrawPicture = RedrawByPictureOnly;
MessageProc KernelMessage = MessageToStandardError;

// Only the fixed prefix is converted to code page 866; hookName is appended byte for byte as
// given.
void ReportMissingProcedure(std::string_view hookName) {
  std::string text = base::ToCp866("Не определена процедура ");
  text += hookName;
  KernelMessage(text);
  WaitKey();
}

// RedrawPicture goes back to its default too, so InitViewControl must run again to reinstall
// Redraw.
void ResetViewHooks() {
  WID_RIS = MissingWidRis;
  WID_GRAN = MeasureExtents;
  WID_DELLAST = MissingWidDellast;
  WID_REDO = MissingWidRedo;
  RedrawPicture = RedrawByPictureOnly;
  KernelMessage = MessageToStandardError;
}

}  // namespace graphics
