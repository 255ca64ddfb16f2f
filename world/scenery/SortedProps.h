#pragma once
// The props that sort their depth against Zudoz, so that he walks behind one when he stands above it on the
// screen and in front of it below: one family within the props, a member a row of SortedProp's table (its
// prop row, the handler that sorts, the rule's two tests and whether it thins out over him). All are solid at
// their foot; Trees_s and Trees_m also smother flames.
//
// Fence (five looks), WoodTrees (nine kinds, see-through while he stands behind the crown), CaveRock (ten
// shapes), DeadSign, PrinceStatue, Trees_s (sorted at the end of the frame) and Trees_m.
#include "world/scenery/Props.h"
#include "world/scenery/YSort.h"

struct SortedPropRow {
  PropRow prop;
  enum class In { Frame, EndFrame } sortIn = In::Frame;
  scenery::YSort sort;
  bool seeThrough = false;  // the crown thins out while he stands hidden behind it
};

class SortedProp : public Prop {
  RT_OBJECT(SortedProp, Prop)
 public:
  void onFrame() override;
  void onEndFrame() override;

 protected:
  explicit SortedProp(const SortedPropRow& row);

 private:
  void seeThrough();
  const SortedPropRow& sorted_;
};

class Fence final : public SortedProp {
  RT_OBJECT(Fence, SortedProp)
 public:
  Fence();
};

class WoodTrees final : public SortedProp {
  RT_OBJECT(WoodTrees, SortedProp)
 public:
  WoodTrees();
};

class CaveRock final : public SortedProp {
  RT_OBJECT(CaveRock, SortedProp)
 public:
  CaveRock();
};

class DeadSign final : public SortedProp {
  RT_OBJECT(DeadSign, SortedProp)
 public:
  DeadSign();
};

class PrinceStatue final : public SortedProp {
  RT_OBJECT(PrinceStatue, SortedProp)
 public:
  PrinceStatue();
};

class Trees_s final : public SortedProp {
  RT_OBJECT(Trees_s, SortedProp)
 public:
  static void describe(rt::TypeBuilder<Trees_s>& t);  // smothers flames
  Trees_s();
};

class Trees_m final : public SortedProp {
  RT_OBJECT(Trees_m, SortedProp)
 public:
  static void describe(rt::TypeBuilder<Trees_m>& t);  // smothers flames
  Trees_m();
};
