// The Shroomi: a squat poison mushroom with a face on its stem, in four looks (it never turns). A fat pale stem
// with two eyes under a broad cap: look 0 a crimson cap with pale spots, look 1 a cap in the plain Pil's green
// and cream, banded like a capsule's seam (the one that may burst into a Pil), look 2 a purple cap with lilac
// spots, look 3 an ochre cap dripping venom. The origin is at the foot of the stem, the collision box over the
// stem and the cap's underside.
#include <cstdint>

#include "assets/Palette.h"
#include "assets/sprites/Jelly.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

enum class Mark { Spots, Seam, Drips };

struct CapLook {
  rt::Argb top, bottom;  // the cap from its crown to its rim
  rt::Argb mark;
  Mark kind;
};

const CapLook kCaps[] = {
    {rt::mix(pal::kClothRed, pal::kTorchOrange, 0.2f), pal::kBlood, pal::kBone, Mark::Spots},
    {rt::mix(pal::kPoison, pal::kHighlight, 0.15f), pal::kPoisonDark, pal::kClothWhite, Mark::Seam},
    {rt::mix(pal::kDuskLow, pal::kDuskHigh, 0.3f), rt::mix(pal::kDuskHigh, pal::kShadow, 0.3f),
     rt::mix(pal::kDuskLow, pal::kHighlight, 0.5f), Mark::Spots},
    {rt::mix(pal::kGrassLight, pal::kRust, 0.3f), pal::kEarth, pal::kPoison, Mark::Drips},
};

constexpr int kW = 34, kH = 34;
constexpr float kCx = kW / 2.0f, kFloor = kH - 4;
constexpr float kCapW = 26, kCapH = 13, kCapBase = kFloor - 14;  // the cap's rim lies this high
constexpr float kStemW = 13, kStemH = 15;

const rt::Light kSoft{pal::kHighlight, pal::kShadow, 0.4f, 0, 0.6f};

void stem(rt::Canvas& canvas) {
  rt::Path s = rt::Path::roundRect(kCx - kStemW / 2, kFloor - kStemH, kStemW, kStemH, 5);
  s.add(rt::Path::ellipse(kCx, kFloor - 2, kStemW / 2 + 1.5f, 2.5f));
  const rt::Coverage m = canvas.mask(s);
  canvas.fill(m, rt::Paint::linear({0, kFloor - kStemH}, pal::kBone, {0, kFloor}, pal::kBoneShade));
  canvas.shade(m, kSoft);
  // Its face: two eyes under the cap and a small frown.
  for (const float side : {-1.0f, 1.0f}) jelly::eye(canvas, {kCx + side * 3, kFloor - 8.5f}, 2, 0);
  canvas.fill(rt::Path::ellipse(kCx, kFloor - 4, 1.8f, 0.9f), rt::mix(pal::kBoneShade, pal::kOutline, 0.6f));
}

void cap(rt::Canvas& canvas, const CapLook& c, rt::Dice& dice) {
  rt::Path dome = rt::Path::ellipse(kCx, kCapBase, kCapW / 2, kCapH);
  const rt::Coverage whole = canvas.mask(dome).times(canvas.mask(rt::Path::rect(0, 0, kW, kCapBase + 3)));
  canvas.fill(whole, rt::Paint::linear({0, kCapBase - kCapH}, c.top, {0, kCapBase + 2}, c.bottom));
  // The gills under the rim, in shade.
  canvas.fill(canvas.mask(rt::Path::ellipse(kCx, kCapBase + 1.5f, kCapW / 2 - 1, 2)).times(whole),
              rt::mix(c.bottom, pal::kShadow, 0.45f));
  canvas.shade(whole, kSoft);
  switch (c.kind) {
    case Mark::Spots:
      for (int n = 0; n < 6; ++n) {
        const rt::Point p{kCx + dice.range(-kCapW * 0.36f, kCapW * 0.36f), kCapBase - dice.range(3, kCapH - 2)};
        canvas.fill(
            canvas.mask(rt::Path::ellipse(p.x, p.y, dice.range(1.4f, 2.4f), dice.range(1.1f, 1.8f))).times(whole),
            c.mark);
      }
      break;
    case Mark::Seam: {
      const rt::Coverage band =
          canvas.mask(rt::Path::rect(0, kCapBase - kCapH * 0.45f, kW, kCapH * 0.45f)).times(whole);
      canvas.fill(band, rt::Paint::linear({0, kCapBase - kCapH * 0.45f}, c.mark, {0, kCapBase + 2}, pal::kBoneShade));
      canvas.shade(band, kSoft);
      canvas.fill(canvas.mask(rt::Path::rect(0, kCapBase - kCapH * 0.47f, kW, 1.1f)).times(whole),
                  rt::mix(c.bottom, pal::kOutline, 0.4f));
      break;
    }
    case Mark::Drips:
      for (const float dx : {-8.0f, -1.5f, 6.0f}) {
        rt::Path drop = rt::Path::roundRect(kCx + dx - 1, kCapBase - 2, 2, 4.5f, 1);
        drop.add(rt::Path::circle(kCx + dx, kCapBase + 2.5f, 1.5f));
        canvas.fill(drop, rt::Paint::linear({0, kCapBase - 2}, c.mark, {0, kCapBase + 4}, pal::kPoisonDark));
      }
      break;
  }
  canvas.highlight(whole, {kCx - 6, kCapBase - kCapH * 0.7f}, 4, 0.7f);
}

void paintShroomi(rt::Image& image, int look) {
  rt::Canvas canvas(image);
  rt::Dice dice(rt::hash(0x91, static_cast<std::uint32_t>(look)));
  stem(canvas);
  cap(canvas, kCaps[look], dice);
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kCx + 1, kFloor, kCapW / 2 - 2, 2.5f), 1.2f, rt::withAlpha(pal::kOutline, 0.4f),
                    rt::Canvas::Layer::Behind);
}

const struct RegisterShroomi {
  RegisterShroomi() {
    rt::Sprite s = rt::wholeSprite("spr_Shroomi", kW, kH, kCx, kFloor, 4, paintShroomi);
    s.boxLeft = kCx - kCapW * 0.4f;
    s.boxRight = kCx + kCapW * 0.4f;
    s.boxTop = kCapBase - 4;
    s.boxBottom = kFloor;
    rt::Sprites::add(std::move(s));
  }
} registerShroomi;

}  // namespace
