/*
 * Runs one counter for talks and hit-frame strokes, starting at the slot's deaths, and uses it to
 * choose the reply from a talk or a hit table. Both handlers raise the count and open the doors
 * before they answer, so those effects stand even when no reply is found. Strokes also lower her
 * health, which is tested at the end of the frame; there her death is saved, her remains are made
 * and she is destroyed.
 */
#include "world/characters/GateKeeper.h"

#include "assets/texts/GateKeeper.h"
#include "player/Zudoz.h"
#include "player/effects/Blood.h"
#include "player/hitboxes/Action.h"
#include "player/hitboxes/Sword.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/PlaySound.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotFile.h"
#include "world/doors/Doors.h"
#include "world/scenery/YSort.h"
#include "world/speech/Dialogue.h"
#include "world/speech/SpeechBubble.h"

RT_REGISTER(GateKeeper)
RT_REGISTER(GateKeeper_Pieces)

namespace {

constexpr double kFullHealth = 100;
constexpr double kBubbleAbove = 40;
constexpr double kBloodSpeed = 2.6, kBloodFrom = 45, kBloodTo = 135;
constexpr double kRemainsDx = -150, kRemainsDy = 50;

const char* soundOf(texts::Voice voice) {
  switch (voice) {
    case texts::Voice::MagicFormula:
      return "snd_Didovuzudo_MagicFormula";
    case texts::Voice::Cough:
      return "snd_Didovuzudo_Keuch";
    case texts::Voice::Dying:
      return "snd_Didovuzudo_Die";
    case texts::Voice::None:
      break;
  }
  return nullptr;
}

}  // namespace

void GateKeeper::describe(rt::TypeBuilder<GateKeeper>& t) {
  RT_FIELDS(t, myDeaths, myHealth, myAction).collision(&GateKeeper::talk).collision(&GateKeeper::struck);
}

GateKeeper::GateKeeper() {
  sprite = rt::sprite("spr_GateKeeper");
  solid = true;
}

void GateKeeper::onCreate() {
  {
    // The inner braces end the SlotFile's life as soon as the value is read.
    shell::SlotFile file(shell::activeSlot());
    myDeaths = file.read(shell::key::myDeaths);
  }
  // With 30 deaths she has 70 strokes left, and the first talk or stroke asks for the reply to
  // count 31.
  myHealth = kFullHealth - myDeaths;
  myAction = myDeaths;
  frameSpeed = 0;
  depth = scenery::kBehindBase - y;
}

void GateKeeper::onFrame() { scenery::ySort(*this, scenery::kStandingFigure, 0); }

void GateKeeper::talk(Action&) {
  myAction += 1;
  doors::openBasementDoors();
  answer(false);
}

void GateKeeper::struck(Sword& sword) {
  // Contact outside the hit frame changes nothing and leaves the sword alive, so it can still land
  // its stroke.
  if (!sword.onHitFrame()) return;
  myAction += 1;
  doors::openBasementDoors();
  myHealth -= 1;
  rt::create<Blood_medium>(x, y)->gateKeeperBlood(kBloodSpeed, rt::world().random().realRange(kBloodFrom, kBloodTo));
  answer(true);
  // Destroyed once it has counted, so the same sword cannot take a second point on later contact.
  sword.destroy();
}

// Her line for the count, in the player's language, with the voice it goes with.
void GateKeeper::answer(bool struck) const {
  // Naming the span type on one branch lets both tables share it, whatever their lengths.
  const texts::DialogueRow* row = speech::rowFor(
      struck ? std::span<const texts::DialogueRow>(texts::keeper::kHits) : texts::keeper::kTalks, myAction);
  const std::optional<speech::Tongue> tongue = speech::tongue();
  if (!row || !tongue) return;
  const texts::Choice& said = speech::pick(row->says);
  SpeechBubble::make(x, y - kBubbleAbove, rt::Target(typeInfo()), said.speech, *tongue);
  // A row marked `coughInEnglish` is voiced in German whichever choice was picked, but in another
  // tongue only if that choice has `coughing` set. Unmarked rows pass this test at once; a row
  // with Voice::None still plays nothing, as soundOf gives null.
  const bool voiced = !row->coughInEnglish || *tongue == speech::Tongue::German || said.coughing;
  if (const char* sound = soundOf(row->voice); sound && voiced) shell::playSound(rt::Sounds::get(sound));
}

void GateKeeper::onEndFrame() {
  if (myHealth <= 0) die();
}

void GateKeeper::die() {
  if (rt::world().random().chance(4))
    rt::create<Blood_small>(x, y);
  else
    rt::create<Blood_medium>(x, y);
  {
    shell::SlotFile file(shell::activeSlot());
    file.write(shell::key::keeperAlive, 1);
    // The live copy, if there is one, takes the value read back through the same SlotFile, so the
    // two agree without a reload.
    if (SlotButton* live = shell::liveSlotCopy()) live->keeperAlive = file.read(shell::key::keeperAlive);
  }
  rt::create<GateKeeper_Pieces>(x + kRemainsDx, y + kRemainsDy);
  destroy();
}

void GateKeeper_Pieces::describe(rt::TypeBuilder<GateKeeper_Pieces>& t) {
  RT_FIELDS(t, myAction).collision(&GateKeeper_Pieces::talk).collision(&GateKeeper_Pieces::touch);
}

GateKeeper_Pieces::GateKeeper_Pieces() { sprite = rt::sprite("spr_GateKeeper_Pieces"); }

void GateKeeper_Pieces::onCreate() {
  myAction = 0;
  frameSpeed = 0;
  depth = scenery::kBehindBase - y;
}

void GateKeeper_Pieces::talk(Action&) {
  myAction += 1;
  doors::openBasementDoors();
  // The count is raised first, so the first talk finds 1 here; later talks only open the doors.
  // The tongue is fixed to English, whatever language the player has set.
  if (rt::realEq(myAction, 1))
    SpeechBubble::make(x, y - kBubbleAbove, rt::Target(*this), texts::keeper::kRemains, speech::Tongue::English);
}

// Repeated contact does no harm: opening only sets `open` to 1 again and never restarts a slide.
void GateKeeper_Pieces::touch(Zudoz&) { doors::openBasementDoors(); }
