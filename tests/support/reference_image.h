// Screen images in tests: reading and writing RGB PNGs and comparing a picture
// with a reviewed reference image, writing the actual image and a difference
// image when they differ.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kelmira::test_support {

// Pixels 0x00RRGGBB, top row first.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

bool ReadPng(const std::string& path, RgbImage& image, std::string& error);
bool WritePng(const std::string& path, const RgbImage& image, std::string& error);

// The rows top … bottom − 1 of the headless screen image.
RgbImage ScreenRows(int top, int bottom);

// Succeeds when `actual` equals the PNG at `referencePath` pixel for pixel.
// Otherwise writes NAME.out.png (the actual image) and NAME.diff.png (differing
// pixels in red over a dimmed reference) to the folder named by the environment
// variable KELMIRA_IMAGE_OUT (default: "image_failures" in the working
// directory) and fails, naming both files. With KELMIRA_UPDATE_REFERENCES=1 the
// reference is (re)written from `actual` instead, for review before committing.
testing::AssertionResult MatchesReferenceImage(const RgbImage& actual,
                                               const std::string& referencePath);

}  // namespace kelmira::test_support
