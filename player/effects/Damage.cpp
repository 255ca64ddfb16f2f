/*
 * Shows one damage number that floats up and removes itself when its counter runs out. At each end
 * of frame a number for the player copies his current fire and poison strength into its inputs;
 * the draw handler latches the first value it finds and ignores the inputs from then on. The end
 * of frame also zeroes damageP on the enemies, and on the player when the number is his.
 */
#include "player/effects/Damage.h"

#include "enemies/base/EnemyMaster.h"
#include "player/Zudoz.h"
#include "player/effects/Blood.h"
#include "runtime/core/Draw.h"
#include "runtime/core/NumberText.h"
#include "runtime/core/World.h"

RT_REGISTER(Damage)

namespace {

constexpr double kPlayer = 5;
constexpr double kLife = 30;
constexpr double kFireFloor = 0.5;
constexpr double kRingRise = 7;    // the black ring is drawn this much higher than the coloured digits
constexpr double kInFront = -1e6;  // over the scenery and the player

constexpr rt::Color kRed = rt::Color::rgb(0xFF0000);
constexpr rt::Color kOrange = rt::Color::rgb(0xFF8000);
constexpr rt::Color kGreen = rt::Color::rgb(0x62F546);
constexpr rt::Color kYellow = rt::Color::rgb(0xFFDE24);

// The ring is drawn second, so its black lies over the coloured digits.
void drawValue(double x, double y, double value, rt::Color colour) {
  const std::string text = rt::numberText(value);
  rt::drawText(x, y, text, {.font = "font_Damamge", .halign = rt::HAlign::Center, .color = colour});
  rt::drawText(x, y - kRingRise, text, {.font = "font_Damage_Out", .halign = rt::HAlign::Center, .color = rt::kBlack});
}

}  // namespace

void Damage::describe(rt::TypeBuilder<Damage>& t) {
  RT_FIELDS(t, myAim, enemyDamage, playerDamage, poisonDamage, fireDamage, fresh, cD, eD, pD, fD, counter);
}

// Zeroes the inputs, so values set before this runs are lost.
void Damage::onCreate() {
  myAim = enemyDamage = playerDamage = poisonDamage = fireDamage = 0;
  fresh = 1;
  cD = eD = pD = fD = 0;
  counter = kLife;
  depth = kInFront;
  gravity = 0.1;
  gravityDirection = 90;
  speed = 1;
  direction = 90;
}

void Damage::drift() { gravityDirection = 360; }

void Damage::onEndFrame() {
  if (myAim == kPlayer) {
    if (Zudoz* z = rt::first<Zudoz>()) {
      if (z->firePower > 0) {
        // Never below 0.5: firePower 2 against myFireAddiction 1.8 leaves 0.2, so fireDamage
        // becomes 0.5.
        const double burn = z->firePower - z->myFireAddiction;
        fireDamage = burn > kFireFloor ? burn : kFireFloor;
      }
      if (z->poisonPower > 0) poisonDamage = z->poisonPower;
      z->damageP = 0;
      // Tested before counter drops, so it holds only once per number.
      if (counter == kLife) rt::create<Blood_Floor_Drops>(z->x, z->y);  // the first end of frame
    }
  }
  counter -= 1;
  if (counter <= 0) destroy();
  rt::each<EnemyMaster>([](EnemyMaster& m) { m.damageP = 0; });
}

void Damage::onDraw() {
  // fresh stays 1 while no input qualifies, so a late value is still caught. With poisonDamage 2
  // and playerDamage 1, only the 2 is latched.
  if (fresh == 1) {
    if (poisonDamage > 0) {
      pD = poisonDamage;
      fresh = 0;
    } else if (fireDamage > 0) {
      fD = fireDamage;
      fresh = 0;
    } else if (playerDamage > 0 && myAim == kPlayer) {
      cD = playerDamage;
      fresh = 0;
    } else if (enemyDamage > 0) {
      eD = enemyDamage;
      fresh = 0;
    }
  }
  const bool player = myAim == kPlayer;
  if (cD > 0 && player) drawValue(x, y, cD, kRed);
  if (eD > 0) drawValue(x, y, eD, kOrange);
  if (pD > 0 && player) drawValue(x, y, pD + cD, kGreen);
  if (fD > 0 && player) drawValue(x, y, fD + cD, kYellow);
}
