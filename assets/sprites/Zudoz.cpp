// Zudoz, the young brown dog with the red scarf: walking in four facings, tumbling into a pit, and the stain
// he leaves when he dies. All three share one frame and one collision box at his feet, so the runtime sees
// the same body whichever he wears.
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/Shapes.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

constexpr int kWidth = 48, kHeight = 48;
constexpr float kCentre = 24, kGround = 42;  // the feet
// The origin sits in the middle of his body, the feet 22 px below it: everything that places itself by him (his
// hands, the flames he throws, the ice at his feet, the bars under him) counts from there.
constexpr float kOriginY = kGround - 22;
constexpr int kFacings = 4, kSteps = 4;
constexpr float kPi = std::numbers::pi_v<float>;

enum class Facing { Right, Up, Left, Down };
enum class Pose { Walk, Fall };

const rt::Light kFurLight{pal::kHighlight, pal::kShadow, 0.4f, 0, 0.6f};
const rt::Light kClothLight{pal::kHighlight, pal::kShadow, 0.3f, 0, 0.5f};

// One figure being painted: every shape goes through place(), which mirrors the left facing (so the light
// still comes from the top-left) and tilts a tumbling dog about his middle.
struct Dog {
  rt::Canvas& canvas;
  bool mirrored = false;
  float tilt = 0;

  rt::Path place(rt::Path s) const {
    if (mirrored) s = shapes::mirrored(std::move(s), kWidth);
    if (tilt != 0) s = s.rotated(tilt, {kCentre, 28});
    return s;
  }
  rt::Coverage fill(const rt::Path& s, const rt::Paint& paint) const {
    const rt::Path placed = place(s);
    canvas.fill(placed, paint);
    return canvas.mask(placed);
  }
  rt::Coverage fur(const rt::Path& s, rt::Argb top, rt::Argb bottom, float y0, float y1) const {
    const rt::Coverage m = fill(s, rt::Paint::linear({0, y0}, top, {0, y1}, bottom));
    canvas.shade(m, kFurLight);
    return m;
  }
};

// The fur's tones: the coat, its shaded underside, the ears and far legs, the cream of muzzle, chest and paws.
const rt::Argb kCoat = rt::mix(pal::kEarth, pal::kRust, 0.3f);
const rt::Argb kCoatLow = rt::mix(kCoat, pal::kEarthDark, 0.6f);
const rt::Argb kFar = rt::mix(pal::kEarthDark, pal::kShadow, 0.25f);
const rt::Argb kEar = rt::mix(pal::kEarthDark, pal::kRust, 0.2f);
const rt::Argb kCream = pal::kBone;

// The two hanging ears seen from the front or the back, so far out from his middle, so long, turned out by so
// much; a falling dog's fly up.
void ears(const Dog& dog, float out, float length, float turn, bool fall, float b) {
  const float lift = fall ? -7.0f : 0;
  for (const float side : {-1.0f, 1.0f}) {
    const float x = kCentre + side * out;
    dog.fur(rt::Path::ellipse(x, 19 + lift + b, 3.3f, length).rotated(side * turn, {x, 15 + b}), kEar,
            rt::mix(kEar, pal::kShadow, 0.3f), 12 + b, 26 + b);
  }
}

// A leg from its top to its paw, with the paw's cream tip.
void leg(const Dog& dog, rt::Point top, rt::Point paw, rt::Argb coat, float width) {
  dog.fill(rt::Path::line(top, paw, width), coat);
  dog.fill(rt::Path::ellipse(paw.x + 0.6f, paw.y, width * 0.62f, 1.6f), rt::mix(kCream, coat, 0.25f));
}

// A tail along `points`, root first: its own dark edge lets it read over the coat behind it.
void tail(const Dog& dog, const std::vector<rt::Point>& points) {
  dog.fill(rt::Path::polyline(points, 5), rt::mix(kCoatLow, pal::kOutline, 0.35f));
  dog.fill(rt::Path::polyline(points, 3.4f), kCoat);
  const rt::Point tip = points.back();
  dog.fill(rt::Path::circle(tip.x, tip.y, 1.5f), rt::mix(kCream, kCoat, 0.2f));
}

void eye(const Dog& dog, rt::Point at, float r) {
  dog.fill(rt::Path::circle(at.x, at.y, r), pal::kOutline);
  dog.fill(rt::Path::circle(at.x - r * 0.4f, at.y - r * 0.45f, r * 0.3f), pal::kHighlight);
}

// The walk: the diagonal pairs of legs swing together (a trot), each pair lifted as it passes forward, and the
// body rides a pixel higher while a pair is in the air.
struct Stride {
  float swing;  // how far the near front and far hind paws are ahead
  float liftA;  // near front and far hind
  float liftB;  // far front and near hind
  float bob;
};
constexpr Stride kStrides[kSteps] = {{3.5f, 0, 0, 0}, {0, 0, 2, -1}, {-3.5f, 0, 0, 0}, {0, 2, 0, -1}};

// ---- Side view (right; the left facing is its mirror image) ----

void paintSide(const Dog& dog, int step, Pose pose) {
  const Stride& s = kStrides[step];
  const bool fall = pose == Pose::Fall;
  const float b = s.bob;
  const float splay = fall ? 5.0f : 0;  // a falling dog throws his legs out
  // Tail, wagging with the step; straight up in fright when falling.
  const float wag = fall ? -2.0f : (step % 2 == 0 ? 1.5f : -1.0f);
  tail(dog, {{12, 28.5f + b}, {8, 25.5f + b}, {6, 21 + b}, {6.5f + wag, 16.5f + b}});
  // Far legs, in the shade of the body.
  leg(dog, {31, 31 + b}, {31 - s.swing + splay, kGround - 1 - s.liftB - splay * 0.6f}, kFar, 3.6f);
  leg(dog, {15, 31 + b}, {15 + s.swing - splay, kGround - 1 - s.liftA - splay * 0.6f}, kFar, 3.6f);
  // Body and chest.
  const rt::Path body = rt::Path::ellipse(23, 29 + b, 12.5f, 7.5f);
  const rt::Coverage bodyMask = dog.fur(body, kCoat, kCoatLow, 22 + b, 37 + b);
  dog.canvas.fill(bodyMask.times(dog.canvas.mask(dog.place(rt::Path::ellipse(28, 34 + b, 7, 4)))), kCream);
  // Near legs.
  leg(dog, {17, 33 + b}, {17 - s.swing - splay, kGround - s.liftB - splay * 0.6f}, kCoat, 4.2f);
  leg(dog, {30, 33 + b}, {30 + s.swing + splay, kGround - s.liftA - splay * 0.6f}, kCoat, 4.2f);
  // Head, muzzle and nose.
  const rt::Path head = rt::Path::circle(34, 19 + b, 7.5f);
  dog.fur(head, kCoat, kCoatLow, 12 + b, 26 + b);
  const rt::Coverage muzzle = dog.fill(rt::Path::ellipse(40.5f, 22.5f + b, 5, 3.4f), kCream);
  dog.canvas.shade(muzzle, kFurLight);
  dog.fill(rt::Path::ellipse(44.6f, 21.2f + b, 1.8f, 1.5f), pal::kOutline);
  dog.fill(rt::Path::polyline({{38.5f, 24.8f + b}, {41, 25.4f + b}, {43, 24.6f + b}}, 0.8f), pal::kOutline);
  if (fall) dog.fill(rt::Path::ellipse(41.5f, 25.6f + b, 1.6f, 1.3f), rt::mix(pal::kBlood, pal::kOutline, 0.4f));
  eye(dog, {37.2f, 17.6f + b}, fall ? 1.8f : 1.35f);
  // The floppy ear, flying up when falling.
  const rt::Path ear = fall ? rt::Path::ellipse(29, 11 + b, 2.8f, 6).rotated(-35, {29, 11 + b})
                            : rt::Path::ellipse(30.5f, 19 + b, 3, 6.2f).rotated(-18, {30.5f, 19 + b});
  dog.fur(ear, kEar, rt::mix(kEar, pal::kShadow, 0.3f), 13 + b, 25 + b);
  // The scarf round his neck, its end fluttering behind.
  const float flutter = step % 2 == 0 ? 0 : 1.2f;
  const rt::Coverage scarf =
      dog.fill(rt::Path::polygon({{28, 22 + b}, {31.5f, 21 + b}, {34, 27 + b}, {30, 28.5f + b}}), pal::kClothRed);
  dog.canvas.shade(scarf, kClothLight);
  dog.fill(rt::Path::polygon({{29, 24 + b}, {23, 22 + b - flutter}, {24.5f, 25.5f + b}}), pal::kClothRed);
}

// ---- Front view (down) ----

void paintFront(const Dog& dog, int step, Pose pose) {
  const Stride& s = kStrides[step];
  const bool fall = pose == Pose::Fall;
  const float b = s.bob;
  const float splay = fall ? 4.0f : 0;
  const float sway = step == 1 ? 0.5f : step == 3 ? -0.5f : 0;
  // The tail's tip peeks out at one side, wagging.
  dog.fill(rt::Path::polyline({{30, 32 + b}, {34.5f + sway * 2, 27 + b}}, 3.2f), kCoat);
  // Hind paws behind the front legs.
  dog.fill(rt::Path::ellipse(17.5f - splay, kGround - 1.5f - s.liftA, 3, 2), kFar);
  dog.fill(rt::Path::ellipse(30.5f + splay, kGround - 1.5f - s.liftB, 3, 2), kFar);
  const rt::Path body = rt::Path::ellipse(24 + sway, 32 + b, 9, 8);
  const rt::Coverage bodyMask = dog.fur(body, kCoat, kCoatLow, 25 + b, 40 + b);
  dog.canvas.fill(bodyMask.times(dog.canvas.mask(dog.place(rt::Path::ellipse(24 + sway, 33 + b, 4.8f, 5.5f)))), kCream);
  // Front legs, one lifted at a time.
  leg(dog, {20.5f, 34 + b}, {20.5f - splay, kGround - s.liftB - splay * 0.5f}, kCoat, 4.4f);
  leg(dog, {27.5f, 34 + b}, {27.5f + splay, kGround - s.liftA - splay * 0.5f}, kCoat, 4.4f);
  // Scarf with its knot.
  const rt::Coverage scarf = dog.fill(rt::Path::roundRect(15.5f + sway, 24.5f + b, 17, 4.5f, 2.2f), pal::kClothRed);
  dog.canvas.shade(scarf, kClothLight);
  dog.fill(rt::Path::polygon({{26.5f, 27 + b}, {30.5f, 27.5f + b}, {29, 32.5f + b + sway}}), pal::kClothRed);
  // Ears first, then the head over their roots.
  ears(dog, 8.8f, 6.8f, fall ? 40.0f : 14.0f, fall, b);
  dog.fur(rt::Path::circle(24, 17.5f + b, 8.6f), kCoat, kCoatLow, 9 + b, 26 + b);
  const rt::Coverage muzzle = dog.fill(rt::Path::ellipse(24, 22 + b, 5.2f, 3.9f), kCream);
  dog.canvas.shade(muzzle, kFurLight);
  dog.fill(rt::Path::ellipse(24, 20.2f + b, 2.3f, 1.6f), pal::kOutline);
  if (fall)
    dog.fill(rt::Path::ellipse(24, 24.2f + b, 1.8f, 1.4f), rt::mix(pal::kBlood, pal::kOutline, 0.4f));
  else
    dog.fill(rt::Path::polyline({{21.8f, 23.6f + b}, {24, 24.4f + b}, {26.2f, 23.6f + b}}, 0.8f), pal::kOutline);
  // Cream brows above the eyes, a touch of the breed.
  dog.fill(rt::Path::circle(20.2f, 13.4f + b, 1.2f), rt::mix(kCream, kCoat, 0.3f));
  dog.fill(rt::Path::circle(27.8f, 13.4f + b, 1.2f), rt::mix(kCream, kCoat, 0.3f));
  eye(dog, {20.4f, 16.2f + b}, fall ? 1.9f : 1.5f);
  eye(dog, {27.6f, 16.2f + b}, fall ? 1.9f : 1.5f);
}

// ---- Back view (up) ----

void paintBack(const Dog& dog, int step, Pose pose) {
  const Stride& s = kStrides[step];
  const bool fall = pose == Pose::Fall;
  const float b = s.bob;
  const float splay = fall ? 4.0f : 0;
  const float sway = step == 1 ? 0.5f : step == 3 ? -0.5f : 0;
  // Hind legs under the body.
  leg(dog, {19.5f, 35 + b}, {19.5f - splay, kGround - s.liftA - splay * 0.5f}, kCoat, 4.4f);
  leg(dog, {28.5f, 35 + b}, {28.5f + splay, kGround - s.liftB - splay * 0.5f}, kCoat, 4.4f);
  const rt::Path body = rt::Path::ellipse(24 + sway, 31 + b, 9.5f, 8.5f);
  dog.fur(body, kCoat, kCoatLow, 23 + b, 40 + b);
  // The head from behind, ears hanging at its sides.
  ears(dog, 8.4f, 6.6f, fall ? 40.0f : 12.0f, fall, b);
  dog.fur(rt::Path::circle(24, 17.5f + b, 8.4f), kCoat, kCoatLow, 9 + b, 26 + b);
  // Scarf band with the knot at his nape and both ends fluttering.
  const rt::Coverage scarf = dog.fill(rt::Path::roundRect(15.8f + sway, 23.8f + b, 16.4f, 4.5f, 2.2f), pal::kClothRed);
  dog.canvas.shade(scarf, kClothLight);
  const float flutter = step % 2 == 0 ? 0 : 1.5f;
  dog.fill(rt::Path::polygon({{23, 26 + b}, {19 - flutter, 31 + b}, {21.5f, 31.5f + b}}), pal::kClothRed);
  dog.fill(rt::Path::polygon({{25, 26 + b}, {29 + flutter, 30.5f + b}, {26.5f, 31.5f + b}}), pal::kClothRed);
  dog.fill(rt::Path::circle(24, 26 + b, 1.8f), rt::mix(pal::kClothRed, pal::kShadow, 0.35f));
  // The tail curled up over one hip, swinging from side to side.
  constexpr float kSides[kSteps] = {-1, -0.55f, 1, 0.55f};
  const float side = fall ? 0.2f : kSides[step];
  const float curl = std::abs(side) < 1 ? 2.0f : 0;
  tail(dog,
       {{24, 37 + b}, {24 + 3 * side, 34 + b}, {24 + 8 * side, 31 - curl / 2 + b}, {24 + 11 * side, 27 - curl + b}});
}

void paintDog(rt::Image& image, int frame, Pose pose) {
  rt::Canvas canvas(image);
  const Facing facing = static_cast<Facing>(frame / kSteps);
  const int step = frame % kSteps;
  Dog dog{canvas, facing == Facing::Left, pose == Pose::Fall ? 14.0f * std::sin(kPi / 2 * step) : 0};
  switch (facing) {
    case Facing::Right:
    case Facing::Left:
      paintSide(dog, step, pose);
      break;
    case Facing::Up:
      paintBack(dog, step, pose);
      break;
    case Facing::Down:
      paintFront(dog, step, pose);
      break;
  }
  canvas.outline(1, pal::kOutline);
  if (pose == Pose::Walk)
    canvas.softShadow(rt::Path::ellipse(kCentre, kGround + 0.5f, 13, 3), 1.5f, rt::withAlpha(pal::kShadow, 0.35f),
                      rt::Canvas::Layer::Behind);
}

// ---- The stain of a dead dog: a pool of blood with splashes, five ways ----

void paintBloodFloor(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  rt::Dice dice(rt::hash(0xB100D, static_cast<std::uint32_t>(frame)));
  constexpr float kPoolY = 36;
  rt::Path pool = rt::Path::ellipse(kCentre, kPoolY, 12, 5.5f);
  const int lobes = 5 + frame % 3;
  for (int k = 0; k < lobes; ++k) {
    const float a = 2 * kPi * (static_cast<float>(k) + dice.range(-0.3f, 0.3f)) / static_cast<float>(lobes);
    const float r = dice.range(7, 11);
    pool.add(rt::Path::ellipse(kCentre + std::cos(a) * r * 1.3f, kPoolY + std::sin(a) * r * 0.5f, dice.range(4.5f, 8),
                               dice.range(2.5f, 4.5f)));
  }
  rt::Path splashes;
  for (int k = 0; k < 7; ++k) {
    const float a = dice.range(0, 2 * kPi), r = dice.range(16, 21);
    const rt::Point at{kCentre + std::cos(a) * r, kPoolY + std::sin(a) * r * 0.5f};
    splashes.add(rt::Path::circle(at.x, at.y, dice.range(0.7f, 1.5f)));
    // A streak thrown outward, thinning toward the pool.
    if (k % 2 == 0) splashes.add(rt::Path::line({at.x - std::cos(a) * 4, at.y - std::sin(a) * 2}, at, 0.9f));
  }
  const rt::Argb fresh = rt::mix(pal::kBlood, pal::kClothRed, 0.2f);
  const rt::Argb dried = rt::mix(pal::kBlood, pal::kShadow, 0.5f);
  const rt::Coverage poolMask = canvas.mask(pool);
  canvas.fill(poolMask, rt::Paint::radial({kCentre - 1, kPoolY - 1}, 18, fresh, dried));
  canvas.fill(splashes, dried);
  // A faint wet sheen toward the light.
  canvas.highlight(poolMask, {kCentre - 6, kPoolY - 2}, 3, 0.22f);
}

rt::Sprite zudozSprite(const char* name, int frames, std::function<void(rt::Image&, int)> paint) {
  rt::Sprite s = rt::wholeSprite(name, kWidth, kHeight, kCentre, kOriginY, frames, std::move(paint));
  // His body from the chest down to the feet: what walls stop and what hits him.
  s.boxLeft = kCentre - 10, s.boxTop = kOriginY - 8, s.boxRight = kCentre + 10, s.boxBottom = kGround + 2;
  return s;
}

const struct RegisterZudoz {
  RegisterZudoz() {
    rt::Sprites::add(zudozSprite("spr_ZudozMoved", kFacings * kSteps,
                                 [](rt::Image& image, int frame) { paintDog(image, frame, Pose::Walk); }));
    rt::Sprites::add(zudozSprite("spr_ZudozFall", kFacings * kSteps,
                                 [](rt::Image& image, int frame) { paintDog(image, frame, Pose::Fall); }));
    rt::Sprites::add(zudozSprite("spr_BloodFloor", 5, paintBloodFloor));
  }
} registerZudoz;

}  // namespace
