#include "shell/Letter.h"

#include <cmath>

#include "assets/texts/FamilyLetters.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/PlaySound.h"
#include "shell/SlotFile.h"

RT_REGISTER(Letter)

namespace {

constexpr double kLetters = 5;
constexpr double kLastLetter = 2 * (kLetters - 1);  // the counter that shows the last letter
constexpr double kFront = -1e8;                     // before everything of r_Desert: its cover hides the room
constexpr double kTextLeft = 160, kTextTop = 64, kTextWidth = 440, kLineSeparation = 30;

// A counter that is odd up to 7, or 9 and more, says the letter was read. Every other value keeps the letter
// open, so any key can still close it.
bool waiting(double counter) {
  for (double read : {1, 3, 5, 7})
    if (rt::realEq(counter, read)) return false;
  return counter < 9;
}

const GameMaster* master() { return rt::first<GameMaster>(); }
double activeSlot() { return master() ? master()->activeSavegame : 0; }

}  // namespace

void Letter::describe(rt::TypeBuilder<Letter>& t) {
  RT_FIELDS(t, letterRead1, letterRead2, letterRead3, text1, text2, text3, text4, text5);
}

void Letter::onCreate() {
  sprite = rt::sprite("spr_Letter");
  frameIndex = 0;
  frameSpeed = 0;
  depth = kFront;
  centreOnView();
  rt::world().coverTaps(*this);
  double* counters[] = {&letterRead1, &letterRead2, &letterRead3};
  for (int slot = 1; slot <= shell::kSlotCount; ++slot) {
    shell::SlotFile file(slot);
    *counters[slot - 1] = file.read(shell::key::letterRead);
  }
  const double language = master() ? master()->language : 0;
  std::string* letters[] = {&text1, &text2, &text3, &text4, &text5};
  for (size_t i = 0; i < std::size(letters); ++i) *letters[i] = texts::kFamilyLetters[i].in(language);
}

double Letter::stored() const {
  const double slot = activeSlot();
  if (rt::realEq(slot, 1)) return letterRead1;
  if (rt::realEq(slot, 2)) return letterRead2;
  if (rt::realEq(slot, 3)) return letterRead3;
  return 0;
}

void Letter::onKeyPressed(rt::Key key) {
  if (key == rt::Key::Any && shown_) dismiss();
}

void Letter::onTapPressed() { tappedShown_ = shown_; }

void Letter::onTapReleased() {
  if (tappedShown_) dismiss();
}

// A letter already read changes nothing: it goes by itself.
void Letter::dismiss() {
  if (!waiting(stored())) return;
  if (!shell::slotFileName(activeSlot()).empty()) {
    shell::SlotFile file(activeSlot());
    file.write(shell::key::letterRead, stored() + 1);
  }
  destroy();
}

void Letter::centreOnView() {
  const rt::View& view = rt::world().view();
  x = view.x + rt::View::width / 2;
  y = view.y + rt::View::height / 2;
}

void Letter::onFrame() {
  centreOnView();
  if (!waiting(stored())) {
    destroy();
    return;
  }
  static const rt::Sound& tune = rt::Sounds::get("snd_DesertIntro");
  if (rt::realEq(stored(), 0)) shell::playSoundOnce(tune);
}

void Letter::onDraw() {
  shown_ = true;
  const double loaded = master() ? master()->letterRead : 0;
  const std::string* letters[] = {&text1, &text2, &text3, &text4, &text5};
  const std::string* text = nullptr;
  for (int i = 0; i < kLetters; ++i)
    if (rt::realEq(loaded, 2 * i)) text = letters[i];
  if (!text) return;
  centreOnView();  // where the view went after this frame's handlers: the sheet never lags behind it
  const rt::View& view = rt::world().view();
  rt::fillRect(view.x - 2, view.y - 2, view.x + 802, view.y + 482, rt::kBlack);
  drawSelf();
  rt::drawText(
      view.x + kTextLeft, view.y + kTextTop, *text,
      {.font = "font_Letter", .color = rt::kBlack, .wrapWidth = kTextWidth, .lineSeparation = kLineSeparation});
}

namespace shell {

double nextJourneysLetter(double counter) {
  if (!(counter < kLastLetter)) return counter;
  return std::floor(counter / 2) * 2 + 2;
}

}  // namespace shell
