// The screen image written as a PNG file (the key scripts' screenshots).
#pragma once

#include <string>

#include "ui/platform/raster_state.h"

namespace platform {

// Writes the screen image as an 8-bit RGB PNG; false (and a message in
// `error`) when the file cannot be written.
bool WriteScreenPng(const ScreenImage& image, const std::string& file, std::string& error);

}  // namespace platform
