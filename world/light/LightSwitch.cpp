/*
 * Contact winds a countdown up to its full length; the frame step runs it down and tells the fog
 * tiles the result again each frame.
 */
#include "world/light/LightSwitch.h"

#include "player/Zudoz.h"
#include "runtime/core/Draw.h"
#include "runtime/core/World.h"
#include "world/light/Darkfog.h"
#include "world/scenery/YSort.h"

RT_REGISTER(LightSwitch)

namespace {

bool anyFog() { return rt::count<Darkfog>() > 0; }
void everyTileFollows(bool follow) {
  rt::each<Darkfog>([follow](Darkfog& fog) { fog.followAll(follow); });
}

}  // namespace

void LightSwitch::describe(rt::TypeBuilder<LightSwitch>& t) {
  RT_FIELDS(t, maxTime, myTime).collision(&LightSwitch::steppedOn);
}

LightSwitch::LightSwitch() { sprite = rt::sprite("spr_LightSwitch"); }

void LightSwitch::onCreate() {
  maxTime = kHeldFrames;
  myTime = 0;
  frameSpeed = 0;
  depth = scenery::kBehindBase - y;  // a plate of the floor: behind whoever walks over it
}

void LightSwitch::onFrame() {
  // The count drops before it is tested: wound to 300, it reads 299 at the next step, and the
  // 300th step reaches 0 and lets the fog follow.
  if (myTime > 0) myTime -= 1;
  frameIndex = myTime > 0 ? 1 : 0;  // lit while it holds the fog away
  if (anyFog()) everyTileFollows(myTime <= 0);
}

void LightSwitch::steppedOn(Zudoz&) {
  if (!anyFog()) return;
  everyTileFollows(false);
  myTime = maxTime;
}
