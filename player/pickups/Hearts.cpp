/*
 * Runs every loose heart through one path: a touch or a strike ends in take(), which adds the
 * hearts, lowers the poison, saves if the row says so and destroys the heart. The amounts come
 * from the virtual given() and cure(), which HeartV replaces with its stored value.
 */
#include "player/pickups/Hearts.h"

#include <algorithm>

#include "player/Zudoz.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "shell/SlotFile.h"

RT_REGISTER_FAMILY(HeartPickup)
RT_REGISTER(HeartV)
RT_REGISTER(Heart_1)
RT_REGISTER(Heart_5)
RT_REGISTER(Heart_10)
RT_REGISTER(Heart_X)
RT_REGISTER(HeartLevel)

namespace {

constexpr pickups::DepthOffsets kNear{-1, 2}, kFar{-5, 4};

// sprite, base, below playthrough 1, cures, marks, saves at once, still sub-image, depth
constexpr HeartRow kHeartV{"spr_HeartV", 1, 1, true, true, false, 0, kFar};
constexpr HeartRow kHeart1{"spr_Heart_1", 1, 2, true, true, true, 0, kNear};
constexpr HeartRow kHeart5{"spr_Heart_5", 5, 7, true, true, false, std::nullopt, kFar};
constexpr HeartRow kHeart10{"spr_Heart_10", 10, 15, true, true, false, 16, kFar};
constexpr HeartRow kHeartX{"spr_Heart_X", 10, 15, true, true, true, 0, kNear};
constexpr HeartRow kHeartLevel{"spr_HeartLevel", 20, 25, false, false, false, std::nullopt, kFar};

}  // namespace

HeartPickup::HeartPickup(const HeartRow& row) : row_(row) { sprite = rt::sprite(row.sprite); }

HeartV::HeartV() : HeartPickup(kHeartV) {}
Heart_1::Heart_1() : HeartPickup(kHeart1) {}
Heart_5::Heart_5() : HeartPickup(kHeart5) {}
Heart_10::Heart_10() : HeartPickup(kHeart10) {}
Heart_X::Heart_X() : HeartPickup(kHeartX) {}
HeartLevel::HeartLevel() : HeartPickup(kHeartLevel) {}

void HeartPickup::describe(rt::TypeBuilder<HeartPickup>& t) {
  t.collision(&HeartPickup::struck).collision(&HeartPickup::touched);
}

void HeartPickup::onCreate() {
  if (row_.marks) pickups::placeMarker(*this);
  // A still of 0 counts as set, so Heart_1 is held on sub-image 0; only an empty optional, as in
  // Heart_5, leaves the animation running.
  if (row_.still) {
    frameSpeed = 0;
    frameIndex = *row_.still;
  }
}

void HeartPickup::onEndFrame() { pickups::followDepth(*this, row_.depth); }

double HeartPickup::valueNow() const {
  const double p = pickups::playthrough();
  // Heart_5 gives 7 at playthrough 0, 5 at playthrough 1 and 10 at playthrough 2.
  return p < 1 ? row_.fallback : row_.base * p;
}

double HeartPickup::given() const { return valueNow(); }
// The fallback plays no part here, so at playthrough 0 this cures nothing although hearts are
// still given.
double HeartPickup::cure() const { return row_.cures ? row_.base * pickups::playthrough() : 0; }

void HeartPickup::touched(Zudoz& zudoz) { take(zudoz); }

void HeartPickup::struck(Sword&) {
  // The collision hands over only the sword, so Zudoz is looked up; without him the heart stays.
  if (Zudoz* zudoz = rt::first<Zudoz>()) take(*zudoz);
}

// A poison of a single tick left is never cured; a larger one may be cured below nothing.
void HeartPickup::take(Zudoz& zudoz) {
  zudoz.curHearts += given();
  if (row_.cures && zudoz.poisonHits > 1) zudoz.poisonHits -= cure();
  if (row_.savesAtOnce) {
    shell::SlotFile file(pickups::activeSlot());
    // This must follow the addition above, since it stores the raised count.
    file.write(shell::key::curHearts, zudoz.curHearts);
  }
  pickups::playFindHeart();
  destroy();
}

void HeartV::onCreate() {
  HeartPickup::onCreate();
  // given() would not do here: for HeartV it returns heartValue itself, the field being set.
  heartValue = valueNow();
}

// It shows its value, as far as its sprite has numbers.
void HeartV::onEndFrame() {
  // Only the picture is clamped; a heartValue beyond the last sub-image is still given in full.
  frameIndex = std::clamp(heartValue, 0.0, static_cast<double>(sprite->frames - 1));
  HeartPickup::onEndFrame();
}
