#pragma once
// The drawing interface the game renders through, in 800 x 480 screen space. The core turns room
// coordinates into screen coordinates (subtracting the view) before calling it.
#include <cstdint>
#include <string>

#include "runtime/assets/Image.h"
#include "runtime/assets/Sprite.h"

namespace rt {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;
  static constexpr Color rgb(std::uint32_t hex) {
    return Color{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                 static_cast<std::uint8_t>(hex)};
  }
  friend bool operator==(const Color&, const Color&) = default;
};
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

enum class Blend { Normal, Additive, Subtractive };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A sprite's sub-image drawn with its origin at (x, y).
struct SpriteDraw {
  const Sprite* sprite = nullptr;
  int frame = 0;
  double x = 0, y = 0;
  double xScale = 1, yScale = 1;
  double angle = 0;  // degrees counterclockwise
  Color tint = kWhite;
  double alpha = 1;  // already limited to 0..1
  Blend blend = Blend::Normal;
};

// A rectangle (left, top, width, height in the sub-image's pixels) of a sub-image, drawn with its top-left
// corner at (x, y), stretched by the scales.
struct SpritePartDraw {
  const Sprite* sprite = nullptr;
  int frame = 0;
  double left = 0, top = 0, width = 0, height = 0;
  double x = 0, y = 0;
  double xScale = 1, yScale = 1;
  Color tint = kWhite;
  double alpha = 1;
  Blend blend = Blend::Normal;
};

struct RectDraw {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // corners, both included like the game's filled rectangles
  Color color = kBlack;
  double alpha = 1;
};

// Text in one of the game's named fonts. "#" breaks a line; a positive wrapWidth wraps at that width;
// a positive lineSeparation sets the distance between line tops (else the font's line height).
// colorTop/colorBottom shade the glyphs with a vertical gradient (equal for plain text).
struct TextDraw {
  std::string font;
  std::string text;
  double x = 0, y = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  Color colorTop = kWhite, colorBottom = kWhite;
  double alpha = 1;
  double wrapWidth = -1;
  double lineSeparation = -1;
};

class Video {
 public:
  virtual ~Video() = default;
  virtual void beginFrame() = 0;  // clears the target to black
  virtual void sprite(const SpriteDraw& d) = 0;
  virtual void spritePart(const SpritePartDraw& d) = 0;
  virtual void rect(const RectDraw& d) = 0;
  virtual void text(const TextDraw& d) = 0;
  virtual void endFrame() = 0;  // presents the frame
  // The last finished frame as an image (800 x 480), for screenshots.
  virtual Image capture() = 0;
};

}  // namespace rt
