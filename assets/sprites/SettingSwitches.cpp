// The settings switches of the main menu. The language switch: a pennant in the colours of the language's flag,
// hung from a rod. The sound switch: a bronze bell, muffled under a cloth or swinging with its sound around it.
#include <cmath>
#include <utility>
#include <vector>

#include "assets/Palette.h"
#include "assets/sprites/MenuArt.h"
#include "runtime/assets/Painter.h"
#include "runtime/assets/Sprite.h"

namespace {

using menuart::arc;
using menuart::kPi;

// ---- The language switch: a pennant in the colours of the language's flag, hung from a rod. ----

constexpr float kFlagLeft = 18, kFlagTop = 6, kFlagRight = 62, kFlagBottom = 50, kTailDepth = 9;

using FlagPainter = void (*)(rt::Canvas&, const rt::Coverage& cloth);

void paintUnionFlag(rt::Canvas& canvas, const rt::Coverage& cloth) {
  const rt::Point tl{kFlagLeft, kFlagTop}, tr{kFlagRight, kFlagTop}, bl{kFlagLeft, kFlagBottom},
      br{kFlagRight, kFlagBottom};
  const float cx = (kFlagLeft + kFlagRight) / 2, cy = (kFlagTop + kFlagBottom - kTailDepth / 2) / 2;
  canvas.fill(cloth, rt::mix(pal::kClothBlue, pal::kShadow, 0.25f));
  auto cross = [&](float width) {
    rt::Path s = rt::Path::rect(cx - width / 2, kFlagTop, width, kFlagBottom - kFlagTop);
    s.add(rt::Path::rect(kFlagLeft, cy - width / 2, kFlagRight - kFlagLeft, width));
    return s;
  };
  auto saltire = [&](float width) {
    rt::Path s = rt::Path::line(tl, br, width);
    s.add(rt::Path::line(tr, bl, width));
    return s;
  };
  canvas.fill(canvas.mask(saltire(8)).times(cloth), pal::kClothWhite);
  canvas.fill(canvas.mask(saltire(3)).times(cloth), pal::kClothRed);
  canvas.fill(canvas.mask(cross(13)).times(cloth), pal::kClothWhite);
  canvas.fill(canvas.mask(cross(7)).times(cloth), pal::kClothRed);
}

void paintTricolour(rt::Canvas& canvas, const rt::Coverage& cloth) {
  const rt::Argb bands[] = {pal::kShadow, pal::kClothRed, rt::mix(pal::kFlameYellow, pal::kTorchOrange, 0.2f)};
  const float band = (kFlagBottom - kTailDepth / 2 - kFlagTop) / 3;
  for (int i = 0; i < 3; ++i) {
    const float top = kFlagTop + band * static_cast<float>(i);
    const float height = i == 2 ? kFlagBottom - top : band;
    canvas.fill(canvas.mask(rt::Path::rect(kFlagLeft, top, kFlagRight - kFlagLeft, height)).times(cloth), bands[i]);
  }
}

constexpr FlagPainter kFlags[] = {paintUnionFlag, paintTricolour};

void paintLanguage(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  const float cx = (kFlagLeft + kFlagRight) / 2;
  const rt::Path pennant = rt::Path::polygon({{kFlagLeft, kFlagTop},
                                              {kFlagRight, kFlagTop},
                                              {kFlagRight + 1, kFlagBottom},
                                              {cx, kFlagBottom - kTailDepth},
                                              {kFlagLeft - 1, kFlagBottom}});
  const rt::Coverage cloth = canvas.mask(pennant);
  kFlags[frame](canvas, cloth);
  // Soft vertical folds of the hanging cloth.
  canvas.fill(
      cloth, rt::Paint::pattern([](float x, float y) {
        const float fold = std::sin(2 * kPi * (x - kFlagLeft) / 22 + 0.8f) * (0.4f + 0.6f * (y - kFlagTop) / 44);
        return fold > 0 ? rt::withAlpha(pal::kHighlight, 0.22f * fold) : rt::withAlpha(pal::kShadow, -0.35f * fold);
      }));
  canvas.shade(cloth, {pal::kHighlight, pal::kShadow, 0.3f, 3, 0.4f});

  const rt::Coverage rod = canvas.mask(rt::Path::line({10, 7}, {70, 7}, 4));
  canvas.fill(rod, rt::Paint::linear({0, 5}, rt::mix(pal::kLeather, pal::kSandDark, 0.5f), {0, 9}, pal::kLeather));
  for (float x : {8.5f, 71.5f}) {
    const rt::Coverage knob = canvas.mask(rt::Path::circle(x, 7, 3.5f));
    canvas.fill(knob, pal::kSandDark);
    canvas.shade(knob, {pal::kHighlight, pal::kSandstoneDeep, 0.6f, 2, 0.6f});
    canvas.highlight(knob, {x - 1.2f, 5.8f}, 1.8f, 0.7f);
  }
  canvas.outline(2, pal::kOutline);
  canvas.dropShadow(2, 3, 2, rt::withAlpha(pal::kOutline, 0.35f));
}

// ---- The sound switch: a bronze bell, muffled under a cloth or swinging with its sound around it. ----

constexpr rt::Point kBellPivot{40, 10};
constexpr float kBellX = 40, kCrownTop = 12, kCrown = 8.5f, kLipY = 41, kLip = 19;

// Half the bell's width down its flank, from the shoulder (0) to the lip (1).
float bellHalfWidth(float t) { return kCrown + 1.5f * t + (kLip - kCrown - 1.5f) * t * t * t; }
float bellFlankY(float t) { return kCrownTop + kCrown + (kLipY - kCrownTop - kCrown) * t; }

// The bell's outline grown by `grow`, over the crown and down both flanks as far as `downTo`, closed by
// `bottom` from right to left.
rt::Path bellProfile(float grow, float downTo, const std::vector<rt::Point>& bottom) {
  std::vector<rt::Point> pts;
  for (int i = 0; i <= 8; ++i) {  // the crown, from the left over the top
    const float a = kPi + kPi * static_cast<float>(i) / 8;
    pts.push_back({kBellX + (kCrown + grow) * std::cos(a), kCrownTop + kCrown + (kCrown + grow) * std::sin(a)});
  }
  for (int i = 1; i <= 12; ++i) {
    const float t = downTo * static_cast<float>(i) / 12;
    pts.push_back({kBellX + bellHalfWidth(t) + grow, bellFlankY(t)});
  }
  pts.insert(pts.end(), bottom.begin(), bottom.end());
  for (int i = 12; i >= 1; --i) {
    const float t = downTo * static_cast<float>(i) / 12;
    pts.push_back({kBellX - bellHalfWidth(t) - grow, bellFlankY(t)});
  }
  return rt::Path::polygon(std::move(pts));
}

rt::Path bellShape() {
  std::vector<rt::Point> mouth;  // seen a little from below
  for (int i = 1; i < 10; ++i) {
    const float s = static_cast<float>(i) / 10;
    mouth.push_back({kBellX + kLip * (1 - 2 * s), kLipY + 3 * std::sin(kPi * s)});
  }
  rt::Path bell = bellProfile(0, 1, mouth);
  bell.add(rt::Path::ellipse(kBellX, kLipY + 0.5f, kLip + 1.5f, 2.5f));  // the thickened lip
  return bell;
}

// A dark cloth thrown over the bell and tied at its waist; only the lip shows below its hem.
rt::Path clothShape() {
  constexpr float kGrow = 1.5f, kDown = 0.8f;
  const float half = bellHalfWidth(kDown) + kGrow;
  std::vector<rt::Point> hem;
  for (int i = 0; i <= 12; ++i) {
    const float s = static_cast<float>(i) / 12;
    hem.push_back(
        {kBellX + half * (1 - 2 * s), bellFlankY(kDown) + 2 * std::sin(kPi * s) + 1.2f * std::sin(s * 5 * kPi)});
  }
  rt::Path cloth = bellProfile(kGrow, kDown, hem);
  cloth.add(rt::Path::ellipse(kBellX, kCrownTop - 0.5f, 4, 3));  // gathered at the top
  return cloth;
}

void paintBronze(rt::Canvas& canvas, const rt::Coverage& bell, float tilt) {
  canvas.fill(bell, rt::Paint::pattern([tilt](float x, float y) {
                // Polished metal: a bright band left of the middle, dark at both sides.
                const float u = (x - kBellX + (y - kBellPivot.y) * std::sin(tilt * kPi / 180)) / 20;
                const float shine = std::exp(-(u + 0.35f) * (u + 0.35f) * 6);
                return rt::ramp({pal::kSandstoneDeep, pal::kRust, rt::mix(pal::kTorchOrange, pal::kSandDark, 0.5f),
                                 pal::kFlameYellow},
                                0.15f + 0.35f * (1 - std::abs(u)) + 0.55f * shine);
              }));
  rt::Path bands = rt::Path::line({20, 36}, {60, 36}, 1.2f);
  bands.add(rt::Path::line({28, 21}, {52, 21}, 1));
  canvas.fill(canvas.mask(bands.rotated(tilt, kBellPivot)).times(bell), rt::withAlpha(pal::kSandstoneDeep, 0.8f));
  canvas.shade(bell, {pal::kHighlight, pal::kShadow, 0.4f, 3, 0.5f});
  const rt::Path glintAt = rt::Path::circle(34, 18, 1).rotated(tilt, kBellPivot);
  canvas.highlight(bell, glintAt.contours.front().front(), 4, 0.6f);
}

void paintYoke(rt::Canvas& canvas) {
  const rt::Coverage beam = canvas.mask(rt::Path::roundRect(22, 3, 36, 5, 2));
  canvas.fill(beam, rt::Paint::linear({0, 3}, rt::mix(pal::kLeather, pal::kSandDark, 0.4f), {0, 8}, pal::kLeather));
  canvas.shade(beam, {pal::kHighlight, pal::kShadow, 0.3f, 1, 0.4f});
  canvas.fill(rt::Path::rect(38.5f, 7, 3, 6), pal::kSandstoneDeep);
}

void paintSound(rt::Image& image, int frame) {
  rt::Canvas canvas(image);
  paintYoke(canvas);
  if (frame == 0) {
    const rt::Coverage bell = canvas.mask(bellShape());
    paintBronze(canvas, bell, 0);
    const rt::Coverage cloth = canvas.mask(clothShape());
    const rt::Argb dark = rt::mix(pal::kClothBlue, pal::kShadow, 0.6f);
    canvas.fill(cloth, rt::Paint::pattern([dark](float x, float y) {
                  const float fold = std::sin((x - 40) / (4 + (y - 9) * 0.18f) * 1.6f);
                  return rt::mix(dark, fold > 0 ? pal::kClothBlue : pal::kShadow,
                                 0.35f * std::abs(fold) * (y - 9) / 34);
                }));
    canvas.shade(cloth, {pal::kStoneGlint, pal::kOutline, 0.35f, 3, 0.5f});
    const rt::Coverage cord = canvas.mask(rt::Path::polyline({{28, 24}, {40, 26.5f}, {52, 24}}, 2));
    canvas.fill(cord.times(cloth), pal::kLeather);
    canvas.fill(rt::Path::polyline({{42, 26.5f}, {44, 32}}, 1.5f), pal::kLeather);
  } else {
    constexpr float kSwing = 12;
    canvas.fill(rt::Path::circle(47, 45, 3.2f), pal::kSandstoneDeep);  // the clapper, swung out
    const rt::Coverage bell = canvas.mask(bellShape().rotated(kSwing, kBellPivot));
    paintBronze(canvas, bell, kSwing);
    const rt::Point centre{40, 29};
    rt::Path waves;
    for (float r : {24.0f, 31.0f}) {
      waves.add(rt::Path::polyline(arc(centre, r, r, -35, 35), 2.4f));
      waves.add(rt::Path::polyline(arc(centre, r, r, 145, 215), 2.4f));
    }
    canvas.fill(waves, rt::Paint::radial(centre, 32, pal::kFlameWhite, pal::kFlameYellow));
  }
  canvas.outline(2, pal::kOutline);
  canvas.dropShadow(2, 3, 2, rt::withAlpha(pal::kOutline, 0.35f));
}

const struct RegisterSwitches {
  RegisterSwitches() {
    rt::Sprites::add(rt::wholeSprite("spr_LanguageSwitch", 80, 56, 40, 28, 2, paintLanguage));
    rt::Sprites::add(rt::wholeSprite("spr_SoundSwitch", 80, 56, 40, 28, 2, paintSound));
  }
} registerSwitches;

}  // namespace
