#pragma once
// The walking Jels, five cubes of jelly that share one behaviour, the rows of JelFamily's table: E_Jel (the
// plain one), RedJel (burning), BlueJel (watery), YellowJel (charged) and BrownJel (salted, the toughest). They
// hop in the four directions, chase Zudoz while he is in sight, hurt him by touch and leave a gel puddle where
// they die. Each frame they act wherever they stand, on screen or off. What is a member's own is data of its
// row: the RedJel burns while he is near (shedding flames, setting him alight on touch), the RedJel and the
// E_Jel jitter while they chase, the E_Jel steers on the last frame's sight, may carry a shield from the second
// journey on and shows its cool-down red, the YellowJel puts out every flame, the BrownJel sorts itself by its
// height in the room behind him, and the RedJel and the BlueJel shrug flames off.
#include <optional>

#include "enemies/base/EnemyParent.h"

class Sword;

namespace jel {

// The three sounds of a Jel struck; a landed hit plays one of them, drawn with equal chance.
inline constexpr const char* kHitSounds[] = {"snd_HitJel1", "snd_HitJel2", "snd_HitJel3"};
void playHitSound();

}  // namespace jel

// How a Jel takes the player's flames: plain + boltPower x boltShare + his fire addiction x fireWeight + his
// cleverness / 14.3; one that eats flames puts out every flame that touches it, whoever made it, and sounds
// for each of his.
struct JelFlames {
  double plain = 0, boltShare = 0, fireWeight = 0;
  bool eatsEveryFlame = false;
};

// What one Jel differs in: its row of the family's table.
struct JelRow {
  const char* sprite;
  const char* downSprite = nullptr;  // the down facing animated in a sprite of its own; none: sub-image 3
  enemies::Stats stats;
  enemies::Scaled curPower;  // the touch power it starts with
  enemies::Scaled firePower{}, fireHits{}, waterPower{}, boltPower{}, saltPower{}, saltHits{};
  double isCold = 0, canSummon = 0, color = 0;
  enemies::Movement movement;
  enemies::Combat combat;
  enemies::FrameEnd frameEnd;
  bool burns = false;                 // burning while Zudoz is near and it is out of cool-down
  bool jitters = false;               // shakes while it chases
  bool steersOnLastSight = false;     // steers before its sight test, on what the last frame saw
  bool mayCarryShield = false;        // from the second journey on, one in four is made with a shield
  bool redWhileHit = false;           // shows its cool-down red, whatever its tint
  bool waterTouch = false;            // the touch adds its water power
  std::optional<JelFlames> flames{};  // none: flames pass it
  bool killGuard = false;             // drops only when killed
  enemies::Drops drops;               // what it leaves after its puddle and slime
};

class JelFamily : public EnemyParent {
  RT_OBJECT(JelFamily, EnemyParent)
 public:
  double depthi = 0;  // the depth behind Zudoz of a Jel sorted by height
  double shield = 0;  // the draw that gave an E_Jel its shield: 1
  double color = 0;   // the RedJel's white, which nothing reads

  static void describe(rt::TypeBuilder<JelFamily>& t);

  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDraw() override;
  void onDestroy() override;

 protected:
  explicit JelFamily(const JelRow& row) : row_(row) {}

 private:
  void steer(const enemies::Movement& m);  // the chase steering and, for a jitterer, the jitter
  void burnByDistance();                   // RedJel: alight while Zudoz is near and it is not in cool-down
  void shed();                             // RedJel: now and then a flame about it while it burns
  void touch(Zudoz& z);
  void struck(Sword& sword);
  void burnt(Flame_small& flame);

  const JelRow& row_;
};

class RedJel final : public JelFamily {
  RT_OBJECT(RedJel, JelFamily)
 public:
  RedJel();
};

class E_Jel final : public JelFamily {
  RT_OBJECT(E_Jel, JelFamily)
 public:
  E_Jel();
};

class BlueJel final : public JelFamily {
  RT_OBJECT(BlueJel, JelFamily)
 public:
  BlueJel();
};

class YellowJel final : public JelFamily {
  RT_OBJECT(YellowJel, JelFamily)
 public:
  YellowJel();
};

class BrownJel final : public JelFamily {
  RT_OBJECT(BrownJel, JelFamily)
 public:
  BrownJel();
};
