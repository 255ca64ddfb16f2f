#pragma once
// The base of every enemy. It holds the stat sheet every enemy fills when it is made (health, power and
// defence scaled by the playthrough, senses, movement rhythm, abilities, element powers, status payloads) and
// the three reactions every enemy inherits: the paw's knock-back request and the ice and fire shots. Everything
// else an enemy does is its family's own handlers, which call the shared steps below in the family's order:
// EnemyMovement.cpp (turning, sight and chase, hops, the close-in step, the dash, the rebound jump),
// EnemyCombat.cpp (the touch, status loads, sword and flame hits) and EnemyLifecycle.cpp (the frame end, the
// distance fade, the death test, drops and drawing by facing). Every step that reads Zudoz or the controller
// does nothing while there is none. The rest of the game reaches any enemy through this type.
#include "enemies/base/EnemySheet.h"
#include "runtime/core/Instance.h"

class Action;
class IceArrow_Shot;
class Fireball_Shot;
class Flame_small;
class Zudoz;

class EnemyParent : public rt::Instance, public enemies::StatSheet {
  RT_OBJECT(EnemyParent, rt::Instance)
 public:
  static void describe(rt::TypeBuilder<EnemyParent>& t);

  // Whether a flag of the sheet is set.
  static bool on(double flag);
  // The touch minimum rule: what a contact attack takes for the value d it is tested on, `taken` being what a
  // value that passes takes (d itself, or the water value of the cold Slis).
  static double touchValue(enemies::TouchMinimum rule, double d, double taken);
  // The status loads of a touch, by the contact the player's channels keep: power added in full onto less than
  // 1 and by a share onto more (fire 1.5 times, poison a 2.5th), the hits added, an idle counter started.
  static void loadFire(Zudoz& z, double power, double hits);
  static void loadPoison(Zudoz& z, double power, double hits);

 protected:
  // --- Creation (EnemyParent.cpp) ---
  void leaveDangerMarker();     // the first step of every enemy's creation
  static double playthrough();  // the controller's, 0 without one
  void takeStats(const enemies::Stats& stats, double p);
  void takeMovement(const enemies::Movement& m);  // speeds, senses, timers, a random pick and the dash
  void takeLooks(const char* spriteName);         // the four facings, the animation stopped
  // Every sheet value back to where it starts before a type fills it (0, no monster, no sprites): what an
  // instance brought into the type by a type change is never kept.
  void clearSheet() { static_cast<enemies::StatSheet&>(*this) = enemies::StatSheet{}; }
  // The first steps of a member's making, in their order: the danger marker, the sheet cleared, its stats at
  // the playthrough (which it returns for the rest of the row), its looks and its movement.
  double startSheet(const enemies::Stats& stats, const char* spriteName, const enemies::Movement& m);

  // --- Movement (EnemyMovement.cpp): the steps of the frame in their usual order ---
  void turnTimer() {
    countTurn();
    turnWhenDue();
  }
  void countTurn();    // the turn timer runs down while Zudoz is unseen
  void turnWhenDue();  // a random turn once it has run down
  // The sight test: whether the circle of the sight radius meets Zudoz, with seeingZudoz and the chase speed
  // or the roaming one; without him nothing changes and nothing is seen.
  bool sight(const enemies::Movement& m);
  void chase(const enemies::Movement& m);  // the steering at him, axis by axis
  void sightAndChase(const enemies::Movement& m) {
    if (sight(m)) chase(m);
  }
  void hop(const enemies::Movement& m);
  void closeIn(const enemies::Movement& m);
  void dash(const enemies::Movement& m);
  void dashTimerDown();
  void reboundJump(const enemies::Movement& m);
  bool near(const Zudoz& z, double r) const;  // enemies::near from its position

  // --- Combat (EnemyCombat.cpp) ---
  static double protectionOf(const Zudoz& z);
  // A touch that got through his invulnerability takes `damage` (after the minimum rule): the player's red
  // number, the hearts, the blood and his invulnerability; a negative value takes one heart; 0 takes nothing.
  void hurt(Zudoz& z, double damage, enemies::TouchBlood blood);
  // A frame of a sword's touch: a slime splash and, for a mover, the knock-back request, every frame; true
  // when a hit lands (the cool-down is over), for the member's hit sound and then swordHit.
  bool swordContact();
  // A landed sword hit of `power` (the cool-down is 0): the damage number, the health and the cool-down.
  void swordHit(double power, const enemies::SwordRule& rule);
  // A flame touching a non-burning enemy: the player's flames hurt by `damage` out of cool-down, starting
  // `coolDown`, and are put out whether they hurt or not; other flames pass.
  void flameHit(Flame_small& flame, double damage, double coolDown);
  // What a player's flame does before a member's own terms: `plain` + his fire addiction x `fireWeight` + his
  // cleverness / 14.3.
  static double flameDamage(const Zudoz& z, double plain, double fireWeight);
  // A flame about the enemy, up to 15 px to either side, 10 px above and 15 px below it, with its defaults.
  Flame_small* flameAround();

  // --- Lifecycle (EnemyLifecycle.cpp) ---
  // The bookkeeping of a frame end in its order: the depth rule, the activity flag, the hit cool-down and the
  // tint reset, by the member's row.
  void frameEnd(const enemies::FrameEnd& e);
  void fade(double radius);  // enemies::fade of its own appear
  void deathTest();          // destroyed at no health left
  bool killed() const { return curHealth <= 0; }
  void drop(enemies::Drops drops);
  void drawByFacing() { drawByFacing(tint, 3); }
  // With a tint of its own, and the down facing's sub-image.
  void drawByFacing(rt::Color withTint, double downFrame);

 private:
  void shove(Action& paw);
  void takeIceShot(IceArrow_Shot& shot);
  void takeFireShot(Fireball_Shot& shot);
  // A shot that hit out of cool-down: `damage`, or 0.1 at the least; true when it did more than 0.1.
  bool shotHit(double damage, rt::Color hitTint, rt::Color floorTint);
  // A step of `distance` along a facing, into a free spot only when `tested`.
  void stepAlong(double facing, double distance, bool tested);
  bool freeAlong(double facing, double distance) const;
};

namespace enemies {

// What the enemies share with the Jel gadgets, which are not enemies but fade and sort themselves as they do.
// Whether the circle of radius r about (x, y) meets Zudoz's box (a box test).
bool near(const Zudoz& z, double x, double y, double r);
// The distance fade: `appear` steps toward 20 while Zudoz's box lies within `radius` of the position and
// toward 0 while it does not (nothing changes without him); the opacity is appear / 20.
void fade(rt::Instance& self, double& appear, double radius);
// The depth rule against Zudoz; without him the depth stays.
void depthByZudoz(rt::Instance& self, const DepthRule& rule);

}  // namespace enemies
