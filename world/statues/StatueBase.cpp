#include "world/statues/StatueBase.h"

#include <array>
#include <optional>

#include "player/Zudoz.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SlotFile.h"
#include "world/scenery/YSort.h"

RT_REGISTER(StatueBase)
RT_REGISTER(God)

namespace {

enum Element { kFire, kWater, kEarth, kAir, kLife, kElements };

// Each element in Zudoz and in the slot file.
struct ElementPlace {
  double Zudoz::*affinity;
  const shell::NumberKey* affinityKey;
  double Zudoz::*oath;
  const shell::NumberKey* oathKey;
};
const ElementPlace kPlaces[kElements] = {
    {&Zudoz::myFireAddiction, &shell::key::myFireAdd, &Zudoz::oathFire, &shell::key::oathFire},
    {&Zudoz::myWaterAddiction, &shell::key::myWaterAdd, &Zudoz::oathWater, &shell::key::oathWater},
    {&Zudoz::myEarthAddiction, &shell::key::myEarthAdd, &Zudoz::oathSalt, &shell::key::oathEarth},
    {&Zudoz::myAirAddiction, &shell::key::myAirAdd, &Zudoz::oathBolt, &shell::key::oathAir},
    {&Zudoz::myLifeAddiction, &shell::key::myLifeAdd, &Zudoz::oathLife, &shell::key::oathLife},
};

// The oath one must hold for a row: an element's, none at all, or any but Life's.
enum Held { kHeldFire, kHeldWater, kHeldEarth, kHeldAir, kHeldLife, kNoOath, kNotLife };

struct OathRow {
  Element statue;
  Held held;
  std::array<std::optional<double>, kElements> change;  // added to each affinity; none leaves its key alone
  std::array<std::optional<double>, kElements> flag;    // written to each oath key; none leaves it alone
};

constexpr std::nullopt_t kNo = std::nullopt, X = std::nullopt;  // in the table: a change, a flag not written
// The oath table, each statue's rows in the order its held oath is tested: Fire's from Water on, then none; those
// of the cycle from none, then the others; Life's only whether Life is held. The first row that holds is sworn,
// so a statue whose own oath is held (and no other) swears nothing.
constexpr OathRow kOathTable[] = {
    {kFire, kHeldWater, {+10, -20, +10, kNo, kNo}, {1, 0, X, X, X}},
    {kFire, kHeldEarth, {+10, -10, -10, +10, kNo}, {1, X, 0, X, X}},
    {kFire, kHeldAir, {+20, -10, kNo, -10, kNo}, {1, X, X, 0, X}},
    {kFire, kHeldLife, {+10, -10, kNo, kNo, kNo}, {1, X, X, X, 0}},
    {kFire, kNoOath, {+10, -10, kNo, kNo, kNo}, {1, 0, 0, 0, 0}},
    {kWater, kNoOath, {kNo, +10, -10, kNo, kNo}, {X, 1, X, X, X}},
    {kWater, kHeldFire, {-10, +20, -10, kNo, kNo}, {0, 1, X, X, X}},
    {kWater, kHeldEarth, {kNo, +10, -10, +10, kNo}, {X, 1, 0, X, X}},  // Earth falls by 10 only, not 20
    {kWater, kHeldAir, {+10, +10, -10, -10, kNo}, {X, 1, X, 0, X}},
    {kWater, kHeldLife, {kNo, +10, -10, kNo, kNo}, {X, 1, X, X, 0}},
    {kEarth, kNoOath, {kNo, kNo, +10, -10, kNo}, {X, X, 1, X, X}},
    {kEarth, kHeldFire, {-10, +10, +10, -10, kNo}, {0, X, 1, X, X}},
    {kEarth, kHeldWater, {kNo, -10, +20, -10, kNo}, {X, 0, 1, X, X}},
    {kEarth, kHeldAir, {+10, kNo, +10, -20, kNo}, {X, X, 1, 0, X}},
    {kEarth, kHeldLife, {kNo, kNo, +10, -10, kNo}, {X, X, 1, X, 0}},
    {kAir, kNoOath, {-10, kNo, kNo, +10, kNo}, {X, X, X, 1, X}},
    {kAir, kHeldFire, {-20, +10, kNo, +10, kNo}, {0, X, X, 1, X}},
    {kAir, kHeldWater, {-10, -10, +10, +10, kNo}, {X, 0, X, 1, X}},
    {kAir, kHeldEarth, {-10, kNo, -10, +20, kNo}, {X, X, 0, 1, X}},
    {kAir, kHeldLife, {-10, kNo, kNo, +10, kNo}, {X, X, X, 1, 0}},
    {kLife, kNotLife, {-5, -5, -5, -5, +10}, {0, 0, 0, 0, 1}},
};

bool holds(const Zudoz& z, Element e) { return rt::realEq(z.*kPlaces[e].oath, 1); }

bool holdsFor(const Zudoz& z, Held held) {
  switch (held) {
    case kNoOath:
      for (const ElementPlace& place : kPlaces)
        if (rt::realEq(z.*place.oath, 1)) return false;
      return true;
    case kNotLife:
      return !holds(z, kLife);
    default:
      return holds(z, static_cast<Element>(held));
  }
}

const OathRow* rowFor(double element, const Zudoz& z) {
  for (const OathRow& row : kOathTable)
    if (rt::realEq(element, row.statue) && holdsFor(z, row.held)) return &row;
  return nullptr;
}

void swear(const OathRow* row, Zudoz& z, double slot) {
  shell::SlotFile file(slot);
  if (row) {
    for (int e = 0; e < kElements; ++e)
      if (row->change[e]) file.write(*kPlaces[e].affinityKey, z.*kPlaces[e].affinity + *row->change[e]);
    for (int e = 0; e < kElements; ++e)
      if (row->flag[e]) file.write(*kPlaces[e].oathKey, *row->flag[e]);
  }
  for (const ElementPlace& place : kPlaces) {
    z.*place.affinity = file.read(*place.affinityKey);
    z.*place.oath = file.read(*place.oathKey);
  }
}

constexpr double kBehind = 0.5, kOver = -2;
using When = scenery::DepthTest::When;
// Behind him while he stands level with it or lower, in front of him from level up.
constexpr scenery::YSort kSort{{When::GreaterEq, 0, scenery::fixedDepth(kBehind)},
                               {When::LessEq, 0, scenery::fixedDepth(kOver)}};
constexpr double kFigureOver = 0.01;  // the figure on top is drawn over its statue

}  // namespace

void StatueBase::describe(rt::TypeBuilder<StatueBase>& t) { RT_FIELDS(t, indi, fresh).collision(&StatueBase::struck); }

StatueBase::StatueBase() {
  sprite = rt::sprite("spr_StatueBase");
  solid = true;
}

void StatueBase::onCreate() {
  indi = 0;
  fresh = 0;
  frameIndex = 0;
  frameSpeed = 0;
  depth = kBehind;
}

void StatueBase::onFrame() {
  if (rt::realEq(fresh, 0)) {
    God& god = *rt::create<God>(x, y);
    god.frameIndex = indi;
    god_ = god.handle();
    fresh = 1;
  }
  scenery::ySort(*this, kSort, kBehind);
  if (God* god = rt::get<God>(god_)) god->depth = depth - kFigureOver;
}

// Every frame of the swing swears, the first it touches; the swing ends there.
void StatueBase::struck(Sword& sword) {
  const double slot = shell::activeSlot();
  if (Zudoz* z = rt::first<Zudoz>(); z && !shell::slotFileName(slot).empty()) swear(rowFor(indi, *z), *z, slot);
  sword.destroy();
}

God::God() {
  sprite = rt::sprite("spr_God");
  frameSpeed = 0;
}
