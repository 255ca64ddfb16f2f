#pragma once
// The four stat choices below a lit Soulfire whose level-up toggle is open, one family: PowerLevelUp,
// BlockLevelUp, CleverLevelUp and StaminaLevelUp are the rows of StatLevelUp's table. Each takes its
// snapshot of the level it offers when it is made: the cost, the level, the next cost by the level cost rule
// and nine of Zudoz's values raised by its row. A tap commits it in the same frame: the bank pays the cost
// (as it stands then), the slot file gets the re-entry point where Zudoz stands and the new values, and the
// room starts again, so that Zudoz is made anew from the file. A bank that no longer covers the cost removes
// the choices, tapped or not; a dead Zudoz commits nothing.
#include <array>
#include <span>

#include "assets/texts/Bilingual.h"
#include "runtime/core/Instance.h"
#include "runtime/core/Type.h"

// What a level adds to one value, chosen by the value before adding: the first band whose bound lies above
// it.
struct StatBand {
  double below;
  double add;
};
struct StatDelta {
  std::array<StatBand, 4> bands;
  double after(double before) const;
};

// What one choice differs in: its row of the family's table.
struct StatChoiceRow {
  rt::TypeGetter type;  // the member of this row
  int subImage;
  double dx, dy;   // where the fire makes it, from the fire's position
  double labelDy;  // where the fire writes its label, below it
  texts::Bilingual label;
  StatDelta attack, protection, stamina, cleverness, life, fire, water, air, earth;
};

class StatLevelUp : public rt::Instance {
  RT_OBJECT(StatLevelUp, rt::Instance)
 public:
  double needed = 0, newLevel = 0, newNeeded = 0;
  double newAttack = 0, newProtection = 0, newStamina = 0, newCleverness = 0;
  double newLifeAdd = 0, newFireAdd = 0, newWaterAdd = 0, newAirAdd = 0, newEarthAdd = 0;
  double active = 0;  // 1 once tapped: it commits in its next onFrame

  static void describe(rt::TypeBuilder<StatLevelUp>& t);

  void onCreate() override;
  void onTapReleased() override;
  void onFrame() override;

 protected:
  explicit StatLevelUp(const StatChoiceRow& row);

 private:
  void commit();

  const StatChoiceRow& row_;
};

class PowerLevelUp final : public StatLevelUp {
  RT_OBJECT(PowerLevelUp, StatLevelUp)
 public:
  PowerLevelUp();
};

class BlockLevelUp final : public StatLevelUp {
  RT_OBJECT(BlockLevelUp, StatLevelUp)
 public:
  BlockLevelUp();
};

class CleverLevelUp final : public StatLevelUp {
  RT_OBJECT(CleverLevelUp, StatLevelUp)
 public:
  CleverLevelUp();
};

class StaminaLevelUp final : public StatLevelUp {
  RT_OBJECT(StaminaLevelUp, StatLevelUp)
 public:
  StaminaLevelUp();
};

namespace player {

// The four rows in the order the fire makes them: Power, Defense, Speed, Skill.
std::span<const StatChoiceRow* const> statChoices();
void removeStatChoices();

// The cost of the level after one that costs `needed`: growing by about 40 % a level at first, 10 % from 100
// and 5 % from 200.
double nextLevelCost(double needed);

}  // namespace player
