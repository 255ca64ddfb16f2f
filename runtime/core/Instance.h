#pragma once
// One live entity of an object type: the built-in properties every instance carries, and the event
// handlers a type overrides. Handlers left alone do nothing (onDraw draws the sprite), so a child type
// inherits its parent's handlers wherever it has none of its own.
#include <cstdint>
#include <type_traits>

#include "runtime/assets/Sprite.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Type.h"
#include "runtime/input/Input.h"
#include "runtime/video/Video.h"

// The built-in properties of every instance: type, name, value at creation. The order is the order of the
// field table (and of the runner's JSON).
#define RT_BUILTIN_PROPERTIES(X)    \
  X(double, x, 0)                   \
  X(double, y, 0)                   \
  X(double, speed, 0)               \
  X(double, direction, 0)           \
  X(double, gravity, 0)             \
  X(double, gravityDirection, 270)  \
  X(double, depth, 0)               \
  X(double, frameIndex, 0)          \
  X(double, frameSpeed, 1)          \
  X(double, xScale, 1)              \
  X(double, yScale, 1)              \
  X(double, angle, 0)               \
  X(double, opacity, 1)             \
  X(bool, solid, false)             \
  X(bool, visible, true)            \
  X(bool, persistent, false)        \
  X(double, xStart, 0)              \
  X(double, yStart, 0)              \
  X(double, xPrevious, 0)           \
  X(double, yPrevious, 0)           \
  X(const Sprite*, sprite, nullptr) \
  X(Color, tint, kWhite)            \
  X(Blend, blend, Blend::Normal)

namespace rt {

class World;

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

  // Built-in properties: every one is listed once, in RT_BUILTIN_PROPERTIES below; the members here, the
  // field table every type shows (Type.cpp) and a type change's copy are all made from that list.
#define RT_BUILTIN_MEMBER(Type, name, initial) Type name = initial;
  RT_BUILTIN_PROPERTIES(RT_BUILTIN_MEMBER)
#undef RT_BUILTIN_MEMBER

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
  // Adds a motion of `amount` px a frame along `dir` degrees to its speed and direction, as vectors add.
  void addMotion(double amount, double dir);

  // The handlers (Type.h) that Self or a parent of it overrides, one bit each.
  template <class Self>
  static constexpr unsigned overriddenHandlers() {
    unsigned bits = 0;
#define RT_OVERRIDDEN(Name, member)                                                    \
  if constexpr (!std::is_same_v<decltype(&Self::member), decltype(&Instance::member)>) \
    bits |= handlerBit(Handler::Name);
    RT_SKIPPABLE_HANDLERS(RT_OVERRIDDEN)
#undef RT_OVERRIDDEN
    return bits;
  }

  Handle handle() const { return handle_; }
  std::uint64_t id() const { return order_; }  // creation order, unique for the life of the program
  bool alive() const { return !dead_; }
  void destroy();        // runs onDestroy at once; the instance takes part in nothing more
  int subImage() const;  // the whole part of frameIndex, within the sprite's sub-images

 private:
  friend class World;
  Handle handle_;
  std::uint64_t order_ = 0;
  std::uint64_t serial_ = 0;  // made by the world's serial-th create or type change
  bool dead_ = false;
  bool pointerInside_ = false;
  int viewState_ = 0;  // 0 inside the view, 1 on its edge, 2 wholly outside; kept for types with view handlers
  int stepSide_ = 1;   // the side stepToward last turned to
  std::uint32_t gridEntry_ = 0;  // its entry in the world's spatial grid
  // Its place in the last draw phase's list and the depth it was sorted by there (World::sortDrawList).
  static constexpr std::uint32_t kUnranked = UINT32_MAX;
  std::uint32_t drawRank_ = kUnranked;
  double drawDepth_ = 0;
  const TypeInfo* type_ = nullptr;  // type(), kept by the world for its loops
  World* world_ = nullptr;
};

}  // namespace rt
