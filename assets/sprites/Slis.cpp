// The Slis: wobbling domes of slime with a drawn-up tip, in four facings (right, up, left, down). Seen from the
// side the tip leans back and two eyes sit toward the front; from behind there is only the tip and the wet
// shine; from the front both eyes look out over a small mouth. Each member has its own colour and its own mark:
// the plain Sli is teal, the RedSli glows with embers inside, the HardSli wears a crust of sandstone plates, the
// BlueSli bristles with ice, and the PureSli is clear as water round a bright core. The origin is at the feet,
// the collision box over the foot of the body.
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

enum class Facing { Right, Up, Left, Down };
enum class Mark { None, Embers, Crust, Frost, Core };

struct SliLook {
  const char* name;
  float width, height;          // the body's
  rt::Argb top, bottom, shade;  // the body's colour from its crown to its foot, and where it turns away
  Mark mark;
  float clarity;  // how much of the ground shows through the body: 0 for none
  std::uint32_t seed;
};

const SliLook kLooks[] = {
    {"spr_Sli", 26, 20, rt::mix(pal::kSlime, pal::kHighlight, 0.15f), pal::kSlime, pal::kSlimeDark, Mark::None, 0,
     0x51},
    {"spr_RedSli", 28, 21, rt::mix(pal::kClothRed, pal::kTorchOrange, 0.35f), pal::kClothRed, pal::kBlood, Mark::Embers,
     0, 0x52},
    {"spr_HardSli", 30, 23, pal::kMossLight, pal::kMoss, rt::mix(pal::kPoisonDark, pal::kShadow, 0.3f), Mark::Crust, 0,
     0x53},
    {"spr_BlueSli", 28, 22, rt::mix(pal::kSlime, pal::kStoneGlint, 0.45f), rt::mix(pal::kClothBlue, pal::kSlime, 0.3f),
     pal::kDungeonBlue, Mark::Frost, 0, 0x54},
    {"spr_PureSli", 32, 25, rt::mix(pal::kStoneGlint, pal::kHighlight, 0.6f),
     rt::mix(pal::kSlime, pal::kStoneGlint, 0.35f), rt::mix(pal::kSlime, pal::kClothBlue, 0.4f), Mark::Core, 0.12f,
     0x55},
};

constexpr int kFacings = 4;
constexpr float kMargin = 4;  // room round the body for the tip, the outline and the shadow

const rt::Light kWetLight{pal::kHighlight, pal::kShadow, 0.4f, 0, 0.6f};

struct Frame {
  float w, h;       // the image
  float cx, floor;  // the feet
};
Frame frameOf(const SliLook& l) {
  const float w = std::ceil(l.width + 2 * kMargin), h = std::ceil(l.height + 2 * kMargin + 3);
  return {w, h, w / 2, h - kMargin};
}

// Everything goes through place(): the left facing is the right one mirrored, so the light still comes from
// the top-left when the shading is done afterwards.
struct Body {
  const SliLook& look;
  Frame f;
  Facing facing;

  bool mirrored() const { return facing == Facing::Left; }
  rt::Point place(rt::Point p) const { return mirrored() ? rt::Point{f.w - p.x, p.y} : p; }
  rt::Path place(const rt::Path& s) const { return mirrored() ? shapes::mirrored(s, f.w) : s; }
  // How far the tip leans back: to the left of a right-facing body; not at all from the front or behind.
  float lean() const { return facing == Facing::Right || facing == Facing::Left ? -look.width * 0.16f : 0; }
  float crown() const { return f.floor - look.height; }
};

// The dome: a wide round foot, a rounded body, and the tip drawn up from its crown.
rt::Path domeOf(const Body& b) {
  const SliLook& l = b.look;
  const float cx = b.f.cx, floor = b.f.floor;
  rt::Path s = rt::Path::ellipse(cx, floor - l.height * 0.36f, l.width / 2, l.height * 0.36f);
  s.add(rt::Path::ellipse(cx, floor - 2.5f, l.width / 2 + 0.8f, 2.5f));
  s.add(rt::Path::ellipse(cx + b.lean() * 0.4f, floor - l.height * 0.55f, l.width * 0.36f, l.height * 0.33f));
  const float tipX = cx + b.lean();
  s.add(rt::Path::polygon({{tipX - l.width * 0.2f, floor - l.height * 0.62f},
                           {tipX + b.lean() * 0.25f, b.crown()},
                           {tipX + l.width * 0.2f, floor - l.height * 0.6f}}));
  return b.place(s);
}

// An eye: its white, the pupil looking the way the body faces, and a glint.
void eye(rt::Canvas& canvas, const Body& b, rt::Point at, float r, float look) {
  const rt::Point c = b.place(at);
  canvas.fill(rt::Path::ellipse(c.x, c.y, r, r * 1.2f), pal::kHighlight);
  const float px = c.x + (b.mirrored() ? -look : look);
  canvas.fill(rt::Path::ellipse(px, c.y + r * 0.15f, r * 0.62f, r * 0.8f), pal::kOutline);
  canvas.fill(rt::Path::circle(px - r * 0.25f, c.y - r * 0.3f, r * 0.25f), pal::kFlameWhite);
}

// The face: from the side both eyes toward the front and the far one smaller; from the front side by side over
// a small mouth; from behind none.
void face(rt::Canvas& canvas, const Body& b) {
  const SliLook& l = b.look;
  const float cx = b.f.cx, eyeY = b.f.floor - l.height * 0.42f, r = std::max(2.0f, l.width * 0.085f);
  const bool angry = l.mark == Mark::Embers;
  if (b.facing == Facing::Down) {
    for (const float side : {-1.0f, 1.0f}) {
      const float ex = cx + side * l.width * 0.17f;
      eye(canvas, b, {ex, eyeY}, r, 0);
      if (angry)
        canvas.fill(
            rt::Path::line({ex - side * r * 1.4f, eyeY - r * 1.9f}, {ex + side * r * 0.6f, eyeY - r * 1.1f}, 1.2f),
            pal::kOutline);
    }
    canvas.fill(rt::Path::ellipse(cx, eyeY + r * 2.1f, r * 0.9f, r * 0.45f), rt::mix(l.shade, pal::kOutline, 0.6f));
    return;
  }
  if (b.facing == Facing::Up) return;
  eye(canvas, b, {cx + l.width * 0.16f, eyeY}, r, r * 0.35f);
  eye(canvas, b, {cx + l.width * 0.36f, eyeY + 0.4f}, r * 0.8f, r * 0.3f);
  if (angry)
    canvas.fill(
        b.place(rt::Path::line({cx + l.width * 0.08f, eyeY - r * 2}, {cx + l.width * 0.28f, eyeY - r * 1.1f}, 1.2f)),
        pal::kOutline);
  canvas.fill(b.place(rt::Path::ellipse(cx + l.width * 0.3f, eyeY + r * 2, r * 0.7f, r * 0.35f)),
              rt::mix(l.shade, pal::kOutline, 0.6f));
}

// Embers glowing inside: a few warm sparks deep under the skin.
void embers(rt::Canvas& canvas, const Body& b, const rt::Coverage& dome, rt::Dice& dice) {
  const SliLook& l = b.look;
  for (int n = 0; n < 4; ++n) {
    const rt::Point p{b.f.cx + dice.range(-l.width * 0.32f, l.width * 0.32f),
                      b.f.floor - dice.range(l.height * 0.12f, l.height * 0.32f)};
    const float r = dice.range(1.6f, 2.6f);
    const rt::Coverage glow = canvas.mask(rt::Path::circle(p.x, p.y, r)).times(dome);
    canvas.fill(glow,
                rt::Paint::radial(p, r, rt::withAlpha(pal::kFlameYellow, 0.85f), rt::withAlpha(pal::kTorchOrange, 0)));
  }
}

// A crust of sandstone plates over the crown, with dark joints between them.
void crust(rt::Canvas& canvas, const Body& b, const rt::Coverage& dome) {
  const SliLook& l = b.look;
  const float cx = b.f.cx + b.lean() * 0.5f, top = b.crown() + 1;
  rt::Path cap = rt::Path::ellipse(cx, top + l.height * 0.3f, l.width * 0.4f, l.height * 0.3f);
  const rt::Coverage m = canvas.mask(b.place(cap)).times(dome);
  canvas.fill(m, rt::Paint::linear({0, top}, pal::kSandstoneLight, {0, top + l.height * 0.55f}, pal::kSandstoneDark));
  canvas.shade(m, {pal::kHighlight, pal::kShadow, 0.3f});
  const float mid = top + l.height * 0.32f;
  const std::vector<std::vector<rt::Point>> joints{
      {{cx - l.width * 0.4f, mid},
       {cx - l.width * 0.1f, mid - 1},
       {cx + l.width * 0.12f, mid + 1},
       {cx + l.width * 0.4f, mid}},
      {{cx - l.width * 0.12f, top + 1}, {cx - l.width * 0.1f, mid - 1}},
      {{cx + l.width * 0.18f, top + 3}, {cx + l.width * 0.12f, mid + 1}},
      {{cx - l.width * 0.22f, mid}, {cx - l.width * 0.26f, mid + l.height * 0.2f}},
      {{cx + l.width * 0.26f, mid}, {cx + l.width * 0.22f, mid + l.height * 0.2f}}};
  for (const auto& j : joints) {
    std::vector<rt::Point> placed;
    for (const rt::Point& p : j) placed.push_back(b.place(p));
    canvas.fill(canvas.mask(rt::Path::polyline(placed, 1)).times(m), pal::kSandstoneDeep);
  }
}

// Ice spikes standing up out of the crown, lit on their left faces.
void frost(rt::Canvas& canvas, const Body& b) {
  const SliLook& l = b.look;
  const float base = b.crown() + l.height * 0.35f, cx = b.f.cx + b.lean() * 0.5f;
  const float spikes[][3] = {{-0.28f, 0.45f, -12}, {-0.05f, 0.75f, -4}, {0.2f, 0.55f, 8}, {0.36f, 0.3f, 18}};
  for (const auto& s : spikes) {
    const float x = cx + s[0] * l.width, height = s[1] * l.height, w = l.width * 0.08f;
    rt::Path spike = rt::Path::polygon({{x - w, base}, {x, base - height}, {x + w, base}}).rotated(s[2], {x, base});
    spike = b.place(spike);
    const rt::Coverage m = canvas.mask(spike);
    canvas.fill(m, rt::Paint::linear(b.place(rt::Point{x - w, 0}), rt::mix(pal::kStoneGlint, pal::kHighlight, 0.6f),
                                     b.place(rt::Point{x + w, 0}), rt::mix(pal::kSlime, pal::kClothBlue, 0.5f)));
  }
}

// A clear body shows a bright core low inside it: a soft glow round a four-pointed spark.
void core(rt::Canvas& canvas, const Body& b, const rt::Coverage& dome) {
  const SliLook& l = b.look;
  const rt::Point c = b.place(rt::Point{b.f.cx + b.lean() * 0.3f, b.f.floor - l.height * 0.22f});
  const float r = l.width * 0.22f;
  canvas.fill(canvas.mask(rt::Path::circle(c.x, c.y, r)).times(dome),
              rt::Paint::radial(c, r, rt::withAlpha(pal::kSlime, 0.8f), rt::withAlpha(pal::kSlime, 0)));
  const float a = r * 0.55f, w = r * 0.16f;
  canvas.fill(rt::Path::polygon({{c.x - a, c.y},
                                 {c.x - w, c.y - w},
                                 {c.x, c.y - a},
                                 {c.x + w, c.y - w},
                                 {c.x + a, c.y},
                                 {c.x + w, c.y + w},
                                 {c.x, c.y + a},
                                 {c.x - w, c.y + w}}),
              pal::kFlameWhite);
}

void paintSli(const SliLook& l, rt::Image& image, int facing) {
  rt::Canvas canvas(image);
  const Body b{l, frameOf(l), static_cast<Facing>(facing)};
  rt::Dice dice(rt::hash(l.seed, static_cast<std::uint32_t>(facing)));
  const rt::Path shape = domeOf(b);
  const rt::Coverage dome = canvas.mask(shape);
  const float top = b.crown(), floor = b.f.floor;
  const float alpha = 1 - l.clarity;
  canvas.fill(dome,
              rt::Paint::linear({0, top}, rt::withAlpha(l.top, alpha), {0, floor}, rt::withAlpha(l.bottom, alpha)));
  // Where the body turns away at its foot, the dark tone of the slime.
  canvas.fill(canvas.mask(rt::Path::ellipse(b.f.cx, floor - 1.5f, l.width / 2 + 1, 3)).times(dome),
              rt::withAlpha(l.shade, 0.75f));
  canvas.shade(dome, kWetLight);
  if (l.mark == Mark::Embers) embers(canvas, b, dome, dice);
  if (l.mark == Mark::Core) core(canvas, b, dome);
  if (l.mark == Mark::Crust) crust(canvas, b, dome);
  face(canvas, b);
  // The wet glint, high on the left of the dome.
  const rt::Point glint = b.place(rt::Point{b.f.cx - l.width * 0.2f, floor - l.height * 0.62f});
  canvas.highlight(dome, {glint.x, glint.y}, l.width * 0.16f, 0.85f);
  if (l.mark == Mark::Frost) frost(canvas, b);
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(b.f.cx + 1, floor, l.width / 2 + 1, 2.5f), 1.2f,
                    rt::withAlpha(pal::kOutline, 0.4f), rt::Canvas::Layer::Behind);
}

const struct RegisterSlis {
  RegisterSlis() {
    for (const SliLook& l : kLooks) {
      const Frame f = frameOf(l);
      rt::Sprite s = rt::wholeSprite(l.name, static_cast<int>(f.w), static_cast<int>(f.h), f.cx, f.floor, kFacings,
                                     [&l](rt::Image& image, int facing) { paintSli(l, image, facing); });
      s.boxLeft = f.cx - l.width * 0.42f;
      s.boxRight = f.cx + l.width * 0.42f;
      s.boxTop = f.floor - l.height * 0.6f;
      s.boxBottom = f.floor;
      rt::Sprites::add(std::move(s));
    }
  }
} registerSlis;

}  // namespace
