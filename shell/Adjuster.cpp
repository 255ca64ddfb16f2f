/*
 * Copies the touching Zudoz's myPlaythrough into the first GameMaster found, and does nothing when
 * there is none.
 */
#include "shell/Adjuster.h"

#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"

RT_REGISTER(Adjuster)

void Adjuster::onCreate() {
  sprite = rt::sprite("spr_Adjuster");
  visible = false;
}

void Adjuster::touch(Zudoz& zudoz) {
  if (GameMaster* master = rt::first<GameMaster>()) master->myPlaythrough = zudoz.myPlaythrough;
}
