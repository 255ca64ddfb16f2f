/*
 * Makes urns that hold a type's name in content and let that thing out when a sword breaks them.
 * struck turns the urn into its shards through changeType, and the shards read content afterwards,
 * so ShardsFamily::onCreate must leave that field alone. The shards go from breaking to broken,
 * then fade and destroy themselves. Water shards release the content at once, the others when the
 * pieces have settled.
 */
#include "world/urns/Urns.h"

#include <cstdint>

#include "player/Zudoz.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "player/pickups/StaminaPickups.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/PlaySound.h"

RT_REGISTER_FAMILY(UrnFamily)
RT_REGISTER(Urn)
RT_REGISTER(WUrn)
RT_REGISTER_FAMILY(ShardsFamily)
RT_REGISTER(UrnShards)
RT_REGISTER(WUrnShards)
RT_REGISTER(WaterDrops)

namespace {

constexpr double kWhole = 0, kBreaking = 1, kBroken = 2;
constexpr double kOverHimAbove = 10;  // an urn is drawn over him while he stands higher than 10 px above its foot
constexpr double kBreakSpeed = 0.45, kSettled = 7.5;
constexpr double kLies = 500, kFadeFrom = 50;
constexpr double kShardsDepth = 2;  // behind him
constexpr double kOutBelow = 15;
constexpr int kFewestDrops = 8, kMostDrops = 12;
constexpr double kDropSpread = 12;
constexpr double kOnTheFloor = 900000;  // over the floor layers, under everything that stands

constexpr UrnRow kUrn{"spr_Urn", 5, &UrnShards::typeInfo, true};
constexpr UrnRow kWaterUrn{"spr_WUrn", 1, &WUrnShards::typeInfo, false};
constexpr ShardsRow kShards{"spr_UrnShards", false};
constexpr ShardsRow kWaterShards{"spr_WUrnShards", true};

// Nothing half the time; else a heart or a stamina pickup, each with one chance in four of nothing.
std::string drawnContent() {
  // Nothing comes from a third of the first rolls and a quarter of the rest: 1/3 + 1/6 = 1/2.
  // Heart_1 and StaminaKnull_Big stand twice in their lists and come up 1/6 each, Heart_5 and
  // StaminaDrink 1/12 each.
  rt::Random& dice = rt::world().random();
  const std::string none = urns::kEmpty;
  switch (dice.whole(0, 2)) {
    case 1:
      return dice.choose<std::string>(
          {Heart_1::typeInfo().name(), Heart_1::typeInfo().name(), Heart_5::typeInfo().name(), none});
    case 2:
      return dice.choose<std::string>({StaminaKnull_Big::typeInfo().name(), StaminaKnull_Big::typeInfo().name(),
                                       StaminaDrink::typeInfo().name(), none});
    default:
      return none;
  }
}

// The type `content` names, if it names one that can be made.
const rt::TypeInfo* contentType(const std::string& content) {
  // An unknown name or a family's gives nullptr, and release then drops nothing.
  const rt::TypeInfo* type = rt::Types::find(content);
  return type && !type->isFamily() ? type : nullptr;
}

}  // namespace

void UrnFamily::describe(rt::TypeBuilder<UrnFamily>& t) {
  RT_FIELDS(t, content, counter).field("destroy", &UrnFamily::state).collision(&UrnFamily::struck);
}

UrnFamily::UrnFamily(const UrnRow& row) : row_(row) {
  sprite = rt::sprite(row.sprite);
  solid = true;
}
Urn::Urn() : UrnFamily(kUrn) {}
WUrn::WUrn() : UrnFamily(kWaterUrn) {}

void UrnFamily::onCreate() {
  content = row_.randomContent ? drawnContent() : WaterDrops::typeInfo().name();
  state = kWhole;
  counter = kLies;
  // The upper bound is inclusive: 5 looks give sub-images 0 to 4, a single look gives 0.
  frameIndex = static_cast<double>(rt::world().random().whole(0, row_.looks - 1));
  frameSpeed = 0;
}

void UrnFamily::onFrame() {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z) return;
  // At exactly 10 px above, neither branch applies and the depth is kept: for an urn at y 200, he
  // is behind it at 189 and in front of it at 191, while 190 changes nothing.
  if (z->y < y - kOverHimAbove)
    depth = z->depth - 1;
  else if (z->y > y - kOverHimAbove)
    depth = z->depth + 2;
}

// Any frame of a swing breaks it; the shards keep what it held.
void UrnFamily::struck(Sword&) {
  // The sword is not destroyed here, so one swing may break several urns.
  if (!rt::realEq(state, kWhole)) return;
  static const rt::Sound& crash = rt::Sounds::get("snd_UrnDestroy");
  shell::playSound(crash);
  rt::world().changeType(*this, row_.shards(), true);
}

void ShardsFamily::describe(rt::TypeBuilder<ShardsFamily>& t) {
  // The field is called "destroy" but the member is state, since a member of that name would hide
  // the destroy() method onFrame calls.
  RT_FIELDS(t, content, counter).field("destroy", &ShardsFamily::state);
}

ShardsFamily::ShardsFamily(const ShardsRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }
UrnShards::UrnShards() : ShardsFamily(kShards) {}
WUrnShards::WUrnShards() : ShardsFamily(kWaterShards) {}

void ShardsFamily::onCreate() {
  sprite = rt::sprite(row_.sprite);
  if (row_.water) release();
  frameIndex = 0;
  frameSpeed = kBreakSpeed;
  counter = kLies;
  state = kBreaking;
}

void ShardsFamily::onFrame() {
  depth = kShardsDepth;
  // This test stands before the breaking one, so the countdown starts in the frame after settling.
  // From 500 it runs to 50, where the fade begins; at 25 the opacity is 0.5, and at 0 the shards
  // go.
  if (rt::realEq(state, kBroken)) {
    solid = false;
    counter -= 1;
    if (counter <= kFadeFrom) opacity = counter / kFadeFrom;
    if (counter <= 0) {
      destroy();
      return;
    }
  }
  if (rt::realEq(state, kBreaking) && frameIndex >= kSettled) {
    frameSpeed = 0;
    if (!row_.water) release();
    state = kBroken;
  }
}

void ShardsFamily::release() const {
  const rt::TypeInfo* type = contentType(content);
  if (!type) return;
  rt::World& world = rt::world();
  // A water urn given other content, or a dry urn holding WaterDrops, drops a single thing 15 px
  // below. Water from a water urn splashes as 8 to 12 drops, each up to 12 px off along either
  // axis.
  if (!row_.water || type != &WaterDrops::typeInfo()) {
    world.create(*type, x, y + kOutBelow);
    return;
  }
  const auto drops = world.random().whole(kFewestDrops, kMostDrops);
  for (std::int64_t i = 0; i < drops; ++i) {
    const double dx = world.random().realRange(-kDropSpread, kDropSpread);
    const double dy = world.random().realRange(-kDropSpread, kDropSpread);
    world.create(*type, x + dx, y + dy);
  }
}

WaterDrops::WaterDrops() {
  sprite = rt::sprite("spr_WaterDrops");
  depth = kOnTheFloor;
}
