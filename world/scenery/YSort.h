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

// What a value comes to for `self`, whose behind depth is `behind` (its depthi), with Zudoz's depth.
double depthOf(const DepthValue& v, const rt::Instance& self, double behind, double zudozDepth);
// One frame of the rule.
void ySort(rt::Instance& self, const YSort& rule, double behind);

}  // namespace scenery
