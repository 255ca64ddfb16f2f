// The Igel: a squat, heavy beast under a thick coat of spines, in four facings (right, up, left, down). From the
// side its pointed snout with a black nose reaches forward under a small eye, the spines sweeping back over it;
// from behind there is only the round hump of spines; from the front its face looks out of the spines with
// both eyes over the snout. Dark quills with pale tips over a leathery hide. The origin is at the feet, the
// collision box over the body.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "assets/Palette.h"
#include "assets/sprites/Jelly.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

using shapes::Facing;

constexpr float kBodyW = 34, kBodyH = 22;
constexpr float kMargin = 4, kSpineRoom = 7;
constexpr int kW = static_cast<int>(kBodyW + 2 * kMargin + 8), kH = static_cast<int>(kBodyH + 2 * kMargin + kSpineRoom);
constexpr float kCx = kW / 2.0f, kFloor = kH - kMargin;

const rt::Argb kQuill = rt::mix(pal::kEarthDark, pal::kShadow, 0.35f);
const rt::Argb kQuillTip = pal::kBoneShade;
const rt::Argb kHide = pal::kLeather;
const rt::Argb kHideLight = rt::mix(pal::kSkinDark, pal::kSandstone, 0.4f);
const rt::Light kCoat{pal::kHighlight, pal::kShadow, 0.4f, 0, 0.6f};

using Body = shapes::Facer;

// The hump of the coat: low and long from the side, round from behind and before.
rt::Path humpOf(const Body& b) {
  const float w = b.side() ? kBodyW : kBodyW * 0.86f;
  const float cx = kCx - (b.side() ? 3 : 0);
  return b.place(rt::Path::ellipse(cx, kFloor - kBodyH * 0.52f, w / 2, kBodyH * 0.52f));
}

// Quills over the hump: rows of thin spikes pointing away from its middle, back-swept from the side.
void quills(rt::Canvas& canvas, const Body& b, rt::Dice& dice) {
  const float cx = kCx - (b.side() ? 3 : 0), cy = kFloor - kBodyH * 0.4f;
  const float sweep = b.side() ? -28.0f : 0.0f;  // toward its tail
  const int count = 19;
  for (int n = 0; n < count; ++n) {
    // Around the upper half of the hump, from one end to the other.
    const float t = (n + dice.range(-0.3f, 0.3f)) / (count - 1);
    const float angle = 200 + t * 140;  // screen degrees, 0 right, 90 down: 200..340 the upper arc
    const float rad = angle * std::numbers::pi_v<float> / 180;
    const float rx = (b.side() ? kBodyW : kBodyW * 0.86f) / 2 - 2, ry = kBodyH * 0.5f - 1;
    const rt::Point root{cx + std::cos(rad) * rx * 0.7f, cy + std::sin(rad) * ry * 0.75f};
    const float len = dice.range(7, 10);
    const float out = angle + sweep * (1 - std::abs(t - 0.5f));
    const float orad = out * std::numbers::pi_v<float> / 180;
    const rt::Point tip{root.x + std::cos(orad) * (rx * 0.35f + len), root.y + std::sin(orad) * (ry * 0.3f + len)};
    const rt::Point nx{-std::sin(orad) * 2.1f, std::cos(orad) * 2.1f};
    const rt::Path spike = rt::Path::polygon({{root.x - nx.x, root.y - nx.y}, tip, {root.x + nx.x, root.y + nx.y}});
    const rt::Path placed = b.place(spike);
    canvas.fill(shapes::outlined(placed, 0.8f), rt::withAlpha(pal::kOutline, 0.6f));
    canvas.fill(canvas.mask(placed),
                rt::Paint::linear(b.place(root), kQuill, b.place(tip), rt::mix(kQuillTip, pal::kHighlight, 0.3f)));
  }
}

// The side face: a pointed snout with its nose, a small eye above it, and a short leg in front.
void sideFace(rt::Canvas& canvas, const Body& b) {
  const float y = kFloor - kBodyH * 0.32f;
  const rt::Path snout = rt::Path::polygon(
      {{kCx + 6, y - 6}, {kCx + kBodyW / 2 + 5, y + 1}, {kCx + kBodyW / 2 + 3, y + 3.5f}, {kCx + 5, y + 6}});
  rt::Path head = rt::Path::ellipse(kCx + 9, y, 8, 7);
  head.add(snout);
  const rt::Coverage m = canvas.mask(b.place(head));
  canvas.fill(
      m, rt::Paint::linear(b.place(rt::Point{kCx + 4, y - 6}), kHideLight, b.place(rt::Point{kCx + 20, y + 6}), kHide));
  canvas.shade(m, kCoat);
  const rt::Point nose = b.place(rt::Point{kCx + kBodyW / 2 + 4.5f, y + 1.8f});
  canvas.fill(rt::Path::circle(nose.x, nose.y, 2.2f), pal::kOutline);
  canvas.fill(rt::Path::circle(nose.x - 0.6f, nose.y - 0.8f, 0.7f), rt::withAlpha(pal::kStoneGlint, 0.8f));
  jelly::eye(canvas, b.place(rt::Point{kCx + 11, y - 3}), 2.2f, b.mirrored() ? -0.8f : 0.8f);
  canvas.fill(b.place(rt::Path::line({kCx + 7, y - 6.5f}, {kCx + 13, y - 5.5f}, 1.2f)), pal::kOutline);  // a heavy brow
}

// The front face: a round muzzle under both eyes, the nose at its tip.
void frontFace(rt::Canvas& canvas) {
  const float y = kFloor - kBodyH * 0.38f;
  const rt::Coverage m = canvas.mask(rt::Path::ellipse(kCx, y + 2, 9, 7.5f));
  canvas.fill(m, rt::Paint::linear({0, y - 6}, kHideLight, {0, y + 9}, kHide));
  canvas.shade(m, kCoat);
  canvas.fill(rt::Path::ellipse(kCx, y + 5, 3.6f, 2.6f), rt::mix(kHide, pal::kOutline, 0.3f));
  canvas.fill(rt::Path::circle(kCx, y + 4.5f, 2.3f), pal::kOutline);
  canvas.fill(rt::Path::circle(kCx - 0.7f, y + 3.7f, 0.7f), rt::withAlpha(pal::kStoneGlint, 0.8f));
  for (const float side : {-1.0f, 1.0f}) {
    jelly::eye(canvas, {kCx + side * 4.2f, y - 1.5f}, 2.1f, 0);
    canvas.fill(rt::Path::line({kCx + side * 6.8f, y - 5.2f}, {kCx + side * 2.2f, y - 4}, 1.2f), pal::kOutline);
  }
}

// Stubby legs under the hump.
void legs(rt::Canvas& canvas, const Body& b) {
  const float xs[] = {-10, -3, 5, 11};
  for (const float dx : xs) {
    if (!b.side() && std::abs(dx) < 6) continue;
    const rt::Path leg = b.place(rt::Path::ellipse(kCx + dx, kFloor - 1.8f, 3, 2.4f));
    canvas.fill(leg, rt::mix(kHide, pal::kOutline, 0.35f));
  }
}

void paintIgel(rt::Image& image, int facing) {
  rt::Canvas canvas(image);
  const Body b{static_cast<Facing>(facing), kW};
  rt::Dice dice(rt::hash(0x81, static_cast<std::uint32_t>(facing)));
  legs(canvas, b);
  const rt::Coverage hump = canvas.mask(humpOf(b));
  canvas.fill(hump, rt::Paint::linear({0, kFloor - kBodyH}, rt::mix(kQuill, kQuillTip, 0.25f), {0, kFloor}, kQuill));
  canvas.shade(hump, kCoat);
  quills(canvas, b, dice);
  if (b.side()) sideFace(canvas, b);
  if (b.facing == Facing::Down) frontFace(canvas);
  canvas.highlight(hump, b.place(rt::Point{kCx - 9, kFloor - kBodyH * 0.8f}), 5, 0.45f);
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kCx + 1, kFloor, kBodyW / 2 + 2, 3), 1.4f, rt::withAlpha(pal::kOutline, 0.45f),
                    rt::Canvas::Layer::Behind);
}

const struct RegisterIgel {
  RegisterIgel() {
    rt::Sprites::add(shapes::creature("spr_Igel", kW, kH, kCx, kFloor, 4, paintIgel, kBodyW * 0.45f, kBodyH * 0.8f));
  }
} registerIgel;

}  // namespace
