/*
 * Picks a random look at creation and holds it still, then lets a touch or a strike add one key
 * and destroy the instance.
 */
#include "player/pickups/Key.h"

#include "player/Zudoz.h"
#include "player/hitboxes/Sword.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

RT_REGISTER(Key)

namespace {
constexpr int kLooks = 4;  // the keys of its sprite
}  // namespace

void Key::describe(rt::TypeBuilder<Key>& t) { t.collision(&Key::struck).collision(&Key::touched); }

Key::Key() { sprite = rt::sprite("spr_Keys"); }

void Key::onCreate() {
  frameIndex = static_cast<double>(rt::world().random().whole(0, kLooks - 1));
  frameSpeed = 0;
}

void Key::touched(Zudoz& zudoz) {
  zudoz.keys += 1;
  destroy();
}

void Key::struck(Sword&) {
  // A strike reuses touched(), so both ways count alike; with no Zudoz the key stays.
  if (Zudoz* zudoz = rt::first<Zudoz>()) touched(*zudoz);
}
