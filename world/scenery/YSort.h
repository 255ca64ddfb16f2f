#pragma once
// The y-sort rule of the props that stand up from the floor: every frame a prop compares its own y with
// Zudoz's and takes the depth of the first test that holds, then of the second (where both hold, the second
// wins); where neither holds it keeps the depth it had. Without a Zudoz nothing changes. The push block sorts
// by the same rule.
#include "runtime/core/Instance.h"

namespace scenery {

// A depth a prop takes: a fixed number, a base less its own y, its depthi, or Zudoz's depth plus so much.
struct DepthValue {
  enum class From { Fixed, BaseMinusY, Depthi, ZudozPlus };
  From from;
  double value = 0;  // the number, the base or the offset; nothing for Depthi
};
constexpr DepthValue fixedDepth(double d) { return {DepthValue::From::Fixed, d}; }
constexpr DepthValue baseMinusY(double base) { return {DepthValue::From::BaseMinusY, base}; }
constexpr DepthValue ownDepthi() { return {DepthValue::From::Depthi}; }
constexpr DepthValue zudozPlus(double offset) { return {DepthValue::From::ZudozPlus, offset}; }

// One test: Zudoz's y against the prop's y plus `offset`.
struct DepthTest {
  enum class When { Less, LessEq, Greater, GreaterEq };
  When when;
  double offset;
  DepthValue value;
};

struct YSort {
  DepthTest first, second;
};

// The depth of a thing behind Zudoz on the floor: this less its y, so that of two such things the lower one is
// drawn in front.
inline constexpr double kBehindBase = 10000;
// A figure standing on the floor with its origin at its foot (a speaking stone, the gate keeper, the prince, a
// fire bowl): behind Zudoz while his feet, 22 px below his origin, stand level with its foot or lower; over him
// otherwise.
inline constexpr double kZudozFeet = 22;
inline constexpr YSort kStandingFigure{{DepthTest::When::GreaterEq, -kZudozFeet, baseMinusY(kBehindBase)},
                                       {DepthTest::When::Less, -kZudozFeet, fixedDepth(-2)}};

// What a value comes to for `self`, whose behind depth is `behind` (its depthi), with Zudoz's depth.
double depthOf(const DepthValue& v, const rt::Instance& self, double behind, double zudozDepth);
// One frame of the rule.
void ySort(rt::Instance& self, const YSort& rule, double behind);

}  // namespace scenery
