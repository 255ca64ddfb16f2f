/*
 * Converts between the 0xAARRGGBB pixels of an Image and the R, G, B, A bytes of libpng's
 * simplified API, one function for each direction. Both report a failure on stderr and through
 * their result, and free libpng's state before returning an error.
 */
#include "runtime/assets/Image.h"

#include <png.h>

#include <cstdio>

#include "runtime/assets/Png.h"

namespace rt {

bool writePng(const Image& image, const std::string& path) {
  // libpng gets a bare pointer below and reads width * height * 4 bytes from it, so the pixel
  // count must match the dimensions.
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
    std::fprintf(stderr, "cannot write %s: the image is empty or malformed\n", path.c_str());
    return false;
  }
  std::vector<png_byte> rgba(image.pixels.size() * 4);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint32_t p = image.pixels[i];
    rgba[i * 4] = static_cast<png_byte>(p >> 16);
    rgba[i * 4 + 1] = static_cast<png_byte>(p >> 8);
    rgba[i * 4 + 2] = static_cast<png_byte>(p);
    rgba[i * 4 + 3] = static_cast<png_byte>(p >> 24);
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  const bool written = png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  if (!written) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), png.message);
  png_image_free(&png);
  return written;
}

std::optional<Image> readPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  // Set between the two read calls: it makes libpng convert whatever the file stores to 8-bit
  // RGBA, and PNG_IMAGE_SIZE computes the buffer from it.
  png.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> rgba(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
    std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const png_byte* p = &rgba[i * 4];
    // The bytes 10 20 30 FF (hex) become 0xFF102030.
    image.pixels[i] = static_cast<std::uint32_t>(p[3]) << 24 | static_cast<std::uint32_t>(p[0]) << 16 |
                      static_cast<std::uint32_t>(p[1]) << 8 | p[2];
  }
  return image;
}

}  // namespace rt
