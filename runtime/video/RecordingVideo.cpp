/*
 * Gives both screenless backends the same capture: a full-size, opaque black image, whatever was
 * drawn before.
 */
#include "runtime/video/RecordingVideo.h"

namespace rt {
namespace {
Image blackScreen() {
  Image image(kScreenWidth, kScreenHeight);
  for (std::uint32_t& p : image.pixels) p = 0xFF000000;
  return image;
}
}  // namespace

Image RecordingVideo::capture() { return blackScreen(); }
Image NullVideo::capture() { return blackScreen(); }

}  // namespace rt
