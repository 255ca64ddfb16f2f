/*
 * Sends talks and hit-frame strokes through one counter, which shows a line for each count up to
 * `number`. Past that, the end of each frame drives a fade on `myHealth`, and its end raises the
 * slot's record and destroys him. The record read at creation decides whether he turns to stone
 * instead.
 */
#include "world/characters/Prince.h"

#include "assets/texts/Prince.h"
#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "player/pickups/Hearts.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SlotFile.h"
#include "world/scenery/YSort.h"
#include "world/speech/Dialogue.h"
#include "world/speech/SpeechBubble.h"

RT_REGISTER(Prince)
RT_REGISTER(Stoneprince)

namespace {

constexpr double kBubbleAbove = 40;
constexpr double kHeartBelow = 30;
constexpr double kFull = 100;

}  // namespace

void Prince::describe(rt::TypeBuilder<Prince>& t) {
  RT_FIELDS(t, myHealth, myAction, number, smaller).collision(&Prince::talk).collision(&Prince::struck);
}

Prince::Prince() {
  sprite = rt::sprite("spr_Prince");
  solid = true;
}

void Prince::onCreate() {
  myHealth = kFull;
  myAction = 0;
  number = 1;
  {
    shell::SlotFile file(shell::activeSlot());
    smaller = file.read(shell::key::bossPrince);
  }
  frameSpeed = 0;
  depth = scenery::kBehindBase - y;
}

void Prince::onFrame() { scenery::ySort(*this, scenery::kStandingFigure, 0); }

void Prince::talk(Action& paw) {
  interact();
  paw.destroy();
}

void Prince::struck(Sword& sword) {
  if (!sword.onHitFrame()) return;
  interact();
  sword.destroy();
}

void Prince::interact() {
  myAction += 1;
  myHealth -= 1;
  // With `number` 2, two interactions speak and the third returns here with health at 97. The fade
  // then needs 97 ends of frame without a bubble.
  if (myAction > number) return;
  const texts::DialogueRow* row = speech::rowFor(texts::kPrinceSays, myAction);
  const std::optional<speech::Tongue> tongue = speech::tongue();
  if (row && tongue) SpeechBubble::make(x, y - kBubbleAbove, rt::Target(typeInfo()), row->says.speech, *tongue);
}

void Prince::onEndFrame() {
  if (myAction > number) {
    fadeAway();
    // The fade may just have destroyed him, and a destroyed prince must not go on to change type.
    if (!alive()) return;
  }
  if (smaller >= number) rt::changeType<Stoneprince>(*this, true);
}

// He waits while anyone's bubble shows.
void Prince::fadeAway() {
  if (rt::count<SpeechBubble>() == 0) myHealth -= 1;
  opacity = myHealth / kFull;
  if (myHealth >= 1) return;
  {
    shell::SlotFile file(shell::activeSlot());
    // The record only rises: a higher number already in the slot is kept.
    if (file.read(shell::key::bossPrince) < number) file.write(shell::key::bossPrince, number);
  }
  destroy();
}

// Tied to destruction and not to the fade, so every path that runs this event leaves a heart.
void Prince::onDestroy() { rt::create<Heart_1>(x, y + kHeartBelow); }

void Stoneprince::onCreate() { sprite = rt::sprite("spr_Stoneprince"); }
