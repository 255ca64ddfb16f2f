#include "player/effects/Flame_small.h"

#include "enemies/jel/Jels.h"
#include "enemies/pil/Pils.h"
#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"

RT_REGISTER(Flame_small)

namespace {

constexpr int kPictures = 9;
constexpr double kStartCounter = 15;
constexpr double kRise = 0.1;        // gravity, pulling up the screen
constexpr double kBurnable = 8;      // a flame burns only while its counter is at least this
constexpr double kPushFade = 0.2;    // a pushed flame's push weakens by this each frame
constexpr double kEffectAbove = 40;  // where the flame that shows a burn appears over the player
constexpr double kInFront = 6;       // depths in front of the player
constexpr double kPushedOff = 5;     // px a frame away from a burning creature

// The glow's colour: a fireplace keeps some thirty flames over one spot, and added at full strength they
// burn out to one white column. Added warm and dimmed, blue least, a crowd of flames goes yellow and only its
// heart white, while the rim stays orange.
rt::Color glow(rt::Color c) {
  const auto dim = [](std::uint8_t v, int percent) { return static_cast<std::uint8_t>(v * percent / 100); };
  return {dim(c.r, 55), dim(c.g, 40), dim(c.b, 12)};
}

bool flag(double v) { return rt::realEq(v, 1); }

}  // namespace

void Flame_small::describe(rt::TypeBuilder<Flame_small>& t) {
  RT_FIELDS(t, counter, firePower, fireHits, active, zudozMade, effect, fireball, shotDir, shotPower)
      .collision(&Flame_small::burn)
      .collision(&Flame_small::pushedOffJel)
      .collision(&Flame_small::pushedOffPil);
}

Flame_small::Flame_small() { sprite = rt::sprite("spr_Flame_small"); }

void Flame_small::onCreate() {
  rt::Random& random = rt::world().random();
  frameIndex = static_cast<double>(random.whole(0, kPictures - 1));
  counter = kStartCounter;
  frameSpeed = 0;
  direction = random.realRange(45, 135);
  speed = 3;
  const GameMaster* master = rt::first<GameMaster>();
  firePower = 0.5 * (master ? master->myPlaythrough : 0);
  fireHits = 1;
  active = 0;
  zudozMade = 0;
  shotDir = 0;
  fireball = 0;
  effect = 0;
}

void Flame_small::onFrame() {
  rt::Random& random = rt::world().random();
  if (!flag(fireball)) {
    direction = random.realRange(80, 100);
    speed = 2;
  }
  gravity = kRise;
  gravityDirection = 90;
  counter -= 0.5;
  tint = rt::kWhite;
  opacity = counter / 10;
  xScale = yScale = counter / 10;
  x += random.realRange(-2, 2);
  y += random.realRange(-1, 3);
  if (!flag(zudozMade)) return;
  if (rt::realEq(shotDir, 0))
    x += shotPower;
  else if (rt::realEq(shotDir, 90))
    y -= shotPower;
  else if (rt::realEq(shotDir, 180))
    x -= shotPower;
  else if (rt::realEq(shotDir, 270))
    y += shotPower;
  // Falls only while above 0: a push that ends just below 0 stays there and draws the flame back a little.
  if (shotPower > 0 && !rt::realEq(shotPower, 0)) shotPower -= kPushFade;
}

void Flame_small::burn(Zudoz& zudoz) {
  if (flag(zudozMade) || flag(effect) || flag(active) || counter < kBurnable) return;
  zudoz.firePower += zudoz.firePower < 1 ? firePower : firePower / 2.5;
  if (zudoz.fireHits < 10) zudoz.fireHits += fireHits;
  if (rt::realEq(zudoz.fireCounter, 0)) zudoz.fireCounter = 25;
  rt::create<Flame_small>(zudoz.x, zudoz.y - kEffectAbove)->effect = 1;
  active = 1;
}

void Flame_small::pushedOffJel(RedJel& jel) { awayFrom(jel); }

void Flame_small::pushedOffPil(FirePil& pil) { awayFrom(pil); }

void Flame_small::awayFrom(const rt::Instance& burner) {
  direction = rt::pointDirection(burner.x, burner.y, x, y);
  speed = kPushedOff;
}

void Flame_small::onEndFrame() {
  // Without a player there is nothing to stand in front of: the flame keeps the depth it has.
  if (const Zudoz* zudoz = rt::first<Zudoz>()) depth = zudoz->depth - kInFront;
  if (counter < 1) destroy();
}

void Flame_small::onDraw() {
  rt::SpriteStyle style{xScale, yScale, angle, glow(tint), opacity, rt::Blend::Additive};
  rt::drawSprite(sprite, frameIndex, x, y, style);
  // The player's flames are also painted over the glow, so they read as solid fire on bright sand.
  if (flag(zudozMade)) {
    style.tint = tint;
    style.blend = rt::Blend::Normal;
    rt::drawSprite(sprite, frameIndex, x, y, style);
  }
}
