/*
 * Sets up the root type record and gives instances their default drawing, their vector sum of
 * motions and their removal, which the world carries out. The record is built on first call, so
 * static initialisers elsewhere can use it.
 */
#include "runtime/core/Instance.h"

#include <cmath>

#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

namespace rt {

const TypeInfo& Instance::typeInfo() {
  static const TypeInfo info = [] {
    TypeInfo root("Instance", nullptr, [] { return std::make_unique<Instance>(); });
    root.setOverrides(overriddenHandlers<Instance>());
    return root;
  }();
  return info;
}
static const TypeRegistrar rtRegistrar_Instance(Instance::typeInfo());

void Instance::onDraw() { drawSelf(); }

void Instance::drawSelf() {
  drawSprite(sprite, frameIndex, x, y, SpriteStyle{xScale, yScale, angle, tint, opacity, blend});
}

void Instance::addMotion(double amount, double dir) {
  // Speed 3 along 0 plus 4 along 90 gives hs 3 and vs -4, hence speed 5 and direction about 53.13.
  const double hs = speed * dcos(direction) + amount * dcos(dir);
  const double vs = -speed * dsin(direction) - amount * dsin(dir);
  speed = std::hypot(hs, vs);
  direction = pointDirection(0, 0, hs, vs);
}

void Instance::destroy() {
  if (world_) world_->destroy(*this);
}

int Instance::subImage() const { return sprite ? sprite->subImageAt(frameIndex) : 0; }

}  // namespace rt
