// The area banner: the ornament under the area's name, and the trigger area the player has to touch.
#include "assets/Palette.h"
#include "assets/sprites/Story.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 480, kHeight = 24;
// The banner draws it 135 px below the view's top, under a name whose top is at 120: the rule lies below it.
constexpr double kBelowOrigin = 16;

// A gilded rule that thins out toward both ends, with a diamond at its middle.
void paintAreaName(rt::Image& image, int) {
  rt::Canvas canvas(image);
  constexpr float kMid = kWidth / 2.0f, kLine = kHeight / 2.0f;
  const rt::Path rule = rt::Path::polygon({{14, kLine},
                                           {kMid - 14, kLine - 1.4f},
                                           {kMid + 14, kLine - 1.4f},
                                           {kWidth - 14.0f, kLine},
                                           {kMid + 14, kLine + 1.4f},
                                           {kMid - 14, kLine + 1.4f}});
  canvas.fill(rule, rt::Paint::pattern([](float x, float) {
                const float fromMiddle = std::abs(x - kMid) / (kMid - 14);
                return rt::withAlpha(rt::mix(pal::kFlameYellow, pal::kHighlight, fromMiddle),
                                     1 - rt::smoothstep(0.55f, 1, fromMiddle));
              }));
  const rt::Coverage diamond =
      canvas.mask(rt::Path::polygon({{kMid, kLine - 7}, {kMid + 9, kLine}, {kMid, kLine + 7}, {kMid - 9, kLine}}));
  canvas.fill(diamond,
              rt::Paint::linear({kMid - 6, kLine - 6}, pal::kFlameWhite, {kMid + 6, kLine + 6}, pal::kTorchOrange));
  for (float dx : {-22.0f, 22.0f}) canvas.fill(rt::Path::circle(kMid + dx, kLine, 2.4f), pal::kFlameYellow);
  canvas.dropShadow(1, 1, 0, rt::withAlpha(pal::kOutline, 0.7f));
}

// Never drawn in play: only the room editor shows where a banner waits.
void paintTrigger(rt::Image& image, int) {
  rt::Canvas canvas(image);
  canvas.fill(rt::Path::rect(1, 1, 30, 30), rt::withAlpha(pal::kFlameYellow, 0.12f));
  canvas.stroke(rt::Path::rect(1.5f, 1.5f, 29, 29), 1, rt::withAlpha(pal::kFlameYellow, 0.7f));
}

const struct RegisterAreaName {
  RegisterAreaName() {
    rt::Sprites::add(rt::wholeSprite("spr_AreaName", kWidth, kHeight, kWidth / 2.0, -kBelowOrigin, 1, paintAreaName));
    rt::Sprites::add(rt::wholeSprite("spr_AreaNameTrigger", 32, 32, 0, 0, 1, paintTrigger));
  }
} registerAreaName;

}  // namespace
