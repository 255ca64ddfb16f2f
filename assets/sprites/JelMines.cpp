// The gel mines: a ball of dark green jelly studded with knobs, a hot heart glowing inside it. Their four
// pictures are the fuse: the heart from a dull ember to a white flare, the jelly lighting up round it. The
// JelMine sits on the floor; the JelFlyMine hovers over its shadow on two clear fins. The origin is at the
// foot (the shadow's middle), so a mine grows out of the floor; the collision box is the ball.
#include <cmath>
#include <cstdint>

#include "assets/Palette.h"
#include "assets/sprites/Jelly.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kPictures = 4;
constexpr float kRadius = 8.5f;
constexpr float kHover = 8;  // px the fly mine floats above its shadow
constexpr float kPi = 3.14159265f;

const jelly::Colours kMineGel{rt::mix(pal::kPoison, pal::kMoss, 0.45f), pal::kPoisonDark,
                              rt::mix(pal::kPoisonDark, pal::kShadow, 0.5f), pal::kEmber};

struct MineLook {
  const char* name;
  int width, height;
  float cx, floor;
  bool flies;
};
const MineLook kMines[] = {{"spr_JelMine", 26, 26, 13, 23, false}, {"spr_JelFlyMine", 34, 34, 17, 31, true}};

void paintMine(const MineLook& l, rt::Image& image, int picture) {
  rt::Canvas canvas(image);
  const float t = static_cast<float>(picture) / (kPictures - 1);  // how far the fuse has burnt
  const rt::Point c{l.cx, l.floor - kRadius - 1.5f - (l.flies ? kHover : 0)};
  // Two clear fins, spread out behind the ball.
  if (l.flies)
    for (const float side : {-1.0f, 1.0f}) {
      const rt::Path fin = rt::Path::polygon({{c.x + side * 4, c.y - 2},
                                              {c.x + side * 15, c.y - 8},
                                              {c.x + side * 14, c.y - 1},
                                              {c.x + side * 16, c.y + 3},
                                              {c.x + side * 5, c.y + 3}});
      const rt::Coverage m = canvas.mask(fin);
      canvas.fill(m, rt::Paint::linear({c.x, c.y}, rt::withAlpha(pal::kStoneGlint, 0.75f), {c.x + side * 16, c.y},
                                       rt::withAlpha(pal::kSlime, 0.45f)));
      canvas.fill(canvas.mask(rt::Path::line({c.x + side * 5, c.y}, {c.x + side * 14, c.y - 6}, 0.8f)).times(m),
                  rt::withAlpha(pal::kSlimeDark, 0.8f));
    }
  // Knobs all round the ball.
  rt::Path ball = rt::Path::circle(c.x, c.y, kRadius);
  for (int n = 0; n < 8; ++n) {
    const float a = n * kPi / 4 + kPi / 8;
    ball.add(rt::Path::circle(c.x + std::cos(a) * kRadius, c.y - std::sin(a) * kRadius, 2.1f));
  }
  const jelly::Colours lit{rt::mix(kMineGel.top, pal::kFlameYellow, 0.35f * t),
                           rt::mix(kMineGel.bottom, pal::kEmber, 0.3f * t), kMineGel.shade, kMineGel.core};
  const rt::Coverage m = jelly::body(canvas, ball, lit, c.y - kRadius - 2, c.y + kRadius + 2, 0.97f,
                                     {c.x - kRadius * 0.4f, c.y - kRadius * 0.45f}, 2.6f);
  // The heart: an ember that flares up as the fuse burns.
  const float r = kRadius * (0.4f + 0.2f * t);
  const rt::Argb hot = rt::ramp({pal::kEmber, pal::kTorchOrange, pal::kFlameYellow, pal::kFlameWhite}, t);
  canvas.fill(canvas.mask(rt::Path::circle(c.x + 0.5f, c.y + 0.5f, r * 1.8f)).times(m),
              rt::Paint::radial({c.x + 0.5f, c.y + 0.5f}, r * 1.8f, rt::withAlpha(hot, 0.55f + 0.3f * t),
                                rt::withAlpha(hot, 0)));
  canvas.fill(rt::Path::circle(c.x + 0.5f, c.y + 0.5f, r * 0.55f), rt::withAlpha(hot, 0.9f));
  canvas.outline(1, pal::kOutline);
  const float shadowW = l.flies ? kRadius * 0.8f : kRadius + 2;
  canvas.softShadow(rt::Path::ellipse(l.cx + 1, l.floor, shadowW, 2.2f), 1.2f,
                    rt::withAlpha(pal::kOutline, l.flies ? 0.3f : 0.4f), rt::Canvas::Layer::Behind);
}

const struct RegisterMines {
  RegisterMines() {
    for (const MineLook& l : kMines) {
      rt::Sprite s = rt::wholeSprite(l.name, l.width, l.height, l.cx, l.floor, kPictures,
                                     [&l](rt::Image& image, int picture) { paintMine(l, image, picture); });
      const float cy = l.floor - kRadius - 1.5f - (l.flies ? kHover : 0);
      s.boxLeft = l.cx - kRadius, s.boxRight = l.cx + kRadius;
      s.boxTop = cy - kRadius, s.boxBottom = l.flies ? l.floor : cy + kRadius + 1.5f;
      rt::Sprites::add(std::move(s));
    }
  }
} registerMines;

}  // namespace
