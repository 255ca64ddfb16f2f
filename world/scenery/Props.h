#pragma once
// The props rooms are dressed with, one family: a member is a row of Prop's table (its picture, how many looks
// it draws one of at random, its depths, what it takes from a flame that touches it and whether it stands in
// the way). Props never move and never change their look (frameSpeed 0). A solid prop blocks whoever walks by
// the free-spot tests, and Zudoz by the solid stop too; the push block goes through them, as only walls stop
// it. The props that sort their depth against Zudoz are the family within, SortedProp (SortedProps.h).
//
// The props of a fixed depth: D_Block (a dungeon block, solid), Bush_S (a small bush, solid), Bush_L (a large
// bush's stems, solid, always behind him) with the Bush_L_Top it makes 56 px above itself (its crown, always
// over him), Flagpole (solid) and the RedFlag that flies from it, BlackSquare (a black cover) and
// Dungeon_Wall_U (a dungeon wall's coping, drawn over him; the wall tiles under it block).
#include "runtime/core/Instance.h"
#include "world/scenery/YSort.h"

class Flame_small;

struct PropRow {
  const char* sprite;
  int looks = 1;                                        // the look is drawn from 0 to looks - 1 at creation
  scenery::DepthValue depthi = scenery::fixedDepth(0);  // the behind depth, fixed at creation
  scenery::DepthValue depth = scenery::fixedDepth(0);   // the depth it starts with
  double smother = 0;                                   // taken from a touching flame's counter every frame
  bool solid = false;
};

class Prop : public rt::Instance {
  RT_OBJECT(Prop, rt::Instance)
 public:
  double depthi = 0;

  static void describe(rt::TypeBuilder<Prop>& t) { RT_FIELDS(t, depthi); }
  void onCreate() override;

 protected:
  explicit Prop(const PropRow& row);
  // A flame in touch loses the row's share of its life, every frame; the members that smother flames take it
  // up as their collision handler.
  void smother(Flame_small& flame);

 private:
  const PropRow& row_;
};

class D_Block final : public Prop {
  RT_OBJECT(D_Block, Prop)
 public:
  D_Block();
};

class Bush_S final : public Prop {
  RT_OBJECT(Bush_S, Prop)
 public:
  Bush_S();
};

class Bush_L final : public Prop {
  RT_OBJECT(Bush_L, Prop)
 public:
  Bush_L();
  void onCreate() override;  // and its crown
};

class Bush_L_Top final : public Prop {
  RT_OBJECT(Bush_L_Top, Prop)
 public:
  Bush_L_Top();
};

class Flagpole final : public Prop {
  RT_OBJECT(Flagpole, Prop)
 public:
  Flagpole();
};

// The flag flutters at a speed that wanders, until it has wandered up to its top speed, which it keeps.
class RedFlag final : public Prop {
  RT_OBJECT(RedFlag, Prop)
 public:
  RedFlag();
  void onCreate() override;
  void onFrame() override;
};

class BlackSquare final : public Prop {
  RT_OBJECT(BlackSquare, Prop)
 public:
  static constexpr double kCoverDepth = -10;  // over all of the room but the screen's controls

  static void describe(rt::TypeBuilder<BlackSquare>& t);  // smothers flames
  BlackSquare();
};

class Dungeon_Wall_U final : public Prop {
  RT_OBJECT(Dungeon_Wall_U, Prop)
 public:
  static void describe(rt::TypeBuilder<Dungeon_Wall_U>& t);  // smothers flames
  Dungeon_Wall_U();
};
