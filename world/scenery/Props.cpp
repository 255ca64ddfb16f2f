#include "world/scenery/Props.h"

#include "player/effects/Flame_small.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

RT_REGISTER_FAMILY(Prop)
RT_REGISTER(D_Block)
RT_REGISTER(Bush_S)
RT_REGISTER(Bush_L)
RT_REGISTER(Bush_L_Top)
RT_REGISTER(Flagpole)
RT_REGISTER(RedFlag)
RT_REGISTER(BlackSquare)
RT_REGISTER(Dungeon_Wall_U)

namespace {

using scenery::baseMinusY;
using scenery::fixedDepth;

// Behind everyone who walks, whatever his place.
constexpr double kBehindAll = 1;
// Over him wherever he walks: a bush's crown and a flag high on its pole, a wall's coping.
constexpr double kOverHim = -2, kCoping = -3;

constexpr PropRow kDungeonBlock{.sprite = "spr_D_Block", .looks = 5, .depth = baseMinusY(10000), .solid = true};
constexpr PropRow kSmallBush{.sprite = "spr_Bush_S", .depth = baseMinusY(10001), .solid = true};
constexpr PropRow kLargeBush{.sprite = "spr_Bush_L", .depth = fixedDepth(kBehindAll), .solid = true};
constexpr PropRow kLargeBushTop{.sprite = "spr_Bush_L_Top", .depth = baseMinusY(10000)};
constexpr PropRow kFlagpole{.sprite = "spr_Flagpole", .depth = fixedDepth(kBehindAll), .solid = true};
constexpr PropRow kRedFlag{.sprite = "spr_RedFlag", .depth = fixedDepth(kOverHim)};
constexpr PropRow kBlackSquare{
    .sprite = "spr_BlackSquare", .depth = fixedDepth(BlackSquare::kCoverDepth), .smother = 10};
constexpr PropRow kCopingStone{.sprite = "spr_Dungeon_Wall_U", .depth = fixedDepth(kCoping), .smother = 1};

constexpr double kCrownAbove = 56;   // where a large bush's crown stands over its origin
constexpr double kCrownInFront = 3;  // how far its depth lies in front of the bush's
constexpr double kFlagStartSpeed = 0.25, kFlagTopSpeed = 0.8;
constexpr double kFlagDrift = 0.02;    // the speed wanders by up to this much a frame
constexpr double kFlagSlowest = 0.05;  // at or below this it is given a push of 0.02 to 0.06

}  // namespace

D_Block::D_Block() : Prop(kDungeonBlock) {}
Bush_S::Bush_S() : Prop(kSmallBush) {}
Bush_L::Bush_L() : Prop(kLargeBush) {}
Bush_L_Top::Bush_L_Top() : Prop(kLargeBushTop) {}
Flagpole::Flagpole() : Prop(kFlagpole) {}
RedFlag::RedFlag() : Prop(kRedFlag) {}
BlackSquare::BlackSquare() : Prop(kBlackSquare) {}
Dungeon_Wall_U::Dungeon_Wall_U() : Prop(kCopingStone) {}

Prop::Prop(const PropRow& row) : row_(row) {
  sprite = rt::sprite(row.sprite);
  solid = row.solid;
}

void Prop::onCreate() {
  frameSpeed = 0;
  frameIndex = row_.looks > 1 ? static_cast<double>(rt::world().random().whole(0, row_.looks - 1)) : 0;
  depthi = scenery::depthOf(row_.depthi, *this, 0, 0);
  depth = scenery::depthOf(row_.depth, *this, depthi, 0);
}

void Prop::smother(Flame_small& flame) { flame.counter -= row_.smother; }

void BlackSquare::describe(rt::TypeBuilder<BlackSquare>& t) { t.collision(&BlackSquare::smother); }
void Dungeon_Wall_U::describe(rt::TypeBuilder<Dungeon_Wall_U>& t) { t.collision(&Dungeon_Wall_U::smother); }

void Bush_L::onCreate() {
  Prop::onCreate();
  rt::create<Bush_L_Top>(x, y - kCrownAbove)->depth = depth - kCrownInFront;
}

void RedFlag::onCreate() {
  Prop::onCreate();
  frameSpeed = kFlagStartSpeed;
}

void RedFlag::onFrame() {
  rt::Random& random = rt::world().random();
  if (frameSpeed < kFlagTopSpeed) frameSpeed += random.realRange(-kFlagDrift, kFlagDrift);
  if (frameSpeed <= kFlagSlowest) frameSpeed += random.realRange(0.02, 0.06);
}
