#pragma once
// An RGBA image in memory: what painters draw into and what the video layer uploads.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row-major, straight (not premultiplied) alpha

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
  std::uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Writes an image as PNG. Returns false (and says why on stderr) when the file cannot be written.
bool writePng(const Image& image, const std::string& path);

}  // namespace rt
