// Output files of the writers; see output_file.h.
#include "drawings/writers/output_file.h"

#include "base/code_pages.h"
#include "base/files.h"
#include "base/message_text.h"
#include "graphics/pens.h"
#include "ui/panel_messages.h"

namespace drawings {

model::Status WriteOutputFile(const std::string& path, FileWriterProc write, std::string& error) {
  base::ReplacingFile file;
  if (!file.Open(path, error)) return model::Status::FileError;
  bool& abandoned = graphics::TheDrawingSettings().outputAbandoned;
  // The flag is cleared before the writer runs, so a flag left over from an earlier output cannot
  // discard this file.
  abandoned = false;
  write(file.Stream());
  if (abandoned) {
    // The flag is reset for the next output. The partial file is discarded instead of committed,
    // so an older file of that name stays as it was.
    abandoned = false;
    file.Discard();
    error = base::MessageText::Say("Вывод прерван клавишей Esc", "Output stopped with Esc",
                                   "Wyprowadzanie przerwane klawiszem Esc")
                .Trilingual();
    return model::Status::FileError;
  }
  // `path` is replaced only by a successful commit; a failing commit reports through `error`.
  return file.Commit(error) ? model::Status::Ok : model::Status::FileError;
}

void ReportOutputFailure(std::string_view cp866Name, std::string_view error) {
  static const std::string heading =
      base::ToCp866("Файл не записан:;The file was not written:;Plik nie zosta~l zapisany:");
  ui::ShowFailureAndWait(heading, (base::MessageText::Verbatim(std::string(cp866Name) + ": ") +
                                   base::MessageText::FromTrilingual(error))
                                      .Trilingual());
}

void WriteFileLine(std::FILE* file, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), file);
  std::fwrite("\r\n", 1, 2, file);
}

}  // namespace drawings
