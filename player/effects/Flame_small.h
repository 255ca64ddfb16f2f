#pragma once
// The one fire particle: a flame rises, flickers, shrinks and fades as its counter runs down. Its maker picks
// its kind by setting fields right after creating it. A plain flame burns the player once while young; the
// player's own flames (zudozMade 1) never burn him and are pushed along the way he threw them. A burning
// creature pushes every flame off it: a fireball flies off that way, a rising flame rises on.
#include "runtime/core/Instance.h"

class RedJel;
class Zudoz;

class Flame_small : public rt::Instance {
  RT_OBJECT(Flame_small, rt::Instance)
 public:
  double counter = 15;   // life and size: scale and opacity are counter / 10
  double firePower = 0;  // burn strength given to the player
  double fireHits = 1;   // burn ticks given to the player
  double active = 0;     // 1 once it has burnt the player, or set by a maker so it never does
  double zudozMade = 0;  // 1: a flame of the player
  double effect = 0;     // 1: decoration only, never burns
  double fireball = 0;   // 1: keeps its maker's direction and speed instead of rising
  double shotDir = 0;    // a player's flame: push direction 0, 90, 180 or 270; anything else no push
  double shotPower = 0;  // a player's flame: push in px per frame

  static void describe(rt::TypeBuilder<Flame_small>& t);

  Flame_small();
  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDraw() override;

 private:
  void burn(Zudoz& zudoz);  // a young plain flame sets the player alight once
  void pushedOff(RedJel& jel);
  void awayFrom(const rt::Instance& burner);  // off at speed 5, straight away from a burning creature
};
