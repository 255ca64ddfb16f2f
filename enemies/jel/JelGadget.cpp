/*
 * Keeps the growth state that barrier and mines share, and passes fade and depth on to the common
 * enemy functions.
 */
#include "enemies/jel/JelGadget.h"

#include "enemies/base/EnemyParent.h"
#include "runtime/core/Reals.h"

RT_REGISTER_FAMILY(JelGadget)

namespace {

constexpr double kFadeRadius = 250;
constexpr double kGrowthFrames = 10;
constexpr double kGrown = 1;
constexpr double kTrigger = 50;

}  // namespace

void JelGadget::startGrowing() {
  mode = 0;
  counter = 0;
  xScale = yScale = 0;
  appear = 0;
  sightRadius = kTrigger;
  canMove = 0;
}

void JelGadget::fade() { enemies::fade(*this, appear, kFadeRadius); }

void JelGadget::depthByZudoz(const enemies::DepthRule& rule) { enemies::depthByZudoz(*this, rule); }

// The first frame gives scale 0.1, the tenth 1. After that the early return leaves counter at 10,
// where a mine's fuse takes it up.
void JelGadget::grow() {
  if (!rt::realEq(mode, 0)) return;
  counter += 1;
  xScale = yScale = counter / kGrowthFrames;
  if (counter >= kGrowthFrames) mode = kGrown;
}
