#include "player/effects/Smoke.h"

#include "runtime/core/Draw.h"
#include "runtime/core/World.h"

RT_REGISTER(Smoke)

namespace {

constexpr double kOnTheFloor = 900000;  // over the floor layers, under walls, pickups and the player

// The clouds: where each starts beside the middle, how fast it rises and when it comes.
struct Cloud {
  double dx, rise, delay;
};
constexpr Cloud kClouds[] = {{-6, 0.9, 0}, {5, 1.1, 2}, {0, 1.3, 4}, {-3, 1.0, 7}, {4, 0.8, 9}};
constexpr double kCloudLife = 20, kLastDelay = 9;
constexpr double kSmallest = 0.5, kGrowth = 0.7, kThickest = 0.7;

}  // namespace

Smoke::Smoke() {
  sprite = rt::sprite("spr_Smoke");
  depth = kOnTheFloor;
  frameSpeed = 0;
}

void Smoke::onFrame() {
  counter += 1;
  if (counter >= kLastDelay + kCloudLife) destroy();
}

void Smoke::onDraw() {
  for (const Cloud& cloud : kClouds) {
    const double t = counter - cloud.delay;
    if (t < 0 || t >= kCloudLife) continue;
    const double age = t / kCloudLife;
    const double scale = kSmallest + kGrowth * age;
    rt::drawSprite(sprite, 0, x + cloud.dx, y - cloud.rise * t,
                   {.xScale = scale, .yScale = scale, .tint = tint, .opacity = kThickest * (1 - age)});
  }
}
