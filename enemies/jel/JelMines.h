#pragma once
// The gel mines, one family, the rows of JelMineFamily's table: JelMine stays where it lies, JelFlyMine drifts
// at a slow random heading and bounces off walls. A mine grows for ten frames and is then armed; Zudoz coming
// within 50 px lights its fuse, which swells it for twelve frames before it bursts into a JelmineExplosion,
// and a sword stroke on an armed mine bursts it on the next frame. Growing or burning down, it ignores the
// sword.
#include "enemies/jel/JelGadget.h"

class Sword;
class Hole;
class Wall_Parent;

// What one mine differs in: its row of the family's table.
struct JelMineRow {
  const char* sprite;
  double behind;  // the depth behind Zudoz, his + this
  bool drifts;    // moves by a speed and heading drawn at its making, in every state
};

class JelMineFamily : public JelGadget {
  RT_OBJECT(JelMineFamily, JelGadget)
 public:
  static void describe(rt::TypeBuilder<JelMineFamily>& t);

  void onCreate() override;
  void onFrame() override;
  void takeLook();  // its sprite, also for a barrier turned mine, which keeps its sub-image

 protected:
  explicit JelMineFamily(const JelMineRow& row) : row_(row) {}

 private:
  void struck(Sword& sword);

  const JelMineRow& row_;
};

class JelMine final : public JelMineFamily {
  RT_OBJECT(JelMine, JelMineFamily)
 public:
  JelMine();
};

class JelFlyMine final : public JelMineFamily {
  RT_OBJECT(JelFlyMine, JelMineFamily)
 public:
  static void describe(rt::TypeBuilder<JelFlyMine>& t);
  JelFlyMine();

 private:
  void bounce(Wall_Parent& wall);
  // Does nothing itself: a closed pit holds the mine back by the solid stop (speed and heading kept) until it
  // opens.
  void heldUp(Hole&) {}
};
