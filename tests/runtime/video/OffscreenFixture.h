/*
 * Tests derive from the fixture here, pass a drawing function to its frame method and get the
 * finished picture back as an image. Pixel and bounding-box helpers then turn that image into
 * values that can be compared and printed. Each test gets its own video object, while painted
 * sprites go into a registry reached through static calls and are found again by name.
 */
#pragma once
// Drawing into the offscreen software target and looking at the pixels that came out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "runtime/assets/Sprite.h"
#include "runtime/video/SdlVideo.h"
#include "tests/support/Environment.h"

namespace video_test {

// A sprite whose pixel (x, y) of frame f is colour(x, y, f), registered once under its name.
inline const rt::Sprite& paintedSprite(const std::string& name, int width, int height, double xOrigin, double yOrigin,
                                       std::function<std::uint32_t(int, int, int)> colour, int frames = 1) {
  // A known name returns the earlier sprite and ignores the other arguments, so a different
  // picture needs a different name.
  if (const rt::Sprite* s = rt::Sprites::find(name)) return *s;
  rt::Sprite s;
  s.name = name;
  s.width = width;
  s.height = height;
  s.xOrigin = xOrigin;
  s.yOrigin = yOrigin;
  s.frames = frames;
  // The colour function is copied into the closure, because painting may happen after this call
  // has returned.
  s.paint = [colour](rt::Image& into, int frame) {
    for (int y = 0; y < into.height; ++y)
      for (int x = 0; x < into.width; ++x) into.at(x, y) = colour(x, y, frame);
  };
  return rt::Sprites::add(std::move(s));
}

inline const rt::Sprite& solidSprite(const std::string& name, int width, int height, std::uint32_t argb) {
  return paintedSprite(name, width, height, 0, 0, [argb](int, int, int) { return argb; });
}

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline Rgb rgbAt(const rt::Image& image, int x, int y) {
  // Alpha is dropped: 0xFF336699 gives (51, 102, 153).
  const std::uint32_t p = image.at(x, y);
  return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
}
inline void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

inline ::testing::AssertionResult near(const Rgb& actual, const Rgb& expected, int tolerance) {
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected ("
                                       << expected.r << ", " << expected.g << ", " << expected.b << ") within "
                                       << tolerance;
}

// The smallest rectangle holding every pixel that is not black, corners included; empty is all -1.
struct Box {
  int left = -1, top = -1, right = -1, bottom = -1;
  friend bool operator==(const Box&, const Box&) = default;
};
inline void PrintTo(const Box& b, std::ostream* os) {
  *os << "(" << b.left << ", " << b.top << ") to (" << b.right << ", " << b.bottom << ")";
}
inline Box litBox(const rt::Image& image) {
  Box box;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if ((image.at(x, y) & 0xFFFFFF) == 0) continue;
      // Rows are scanned downwards, so the first lit pixel fixes the top and the current row is
      // the bottom. Lit pixels at (5, 2) and (3, 4) give (5, 2, 5, 2), then (3, 2, 5, 4).
      if (box.left < 0)
        box = {x, y, x, y};
      else
        box = {std::min(box.left, x), box.top, std::max(box.right, x), y};
    }
  return box;
}

class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its video part starts, so it is set before the video object is
    // made. The dummy driver needs no display.
    testing_support::setEnv("SDL_VIDEODRIVER", "dummy", false);
    video_ = rt::SdlVideo::offscreen();
    ASSERT_NE(video_, nullptr);
  }

  rt::Image frame(const std::function<void(rt::SdlVideo&)>& draw) {
    video_->beginFrame();
    draw(*video_);
    video_->endFrame();
    return video_->capture();
  }

  std::unique_ptr<rt::SdlVideo> video_;
};

}  // namespace video_test
