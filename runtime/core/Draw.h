#pragma once
// Drawing from handlers. In onDraw, coordinates are room coordinates (the view is subtracted); in the overlay
// handlers they are 800 x 480 screen coordinates. Opacity is limited to 0..1 here.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/assets/Sprite.h"
#include "runtime/video/Fonts.h"
#include "runtime/video/Video.h"

namespace rt {

struct SpriteStyle {
  double xScale = 1, yScale = 1;
  double angle = 0;
  Color tint = kWhite;
  double opacity = 1;
  Blend blend = Blend::Normal;
};

// Everything a text is drawn with, said by each draw: nothing carries over from one draw to the next, so no
// drawer changes what another's text looks like.
struct TextStyle {
  std::string_view font = kDefaultFont;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  Color color = kWhite;
  std::optional<Color> bottom = std::nullopt;  // the colour at the foot of the glyphs, shading down from `color`
  double opacity = 1;
  double wrapWidth = -1;       // wrap lines at this width when positive
  double lineSeparation = -1;  // distance between line tops when positive
};

void drawSprite(const Sprite* sprite, double frame, double x, double y, const SpriteStyle& style = {});
// A part (left, top, width, height in the sub-image) drawn with its top-left corner at (x, y).
void drawSpritePart(const Sprite* sprite, double frame, double left, double top, double width, double height, double x,
                    double y, const SpriteStyle& style = {});
void fillRect(double x1, double y1, double x2, double y2, Color color, double opacity = 1);

void drawText(double x, double y, const std::string& text, const TextStyle& style = {});

// Sprite by asset name (aborts with a clear message when unknown).
const Sprite* sprite(const char* name);

}  // namespace rt
