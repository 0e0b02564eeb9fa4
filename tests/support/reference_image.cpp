// Reference image comparison for tests; see reference_image.h.
#include "support/reference_image.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "ui/platform/raster_state.h"

namespace kelmira::test_support {

namespace {

// Deleter for File: closes the stream when the owning pointer is destroyed and skips a null
// stream.
struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f != nullptr) std::fclose(f);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Uses KELMIRA_IMAGE_OUT when it is set and not empty. Otherwise it uses the relative folder
// image_failures, resolved against the working directory.
std::string FolderForFailures() {
  const char* folder = std::getenv("KELMIRA_IMAGE_OUT");
  return folder != nullptr && *folder != '\0' ? folder : "image_failures";
}

}  // namespace

bool ReadPng(const std::string& path, RgbImage& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    error = path + ": " + png.message;
    return false;
  }
  // Asking for RGB after the header is read makes libpng convert grey, palette or alpha images to
  // three bytes a pixel, so the buffer holds width × height × 3 bytes.
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
  // Row stride 0 means rows packed one after another, which the index 3 * i below relies on.
  if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) {
    error = path + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  // Packs each byte triple into 0x00RRGGBB. The bytes 0x12, 0x34, 0x56 become 0x123456.
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    image.pixels[i] =
        (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
  }
  return true;
}

bool WritePng(const std::string& path, const RgbImage& image, std::string& error) {
  std::vector<std::uint8_t> rgb(image.pixels.size() * 3);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    // The casts keep only the low 8 bits of each shift, so the top byte of a pixel is never
    // written.
    rgb[3 * i] = static_cast<std::uint8_t>(image.pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<std::uint8_t>(image.pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<std::uint8_t>(image.pixels[i]);
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
    error = path + ": " + png.message;
    return false;
  }
  return true;
}

// Copies whole rows of the row-after-row screen buffer. A call with top 662 and bottom 768 on a
// 1024-wide screen gives 106 rows, or 108544 pixels.
RgbImage ScreenRows(int top, int bottom) {
  const platform::ScreenImage& screen = platform::Raster().screen;
  RgbImage image;
  image.width = screen.width;
  image.height = bottom - top;
  image.pixels.assign(screen.pixels.begin() + static_cast<std::ptrdiff_t>(top) * screen.width,
                      screen.pixels.begin() + static_cast<std::ptrdiff_t>(bottom) * screen.width);
  return image;
}

testing::AssertionResult MatchesReferenceImage(const RgbImage& actual,
                                               const std::string& referencePath) {
  std::string error;
  // Only the exact value "1" selects update mode, which writes the reference and succeeds without
  // comparing.
  const char* update = std::getenv("KELMIRA_UPDATE_REFERENCES");
  if (update != nullptr && std::string(update) == "1") {
    if (!WritePng(referencePath, actual, error)) return testing::AssertionFailure() << error;
    return testing::AssertionSuccess() << "reference written: " << referencePath;
  }

  RgbImage reference;
  const bool haveReference = ReadPng(referencePath, reference, error);
  int differing = 0;
  // diff starts as a copy of actual so it has the right size. Its pixels are set only when the
  // sizes match.
  RgbImage diff = actual;
  if (haveReference && reference.width == actual.width && reference.height == actual.height) {
    for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
      const std::uint32_t r = reference.pixels[i];
      // A differing pixel is marked red. A matching pixel has each channel quartered, so white
      // 0xFFFFFF becomes 0x3F3F3F, and the mask drops bits shifted in from the next channel.
      if (actual.pixels[i] != r) {
        ++differing;
        diff.pixels[i] = 0xFF0000;
      } else {
        // Dimmed reference, so the red differences stand out.
        diff.pixels[i] = ((r >> 2) & 0x3F3F3F);
      }
    }
    // A missing reference or a size mismatch skips the loop and reaches the failure path.
    if (differing == 0) return testing::AssertionSuccess();
  }

  // The throwing overload is used, so a folder that cannot be made raises an exception instead of
  // giving a failure message.
  const std::filesystem::path folder = FolderForFailures();
  std::filesystem::create_directories(folder);
  // A reference ".../number_entry_1024.png" gives the files number_entry_1024.out.png and
  // number_entry_1024.diff.png.
  const std::string stem = std::filesystem::path(referencePath).stem().string();
  const std::string outPath = (folder / (stem + ".out.png")).string();
  const std::string diffPath = (folder / (stem + ".diff.png")).string();
  std::string writeError;
  // The actual image is written in every failing case. Write errors do not change the outcome; the
  // last one is appended to the message.
  WritePng(outPath, actual, writeError);
  testing::AssertionResult failure = testing::AssertionFailure();
  if (!haveReference) {
    failure << "no reference image (" << error << ")";
  } else if (reference.width != actual.width || reference.height != actual.height) {
    failure << "size " << actual.width << "x" << actual.height << " differs from the reference's "
            << reference.width << "x" << reference.height;
  } else {
    // The difference image is written only when the sizes match, because only then does the loop
    // fill it.
    WritePng(diffPath, diff, writeError);
    failure << differing << " pixels differ; difference image " << diffPath;
  }
  failure << "; actual image " << outPath;
  if (!writeError.empty()) failure << " (" << writeError << ")";
  return failure;
}

}  // namespace kelmira::test_support
