// The template enemy: a hooded shade of smoke and venom that burns, in four facings (right, up, left, down). A
// dark cloak spreads on the floor under a deep hood with a flame burning on its crown; from the side one green
// eye glows under the hood's brim, which juts forward; from behind there is only the hood and the flame; from
// the front both eyes glow out of the dark. Venom drips from the cloak's hem. The origin is at the feet, the
// collision box over the cloak.
#include <cstdint>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

using shapes::Facing;

constexpr float kBodyW = 26, kBodyH = 30;
constexpr int kW = 38, kH = 46;
constexpr float kCx = kW / 2.0f, kFloor = kH - 4;

const rt::Argb kCloak = rt::mix(pal::kDuskHigh, pal::kShadow, 0.35f);
const rt::Argb kCloakDark = rt::mix(pal::kShadow, pal::kOutline, 0.4f);
const rt::Argb kCloakLit = rt::mix(pal::kDuskHigh, pal::kDuskLow, 0.4f);
const rt::Light kCloth{pal::kHighlight, pal::kShadow, 0.35f, 0, 0.6f};

using Body = shapes::Facer;

// The cloak: wide at the floor, narrowing to the shoulders, its hem in ragged points.
rt::Path cloakOf(const Body& b) {
  const float top = kFloor - kBodyH * 0.7f, half = kBodyW / 2;
  rt::Path s = rt::Path::polygon({{kCx - half * 0.55f, top},
                                  {kCx + half * 0.55f, top},
                                  {kCx + half, kFloor - 3},
                                  {kCx + half * 0.6f, kFloor},
                                  {kCx + half * 0.2f, kFloor - 2},
                                  {kCx - half * 0.2f, kFloor},
                                  {kCx - half * 0.6f, kFloor - 2},
                                  {kCx - half, kFloor}});
  s.add(rt::Path::ellipse(kCx, top + 2, half * 0.6f, 4));
  return b.place(s);
}

// The hood: round from behind and before, its brim jutting forward from the side.
rt::Path hoodOf(const Body& b) {
  const float cy = kFloor - kBodyH * 0.78f;
  rt::Path s = rt::Path::ellipse(kCx, cy, 8.5f, 8);
  if (b.side()) s.add(rt::Path::polygon({{kCx, cy - 7.5f}, {kCx + 11, cy - 1}, {kCx + 7, cy + 6}, {kCx, cy + 7}}));
  return b.place(s);
}

void eyes(rt::Canvas& canvas, const Body& b) {
  const float cy = kFloor - kBodyH * 0.76f;
  // The dark under the hood, then the glow of the eyes in it.
  const rt::Path hollow =
      b.side() ? rt::Path::ellipse(kCx + 5, cy + 1, 4.5f, 4) : rt::Path::ellipse(kCx, cy + 1, 6, 4.8f);
  canvas.fill(b.place(hollow), pal::kOutline);
  const float xs[] = {-2.6f, 2.6f};
  for (const float dx : xs) {
    if (b.side() && dx < 0) continue;
    const rt::Point c = b.place(rt::Point{kCx + (b.side() ? 5.5f : dx), cy + 1});
    canvas.fill(rt::Path::circle(c.x, c.y, 2.6f),
                rt::Paint::radial(c, 2.6f, rt::withAlpha(pal::kPoison, 0.9f), rt::withAlpha(pal::kPoison, 0)));
    canvas.fill(rt::Path::ellipse(c.x, c.y, 1.2f, 0.9f), rt::mix(pal::kPoison, pal::kFlameWhite, 0.5f));
  }
}

void crest(rt::Canvas& canvas, const Body& b) {
  const rt::Point base = b.place(rt::Point{kCx - (b.side() ? 1.5f : 0), kFloor - kBodyH * 0.78f - 6});
  const float lean = b.side() ? (b.mirrored() ? 2.5f : -2.5f) : 0;
  const rt::Path outer = shapes::flame(base, 11, 4, lean);
  const rt::Coverage m = canvas.mask(outer);
  canvas.fill(m, rt::Paint::linear({0, base.y - 11}, pal::kFlameYellow, {0, base.y}, pal::kEmber));
  canvas.fill(canvas.mask(shapes::flame(base, 6, 2, lean * 0.5f)).times(m), pal::kFlameWhite);
}

void venom(rt::Canvas& canvas, const Body& b) {
  for (const float dx : {-9.0f, -2.0f, 7.0f}) {
    const rt::Point p = b.place(rt::Point{kCx + dx, kFloor - 3});
    rt::Path drop = rt::Path::roundRect(p.x - 0.9f, p.y - 3, 1.8f, 4, 0.9f);
    drop.add(rt::Path::circle(p.x, p.y + 1.2f, 1.4f));
    canvas.fill(drop, rt::Paint::linear({0, p.y - 3}, pal::kPoison, {0, p.y + 2.5f}, pal::kPoisonDark));
  }
}

void paintEnemyMaster(rt::Image& image, int facing) {
  rt::Canvas canvas(image);
  const Body b{static_cast<Facing>(facing), kW};
  const rt::Coverage cloak = canvas.mask(cloakOf(b));
  canvas.fill(cloak, rt::Paint::linear({0, kFloor - kBodyH * 0.7f}, kCloakLit, {0, kFloor}, kCloakDark));
  canvas.shade(cloak, kCloth);
  // Folds down the cloak.
  for (const float dx : {-5.0f, 0.5f, 6.0f})
    canvas.fill(
        canvas.mask(b.place(rt::Path::line({kCx + dx * 0.5f, kFloor - kBodyH * 0.62f}, {kCx + dx, kFloor - 2}, 1)))
            .times(cloak),
        rt::withAlpha(kCloakDark, 0.8f));
  const rt::Coverage hood = canvas.mask(hoodOf(b));
  canvas.fill(hood, rt::Paint::linear({0, kFloor - kBodyH - 6}, kCloakLit, {0, kFloor - kBodyH * 0.55f}, kCloak));
  canvas.shade(hood, kCloth);
  if (b.facing != Facing::Up) eyes(canvas, b);
  canvas.highlight(hood, b.place(rt::Point{kCx - 4, kFloor - kBodyH * 0.9f}), 3, 0.5f);
  venom(canvas, b);
  crest(canvas, b);
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(kCx + 1, kFloor, kBodyW / 2 + 1, 2.8f), 1.3f, rt::withAlpha(pal::kOutline, 0.45f),
                    rt::Canvas::Layer::Behind);
}

const struct RegisterEnemyMaster {
  RegisterEnemyMaster() {
    rt::Sprites::add(
        shapes::creature("spr_EnemyMaster", kW, kH, kCx, kFloor, 4, paintEnemyMaster, kBodyW * 0.42f, kBodyH * 0.6f));
  }
} registerEnemyMaster;

}  // namespace
