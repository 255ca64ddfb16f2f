/*
 * `ySort` has `holds` judge each test against Zudoz's y and `depthOf` turn the value of one that
 * holds into the prop's new depth.
 */
#include "world/scenery/YSort.h"

#include "player/Zudoz.h"
#include "runtime/core/World.h"

namespace scenery {

namespace {

// For a prop at y 500 and an offset of -22 the line is 478: Zudoz at 478 passes GreaterEq, at 477
// Less.
bool holds(const DepthTest& test, double py, double y) {
  const double line = y + test.offset;
  switch (test.when) {
    case DepthTest::When::Less:
      return py < line;
    case DepthTest::When::LessEq:
      return py <= line;
    case DepthTest::When::Greater:
      return py > line;
    case DepthTest::When::GreaterEq:
      return py >= line;
  }
  return false;
}

}  // namespace

// `behind` matters only to Depthi and `zudozDepth` only to ZudozPlus, so the other kinds can be
// worked out with 0 for both.
double depthOf(const DepthValue& v, const rt::Instance& self, double behind, double zudozDepth) {
  switch (v.from) {
    case DepthValue::From::Fixed:
      return v.value;
    case DepthValue::From::BaseMinusY:
      return v.value - self.y;
    case DepthValue::From::Depthi:
      return behind;
    case DepthValue::From::ZudozPlus:
      return zudozDepth + v.value;
  }
  return self.depth;
}

void ySort(rt::Instance& self, const YSort& rule, double behind) {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z) return;
  for (const DepthTest& test : {rule.first, rule.second})
    if (holds(test, z->y, self.y)) self.depth = depthOf(test.value, self, behind, z->depth);
}

}  // namespace scenery
