#pragma once
// What the gel barrier and the mines share: the fields a barrier carries into the mine a flame makes of it,
// the distance fade, the depth against Zudoz and the growth from nothing to full size over ten frames. They
// are not enemies: they fill no stat sheet and nothing that acts on enemies acts on them.
#include "enemies/base/EnemySheet.h"
#include "runtime/core/Instance.h"

class JelGadget : public rt::Instance {
  RT_OBJECT(JelGadget, rt::Instance)
 public:
  double mode = 0;          // 0 growing, 1 grown (a mine: armed); a mine's fuse 4, exploding 3
  double counter = 0;       // frames of growth, then a mine's fuse
  double appear = 0;        // the distance fade, 0 to 20
  double sightRadius = 50;  // a mine's trigger: Zudoz within this
  double canMove = 0;       // stays where it stands

  static void describe(rt::TypeBuilder<JelGadget>& t) { RT_FIELDS(t, mode, counter, appear, sightRadius, canMove); }

 protected:
  // Everything at its start: no size yet, unseen, growing.
  void startGrowing();
  void fade();
  void depthByZudoz(const enemies::DepthRule& rule);
  void grow();  // a frame of growth while mode is 0; grown (mode 1) at full size, on the tenth
};
