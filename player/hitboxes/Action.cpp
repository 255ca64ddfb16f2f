#include "player/hitboxes/Action.h"

#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

RT_REGISTER(Action)

// Only its box matters: it is never drawn.
Action::Action() {
  sprite = rt::sprite("spr_Action");
  visible = false;
}

void Action::onCreate() {
  if (const Zudoz* z = rt::first<Zudoz>()) direction = z->direction;
}

void Action::onEndFrame() { destroy(); }
