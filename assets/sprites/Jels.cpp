// The Jels: soft cubes of half-clear jelly, wider at the foot where they sag onto the floor, with a denser heart
// showing through, in four facings (right, up, left, down). From the side both eyes sit toward the front and
// the heart toward the back; from behind there is only the jelly and its shine; from the front both eyes look
// out over a small mouth. Each member has its colour and its mark: the plain E_Jel is green, the RedJel burns
// with flames licking off its crown, the BlueJel is clear water full of bubbles, the YellowJel carries a bolt
// in its heart and the BrownJel is crusted with salt. The E_Jel's down facing is a sprite of its own, a
// wobble of five pictures. The origin is at the feet, the collision box over the foot of the body.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "assets/Palette.h"
#include "assets/sprites/Jelly.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

enum class Facing { Right, Up, Left, Down };
enum class Mark { None, Flames, Bubbles, Bolt, Salt };

struct JelLook {
  const char* name;
  float width, height;  // the body's
  jelly::Colours colours;
  float alpha;  // how much of the ground the jelly hides
  Mark mark;
  std::uint32_t seed;
};

const jelly::Colours kEmberGel{rt::mix(pal::kTorchOrange, pal::kClothRed, 0.35f), pal::kClothRed, pal::kBlood,
                               rt::mix(pal::kEmber, pal::kFlameYellow, 0.3f)};
const jelly::Colours kWaterGel{rt::mix(pal::kStoneGlint, pal::kSlime, 0.45f),
                               rt::mix(pal::kClothBlue, pal::kSlime, 0.35f), pal::kDungeonBlue, pal::kClothBlue};
const jelly::Colours kBoltGel{rt::mix(pal::kFlameYellow, pal::kFlameWhite, 0.45f), pal::kFlameYellow, pal::kTorchOrange,
                              pal::kFlameWhite};
const jelly::Colours kSaltGel{rt::mix(pal::kSandstone, pal::kEarth, 0.4f), pal::kEarth, pal::kEarthDark,
                              rt::mix(pal::kEarthDark, pal::kShadow, 0.3f)};

const JelLook kLooks[] = {
    {"spr_E_Jel", 22, 19, jelly::kGreen, 0.88f, Mark::None, 0x61},
    {"spr_RedJel", 23, 20, kEmberGel, 0.9f, Mark::Flames, 0x62},
    {"spr_BlueJel", 24, 21, kWaterGel, 0.78f, Mark::Bubbles, 0x63},
    {"spr_YellowJel", 24, 21, kBoltGel, 0.97f, Mark::Bolt, 0x64},
    {"spr_BrownJel", 27, 23, kSaltGel, 0.94f, Mark::Salt, 0x65},
};
const JelLook& kE_Jel = kLooks[0];

constexpr int kFacings = 4;
constexpr int kWobbles = 5;      // pictures of the E_Jel's animated down facing
constexpr float kMargin = 4;     // room round the body for the outline and the shadow
constexpr float kCrownRoom = 7;  // above the body, for the RedJel's flames and the BrownJel's crystals

struct Frame {
  float w, h;       // the image
  float cx, floor;  // the feet
};
Frame frameOf(const JelLook& l) {
  const float w = std::ceil(l.width + 2 * kMargin), h = std::ceil(l.height + 2 * kMargin + kCrownRoom);
  return {w, h, w / 2, h - kMargin};
}

// One body being painted: the left facing is the right one mirrored, so the light stays top-left.
struct Body {
  const JelLook& look;
  Frame f;
  Facing facing;
  float squash = 0;  // a wobble: wider and lower for > 0

  bool mirrored() const { return facing == Facing::Left; }
  bool side() const { return facing == Facing::Right || facing == Facing::Left; }
  float width() const { return look.width * (1 + squash); }
  float height() const { return look.height * (1 - squash); }
  float crown() const { return f.floor - height(); }
  rt::Point place(rt::Point p) const { return mirrored() ? rt::Point{f.w - p.x, p.y} : p; }
  rt::Path place(const rt::Path& s) const { return mirrored() ? shapes::mirrored(s, f.w) : s; }
};

// The cube: a rounded block, its foot spread on the floor.
rt::Path cubeOf(const Body& b) {
  const float w = b.width(), h = b.height(), cx = b.f.cx, floor = b.f.floor;
  rt::Path s = rt::Path::roundRect(cx - w * 0.5f, floor - h, w, h, w * 0.3f);
  s.add(rt::Path::ellipse(cx, floor - 2.2f, w * 0.5f + 1.2f, 2.4f));
  return s;
}

// The top of the cube, catching the light: a pale band across its crown.
void topFace(rt::Canvas& canvas, const Body& b, const rt::Coverage& cube) {
  const float w = b.width(), h = b.height(), top = b.crown();
  const rt::Path face = rt::Path::ellipse(b.f.cx, top + h * 0.2f, w * 0.4f, h * 0.16f);
  canvas.fill(canvas.mask(face).times(cube),
              rt::Paint::linear({0, top}, rt::withAlpha(pal::kHighlight, 0.45f), {0, top + h * 0.36f},
                                rt::withAlpha(pal::kHighlight, 0.05f)));
}

// The face: from the side both eyes toward the front and the far one smaller; from the front side by side over
// a small mouth; from behind none.
void face(rt::Canvas& canvas, const Body& b) {
  const float w = b.width(), cx = b.f.cx, eyeY = b.f.floor - b.height() * 0.58f;
  const float r = std::max(2.1f, w * 0.095f);
  const rt::Argb mouth = rt::mix(b.look.colours.shade, pal::kOutline, 0.65f);
  const bool angry = b.look.mark == Mark::Flames;
  if (b.facing == Facing::Up) return;
  if (b.facing == Facing::Down) {
    for (const float side : {-1.0f, 1.0f}) {
      const float ex = cx + side * w * 0.2f;
      jelly::eye(canvas, {ex, eyeY}, r, 0);
      if (angry)
        canvas.fill(
            rt::Path::line({ex - side * r * 1.3f, eyeY - r * 1.8f}, {ex + side * r * 0.7f, eyeY - r * 1.1f}, 1.2f),
            pal::kOutline);
    }
    canvas.fill(rt::Path::ellipse(cx, eyeY + r * 2.2f, r * 1.1f, r * 0.5f), mouth);
    return;
  }
  const float dir = b.mirrored() ? -1.0f : 1.0f;
  const rt::Point near = b.place(rt::Point{cx + w * 0.14f, eyeY}),
                  far = b.place(rt::Point{cx + w * 0.34f, eyeY + 0.3f});
  jelly::eye(canvas, near, r, dir * r * 0.35f);
  jelly::eye(canvas, far, r * 0.8f, dir * r * 0.3f);
  if (angry)
    canvas.fill(b.place(rt::Path::line({cx + w * 0.04f, eyeY - r * 1.9f}, {cx + w * 0.26f, eyeY - r * 1.1f}, 1.2f)),
                pal::kOutline);
  canvas.fill(b.place(rt::Path::ellipse(cx + w * 0.28f, eyeY + r * 2.1f, r * 0.8f, r * 0.4f)), mouth);
}

// Flames licking up off the crown, leaning back from the way it faces.
void flames(rt::Canvas& canvas, const Body& b) {
  const float w = b.width(), top = b.crown() + 2;
  const float lean = b.side() ? -2.0f : 0.0f;
  const float tongues[][3] = {{-0.26f, 5, 2.2f}, {0.02f, 7.5f, 2.8f}, {0.28f, 4.5f, 2.0f}};
  for (const auto& t : tongues) {
    const rt::Point base = b.place(rt::Point{b.f.cx + t[0] * w, top + 1.5f});
    const rt::Path tongue = shapes::flame(base, t[1], t[2], b.mirrored() ? -lean : lean);
    const rt::Coverage m = canvas.mask(tongue);
    canvas.fill(m, rt::Paint::linear({0, base.y - t[1]}, pal::kFlameYellow, {0, base.y}, pal::kTorchOrange));
    canvas.fill(canvas.mask(shapes::flame(base, t[1] * 0.55f, t[2] * 0.45f, 0)).times(m), pal::kFlameWhite);
  }
}

// Embers deep inside the burning one.
void embers(rt::Canvas& canvas, const Body& b, const rt::Coverage& cube, rt::Dice& dice) {
  for (int n = 0; n < 4; ++n) {
    const rt::Point p{b.f.cx + dice.range(-b.width() * 0.3f, b.width() * 0.3f),
                      b.f.floor - dice.range(b.height() * 0.15f, b.height() * 0.45f)};
    const float r = dice.range(1.4f, 2.4f);
    canvas.fill(canvas.mask(rt::Path::circle(p.x, p.y, r)).times(cube),
                rt::Paint::radial(p, r, rt::withAlpha(pal::kFlameYellow, 0.9f), rt::withAlpha(pal::kTorchOrange, 0)));
  }
}

// A bolt of light through its heart, bright at the middle.
void bolt(rt::Canvas& canvas, const Body& b, const rt::Coverage& cube) {
  const float w = b.width(), h = b.height(), cx = b.f.cx + (b.side() ? (b.mirrored() ? 1.0f : -1.0f) * w * 0.08f : 0);
  const float top = b.f.floor - h * 0.82f, floor = b.f.floor - h * 0.18f;
  const std::vector<rt::Point> zig{{cx + w * 0.06f, top},
                                   {cx - w * 0.1f, top + (floor - top) * 0.48f},
                                   {cx + w * 0.07f, top + (floor - top) * 0.52f},
                                   {cx - w * 0.06f, floor}};
  canvas.fill(canvas.mask(shapes::stroke(zig, 3.2f)).times(cube), rt::withAlpha(pal::kTorchOrange, 0.55f));
  canvas.fill(canvas.mask(shapes::stroke(zig, 1.4f)).times(cube), pal::kFlameWhite);
}

// Salt crystals crusted on its crown: pale blocks lit on the left, with a dark edge.
void salt(rt::Canvas& canvas, const Body& b, rt::Dice& dice) {
  const float w = b.width(), top = b.crown();
  for (int n = 0; n < 4; ++n) {
    const float x = b.f.cx + (n - 1.5f) * w * 0.2f + dice.range(-1, 1), s = dice.range(3.2f, 4.4f);
    const float y = top + 1 + std::abs(n - 1.5f) * 1.6f;
    const rt::Path crystal = rt::Path::polygon({{x - s * 0.5f, y + s * 0.35f},
                                                {x - s * 0.25f, y - s * 0.7f},
                                                {x + s * 0.5f, y - s * 0.45f},
                                                {x + s * 0.45f, y + s * 0.5f}})
                                 .rotated(dice.range(-25, 25), {x, y});
    canvas.fill(shapes::outlined(crystal, 1.1f), rt::withAlpha(pal::kOutline, 0.8f));
    canvas.fill(canvas.mask(crystal),
                rt::Paint::linear({x - s, y - s}, pal::kFlameWhite, {x + s, y + s}, pal::kBoneShade));
  }
}

void paintJel(const JelLook& l, rt::Image& image, Facing facing, float squash) {
  rt::Canvas canvas(image);
  const Body b{l, frameOf(l), facing, squash};
  rt::Dice dice(rt::hash(l.seed, static_cast<std::uint32_t>(facing)));
  const float w = b.width(), h = b.height();
  const rt::Point glint = b.place(rt::Point{b.f.cx - w * 0.24f, b.crown() + h * 0.2f});
  const rt::Coverage cube = jelly::body(canvas, cubeOf(b), l.colours, b.crown(), b.f.floor, l.alpha, glint, w * 0.17f);
  topFace(canvas, b, cube);
  // The heart sits back from the face; from behind and the front in the middle.
  const float back = b.side() ? -w * 0.12f : 0;
  jelly::core(canvas, cube, l.colours, b.place(rt::Point{b.f.cx + back, b.f.floor - h * 0.4f}), w * 0.24f, h * 0.2f);
  if (l.mark == Mark::Flames) embers(canvas, b, cube, dice);
  if (l.mark == Mark::Bubbles)
    jelly::bubbles(canvas, cube, dice, 6, {b.f.cx, b.f.floor - h * 0.45f}, w * 0.35f, h * 0.3f);
  if (l.mark == Mark::Bolt) bolt(canvas, b, cube);
  face(canvas, b);
  if (l.mark == Mark::Salt) salt(canvas, b, dice);
  if (l.mark == Mark::Flames) flames(canvas, b);
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(b.f.cx + 1, b.f.floor, w / 2 + 1.5f, 2.5f), 1.2f,
                    rt::withAlpha(pal::kOutline, 0.4f), rt::Canvas::Layer::Behind);
}

rt::Sprite jelSprite(const JelLook& l, const char* name, int frames, std::function<void(rt::Image&, int)> paint) {
  const Frame f = frameOf(l);
  rt::Sprite s =
      rt::wholeSprite(name, static_cast<int>(f.w), static_cast<int>(f.h), f.cx, f.floor, frames, std::move(paint));
  s.boxLeft = f.cx - l.width * 0.42f;
  s.boxRight = f.cx + l.width * 0.42f;
  s.boxTop = f.floor - l.height * 0.6f;
  s.boxBottom = f.floor;
  return s;
}

const struct RegisterJels {
  RegisterJels() {
    // The E_Jel's still sprite holds only right, up and left: facing down it wobbles in a sprite of its own.
    for (const JelLook& l : kLooks)
      rt::Sprites::add(
          jelSprite(l, l.name, &l == &kE_Jel ? kFacings - 1 : kFacings,
                    [&l](rt::Image& image, int facing) { paintJel(l, image, static_cast<Facing>(facing), 0); }));
    // The E_Jel facing down wobbles: wider and lower, then taller and narrower, and back.
    rt::Sprites::add(jelSprite(kE_Jel, "spr_E_JelDown", kWobbles, [](rt::Image& image, int picture) {
      const float squash = 0.08f * std::sin(2 * std::numbers::pi_v<float> * picture / kWobbles);
      paintJel(kE_Jel, image, Facing::Down, squash);
    }));
  }
} registerJels;

}  // namespace
