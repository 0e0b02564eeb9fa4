// libFuzzer target of the project-file reader. Every input is written to a
// file and loaded as the program loads a project: it is either taken, or
// refused with a message while the model (project, title, output settings)
// stays byte for byte as it was. A taken project regenerates its logs, is
// written back, and that file loads again, regenerates and writes back the
// same text. Any other outcome aborts, which libFuzzer reports with the input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/default_project.h"
#include "model/log_generation.h"
#include "model/output_settings.h"
#include "model/project.h"
#include "model/project_file_reader.h"
#include "model/project_file_writer.h"

namespace {

static_assert(std::is_trivially_copyable_v<model::Project>);
static_assert(std::is_trivially_copyable_v<model::OutputSettings>);

[[noreturn]] void Fault(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "project_file_fuzzer: %s\n%.*s\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

// The model an input is loaded into: the default project, as every run
// starts, restored byte for byte before each input that changed it.
struct Model {
  model::Project project;
  model::OutputSettings output;
};

struct Fixture {
  std::string path;  // the file each input is written to
  std::unique_ptr<Model> baseline = std::make_unique<Model>();
  std::unique_ptr<Model> working = std::make_unique<Model>();
  std::unique_ptr<Model> reloaded = std::make_unique<Model>();
  std::string baselineTitle = "fuzz";

  Fixture() {
    char dir[] = "/tmp/kelmira_fuzz_XXXXXX";
    if (mkdtemp(dir) == nullptr) Fault("cannot create a temporary directory");
    path = std::string(dir) + "/FUZZ.DOM";
    model::NewProject(baseline->project, baseline->output);
    Restore(*working);
  }
  ~Fixture() {
    std::remove(path.c_str());
    rmdir(path.substr(0, path.rfind('/')).c_str());
  }

  void Restore(Model& m) const { std::memcpy(&m, baseline.get(), sizeof(Model)); }
  bool Unchanged(const Model& m) const {
    return std::memcmp(&m, baseline.get(), sizeof(Model)) == 0;
  }
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

// A plain write: the program's own writer syncs every file it saves, which
// would make each input wait for the disk.
void WriteInput(const std::string& path, std::string_view content) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) Fault("cannot create the input file", path);
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  if (std::fclose(file) != 0 || !written) Fault("cannot write the input file", path);
}

// Loads `path` into `m` and `title`; on refusal checks the message and that
// nothing changed.
bool Load(const Fixture& f, Model& m, std::string& title) {
  const std::string titleBefore = title;
  std::string message;
  const model::ProjectReadResult result =
      model::LoadProjectFile(f.path, m.project, title, m.output, message);
  if (result.ok()) return true;
  if (message.empty() || result.reason.empty()) Fault("refused without a message");
  if (result.status == model::Status::FormatError && result.line < 1) {
    Fault("a refused file names no line", message);
  }
  if (!f.Unchanged(m) || title != titleBefore) Fault("a refused load changed the model", message);
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fixture& f = TheFixture();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  WriteInput(f.path, input);

  std::string title = f.baselineTitle;
  if (!Load(f, *f.working, title)) return 0;
  model::GenerateLogs(f.working->project);
  const std::string written = model::WriteProject(f.working->project, title);
  f.Restore(*f.working);

  WriteInput(f.path, written);
  std::string reloadedTitle = f.baselineTitle;
  f.Restore(*f.reloaded);
  if (!Load(f, *f.reloaded, reloadedTitle)) Fault("a written project is refused", written);
  model::GenerateLogs(f.reloaded->project);
  const std::string rewritten = model::WriteProject(f.reloaded->project, reloadedTitle);
  if (rewritten != written) {
    Fault("a written project writes back differently", written + "\n---\n" + rewritten);
  }
  return 0;
}
