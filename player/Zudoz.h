#pragma once
// The player character, a young dog on his way across the desert. Not persistent: every room, death and
// level-up builds a fresh one from the active slot file, and while he lives his end handler keeps part of the
// record and the file in step every frame. Every other type reads and writes his fields directly.
#include <string>

#include "runtime/core/Instance.h"
#include "shell/SlotKeys.h"

class EnemyParent;
class Prop;
class Wall_Parent;

class Zudoz : public rt::Instance {
  RT_OBJECT(Zudoz, rt::Instance)
 public:
  // Hearts, level and counters.
  double curHearts = 3, storedHearts = 0, mySoullevel = 1, myHeartsToLevel = 3, myDeaths = 0, myPlaythrough = 0;
  double playTimer = 0, mySoulfireHearts = 0, used = 0;
  // Stats.
  double maxAttackPower = 1, myProtection = 1, armorAddProtection = 0, maxStamina = 100, myCleverness = 1;
  // Element addictions and oath flags.
  double myFireAddiction = 1, myWaterAddiction = 1, myEarthAddiction = 1, myAirAddiction = 1, myLifeAddiction = 1;
  double oathFire = 0, oathWater = 0, oathSalt = 0, oathBolt = 0, oathLife = 0;
  // Places.
  double mySoulfireRoom = 0, mySoulfirex = 0, mySoulfirey = 0, mySoulx = 0, mySouly = 0, myRoom = 0;
  double myActivatedGates = 0;
  // Found things: the map pieces, the unused piece flag and the garden key.
  double dS = 0, psH = 0, cC = 0, oR = 0, roO = 0, uSP = 0, oVG = 0, mW = 0, sC = 0, iH = 0, mV = 0, cO = 0;
  double gardenKey = 0;
  // Hands and owned items.
  std::string equipOne{shell::item::nothing}, equipTwo{shell::item::nothing};
  double sword = 0, zippo = 0, bell = 0, bow = 0, bomerang = 0, fuel = 0, hammer = 0, spear = 0, cbomb = 0;
  double pistol = 0, staff = 0, dogtoy = 0, egg = 0, choco = 0, cigs = 0, axe = 0, chain = 0, boots = 0;
  // Derived and fixed values.
  double curStamina = 100, staminaRegen = 0.625, weaponAdd = 0, curAttackPower = 1, hitTimerMax = 50, hitTimer = 0;
  double damageP = 0, doBlock = 0, dead = 0, deadCounterMax = 100, deadCounter = 100;
  double bullets = 0, reloader = 0, reload = 0, keys = 0;
  // Movement, facing and position.
  double saveX = 0, saveY = 0, faceDirection = 0, keyboardmove = 0, step = 0, ispeed = 0, i = 0;
  double steeringDistance = 0;
  double rebound = 0, reboundy = 0, reboundDir = 0, fall = 0, countStuck = 0, waterEffectTimer = 0;
  // Status channels and protectors.
  double fireHits = 0, firePower = 0, fireCounter = 0, iceHits = 0, icePower = 0, iceCounter = 0;
  double saltHits = 0, saltPower = 0, saltCounter = 0, saltStop = 0, boltHits = 0, boltPower = 0, boltCounter = 0;
  double poisonHits = 0, poisonPower = 0, poisonCounter = 0, tempoHits = 0, tempoPower = 0, tempoCounter = 0;
  double deathHits = 0;
  double flameProtector = 0, fireResistence = 0, iceResistence = 0, saltProtector = 0, waterProtector = 0;
  double boltProtector = 0, poisonProtector = 0;
  // Values nothing else in the game acts on.
  double bellSound = 0;
  std::string mode = "dungeon";
  double maxDrawHearts = 20, curPower = 100, mySpeedMax = 8, speedReducer = 0, canMove = 1, jump = 0;
  double bowloader = -2, bowloaderMax = 10;
  double bowloaderAdd = 0.15 + 1.0 / 50 + 1.0 / 100;  // 0.15 + myCleverness / 50 + maxAttackPower / 100
  double canJump = 0, canClimb = 0, canSwim = 0, attackTimerMax = 30, attackTimer = 0, itemActivated = 0, o = 0;
  double deathPower = 0, deathCounter = 0, deathProtector = 0, poisonImage = 0;
  double madnessValue = 0, madnessMax = 0, mad = 0, madnessCureRate = 0, madnessTimer = 0, madnessTimerMax = 0;

  static void describe(rt::TypeBuilder<Zudoz>& t);

  Zudoz();
  void onCreate() override;
  void onBeginFrame() override;
  void onKeyHeld(rt::Key key) override;     // movement keys (ZudozMovement.cpp), the lighter's stream on Ctrl
  void onKeyPressed(rt::Key key) override;  // the two hands and the rest attempt (ZudozHands.cpp)
  void onKeyReleased(rt::Key key) override;
  void onTapReleased() override;  // the bag (ZudozHands.cpp)
  void onFrame() override;
  void onEndFrame() override;
  void onDraw() override;

  // The joystick as touch steering reads it: the base, the knob and whether a finger holds the knob.
  struct Knob {
    bool held = false;
    double baseX = 0, baseY = 0;
    double x = 0, y = 0;
    double minOff = 10;
  };
  // One frame of touch steering by the knob, as onFrame runs it once the knock-back is done.
  void steer(const Knob& knob);

  // Whether he may rest (and play be left for the menu) where he is: alive, and no danger near.
  bool canRest() const;

  // The room whose point the file's re-entry point is: the room he is made in, until a writer of the re-entry
  // point (the bell, an exit, a quit save, a level) names another as it writes. His save sync writes it as the
  // room to continue in, so that no snapshot names one room with another room's point.
  void reEnterIn(double room) { reEntryRoom_ = room; }

 private:
  void hitWall(Wall_Parent& wall);
  void touchEnemy(EnemyParent& enemy);  // marks the knock-back as an enemy's
  void bump(Prop& prop);                // the solid stop keeps him out of the props that stand in the way

  void loadRecord();
  void probePits();
  void syncSlotFile();
  void checkDeath();
  void runDeath();
  void throwBlood();
  void recordDeath();
  void respawn();
  void slideAlongWalls();
  void leaveWall();

  // The status channels (ZudozChannels.cpp). tickChannels says false when an ice crystal ends this frame's
  // end handler.
  bool tickChannels();
  void emitAuras();
  void drawStatusBars();

  double reEntryRoom_ = 0;  // reEnterIn
  bool placed_ = false;     // his first frame has found him free of walls
};

namespace player {

// The facing of a direction in degrees: 1 right, 2 up, 3 left, 4 down; 0 for a value outside 0 to 360.
int facingOf(double direction);

}  // namespace player
