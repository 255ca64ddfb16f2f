// The Jel nest: a hive of green gel grown in three swelling rings, its mouth a dark hole where a young Jel
// glows, with fresh blobs of jelly about its foot. Its four facings (right, up, left, down) turn the mouth: to
// the side, away (only a vent on the crown shows), or straight out of the front. The origin is at its foot,
// the collision box over its lower half.
#include <cmath>
#include <cstdint>

#include "assets/Palette.h"
#include "assets/sprites/Jelly.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

enum class Facing { Right, Up, Left, Down };

constexpr int kWidth = 56, kHeight = 50;
constexpr float kCx = 28, kFloor = 46;
constexpr float kBodyW = 44, kBodyH = 38;
constexpr int kFacings = 4;

// The hive: three rings stacked, each narrower than the one below, and a round crown.
rt::Path hive() {
  rt::Path s = rt::Path::ellipse(kCx, kFloor - 8, kBodyW / 2, 9);
  s.add(rt::Path::ellipse(kCx, kFloor - 19, kBodyW * 0.42f, 8.5f));
  s.add(rt::Path::ellipse(kCx, kFloor - 28, kBodyW * 0.32f, 7.5f));
  s.add(rt::Path::ellipse(kCx, kFloor - kBodyH + 6, kBodyW * 0.2f, 6));
  return s;
}

// The seams between the rings, in the jelly's dark tone, fading toward the light.
void seams(rt::Canvas& canvas, const rt::Coverage& body) {
  const float rings[][2] = {
      {kFloor - 14, kBodyW * 0.46f}, {kFloor - 24, kBodyW * 0.37f}, {kFloor - 32, kBodyW * 0.26f}};
  for (const auto& r : rings) {
    const rt::Path seam = rt::Path::ellipse(kCx, r[0], r[1], 2.2f);
    const rt::Path above = rt::Path::ellipse(kCx, r[0] - 1.2f, r[1] - 0.5f, 2.2f);
    const rt::Coverage m = canvas.mask(seam).times(body);
    canvas.fill(m, rt::Paint::linear({kCx - r[1], 0}, rt::withAlpha(pal::kPoisonDark, 0.35f), {kCx + r[1], 0},
                                     rt::withAlpha(rt::mix(pal::kPoisonDark, pal::kShadow, 0.4f), 0.9f)));
    canvas.fill(canvas.mask(above).times(m), rt::withAlpha(jelly::kGreen.top, 0.9f));
  }
}

// The mouth: a dark hole with a young Jel's glow deep in it.
void mouth(rt::Canvas& canvas, rt::Point c, float rx, float ry) {
  canvas.fill(rt::Path::ellipse(c.x, c.y, rx + 1.2f, ry + 1.2f), rt::mix(pal::kPoisonDark, pal::kOutline, 0.4f));
  const rt::Coverage hole = canvas.mask(rt::Path::ellipse(c.x, c.y, rx, ry));
  canvas.fill(hole, rt::Paint::radial({c.x, c.y + ry * 0.3f}, std::max(rx, ry),
                                      rt::mix(pal::kPoisonDark, pal::kShadow, 0.6f), pal::kOutline));
  canvas.fill(canvas.mask(rt::Path::ellipse(c.x, c.y + ry * 0.35f, rx * 0.55f, ry * 0.45f)).times(hole),
              rt::Paint::radial({c.x, c.y + ry * 0.35f}, rx * 0.6f, rt::withAlpha(pal::kPoison, 0.9f),
                                rt::withAlpha(pal::kPoison, 0)));
}

void paintNest(rt::Image& image, int picture) {
  rt::Canvas canvas(image);
  const auto facing = static_cast<Facing>(picture);
  rt::Dice dice(rt::hash(0x71, static_cast<std::uint32_t>(picture)));
  const rt::Coverage body =
      jelly::body(canvas, hive(), jelly::kGreen, kFloor - kBodyH, kFloor, 0.95f, {kCx - 10, kFloor - kBodyH + 8}, 6);
  seams(canvas, body);
  jelly::bubbles(canvas, body, dice, 7, {kCx, kFloor - 18}, kBodyW * 0.3f, 12);
  switch (facing) {
    case Facing::Right:
      mouth(canvas, {kCx + 12, kFloor - 13}, 5, 6.5f);
      break;
    case Facing::Left:
      mouth(canvas, {kCx - 12, kFloor - 13}, 5, 6.5f);
      break;
    case Facing::Down:
      mouth(canvas, {kCx, kFloor - 11}, 7.5f, 7);
      break;
    case Facing::Up:  // turned away: only the vent on its crown
      mouth(canvas, {kCx, kFloor - kBodyH + 5}, 3.2f, 1.6f);
      break;
  }
  // Fresh blobs of jelly about its foot.
  for (const float side : {-1.0f, 1.0f}) {
    const rt::Point c{kCx + side * (kBodyW / 2 - 1), kFloor - 3};
    jelly::body(canvas, rt::Path::ellipse(c.x, c.y, 4.5f, 3.5f), jelly::kGreen, c.y - 3.5f, c.y + 3.5f, 0.95f,
                {c.x - 1.5f, c.y - 1.5f}, 1.6f);
  }
  canvas.outline(2, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kCx + 2, kFloor, kBodyW / 2 + 4, 3.5f), 1.5f, rt::withAlpha(pal::kOutline, 0.4f),
                    rt::Canvas::Layer::Behind);
}

const struct RegisterNest {
  RegisterNest() {
    rt::Sprite s = rt::wholeSprite("spr_E_JelHouse", kWidth, kHeight, kCx, kFloor, kFacings, paintNest);
    s.boxLeft = kCx - kBodyW * 0.45f;
    s.boxRight = kCx + kBodyW * 0.45f;
    s.boxTop = kFloor - kBodyH * 0.5f;
    s.boxBottom = kFloor;
    rt::Sprites::add(std::move(s));
  }
} registerNest;

}  // namespace
