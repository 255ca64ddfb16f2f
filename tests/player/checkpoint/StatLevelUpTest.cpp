// Levels bought with banked hearts: the level cost rule, the toggle that opens and closes the four choices,
// every choice's row of deltas chosen by the value before adding, and the commit: the cost from the bank as
// it stands then, the re-entry point where he stands, the slot's values in their order, and the room made
// anew with Zudoz read from the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "player/checkpoint/HeartBankButton.h"
#include "player/checkpoint/LevelUp.h"
#include "player/checkpoint/StatLevelUp.h"
#include "tests/player/checkpoint/CheckpointFixture.h"

namespace {

using testing_support::CheckpointFixture;

// Each expected cost is the input of the next check, so the list is one unbroken chain: 3 gives 4,
// 4 gives 5, and so on to 210 giving 220. The comparison is exact, so the rule has to return whole
// numbers here.
TEST(TheLevelCostRule, RunsFromThreeAsTheDivisorsOfItsBandsSay) {
  const double costs[] = {3, 4, 5, 7, 9, 12, 16, 22, 30, 42, 59, 83, 116, 127, 139, 152, 167, 183, 201, 210, 220};
  for (size_t k = 0; k + 1 < std::size(costs); ++k)
    EXPECT_EQ(player::nextLevelCost(costs[k]), costs[k + 1]) << "after " << costs[k];
}

// The pairs sit on both sides of each band edge. A cost of 99 rises by 40 to 139, while 100 rises
// by 10 to 110, so an edge value belongs to the band above it and the next cost can be lower than
// the one reached from just below the edge.
TEST(TheLevelCostRule, TakesTheBandOfTheCurrentCost) {
  struct Case {
    double cost, next;
  };
  const Case cases[] = {
      {99, 99 + 40},   {100, 110}, {199, 199 + 19}, {200, 209}, {299, 299 + 14}, {300, 309},
      {399, 399 + 13}, {400, 409}, {499, 499 + 12}, {500, 509}, {1000, 1019},
  };
  for (const Case& c : cases) EXPECT_EQ(player::nextLevelCost(c.cost), c.next) << c.cost;
}

class Levels : public CheckpointFixture {
 protected:
  // At the lit fire with the bank covering the level, the toggle open and the four choices made.
  Zudoz& choicesOpen(const std::string& slot = testing_support::kFireSlot) {
    Zudoz& z = atTheLitFire(slot);
    // The bank is raised to the cost when it falls short and is otherwise left alone, so a slot
    // that brings more hearts keeps them.
    if (z.storedHearts < z.myHeartsToLevel) z.storedHearts = z.myHeartsToLevel;
    // The toggle is made while a frame runs with the bank covering the cost. Without this step the
    // next line would dereference a null pointer.
    step();
    tap(*rt::first<LevelUp>());
    EXPECT_EQ(rt::count<StatLevelUp>(), 4);
    return zudoz();
  }
  template <class Choice>
  Choice& choice() {
    // The choices must be open, since the result of first is dereferenced unchecked. The reference
    // dies with the choices, when the toggle closes them or the room restarts.
    return *rt::first<Choice>();
  }
  std::string slotText() const {
    // Writes to the slot may still be pending when a test asks for the text, so they are waited
    // for before the file is opened.
    store_->waitForWrites();
    std::ifstream in(folder_ / "savegame1.ini");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(Levels, TheToggleOpensTheFourChoicesInARowBelowTheFireAndClosesThem) {
  atTheLitFire();
  // Three hearts are exactly the cost of the first level, so this also covers a bank that equals
  // the cost.
  zudoz().storedHearts = 3;
  step();
  ASSERT_EQ(rt::count<LevelUp>(), 1);
  LevelUp& toggle = *rt::first<LevelUp>();
  EXPECT_EQ(toggle.x, kFireX);
  EXPECT_EQ(toggle.y, kFireY - 68);
  EXPECT_EQ(toggle.frameSpeed, 1);
  EXPECT_EQ(rt::count<StatLevelUp>(), 0);
  tap(toggle);
  EXPECT_EQ(toggle.active, 1);
  struct Place {
    rt::Instance* choice;
    double dx;
    double subImage;
  };
  // The sub-images 0 to 3 run from left to right, which is not the order in which the choices are
  // made: the one at 60 px is made last. The pointers hold until the second tap on the toggle.
  const Place places[] = {{&choice<PowerLevelUp>(), -120, 0},
                          {&choice<BlockLevelUp>(), -60, 1},
                          {&choice<CleverLevelUp>(), 60, 2},
                          {&choice<StaminaLevelUp>(), 120, 3}};
  for (const Place& p : places) {
    EXPECT_EQ(p.choice->x, kFireX + p.dx);
    EXPECT_EQ(p.choice->y, kFireY + 20);
    EXPECT_EQ(p.choice->frameIndex, p.subImage);
    EXPECT_EQ(p.choice->frameSpeed, 0);
  }
  tap(toggle);
  EXPECT_EQ(toggle.active, 0);
  EXPECT_EQ(rt::count<StatLevelUp>(), 0);
  tap(toggle);
  EXPECT_EQ(rt::count<StatLevelUp>(), 4) << "opened again, with a fresh snapshot";
}

TEST_F(Levels, TheFireMakesTheChoicesInTheOrderPowerDefenseSpeedSkill) {
  choicesOpen();
  std::vector<std::string> order;
  // The callback sees the choices through their base type, so the run-time type name tells them
  // apart. The comparison relies on rt::each visiting instances in the order they were made.
  rt::each<StatLevelUp>([&](const StatLevelUp& c) { order.push_back(c.type().name()); });
  EXPECT_EQ(order, (std::vector<std::string>{"PowerLevelUp", "BlockLevelUp", "StaminaLevelUp", "CleverLevelUp"}));
}

// Every row from a new slot's values: attack, protection, stamina capacity and cleverness all 1 but the
// capacity 100, every addiction 1.
TEST_F(Levels, EveryChoiceTakesItsRowOfDeltas) {
  struct Row {
    const char* type;
    double attack, protection, stamina, cleverness, life, fire, water, air, earth;
  };
  // Each choice also takes something away: Power 0.125 of cleverness, Block 2 of stamina capacity,
  // Clever 0.1 of attack and Stamina 0.1 of protection. Each raises one addiction by 0.25, a
  // different one for each choice, and the other four by a smaller equal amount.
  const Row rows[] = {
      {"PowerLevelUp", 1.5, 1.1, 100.5, 0.875, 1.0125, 1.25, 1.0125, 1.0125, 1.0125},
      {"BlockLevelUp", 1.05, 1.5, 98, 1.1, 1.025, 1.025, 1.025, 1.025, 1.25},
      {"CleverLevelUp", 0.9, 1.1, 101, 2, 1.0125, 1.0125, 1.25, 1.0125, 1.0125},
      {"StaminaLevelUp", 1.01, 0.9, 110, 1.1, 1.0125, 1.0125, 1.0125, 1.25, 1.0125},
  };
  choicesOpen();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    const StatLevelUp* c = nullptr;
    rt::each<StatLevelUp>([&](const StatLevelUp& each) {
      if (each.type().name() == r.type) c = &each;
    });
    // Asserted rather than expected, because the checks below dereference the pointer and a row
    // whose name matches no choice would leave it null.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->needed, 3);
    EXPECT_EQ(c->newLevel, 2);
    EXPECT_EQ(c->newNeeded, 4);
    EXPECT_NEAR(c->newAttack, r.attack, 1e-12);
    EXPECT_NEAR(c->newProtection, r.protection, 1e-12);
    EXPECT_NEAR(c->newStamina, r.stamina, 1e-12);
    EXPECT_NEAR(c->newCleverness, r.cleverness, 1e-12);
    EXPECT_NEAR(c->newLifeAdd, r.life, 1e-12);
    EXPECT_NEAR(c->newFireAdd, r.fire, 1e-12);
    EXPECT_NEAR(c->newWaterAdd, r.water, 1e-12);
    EXPECT_NEAR(c->newAirAdd, r.air, 1e-12);
    EXPECT_NEAR(c->newEarthAdd, r.earth, 1e-12);
    // Opening the choices computes the new values but selects nothing; a choice commits once its
    // active is set.
    EXPECT_EQ(c->active, 0);
  }
}

// The deltas that depend on the value: Power's attack and Speed's stamina capacity, by the value before adding.
TEST_F(Levels, TheValueBeforeAddingChoosesTheBand) {
  struct Case {
    double attack, stamina;
    double powerAttack, speedStamina;
  };
  // The bands of attack start at 10, 20 and 30 and add 0.5, 0.75, 0.85 and 0.95. So 9.9 becomes
  // 10.4 although the sum lies in the next band, and 10 becomes 10.75. Stamina capacity gains 10
  // below 200 and 5 from 200 on: 195 becomes 205, but 200 also becomes 205. A negative capacity
  // takes the first band, so -20 becomes -10.
  const Case cases[] = {
      {9.9, 195, 10.4, 205}, {10, 199.9, 10.75, 209.9}, {10.4, 200, 11.15, 205}, {19.9, 250, 20.65, 255},
      {20, 100, 20.85, 110}, {29.9, 100, 30.75, 110},   {30, 100, 30.95, 110},   {50, -20, 50.95, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "attack " << c.attack << ", capacity " << c.stamina);
    Zudoz& z = atTheLitFire();
    // These values must be set before the toggle is tapped, because the choices compute their
    // results from the player when they are made.
    z.maxAttackPower = c.attack;
    z.maxStamina = c.stamina;
    z.storedHearts = 3;
    step();
    tap(*rt::first<LevelUp>());
    ASSERT_EQ(rt::count<StatLevelUp>(), 4);
    EXPECT_NEAR(choice<PowerLevelUp>().newAttack, c.powerAttack, 1e-12);
    EXPECT_NEAR(choice<StaminaLevelUp>().newStamina, c.speedStamina, 1e-12);
  }
}

TEST_F(Levels, ACommitWritesTheLevelAndRestartsTheRoomWithZudozWhereHeStood) {
  Zudoz& z = choicesOpen();
  // Raised after the choices opened at a cost of 3, so that the commit leaves 5 - 3 = 2, a
  // remainder that differs from zero.
  z.storedHearts = 5;
  // Copied now, because the restart destroys this Zudoz and z may not be read after the tap. The
  // handle below can still be looked up then: it yields null once its instance is gone.
  const double standX = z.x, standY = z.y;
  const rt::Handle fireBefore = fire().handle();
  tap(choice<PowerLevelUp>());
  ASSERT_EQ(world_->get(fireBefore), nullptr) << "the room started again";
  auto file = slotEntries();
  EXPECT_EQ(std::stod(file.at("LOC/mySoulx")), standX);
  EXPECT_EQ(std::stod(file.at("LOC/mySouly")), standY);
  EXPECT_EQ(file.at("STATS/myStoredHearts"), "2");
  EXPECT_EQ(file.at("STATS/mySoullevel"), "2");
  EXPECT_EQ(file.at("STATS/myHeartsToLevel"), "4");
  EXPECT_EQ(file.at("STATS/maxAttackPower"), "1.5");
  EXPECT_EQ(file.at("STATS/myProtection"), "1.1");
  EXPECT_EQ(file.at("STATS/maxStamina"), "100.5");
  EXPECT_EQ(file.at("STATS/myCleverness"), "0.875");
  EXPECT_EQ(file.at("STATS/myFireAdd"), "1.25");
  for (const char* other : {"STATS/myLifeAdd", "STATS/myWaterAdd", "STATS/myAirAdd", "STATS/myEarthAdd"})
    EXPECT_EQ(file.at(other), "1.0125") << other;

  // Fetched anew, since the restart made another instance. It must agree with the values just read
  // from the file.
  const Zudoz& next = zudoz();
  EXPECT_EQ(rt::count<Zudoz>(), 1);
  EXPECT_EQ(next.x, standX);
  EXPECT_EQ(next.y, standY);
  EXPECT_EQ(next.storedHearts, 2);
  EXPECT_EQ(next.mySoullevel, 2);
  EXPECT_EQ(next.maxAttackPower, 1.5);
  EXPECT_EQ(next.maxStamina, 100.5);
  EXPECT_EQ(next.curStamina, 100.5) << "full at the new capacity";
  EXPECT_EQ(fire().active, 0);
  EXPECT_EQ(fire().saved, 0);
  EXPECT_EQ(rt::count<StatLevelUp>() + rt::count<LevelUp>() + rt::count<HeartBankButton>(), 0);
  step();
  EXPECT_EQ(fire().active, 0) << "the menu comes back only once he comes within 20 px or touches it";
}

// A slot lacking every value the commit writes but the bank, which his save sync writes every frame: the
// commit's keys come into the file in the order it writes them.
TEST_F(Levels, TheCommitWritesTheStatsInItsOrder) {
  choicesOpen("[STATS]\nused=1\nmyStoredHearts=3\n[LOC]\nmySoulx=640\nmySouly=200\n");
  tap(choice<StaminaLevelUp>());
  const std::vector<std::string> written = {"maxAttackPower", "myHeartsToLevel", "myProtection", "maxStamina",
                                            "myCleverness",   "myLifeAdd",       "myFireAdd",    "myWaterAdd",
                                            "myAirAdd",       "myEarthAdd",      "mySoullevel"};
  std::vector<std::string> order;
  std::istringstream in(slotText());
  for (std::string line; std::getline(in, line);) {
    // A line without an equals sign, such as a section heading, is taken whole by substr and
    // matches none of the names.
    const std::string key = line.substr(0, line.find('='));
    if (std::find(written.begin(), written.end(), key) != written.end()) order.push_back(key);
  }
  // Comparing the whole lists also catches a key that is missing or written twice.
  EXPECT_EQ(order, written);
}

TEST_F(Levels, TheCostComesFromTheBankAsItStandsAtTheCommit) {
  struct Case {
    rt::Key key;
    double bankAfter;
  };
  // From 10 hearts, withdrawing leaves 5 and the level's 3 leave 2; paying in gives 15 and leaves
  // 12.
  const Case cases[] = {{rt::Key::O, 2}, {rt::Key::U, 12}};  // withdrawing five, or paying in five
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key == rt::Key::O ? "withdrawn" : "paid in");
    Zudoz& z = choicesOpen();
    z.storedHearts = 10;
    z.curHearts = 20;
    keyDown({c.key});
    // The bank moves one heart a frame. keyDown already runs the first frame, so four more make
    // five.
    steps(4);
    keyUp({c.key});
    ASSERT_EQ(zudoz().storedHearts, c.key == rt::Key::O ? 5 : 15);
    tap(choice<BlockLevelUp>());
    // The slot holds a whole number without a decimal point, so the value is turned into an int
    // first; to_string of the double 2 would give 2.000000.
    EXPECT_EQ(slotEntries().at("STATS/myStoredHearts"), std::to_string(static_cast<int>(c.bankAfter)));
    EXPECT_EQ(zudoz().storedHearts, c.bankAfter);
  }
}

TEST_F(Levels, ABankBelowTheCostRemovesTheChoicesAndTheToggleWithoutALevel) {
  Zudoz& z = choicesOpen();
  z.storedHearts = 3;
  z.curHearts = 3;
  keyDown({rt::Key::O});  // the bank falls to 2 in the input phase
  // The choices and the toggle must go in the same frame in which the bank falls short, hence no
  // further step here.
  EXPECT_EQ(rt::count<StatLevelUp>(), 0);
  EXPECT_EQ(rt::count<LevelUp>(), 0);
  EXPECT_EQ(slotEntries().at("STATS/mySoullevel"), "1");
}

TEST_F(Levels, AChoiceTappedAsTheBankFallsBelowTheCostCommitsNothing) {
  Zudoz& z = choicesOpen();
  z.storedHearts = 3;
  PowerLevelUp& power = choice<PowerLevelUp>();
  // The flag is set directly instead of through a tap, so that the bank can drop before a frame
  // runs. The commit then has to check the bank itself: 2 hearts do not cover the cost of 3.
  power.active = 1;
  z.storedHearts = 2;
  const rt::Handle fireBefore = fire().handle();
  step();
  EXPECT_NE(world_->get(fireBefore), nullptr) << "no restart";
  EXPECT_EQ(zudoz().mySoullevel, 1);
  EXPECT_EQ(zudoz().maxAttackPower, 1);
}

TEST_F(Levels, WithoutASlotACommitChangesNothingButStillRestarts) {
  choicesOpen();
  const std::string before = slotText();
  // The slot is taken away after the choices have opened, so the commit runs with values to write
  // and nowhere to write them. The text before and after must match to the byte.
  master().activeSavegame = 0;
  const rt::Handle fireBefore = fire().handle();
  choice<PowerLevelUp>().active = 1;
  step();
  EXPECT_EQ(world_->get(fireBefore), nullptr);
  EXPECT_EQ(slotText(), before);
  const Zudoz& next = zudoz();
  EXPECT_EQ(next.x, kFireX) << "the fire made him at its own position";
  EXPECT_EQ(next.y, kFireY);
}

TEST_F(Levels, ADeadZudozCommitsNothing) {
  Zudoz& z = choicesOpen();
  // Set while the choices are already open, so it is the commit that must refuse, although the
  // bank still covers the cost.
  z.dead = 1;
  const rt::Handle fireBefore = fire().handle();
  tap(choice<CleverLevelUp>());
  EXPECT_NE(world_->get(fireBefore), nullptr);
  EXPECT_EQ(z.mySoullevel, 1);
  EXPECT_EQ(slotEntries().at("STATS/mySoullevel"), "1");
}

}  // namespace
