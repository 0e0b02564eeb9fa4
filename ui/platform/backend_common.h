// Pieces both back ends share: the local date and the screenshot writer.
#pragma once

#include <string>

#include "ui/platform/device_ops.h"
#include "ui/platform/raster_state.h"

namespace platform {

Date LocalDate();

// Writes the screen image as an 8-bit RGB PNG; false (and a message in
// `error`) when the file cannot be written.
bool WriteScreenPng(const ScreenImage& image, const std::string& file, std::string& error);

}  // namespace platform
