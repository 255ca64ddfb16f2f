/*
 * Each prop here is a constant row handed to a shared base. Creation takes the picture and the
 * starting depths from the row's prop part; afterwards the frame or end-of-frame handler puts its
 * two tests through `scenery::ySort`. The depth fixed at creation in `depthi` is what rows using
 * `ownDepthi` go back to when the prop is behind him.
 */
#include "world/scenery/SortedProps.h"

#include "player/Zudoz.h"
#include "player/effects/Flame_small.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER_FAMILY(SortedProp)
RT_REGISTER(Fence)
RT_REGISTER(WoodTrees)
RT_REGISTER(CaveRock)
RT_REGISTER(DeadSign)
RT_REGISTER(PrinceStatue)
RT_REGISTER(Trees_s)
RT_REGISTER(Trees_m)

namespace {

using scenery::baseMinusY;
using scenery::fixedDepth;
using scenery::ownDepthi;
using scenery::zudozPlus;
using When = scenery::DepthTest::When;
using In = SortedPropRow::In;

constexpr double kOverHim = -2;
constexpr double kStatueBehind = 0.5;
// Trees_s has no depth of its own behind him until he first comes by: what "behind" comes to for a Zudoz of
// depth 0.
constexpr double kSmallTreeStart = 4;

// Each row: the prop, then the rule's two tests, Zudoz's y against the prop's y plus an offset.
constexpr SortedPropRow kFence{
    .prop = {.sprite = "spr_Fence", .looks = 5, .depth = baseMinusY(10000), .solid = true},
    .sort = {{When::GreaterEq, 0, baseMinusY(10000)}, {When::LessEq, 0, fixedDepth(kOverHim)}}};
// A tree at y 500 has a depthi of 9500: it takes that while Zudoz's y is 500 or more, and -2 at
// 496 or less. At 498 neither test holds and the depth stays, so small steps about the line do not
// make it flicker.
constexpr SortedPropRow kWoodTrees{
    .prop = {.sprite = "spr_WoodTrees", .looks = 9, .depthi = baseMinusY(10000), .depth = ownDepthi(), .solid = true},
    .sort = {{When::GreaterEq, 0, ownDepthi()}, {When::LessEq, -4, fixedDepth(kOverHim)}},
    .seeThrough = true};
constexpr SortedPropRow kCaveRock{
    .prop = {.sprite = "spr_CaveRock", .looks = 10, .depthi = baseMinusY(10000), .depth = ownDepthi(), .solid = true},
    .sort = {{When::GreaterEq, 0, ownDepthi()}, {When::LessEq, -28, fixedDepth(kOverHim)}}};
constexpr SortedPropRow kDeadSign{
    .prop = {.sprite = "spr_DeadSign", .depthi = baseMinusY(10000), .depth = ownDepthi(), .solid = true},
    .sort = {{When::GreaterEq, 0, ownDepthi()}, {When::LessEq, -4, fixedDepth(kOverHim)}}};
// At equal y both tests hold and the second wins, so the statue is then drawn over him.
constexpr SortedPropRow kPrinceStatue{
    .prop = {.sprite = "spr_PrinceStatue", .depth = fixedDepth(kStatueBehind), .solid = true},
    .sort = {{When::GreaterEq, 0, fixedDepth(kStatueBehind)}, {When::LessEq, 0, fixedDepth(kOverHim)}}};
// The tests overlap: for a tree at y 500, a Zudoz at 500 passes both and the second puts it 4
// behind him; at 497 or less only the first holds and puts it 5 in front.
constexpr SortedPropRow kSmallTree{
    .prop = {.sprite = "spr_Trees_s", .depth = fixedDepth(kSmallTreeStart), .smother = 10, .solid = true},
    .sortIn = In::EndFrame,
    .sort = {{When::Less, 3, zudozPlus(-5)}, {When::Greater, -3, zudozPlus(4)}}};
constexpr SortedPropRow kMediumTree{
    .prop = {.sprite = "spr_Trees_m", .depthi = baseMinusY(100000), .depth = ownDepthi(), .smother = 10, .solid = true},
    .sort = {{When::Less, 3, zudozPlus(-5)}, {When::Greater, -3, ownDepthi()}}};

// The see-through crown: within this distance of the tree's origin, and this far above its foot.
constexpr double kSeeThroughWithin = 200, kHiddenAbove = 55;

}  // namespace

Fence::Fence() : SortedProp(kFence) {}
WoodTrees::WoodTrees() : SortedProp(kWoodTrees) {}
CaveRock::CaveRock() : SortedProp(kCaveRock) {}
DeadSign::DeadSign() : SortedProp(kDeadSign) {}
PrinceStatue::PrinceStatue() : SortedProp(kPrinceStatue) {}
Trees_s::Trees_s() : SortedProp(kSmallTree) {}
Trees_m::Trees_m() : SortedProp(kMediumTree) {}

void Trees_s::describe(rt::TypeBuilder<Trees_s>& t) { t.collision(&Trees_s::smother); }
void Trees_m::describe(rt::TypeBuilder<Trees_m>& t) { t.collision(&Trees_m::smother); }

// Prop and SortedProp each keep a reference into the row, so it must outlive the prop, as the
// constants above do.
SortedProp::SortedProp(const SortedPropRow& row) : Prop(row.prop), sorted_(row) {}

void SortedProp::onFrame() {
  if (sorted_.sortIn == In::Frame) scenery::ySort(*this, sorted_.sort, depthi);
  if (sorted_.seeThrough) seeThrough();
}

void SortedProp::onEndFrame() {
  if (sorted_.sortIn == In::EndFrame) scenery::ySort(*this, sorted_.sort, depthi);
}

void SortedProp::seeThrough() {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z) return;
  const double d = rt::pointDistance(x, y, z->x, z->y);
  // He is more than 55 px away whenever the crown thins, so the opacity stays above 0.275; at 100
  // px it is 0.5.
  opacity = d < kSeeThroughWithin && z->y < y - kHiddenAbove ? d / kSeeThroughWithin : 1;
}
