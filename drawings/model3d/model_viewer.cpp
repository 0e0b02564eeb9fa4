// The house viewer page; see model_viewer.h.
#include "drawings/model3d/model_viewer.h"

#include <cstdio>
#include <string_view>

#include "base/files.h"
#include "ui/manual.h"
#include "ui/platform/document_viewer.h"

namespace drawings {

namespace {

// Readable here means openable for reading; the file is closed straight away.
bool Readable(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// Percent-encoding; `keep` lists the characters left as they are besides
// letters, digits and "-._~".
std::string Encode(const std::string& text, std::string_view keep) {
  // Every other byte, including each byte of a multi-byte UTF-8 letter, becomes % and two
  // upper-case hex digits of its value, e.g. a space gives %20.
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' ||
                       keep.find(c) != std::string_view::npos;
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

// Base64 with padding: each full group of 3 bytes gives 4 digits; a last single byte gives 2
// digits and ==, a last pair gives 3 digits and one =.
std::string Base64(std::string_view bytes) {
  constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t k = 0;
  for (; k + 3 <= bytes.size(); k += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[k]) << 16 |
                       static_cast<unsigned char>(bytes[k + 1]) << 8 |
                       static_cast<unsigned char>(bytes[k + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out += kDigits[(v >> shift) & 63u];
  }
  const std::size_t rest = bytes.size() - k;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[k]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[k + 1]) << 8;
    out += kDigits[(v >> 18) & 63u];
    out += kDigits[(v >> 12) & 63u];
    out += rest == 2 ? kDigits[(v >> 6) & 63u] : '=';
    out += '=';
  }
  return out;
}

}  // namespace

// The script's name is the model's path with .js appended, and it holds the whole file in base64,
// about four thirds of the model's size.
bool WriteModelScript(const std::string& model, std::string& error) {
  std::string bytes;
  if (!base::ReadWholeFile(model, bytes, error)) return false;
  return base::WriteFileAtomically(model + ".js", "kelmiraModel(\"" + Base64(bytes) + "\");\n",
                                   error);
}

std::string FindViewerPage() {
  // The program's directory as the manual is looked up from.
  const std::string& set = ui::TheManualSettings().programDirectory;
  // An empty program directory setting falls back to the executable's directory; paths are joined
  // by plain concatenation, so that directory string must end in a separator.
  const std::string directory = set.empty() ? platform::ExecutableDirectory() : set;
  if (directory.empty()) return {};
  for (const std::string& candidate :
       {directory + "viewer/index.html", directory + "../share/kelmira/viewer/index.html"}) {
    if (Readable(candidate)) return candidate;
  }
  return {};
}

std::string ViewerAddress(const std::string& page, const std::string& model) {
  return "file://" + Encode(page, "/") + "?model=" + Encode("file://" + Encode(model, "/"), "");
}

bool ShowModelInBrowser(const std::string& model) {
  const std::string page = FindViewerPage();
  std::string error;
  // The script is written before the browser starts so the page finds it beside the model.
  if (page.empty() || !WriteModelScript(model, error)) return false;
  return platform::OpenDocument(ViewerAddress(page, model));
}

}  // namespace drawings
