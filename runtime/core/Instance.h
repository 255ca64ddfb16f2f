#pragma once
// One live entity of an object type: the built-in properties every instance carries, and the event
// handlers a type overrides. Handlers left alone do nothing (onDraw draws the sprite), so a child type
// inherits its parent's handlers wherever it has none of its own.
#include <cstdint>

#include "runtime/assets/Sprite.h"
#include "runtime/core/Type.h"
#include "runtime/input/Input.h"
#include "runtime/video/Video.h"

namespace rt {

class World;

// A reference to an instance that goes stale when the instance is destroyed.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: refers to nothing
  bool operator==(const Handle&) const = default;
};

class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  static const TypeInfo& typeInfo();  // the root type "Instance"
  virtual const TypeInfo& type() const { return typeInfo(); }
  template <class T>
  bool is() const {
    return type().isA(T::typeInfo());
  }

  // Built-in properties.
  double x = 0, y = 0;
  double speed = 0, direction = 0;
  double gravity = 0, gravityDirection = 270;
  double depth = 0;
  const Sprite* sprite = nullptr;
  double frameIndex = 0, frameSpeed = 1;
  double xScale = 1, yScale = 1;
  double angle = 0;
  Color tint = kWhite;
  Blend blend = Blend::Normal;
  double opacity = 1;
  bool solid = false;
  bool visible = true;
  bool persistent = false;
  double xStart = 0, yStart = 0;
  double xPrevious = 0, yPrevious = 0;

  // Event handlers.
  virtual void onCreate() {}
  virtual void onDestroy() {}
  virtual void onBeginFrame() {}
  virtual void onFrame() {}
  virtual void onEndFrame() {}
  virtual void onDraw();  // the default sprite draw
  virtual void onDrawOverlay() {}
  virtual void onDrawOverlayEnd() {}
  virtual void onKeyHeld(Key key) {}
  virtual void onKeyPressed(Key key) {}
  virtual void onKeyReleased(Key key) {}
  virtual void onTapPressed() {}   // the pointer went down over this instance's mask
  virtual void onTapHeld() {}      // the pointer is down over it
  virtual void onTapReleased() {}  // the pointer went up over it
  virtual void onPointerLeft() {}  // the pointer was over it and is no longer
  virtual void onGlobalTapHeld() {}
  virtual void onGlobalTapReleased() {}
  virtual void onQuitRequest() {}   // the window is being closed: the game ends with this frame
  virtual void onOutsideView() {}   // the bounding box has just gone wholly outside the view
  virtual void onViewBoundary() {}  // the bounding box has just come to meet the view's edge

  // Draws this instance's sprite as the default drawing does.
  void drawSelf();

  Handle handle() const { return handle_; }
  std::uint64_t id() const { return order_; }  // creation order, unique for the life of the program
  bool alive() const { return !dead_; }
  void destroy();        // runs onDestroy at once; the instance takes part in nothing more
  int subImage() const;  // the whole part of frameIndex, within the sprite's sub-images

 private:
  friend class World;
  Handle handle_;
  std::uint64_t order_ = 0;
  bool dead_ = false;
  bool pointerInside_ = false;
  int viewState_ = 0;  // 0 inside the view, 1 on its edge, 2 wholly outside
  int stepSide_ = 1;   // the side stepToward last turned to
  World* world_ = nullptr;
};

}  // namespace rt
