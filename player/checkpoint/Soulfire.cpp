/*
 * Runs the checkpoint fire from two sides: onFrame works by distance (lighting, menu, push off the
 * centre), while the collision handlers end in contact(), which refills and heals. Both sides
 * reach checkpointSave() through `saved`, so one fire writes its checkpoint at most once. `active`
 * gates the menu and the sparks; `show` counts frames near the lit fire, and onDraw reads it to
 * choose what to display. The buttons and stat choices are separate instances found by type, so
 * the fire holds no pointers to them.
 */
#include "player/checkpoint/Soulfire.h"

#include "assets/texts/Checkpoint.h"
#include "player/Zudoz.h"
#include "player/checkpoint/EnergyDrop.h"
#include "player/checkpoint/HeartBankButton.h"
#include "player/checkpoint/LevelUp.h"
#include "player/checkpoint/StatLevelUp.h"
#include "player/hitboxes/Sword.h"
#include "player/hud/Camera.h"
#include "runtime/core/Draw.h"
#include "runtime/core/NumberText.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SaveG_Button.h"
#include "shell/SlotFile.h"

RT_REGISTER(Soulfire)

namespace {

namespace key = shell::key;

constexpr double kUnlit = 0, kLit = 1;
constexpr double kLightsWithin = 20;
// The gap between the two bounds keeps the menu from flickering at the edge: at 120 px nothing is
// made or removed, and `show` stands still.
constexpr double kMenuWithin = 100, kMenuBeyond = 140;
constexpr double kNumbersFrom = 90, kLabelsFrom = 180;
constexpr double kCentre = 12, kCentrePushOut = 2;  // the push off the fire's centre
constexpr double kContactPushOut = 1000;            // a touch pushes him out of walls as far as it takes
constexpr double kPush = 1;                         // px a frame, away from the fire
constexpr double kHealsAbove = 5, kHealCost = 1;
constexpr double kHealedHearts = 3, kStaminaGift = 25;
constexpr double kBullets = 6;
constexpr double kFront = -12;  // with its labels shown: in front of him and of the room
constexpr int kSparkChance = 4;
constexpr int kSparkLifeMin = 10, kSparkLifeMax = 30;
constexpr double kSparkRise = 90;

// Places round the fire, from its position.
struct Offset {
  double dx, dy;
};
constexpr Offset kPayAt{-60, -120}, kGetAt{60, -120}, kToggleAt{0, -68};
constexpr Offset kBankBadge{-60, -40}, kCostBadge{60, -40};
constexpr double kNumberAboveBadge = 10;
constexpr int kBankSign = 4, kCostSign = 5;  // sub-images of spr_StatusSymbols

struct Label {
  // Held by reference, so a text must outlive the tables that name it.
  const texts::Bilingual& text;
  Offset at;
};
// The numbers' names under their badges, and the bank's buttons' above them.
const Label kMenuLabels[] = {
    {texts::kBankBalance, {-60, 10}},
    {texts::kLevelCost, {60, 10}},
    {texts::kGiveHearts, {-60, -180}},
    {texts::kRegainHearts, {60, -180}},
};
const Label kToggleLabel{texts::kLevelPlus, {0, -128}};

const rt::TextStyle kLabelStyle{.font = "font_Status", .halign = rt::HAlign::Center, .color = rt::kWhite};

bool affordsLevel(const Zudoz& zudoz) { return zudoz.storedHearts >= zudoz.myHeartsToLevel; }

// Reads the toggle's own flag; with no toggle in the room the answer is false.
bool choicesOpen() {
  bool open = false;
  rt::each<LevelUp>([&](const LevelUp& toggle) { open = open || rt::realEq(toggle.active, 1); });
  return open;
}

// The count covers the whole world, so a button already made for another fire keeps this one from
// adding a second.
template <class T>
void makeOnce(double x, double y) {
  if (rt::count<T>() == 0) rt::create<T>(x, y);
}

template <class T>
void removeAll() {
  rt::each<T>([](T& t) { t.destroy(); });
}

// Gives 0 without a GameMaster; callers still test slotFileName for an empty name before they open
// a file.
double activeSlot() {
  const GameMaster* master = rt::first<GameMaster>();
  return master ? master->activeSavegame : 0;
}

}  // namespace

// touch and strike are registered here as collision handlers, which is why nothing in this class
// calls them.
void Soulfire::describe(rt::TypeBuilder<Soulfire>& t) {
  RT_FIELDS(t, active, saved, myPower, recharger, show).collision(&Soulfire::touch).collision(&Soulfire::strike);
}

Soulfire::Soulfire() { sprite = rt::sprite("spr_Soulfire"); }

void Soulfire::onCreate() {
  active = saved = show = 0;
  myPower = 1000;
  recharger = 0.5;
  frameIndex = kUnlit;
  frameSpeed = 0;
  if (rt::count<Camera>() == 0) rt::create<Camera>(0, 0);
  // A new Zudoz starts on the fire and is then moved to the slot's re-entry point; without a slot
  // file name he stays on the fire. The early return leaves onCreate altogether, so a step meant
  // for every fire belongs above this block.
  if (rt::count<Zudoz>() == 0) {
    Zudoz* zudoz = rt::create<Zudoz>(x, y);
    const double slot = activeSlot();
    if (shell::slotFileName(slot).empty()) return;
    shell::SlotFile file(slot);
    zudoz->x = file.read(key::mySoulx);
    zudoz->y = file.read(key::mySouly);
  }
}

void Soulfire::onFrame() {
  // Refills while unlit too, and without an upper limit: 100 frames add 50.
  myPower += recharger;
  Zudoz* zudoz = rt::first<Zudoz>();
  // The 0 used without a Zudoz never counts as nearness: keepMenu runs behind a test for him, and
  // the lighting test comes after the return.
  const double distance = zudoz ? rt::pointDistance(x, y, zudoz->x, zudoz->y) : 0;
  if (rt::realEq(active, 1)) {
    if (rt::world().random().chance(kSparkChance)) {
      EnergyDrop* spark = rt::create<EnergyDrop>(x, y);
      spark->myTime = spark->myTimeMax = static_cast<double>(rt::world().random().whole(kSparkLifeMin, kSparkLifeMax));
      spark->myDir = kSparkRise;
    }
    frameIndex = kLit;
    if (zudoz) {
      keepMenu(*zudoz, distance);
      offerStatChoices(*zudoz);
    }
  } else {
    frameIndex = kUnlit;
  }
  if (!zudoz) return;
  // Runs whether or not this fire is lit, so a bank spent below the cost loses the toggle, and
  // through its onDestroy the stat choices. A bank equal to the cost keeps it.
  if (!affordsLevel(*zudoz)) removeAll<LevelUp>();
  // Lit by his approach, the fire leaves the others as they are; it does not heal.
  if (distance < kLightsWithin && rt::realEq(saved, 0)) {
    // Happens at most once, since both this block and contact() set `saved`. A fire put out by
    // contact with another is therefore not lit again by approach alone; it takes a touch or a
    // strike.
    active = 1;
    checkpointSave(*zudoz);
    zudoz->mySoulfirex = x;  // until his save sync takes the saved point back from the file
    zudoz->mySoulfirey = y;
    saved = 1;
  }
  pushFromCentre();
}

void Soulfire::keepMenu(const Zudoz& zudoz, double distance) {
  if (distance < kMenuWithin) {
    makeOnce<PayHeart>(x + kPayAt.dx, y + kPayAt.dy);
    makeOnce<GetHeart>(x + kGetAt.dx, y + kGetAt.dy);
    if (affordsLevel(zudoz)) makeOnce<LevelUp>(x + kToggleAt.dx, y + kToggleAt.dy);
    show += 1;
  } else if (distance > kMenuBeyond) {
    removeAll<PayHeart>();
    removeAll<GetHeart>();
    removeAll<LevelUp>();  // and with it the stat choices
    show = 0;
  }
}

// PowerLevelUp answers for all four, because the loop makes them together. Without that test an
// open toggle would add another set every frame.
void Soulfire::offerStatChoices(const Zudoz& zudoz) const {
  if (!affordsLevel(zudoz) || !choicesOpen() || rt::count<PowerLevelUp>() > 0) return;
  for (const StatChoiceRow* row : player::statChoices()) rt::world().create(row->type(), x + row->dx, y + row->dy);
}

// Works for unlit fires as well. The fire is not solid, so this is what keeps him off its centre:
// he is moved clear of solids by up to 2 px, then given 1 px of motion, both along the line from
// the fire through him.
void Soulfire::pushFromCentre() {
  Zudoz* zudoz = rt::inCircle<Zudoz>(x, y, kCentre, rt::Shape::Bounds);
  if (!zudoz) return;
  const double away = rt::pointDirection(x, y, zudoz->x, zudoz->y);
  rt::world().moveOutsideSolid(*zudoz, away, kCentrePushOut);
  zudoz->addMotion(kPush, away);
}

void Soulfire::touch(Zudoz& zudoz) { contact(zudoz, true); }

// The handler receives the sword, so the player is looked up; with none, the strike does nothing.
// Passing false gives light, bullets and healing without the push.
void Soulfire::strike(Sword&) {
  if (Zudoz* zudoz = rt::first<Zudoz>()) contact(*zudoz, false);
}

// The fire touched or struck last is the only one lit.
void Soulfire::contact(Zudoz& zudoz, bool touched) {
  // The loop puts this fire out too, so its own flag has to be set after it.
  rt::each<Soulfire>([](Soulfire& fire) { fire.active = 0; });
  active = 1;
  zudoz.bullets = kBullets;
  if (rt::realEq(saved, 0)) {
    checkpointSave(zudoz);
    saved = 1;
  }
  if (touched) {
    const double away = rt::pointDirection(x, y, zudoz.x, zudoz.y);
    zudoz.addMotion(kPush, away);
    rt::world().moveOutsideSolid(zudoz, away, kContactPushOut);
  }
  // heal() takes at most 2, so a reservoir above 5 is still above 3 afterwards.
  if (myPower > kHealsAbove) heal(zudoz);
}

// Healing raises the hand to 3 hearts, never above, and may carry stamina past its limit.
void Soulfire::heal(Zudoz& zudoz) {
  // The two gifts are separate and cost 1 each: 1 heart and 90 of 100 stamina become 3 hearts and
  // 115 stamina for 2 from the reservoir. A player who needs neither costs nothing.
  if (zudoz.curHearts < kHealedHearts) {
    zudoz.curHearts = kHealedHearts;
    myPower -= kHealCost;
  }
  if (zudoz.curStamina < zudoz.maxStamina) {
    zudoz.curStamina += kStaminaGift;
    myPower -= kHealCost;
  }
}

// The respawn point is where Zudoz stands as the fire is lit, next to it rather than on its centre.
void Soulfire::checkpointSave(Zudoz& zudoz) {
  const double room = rt::world().roomIndex();
  const double slot = activeSlot();
  // Without a slot file name only the file and the slot buttons are passed over; the room he
  // remembers and the cleared hits below still apply.
  if (!shell::slotFileName(slot).empty()) {
    shell::SlotFile file(slot);
    file.write(key::mySoulfirex, zudoz.x);
    file.write(key::mySoulfirey, zudoz.y);
    file.write(key::mySoulfireRoom, room);
    // A live button of this slot carries its own copy of the room, so it is set along with the
    // file.
    rt::each<SlotButton>([&](SlotButton& live) {
      if (live.slot() == slot) live.mySoulfireRoom = room;
    });
  }
  zudoz.mySoulfireRoom = room;
  zudoz.poisonHits = 0;
  zudoz.fireHits = 0;
}

void Soulfire::onDraw() {
  const Zudoz* zudoz = rt::first<Zudoz>();
  // Set anew on every draw, so the fire drops back behind him once the labels, which put it at
  // -12, are gone.
  if (zudoz) depth = zudoz->depth + 1;  // just behind him
  drawSelf();
  if (!zudoz) return;
  if (show >= kNumbersFrom) {
    static const rt::Sprite* const signs = rt::sprite("spr_StatusSymbols");
    rt::drawSprite(signs, kBankSign, x + kBankBadge.dx, y + kBankBadge.dy);
    rt::drawText(x + kBankBadge.dx, y + kBankBadge.dy - kNumberAboveBadge, rt::numberText(zudoz->storedHearts),
                 kLabelStyle);
    rt::drawSprite(signs, kCostSign, x + kCostBadge.dx, y + kCostBadge.dy);
    rt::drawText(x + kCostBadge.dx, y + kCostBadge.dy - kNumberAboveBadge, rt::numberText(zudoz->myHeartsToLevel),
                 kLabelStyle);
  }
  if (show >= kLabelsFrom) {
    depth = kFront;
    const GameMaster* master = rt::first<GameMaster>();
    if (master && (rt::realEq(master->language, 0) || rt::realEq(master->language, 1))) {
      // keepMenu adds 1 a frame, so this brings 181 back to 180. With a language value other than
      // 0 or 1 no labels are drawn and the count runs on.
      show = kLabelsFrom;
      drawLabels(*zudoz);
    }
  }
}

// Asks affordsLevel and choicesOpen again, the tests that also govern the toggle and the choices,
// so names and buttons come and go by the same rule.
void Soulfire::drawLabels(const Zudoz& zudoz) const {
  const double language = shell::language();
  const auto write = [&](const Label& label) {
    rt::drawText(x + label.at.dx, y + label.at.dy, label.text.in(language), kLabelStyle);
  };
  for (const Label& label : kMenuLabels) write(label);
  if (affordsLevel(zudoz)) write(kToggleLabel);
  if (!choicesOpen()) return;
  for (const StatChoiceRow* row : player::statChoices())
    rt::drawText(x + row->dx, y + row->labelDy, row->label.in(language), kLabelStyle);
}
