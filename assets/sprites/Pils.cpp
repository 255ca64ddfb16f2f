// The Pils: living capsules standing on two stubby feet, in four facings (right, up, left, down). The capsule
// is two glossy halves joined at a seam round its middle: the cap above in the member's colour, the lower half
// paler. Seen from the side it leans a little into its hop with both eyes toward the front; from behind there
// is only the seam and the shine; from the front both eyes look out over a small mouth. Each member has its
// colours and its mark: the ToxicPil's venom drips down its cap, the PoisonPil is spotted, the PurplePil is
// banded, the plain E_Pil is cream and green as the pills it leaves, the Pil_Brown is crusted with grit, the
// Pil_Yellow gleams, the burning ones carry flames on their crowns, the BurnPil charred round glowing
// cracks, and the DeathPil, near black over a dim bone-grey, bears a pale skull on its cap. The origin is at the feet,
// the collision box over the lower half.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Jelly.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

using shapes::Facing;
enum class Mark { Drips, Spots, Bands, None, Grit, Gleam, Flames, Cracks, Skull };

struct PilLook {
  const char* name;
  float width, height;         // the capsule's
  rt::Argb cap, capShade;      // the upper half, lit and turning away
  rt::Argb lower, lowerShade;  // the lower half
  Mark mark;
  std::uint32_t seed;
};

const rt::Argb kPurple = rt::mix(pal::kDuskLow, pal::kDuskHigh, 0.35f);
const rt::Argb kLilac = rt::mix(pal::kDuskLow, pal::kHighlight, 0.45f);
const rt::Argb kCharred = rt::mix(pal::kOutline, pal::kBlood, 0.45f);
const rt::Argb kDeathCap = rt::mix(pal::kOutline, pal::kDuskHigh, 0.55f);
const rt::Argb kDeathLower = rt::mix(pal::kBoneShade, pal::kShadow, 0.5f);

const PilLook kLooks[] = {
    {"spr_ToxicPil", 21, 29, pal::kPoison, pal::kPoisonDark, rt::mix(pal::kBone, pal::kPoison, 0.35f),
     rt::mix(pal::kBoneShade, pal::kMoss, 0.45f), Mark::Drips, 0x71},
    {"spr_PoisonPil", 21, 29, rt::mix(pal::kPoisonDark, pal::kMoss, 0.3f),
     rt::mix(pal::kPoisonDark, pal::kShadow, 0.4f), pal::kMossLight, pal::kMoss, Mark::Spots, 0x72},
    {"spr_PurplePil", 20, 27, kPurple, rt::mix(kPurple, pal::kShadow, 0.4f), kLilac, rt::mix(kLilac, kPurple, 0.5f),
     Mark::Bands, 0x73},
    {"spr_E_Pil", 19, 25, rt::mix(pal::kPoison, pal::kHighlight, 0.15f), pal::kPoisonDark, pal::kClothWhite,
     pal::kBoneShade, Mark::None, 0x74},
    {"spr_Pil_Brown", 22, 29, pal::kEarth, pal::kEarthDark, pal::kSandstone, pal::kSandstoneDark, Mark::Grit, 0x75},
    {"spr_Pil_Yellow", 21, 29, pal::kFlameYellow, pal::kTorchOrange,
     rt::mix(pal::kFlameYellow, pal::kTorchOrange, 0.45f), rt::mix(pal::kTorchOrange, pal::kEmber, 0.35f), Mark::Gleam,
     0x76},
    {"spr_FirePil", 21, 28, rt::mix(pal::kTorchOrange, pal::kClothRed, 0.4f), pal::kBlood,
     rt::mix(pal::kFlameYellow, pal::kTorchOrange, 0.35f), pal::kEmber, Mark::Flames, 0x77},
    {"spr_BurnPil", 21, 28, kCharred, rt::mix(pal::kOutline, pal::kShadow, 0.5f), rt::mix(pal::kEmber, kCharred, 0.5f),
     kCharred, Mark::Cracks, 0x78},
    {"spr_DeathPil", 22, 30, kDeathCap, pal::kOutline, kDeathLower, rt::mix(kDeathLower, pal::kShadow, 0.6f),
     Mark::Skull, 0x79},
};

constexpr int kFacings = 4;
constexpr float kMargin = 4;     // room round the body for the outline, the feet and the shadow
constexpr float kCrownRoom = 7;  // above it, for the flames
constexpr float kFeet = 3;       // the feet below the capsule

const rt::Light kGloss{pal::kHighlight, pal::kShadow, 0.45f, 0, 0.55f};

struct Frame {
  float w, h;       // the image
  float cx, floor;  // the feet
};
Frame frameOf(const PilLook& l) {
  const float w = std::ceil(l.width + 2 * kMargin + 2), h = std::ceil(l.height + kFeet + 2 * kMargin + kCrownRoom);
  return {w, h, w / 2, h - kMargin};
}

// One body being painted: the left facing is the right one mirrored, so the light stays top-left.
struct Body {
  const PilLook& look;
  Frame f;
  Facing facing;

  shapes::Facer facer() const { return {facing, f.w}; }
  bool mirrored() const { return facer().mirrored(); }
  bool side() const { return facer().side(); }
  float bottom() const { return f.floor - kFeet; }  // the capsule's lowest point
  float crown() const { return bottom() - look.height; }
  float seam() const { return crown() + look.height * 0.48f; }
  float lean() const { return side() ? 7 : 0; }  // degrees into the hop, toward its front
  rt::Point place(rt::Point p) const { return facer().place(p); }
  rt::Path place(const rt::Path& s) const { return facer().place(s); }
  // Leaning forward about its feet (clockwise on screen for the right facing), then mirrored.
  rt::Path tilt(const rt::Path& s) const { return place(s.rotated(-lean(), {f.cx, bottom()})); }
  rt::Point tilt(rt::Point p) const {
    const float a = -lean() * std::numbers::pi_v<float> / 180, cs = std::cos(a), sn = std::sin(a);
    const float dx = p.x - f.cx, dy = p.y - bottom();
    return place(rt::Point{f.cx + dx * cs + dy * sn, bottom() - dx * sn + dy * cs});
  }
};

rt::Path capsuleOf(const Body& b) {
  const PilLook& l = b.look;
  return b.tilt(rt::Path::roundRect(b.f.cx - l.width / 2, b.crown(), l.width, l.height, l.width / 2));
}

// Two stubby feet, the far one a little behind from the side.
void feet(rt::Canvas& canvas, const Body& b) {
  const PilLook& l = b.look;
  const float spread = b.side() ? l.width * 0.22f : l.width * 0.26f;
  for (const float side : {-1.0f, 1.0f}) {
    const float fx = b.f.cx + side * spread + (b.side() ? 1.5f : 0);
    const rt::Path foot = b.place(rt::Path::ellipse(fx, b.f.floor - 1.6f, l.width * 0.2f, 2.2f));
    const rt::Coverage m = canvas.mask(foot);
    canvas.fill(m, rt::Paint::linear({0, b.f.floor - 4}, l.lowerShade, {0, b.f.floor},
                                     rt::mix(l.lowerShade, pal::kOutline, 0.4f)));
  }
}

// The two halves and the seam between them.
rt::Coverage halves(rt::Canvas& canvas, const Body& b) {
  const PilLook& l = b.look;
  const rt::Coverage whole = canvas.mask(capsuleOf(b));
  const float top = b.crown(), bottom = b.bottom(), seam = b.seam();
  canvas.fill(whole, rt::Paint::linear({0, seam}, l.lower, {0, bottom}, l.lowerShade));
  const rt::Coverage cap =
      canvas.mask(b.tilt(rt::Path::rect(b.f.cx - l.width, top - 2, l.width * 2, seam - top + 2))).times(whole);
  canvas.fill(cap, rt::Paint::linear({0, top}, l.cap, {0, seam}, rt::mix(l.cap, l.capShade, 0.6f)));
  canvas.shade(whole, kGloss);
  // The seam: a dark groove with a lit lip under it.
  const rt::Path groove = b.tilt(rt::Path::rect(b.f.cx - l.width, seam - 0.6f, l.width * 2, 1.2f));
  canvas.fill(canvas.mask(groove).times(whole), rt::withAlpha(rt::mix(l.capShade, pal::kOutline, 0.5f), 0.9f));
  const rt::Path lip = b.tilt(rt::Path::rect(b.f.cx - l.width, seam + 0.6f, l.width * 2, 0.8f));
  canvas.fill(canvas.mask(lip).times(whole), rt::withAlpha(pal::kHighlight, 0.35f));
  return whole;
}

// The face: from the side both eyes toward the front on the cap's foot, the far one smaller; from the front
// side by side over a small mouth; from behind none.
void face(rt::Canvas& canvas, const Body& b) {
  const PilLook& l = b.look;
  if (b.facing == Facing::Up) return;
  const float eyeY = b.seam() - l.height * 0.12f, r = std::max(2.0f, l.width * 0.12f);
  const rt::Argb mouth = rt::mix(l.lowerShade, pal::kOutline, 0.7f);
  const bool angry = l.mark == Mark::Flames || l.mark == Mark::Cracks || l.mark == Mark::Drips;
  if (b.facing == Facing::Down) {
    for (const float side : {-1.0f, 1.0f}) {
      const float ex = b.f.cx + side * l.width * 0.22f;
      jelly::eye(canvas, {ex, eyeY}, r, 0);
      if (angry)
        canvas.fill(
            rt::Path::line({ex - side * r * 1.3f, eyeY - r * 1.8f}, {ex + side * r * 0.7f, eyeY - r * 1.2f}, 1.1f),
            pal::kOutline);
    }
    canvas.fill(rt::Path::ellipse(b.f.cx, b.seam() + l.height * 0.14f, r * 1.1f, r * 0.55f), mouth);
    return;
  }
  const float dir = b.mirrored() ? -1.0f : 1.0f;
  jelly::eye(canvas, b.tilt(rt::Point{b.f.cx + l.width * 0.1f, eyeY}), r, dir * r * 0.35f);
  jelly::eye(canvas, b.tilt(rt::Point{b.f.cx + l.width * 0.33f, eyeY + 0.3f}), r * 0.8f, dir * r * 0.3f);
  if (angry)
    canvas.fill(b.tilt(rt::Path::line({b.f.cx, eyeY - r * 1.9f}, {b.f.cx + l.width * 0.24f, eyeY - r * 1.2f}, 1.1f)),
                pal::kOutline);
  canvas.fill(b.tilt(rt::Path::ellipse(b.f.cx + l.width * 0.26f, b.seam() + l.height * 0.13f, r * 0.8f, r * 0.45f)),
              mouth);
}

// Venom seeping out of the seam and running down the lower half in drops.
void drips(rt::Canvas& canvas, const Body& b, const rt::Coverage& whole) {
  const PilLook& l = b.look;
  const float xs[] = {-0.3f, -0.02f, 0.26f};
  const float lengths[] = {0.22f, 0.32f, 0.18f};
  for (int n = 0; n < 3; ++n) {
    const float x = b.f.cx + xs[n] * l.width, y = b.seam() + 1 + lengths[n] * l.height * 0.5f;
    const float len = lengths[n] * l.height;
    rt::Path drop = rt::Path::roundRect(x - 1.1f, y - len * 0.5f, 2.2f, len, 1.1f);
    drop.add(rt::Path::circle(x, y + len * 0.5f, 1.7f));
    canvas.fill(canvas.mask(b.tilt(drop)), rt::Paint::linear({0, y - len}, rt::mix(pal::kPoison, pal::kHighlight, 0.3f),
                                                             {0, y + len * 0.6f}, pal::kPoisonDark));
  }
  canvas.fill(
      canvas.mask(b.tilt(rt::Path::ellipse(b.f.cx - l.width * 0.1f, b.crown() + 4, l.width * 0.3f, 2))).times(whole),
      rt::withAlpha(pal::kHighlight, 0.25f));
}

// Dark round spots on the cap, smaller toward its rim.
void spots(rt::Canvas& canvas, const Body& b, const rt::Coverage& whole, rt::Dice& dice) {
  const PilLook& l = b.look;
  for (int n = 0; n < 5; ++n) {
    const rt::Point p{b.f.cx + dice.range(-l.width * 0.35f, l.width * 0.35f),
                      b.crown() + dice.range(l.height * 0.08f, l.height * 0.26f)};
    const float r = dice.range(1.2f, 2.2f);
    canvas.fill(canvas.mask(b.tilt(rt::Path::circle(p.x, p.y, r))).times(whole),
                rt::withAlpha(rt::mix(pal::kPoisonDark, pal::kShadow, 0.5f), 0.85f));
  }
}

// Two pale bands round the cap.
void bands(rt::Canvas& canvas, const Body& b, const rt::Coverage& whole) {
  const PilLook& l = b.look;
  for (const float at : {0.17f, 0.33f}) {
    const float y = b.crown() + at * l.height;
    canvas.fill(canvas.mask(b.tilt(rt::Path::rect(b.f.cx - l.width, y, l.width * 2, 1.6f))).times(whole),
                rt::withAlpha(kLilac, 0.75f));
  }
}

// Grit crusted over the cap: small dark and pale grains.
void grit(rt::Canvas& canvas, const Body& b, const rt::Coverage& whole, rt::Dice& dice) {
  const PilLook& l = b.look;
  for (int n = 0; n < 12; ++n) {
    const rt::Point p{b.f.cx + dice.range(-l.width * 0.45f, l.width * 0.45f),
                      b.crown() + dice.range(l.height * 0.04f, l.height * 0.8f)};
    const rt::Argb c = n % 2 == 0 ? pal::kEarthDark : pal::kSandLight;
    canvas.fill(canvas.mask(b.tilt(rt::Path::circle(p.x, p.y, dice.range(0.6f, 1.1f)))).times(whole),
                rt::withAlpha(c, 0.8f));
  }
}

// A bright gleam down the cap's lit side.
void gleam(rt::Canvas& canvas, const Body& b, const rt::Coverage& whole) {
  const PilLook& l = b.look;
  canvas.fill(
      canvas.mask(b.tilt(rt::Path::roundRect(b.f.cx - l.width * 0.32f, b.crown() + 4, 2.4f, l.height * 0.55f, 1.2f)))
          .times(whole),
      rt::withAlpha(pal::kFlameWhite, 0.7f));
}

// Flames licking up off the crown, leaning back from the way it faces.
void flames(rt::Canvas& canvas, const Body& b) {
  const PilLook& l = b.look;
  const float lean = b.side() ? -2.5f : 0.0f;
  const float tongues[][3] = {{-0.22f, 5, 2.2f}, {0.04f, 7.5f, 2.8f}, {0.26f, 4.5f, 2.0f}};
  for (const auto& t : tongues) {
    const rt::Point base = b.tilt(rt::Point{b.f.cx + t[0] * l.width, b.crown() + 3});
    const rt::Path tongue = shapes::flame(base, t[1], t[2], b.mirrored() ? -lean : lean);
    const rt::Coverage m = canvas.mask(tongue);
    canvas.fill(m, rt::Paint::linear({0, base.y - t[1]}, pal::kFlameYellow, {0, base.y}, pal::kTorchOrange));
    canvas.fill(canvas.mask(shapes::flame(base, t[1] * 0.55f, t[2] * 0.45f, 0)).times(m), pal::kFlameWhite);
  }
}

// Glowing cracks through the charred shell.
void cracks(rt::Canvas& canvas, const Body& b, const rt::Coverage& whole) {
  const PilLook& l = b.look;
  const float cx = b.f.cx, top = b.crown();
  const rt::Point zigs[][4] = {{{cx - l.width * 0.34f, top + l.height * 0.1f},
                                {cx - l.width * 0.18f, top + l.height * 0.18f},
                                {cx - l.width * 0.24f, top + l.height * 0.3f},
                                {cx - l.width * 0.36f, top + l.height * 0.38f}},
                               {{cx - l.width * 0.1f, top + l.height * 0.6f},
                                {cx + l.width * 0.08f, top + l.height * 0.68f},
                                {cx + l.width * 0.02f, top + l.height * 0.78f},
                                {cx + l.width * 0.22f, top + l.height * 0.9f}}};
  for (const auto& z : zigs) {
    std::vector<rt::Point> line;
    for (const rt::Point& p : z) line.push_back(b.tilt(p));
    canvas.fill(canvas.mask(shapes::stroke(line, 2.6f)).times(whole), rt::withAlpha(pal::kTorchOrange, 0.6f));
    canvas.fill(canvas.mask(shapes::stroke(line, 1.1f)).times(whole), pal::kFlameYellow);
  }
}

// A pale skull high on the cap, over the eyes: a round crown over a narrower jaw, two dark sockets.
void skull(rt::Canvas& canvas, const Body& b, const rt::Coverage& whole) {
  const PilLook& l = b.look;
  const float sx = b.f.cx - (b.side() ? l.width * 0.1f : 0), sy = b.crown() + l.height * 0.15f, r = l.width * 0.15f;
  rt::Path bone = rt::Path::circle(sx, sy, r);
  bone.add(rt::Path::roundRect(sx - r * 0.62f, sy + r * 0.4f, r * 1.24f, r * 0.95f, r * 0.3f));
  const rt::Coverage m = canvas.mask(b.tilt(bone)).times(whole);
  canvas.fill(m, rt::Paint::linear({0, sy - r}, pal::kBone, {0, sy + r * 1.5f}, pal::kBoneShade));
  for (const float side : {-1.0f, 1.0f})
    canvas.fill(canvas.mask(b.tilt(rt::Path::circle(sx + side * r * 0.42f, sy + r * 0.15f, r * 0.3f))).times(m),
                pal::kOutline);
}

void paintPil(const PilLook& l, rt::Image& image, Facing facing) {
  rt::Canvas canvas(image);
  const Body b{l, frameOf(l), facing};
  rt::Dice dice(rt::hash(l.seed, static_cast<std::uint32_t>(facing)));
  feet(canvas, b);
  const rt::Coverage whole = halves(canvas, b);
  switch (l.mark) {
    case Mark::Drips:
      drips(canvas, b, whole);
      break;
    case Mark::Spots:
      spots(canvas, b, whole, dice);
      break;
    case Mark::Bands:
      bands(canvas, b, whole);
      break;
    case Mark::Grit:
      grit(canvas, b, whole, dice);
      break;
    case Mark::Gleam:
      gleam(canvas, b, whole);
      break;
    case Mark::Cracks:
      cracks(canvas, b, whole);
      break;
    case Mark::None:
    case Mark::Flames:
    case Mark::Skull:
      break;
  }
  face(canvas, b);
  canvas.highlight(whole, b.tilt(rt::Point{b.f.cx - l.width * 0.22f, b.crown() + l.height * 0.14f}), l.width * 0.2f,
                   0.9f);
  if (l.mark == Mark::Flames || l.mark == Mark::Cracks) flames(canvas, b);
  if (l.mark == Mark::Skull) skull(canvas, b, whole);  // over the shine, bone dry
  canvas.outline(1, pal::kOutline);
  canvas.softShadow(rt::Path::ellipse(b.f.cx + 1, b.f.floor, l.width / 2 + 2, 2.4f), 1.2f,
                    rt::withAlpha(pal::kOutline, 0.4f), rt::Canvas::Layer::Behind);
}

const struct RegisterPils {
  RegisterPils() {
    for (const PilLook& l : kLooks) {
      const Frame f = frameOf(l);
      rt::Sprites::add(shapes::creature(
          l.name, static_cast<int>(f.w), static_cast<int>(f.h), f.cx, f.floor, kFacings,
          [&l](rt::Image& image, int facing) { paintPil(l, image, static_cast<Facing>(facing)); }, l.width * 0.45f,
          kFeet + l.height * 0.5f));
    }
  }
} registerPils;

}  // namespace
