/*
 * Runs the story pages on one counter that serves as both clock and opacity, then hands over to
 * the first room of the journey. Intro advances the counter and the page number each frame, and
 * drawing derives text, picture and fade from those two. Running out of pages and tapping
 * IntroSwap both lead to endIntro.
 */
#include "shell/Intro.h"

#include "assets/texts/IntroPages.h"
#include "runtime/assets/Sound.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/PlaySound.h"
#include "shell/SlotFile.h"

RT_REGISTER(Intro)
RT_REGISTER(IntroSwap)

namespace {

constexpr double kRise = 1, kFall = 0.75;
// Both values lie above 100, where the white text and the picture are already at full opacity, so
// the jump does not show.
constexpr double kTop = 159, kJump = 190;  // past kTop the counter jumps to kJump, so the page holds a while
constexpr double kMusicFrame = 60, kCountTo = 61;
constexpr const char* kJourneyStart = "r_Desert";

constexpr double kTextLeft = 420, kTextBelow = 100, kTextWidth = 350, kLineSeparation = 35;
constexpr double kPictureX = 200, kPictureY = 240;

}  // namespace

void Intro::describe(rt::TypeBuilder<Intro>& t) {
  RT_FIELDS(t, active, myTextNumberMax, myTextNumber, myText1, myText2, myText3, myText4, myText5, counter, sc);
}

void Intro::onCreate() {
  active = 1;
  myTextNumberMax = 5;
  myTextNumber = 0;
  counter = 0;
  sc = 0;
  const GameMaster* master = rt::first<GameMaster>();
  const double language = master ? master->language : 0;
  std::string* pages[] = {&myText1, &myText2, &myText3, &myText4, &myText5};
  for (size_t i = 0; i < std::size(pages); ++i) *pages[i] = texts::kIntroPages[i].in(language);
}

void Intro::onFrame() {
  // Rise and fall share the frame of the jump: the first page's counter reaches 160, jumps to 190
  // and stands at 189.25 when that frame ends. It drops below 1 after 253 falling steps, at 0.25,
  // and the next page rises from there.
  if (rt::realEq(active, 1)) {
    counter += kRise;
    if (counter > kTop) {
      active = 2;
      counter = kJump;
    }
  }
  if (rt::realEq(active, 2)) {
    counter -= kFall;
    if (counter < 1) {
      myTextNumber += 1;
      if (myTextNumber >= myTextNumberMax) shell::endIntro();
      active = 1;
    }
  }
  // The count stops just past the music frame, so the tune is started only once.
  if (sc < kCountTo) {
    sc += 1;
    if (rt::realEq(sc, kMusicFrame)) shell::playSound(rt::Sounds::get("snd_IntroMusic"));
  }
}

const std::string* Intro::page() const {
  const std::string* pages[] = {&myText1, &myText2, &myText3, &myText4, &myText5};
  for (size_t i = 0; i < std::size(pages); ++i)
    if (rt::realEq(myTextNumber, static_cast<double>(i))) return pages[i];
  return nullptr;
}

// In the frame the last page ends the room is left at the end of the frame; nothing shows in it.
void Intro::onDraw() {
  const std::string* text = page();
  if (!text) return;
  const rt::View& view = rt::world().view();
  const double left = view.x + kTextLeft, top = y + kTextBelow;
  rt::TextStyle page{.font = "font_Intro", .wrapWidth = kTextWidth, .lineSeparation = kLineSeparation};
  page.color = rt::kBlack;
  page.opacity = counter / 200;
  rt::drawText(left, top, *text, page);
  page.color = rt::kWhite;
  page.opacity = counter / 100;
  rt::drawText(left, top, *text, page);
  static const rt::Sprite* const pages = rt::sprite("spr_Intro_Pages");
  rt::drawSprite(pages, myTextNumber, view.x + kPictureX, view.y + kPictureY, {.opacity = counter / 100});
}

void IntroSwap::onCreate() {
  sprite = rt::sprite("spr_IntroSwap");
  xScale = 0.5;
  yScale = 0.25;
}

void IntroSwap::onTapReleased() { shell::endIntro(); }

namespace shell {

void endIntro() {
  GameMaster* master = rt::first<GameMaster>();
  // Must be set before the journey's room shows: the letter there picks its text by the
  // controller's letterRead. Without a usable slot the controller keeps its values.
  if (master && !slotFileName(master->activeSavegame).empty()) {
    SlotFile file(master->activeSavegame);
    master->myPlaythrough = file.read(shell::key::playThrough);
    master->letterRead = file.read(shell::key::letterRead);
  }
  rt::world().gotoRoom(kJourneyStart);
}

}  // namespace shell
