#pragma once
// Reading PNG files back into images (writing is writePng in Image.h).
#include <optional>
#include <string>

#include "runtime/assets/Image.h"

namespace rt {

// nullopt (and why on stderr) when the file is missing or not a PNG.
std::optional<Image> readPng(const std::string& path);

}  // namespace rt
