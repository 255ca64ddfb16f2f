#pragma once
// The checkpoint fire the rooms place. Zudoz lights it by coming within 20 px, by touching it or by striking
// it; its first lighting writes the checkpoint save (the respawn point is where Zudoz stands then, and the
// room) and clears his burn and poison. Touched or struck it refills his bullets and, from a reservoir that
// refills by half a heal a frame, heals him up to three hearts and gives stamina. While he stands within
// 100 px of it lit, it keeps its menu (the heart bank's buttons, the level-up toggle and the stat choices)
// and, after 90 and 180 frames there, shows the bank and the next level's cost and the menu's labels; beyond
// 140 px the menu goes. Lit, it sends up sparks. It is not solid.
//
// A room entered without a tracker or a player gets them from its fire: the Camera, and Zudoz at the slot's
// re-entry point. Nothing of a fire outlasts its room: every entry, respawn, level-up and bell warp makes it
// anew, unlit and unsaved with a full reservoir.
#include "runtime/core/Instance.h"

class Sword;
class Zudoz;

class Soulfire : public rt::Instance {
  RT_OBJECT(Soulfire, rt::Instance)
 public:
  double active = 0;      // 1 while lit
  double saved = 0;       // 1 once this fire has written the checkpoint save
  double myPower = 1000;  // the heal reservoir; heals only above 5
  double recharger = 0.5;
  double show = 0;  // frames Zudoz stood within 100 px of it lit; held at 180 by the drawing

  static void describe(rt::TypeBuilder<Soulfire>& t);

  Soulfire();
  void onCreate() override;
  void onFrame() override;
  void onDraw() override;

  void touch(Zudoz& zudoz);
  void strike(Sword& sword);

 private:
  void keepMenu(const Zudoz& zudoz, double distance);
  void offerStatChoices(const Zudoz& zudoz) const;
  void pushFromCentre();
  void contact(Zudoz& zudoz, bool touched);
  void checkpointSave(Zudoz& zudoz);
  void heal(Zudoz& zudoz);
  void drawLabels(const Zudoz& zudoz) const;
};
