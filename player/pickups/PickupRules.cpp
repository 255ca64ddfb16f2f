/*
 * Gives the pickups free functions to call from their own handlers; nothing is kept here but each
 * sound's looked-up reference. Reads of progress go through the GameMaster to the active slot's
 * file. The functions for marker, heart and light create a new instance at the pickup's position
 * or above it.
 */
#include "player/pickups/PickupRules.h"

#include "player/Zudoz.h"
#include "player/pickups/Hearts.h"
#include "player/pickups/Lightray.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/PlaySound.h"
#include "shell/SlotFile.h"
#include "world/hazards/DangerZone.h"

namespace pickups {

namespace {
constexpr double kBelowZudoz = 3;    // px below him from which a pickup is drawn over him
constexpr double kLightAbove = 120;  // the light ray's origin above the item
}  // namespace

double playthrough() {
  const GameMaster* master = rt::first<GameMaster>();
  return master ? master->myPlaythrough : 0;
}

double activeSlot() {
  const GameMaster* master = rt::first<GameMaster>();
  return master ? master->activeSavegame : 0;
}

double readSlot(const shell::NumberKey& key) {
  shell::SlotFile file(activeSlot());
  return file.read(key);
}

void placeMarker(const rt::Instance& pickup) { rt::create<DangerZone>(pickup.x, pickup.y); }

void playFindHeart() {
  static const rt::Sound& sound = rt::Sounds::get("snd_findHeart");
  shell::playSound(sound);
}

void playFoundItem() {
  static const rt::Sound& sound = rt::Sounds::get("snd_FoundItem");
  shell::playSound(sound);
}

void followDepth(rt::Instance& pickup, DepthOffsets offsets) {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z) return;
  // Within 3 px of him both tests hold and the second wins. With Zudoz at y 100, a pickup at 102
  // passes 105 > 100 and 99 < 100, so it ends up behind; at 103 the second fails and it stays in
  // front.
  if (pickup.y + kBelowZudoz > z->y) pickup.depth = z->depth + offsets.front;
  if (pickup.y - kBelowZudoz < z->y) pickup.depth = z->depth + offsets.behind;
}

void replaceByHeart(rt::Instance& item) {
  rt::create<Heart_1>(item.x, item.y);
  item.destroy();
}

void lightUp(const rt::Instance& item) { rt::create<Lightray>(item.x, item.y - kLightAbove); }

}  // namespace pickups
