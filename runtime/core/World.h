#pragma once
// The world: every live instance, the current room, the view, input, random numbers and the services the
// game draws, sounds and saves through. World::step runs one frame; nothing else advances the game.
// World.cpp holds the room flow and the frame, WorldInstances.cpp the instance store and type change,
// WorldQueries.cpp the collision queries and movement helpers, served by the spatial grid (SpatialGrid.h).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/core/Instance.h"
#include "runtime/core/Mask.h"
#include "runtime/core/Random.h"
#include "runtime/core/Room.h"
#include "runtime/core/SpatialGrid.h"
#include "runtime/input/Input.h"

namespace rt {

class Video;
class Audio;
class Store;

struct View {
  double x = 0, y = 0;  // top-left corner in the room
  static constexpr double width = 800, height = 480;
  Handle follow;  // the view centres on this instance after every frame's end handlers
};

// The services a world runs on. A missing video draws nothing; a missing audio plays nothing; a missing store
// reads defaults and keeps nothing.
struct Services {
  Video* video = nullptr;
  Audio* audio = nullptr;
  Store* store = nullptr;
};

// How a query meets an instance: by its exact (rotated) box, or by its bounding box.
enum class Shape { Exact, Bounds };

class World {
 public:
  World(const RoomTable& rooms, Services services, std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that handlers act on: the one most recently made that still exists.
  static World& current();
  static World* currentOrNull();

  // --- Game flow ---
  void start(int roomIndex);  // enters the first room; the first frame follows
  void step(const std::vector<InputEvent>& events);
  bool ended() const { return ended_; }
  void gotoRoom(int index);  // takes effect at the end of the frame
  void gotoRoom(const std::string& name);
  void restartRoom();
  // From now until `name` is entered, room changes to anywhere else (restarts included) are ignored, and one
  // already asked for this frame is dropped: the reserved change wins whoever asks for another.
  void reserveRoomChange(const std::string& name);
  void endGame();
  int roomIndex() const { return room_ ? room_->index : -1; }
  const std::string& roomName() const;
  const RoomTable& rooms() const { return rooms_; }
  std::uint64_t frame() const { return frame_; }  // frames run since start; the frame running now
  // Whether a room is being entered now (its instances made and set up, its script run): what happens then
  // belongs to the room's first frame.
  bool enteringRoom() const { return enteringRoom_; }

  // --- Instances ---
  Instance* create(const TypeInfo& type, double x, double y);
  void destroy(Instance& inst);
  // Changes an instance's type in place: the new instance keeps the handle, the creation order, the built-in
  // properties and every field of the same name. With handlers the old onDestroy runs first and the new
  // onCreate last; without, neither runs. Returns the instance in its new type.
  Instance* changeType(Instance& inst, const TypeInfo& type, bool runHandlers = true);
  Instance* get(Handle h) const;  // nullptr when stale or destroyed
  // Every instance of a type, descendants included, in creation order; destroyed ones may still be listed
  // until the frame ends (check alive()).
  const std::vector<Instance*>& listOf(const TypeInfo& type) const;
  const std::vector<Instance*>& instances() const;
  // Runs fn(Instance&) for every live instance of the type, descendants included, in creation order, without
  // a copy of the list: instances made (or changed in type) while it runs are not visited, destroyed ones are
  // skipped.
  template <class F>
  void eachOf(const TypeInfo& type, F&& fn);
  Instance* first(const TypeInfo& type) const;
  int count(const TypeInfo& type) const;  // the live ones, in constant time
  Instance* nearest(const TypeInfo& type, double x, double y, const Instance* notMe = nullptr) const;
  // Sets a field or built-in by name from text (a target field takes a type's name, or "" for nothing); returns an
  // empty string or what was wrong.
  static std::string setField(Instance& inst, const std::string& name, const std::string& value);

  // --- Collisions and queries ---
  Instance* atPoint(const TypeInfo& type, double x, double y, const Instance* notMe = nullptr) const;
  Instance* inCircle(const TypeInfo& type, double x, double y, double r, Shape shape = Shape::Exact,
                     const Instance* notMe = nullptr) const;
  Instance* inRectangle(const TypeInfo& type, double x1, double y1, double x2, double y2, Shape shape = Shape::Exact,
                        const Instance* notMe = nullptr) const;
  Instance* onLine(const TypeInfo& type, double x1, double y1, double x2, double y2,
                   const Instance* notMe = nullptr) const;
  // An instance of the type that `self`'s mask would overlap if it stood at (x, y).
  Instance* meetingAt(const Instance& self, double x, double y, const TypeInfo& type) const;
  // Whether `self`'s mask at (x, y) overlaps no solid instance but itself.
  bool placeFree(const Instance& self, double x, double y) const;
  // The same, not counting solid instances of the types `except` (descendants included).
  bool placeFreeBut(const Instance& self, double x, double y, std::span<const TypeInfo* const> except) const;
  // One step of `length` toward (tx, ty), turning around solid instances; never ends inside one. Returns
  // whether it moved.
  bool stepToward(Instance& self, double tx, double ty, double length) const;
  // Moves along `direction` a pixel at a time until it overlaps no solid instance, at most `maxDistance`.
  void moveOutsideSolid(Instance& self, double direction, double maxDistance) const;
  // Reverses the horizontal and/or vertical part of the motion by the side a solid instance is met.
  void bounceOffSolids(Instance& self) const;

  // --- View, input, services ---
  // While `cover` lives, a tap that goes down over its mask is its own until it is let go: it reaches the
  // cover's tap handlers only, and no other instance's, no global tap handler and no on-screen key area (a
  // sheet over the play screen, so that the tap that puts it away does nothing beneath). One cover at a time.
  void coverTaps(const Instance& cover) { tapCover_ = cover.handle(); }

  View& view() { return view_; }
  const View& view() const { return view_; }
  InputState& input() { return input_; }
  Random& random() { return random_; }
  // Random numbers for what only shows (the lighter's glows and such), drawn apart from random(), so that no
  // look changes what play draws next.
  Random& looksRandom() { return looksRandom_; }
  Video* video() const { return services_.video; }
  Audio* audio() const { return services_.audio; }  // never null: a world made without one gets a silent one
  Store* store() const { return services_.store; }

  // Draw phase state: room-layer drawing subtracts the view; overlay drawing does not.
  double drawOffsetX() const { return drawOffsetX_; }
  double drawOffsetY() const { return drawOffsetY_; }

 private:
  struct Slot {
    std::unique_ptr<Instance> inst;
    std::uint32_t generation = 1;
  };

  // Room flow and the frame (World.cpp).
  enum class Pending { None, Goto, Restart };
  static constexpr unsigned kViewHandlers = handlerBit(Handler::OutsideView) | handlerBit(Handler::ViewBoundary);
  void enterRoom(const RoomDef& room);
  void requestRoom(const RoomDef* room, Pending how);
  void runInput();
  void dispatchKeys(bool (InputState::*held)(Key) const, bool (InputState::*pressed)(Key) const,
                    bool (InputState::*released)(Key) const, bool onlyAreaKeys);
  void runMotion();
  void runCollisions();
  void runView();
  void sortDrawList();
  void runDraw();
  void finishFrame();
  // Every instance alive at the phase start whose type overrides one of `handlers`, in creation order, while
  // alive; the grid learns what the handler may have moved after each call.
  template <class F>
  void forEach(unsigned handlers, F&& fn);
  int viewStateOf(const Instance& inst) const;  // 0 inside the view, 1 on its edge, 2 wholly outside
  bool pointerOver(const Instance& inst) const;
  bool drawnOutsideView(const Instance& inst) const;

  // The instance store (WorldInstances.cpp).
  void place(Instance* inst, double x, double y);
  void link(Instance* inst);
  void linkTypes(Instance* inst);
  void unlinkTypes(Instance* inst);
  void freeDead();
  void markDead(Instance& inst);  // dead from now on, still listed until the frame ends
  const std::vector<Instance*>& typeList(const TypeInfo& type) const;
  // An instance handed to a handler, which may move it: the grid looks at it again after the handler.
  Instance* handOut(Instance* inst) const;

  // Queries (WorldQueries.cpp).
  template <class Meets>
  Instance* firstMeeting(const TypeInfo* type, const Area& area, const Instance* notMe, Meets&& meets,
                         std::span<const TypeInfo* const> exceptSolid = {}) const;
  void syncGrid() const;  // before a query: the grid as the instances stand now
  // placeFree (but of `except`) on a grid already in step.
  bool freeAt(const Instance& self, double x, double y, std::span<const TypeInfo* const> except = {}) const;

  const RoomTable& rooms_;
  Services services_;
  Random random_;
  Random looksRandom_;
  InputState input_;
  View view_;
  const RoomDef* room_ = nullptr;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Instance*> order_;                     // creation order
  std::vector<std::vector<Instance*>> byType_;       // by type id, descendants included
  std::vector<int> deadListed_;                      // by type id: how many of its list died since the last free
  std::vector<std::unique_ptr<Instance>> replaced_;  // old objects of changed types, freed at frame end
  std::uint64_t nextOrder_ = 1;
  std::uint64_t nextSerial_ = 1;  // objects made, by create or type change
  std::uint64_t listEdits_ = 0;   // changes of the type lists other than appending
  std::uint64_t frame_ = 0;
  bool anyDead_ = false;
  bool ended_ = false;
  bool running_ = false;  // the world's own code is running (a frame, a room's entry), not the caller's
  bool enteringRoom_ = false;
  Pending pending_ = Pending::None;
  const RoomDef* pendingRoom_ = nullptr;
  const RoomDef* reservedRoom_ = nullptr;
  Handle tapCover_;
  bool tapCovered_ = false;  // the pointer's tap went down over the cover and is not yet let go
  double drawOffsetX_ = 0, drawOffsetY_ = 0;
  World* previousCurrent_ = nullptr;
  std::unique_ptr<Audio> silentAudio_;

  mutable SpatialGrid grid_;
  // Buffers of the collision and draw phases, kept from frame to frame.
  std::vector<Instance*> candidates_;
  struct Pair {
    const CollisionEntry* entry;
    Instance* other;
  };
  std::vector<Pair> pairs_;
  std::vector<Instance*> drawList_;  // in drawing order, as the last draw phase sorted it
  std::vector<Instance*> drawSteady_, drawMoved_;
};

template <class F>
void World::eachOf(const TypeInfo& type, F&& fn) {
  const std::uint64_t made = nextSerial_;
  for (size_t i = 0; i < typeList(type).size(); ++i) {
    Instance* inst = typeList(type)[i];
    if (!inst->alive() || inst->serial_ >= made) continue;
    const std::uint64_t at = inst->order_, edits = listEdits_;
    fn(*handOut(inst));
    if (listEdits_ == edits) continue;
    // A type change moved the list: go on after the one just visited (the list stays in creation order).
    const std::vector<Instance*>& list = typeList(type);
    i = static_cast<size_t>(std::upper_bound(list.begin(), list.end(), at,
                                             [](std::uint64_t o, const Instance* b) { return o < b->order_; }) -
                            list.begin()) -
        1;
  }
}

// --- The world of handlers, typed ---
inline World& world() { return World::current(); }
// The world's sound (silent when it runs without one) and its slot store (a world used by game code has one).
Audio& audio();
Store& store();

template <class T>
T* create(double x, double y) {
  return static_cast<T*>(World::current().create(T::typeInfo(), x, y));
}
template <class T>
T* first() {
  return static_cast<T*>(World::current().first(T::typeInfo()));
}
template <class T>
int count() {
  return World::current().count(T::typeInfo());
}
template <class T>
T* nearest(double x, double y, const Instance* notMe = nullptr) {
  return static_cast<T*>(World::current().nearest(T::typeInfo(), x, y, notMe));
}
// Runs fn(T&) for every live instance of T, descendants included, in creation order. Instances made while it
// runs are not visited.
template <class T, class F>
void each(F&& fn) {
  World::current().eachOf(T::typeInfo(), [&fn](Instance& i) { fn(static_cast<T&>(i)); });
}
template <class T>
T* get(Handle h) {
  Instance* i = World::current().get(h);
  return i && i->is<T>() ? static_cast<T*>(i) : nullptr;
}
template <class T>
T* changeType(Instance& inst, bool runHandlers = true) {
  return static_cast<T*>(World::current().changeType(inst, T::typeInfo(), runHandlers));
}
template <class T>
T* atPoint(double x, double y, const Instance* notMe = nullptr) {
  return static_cast<T*>(World::current().atPoint(T::typeInfo(), x, y, notMe));
}
template <class T>
T* inCircle(double x, double y, double r, Shape shape = Shape::Exact, const Instance* notMe = nullptr) {
  return static_cast<T*>(World::current().inCircle(T::typeInfo(), x, y, r, shape, notMe));
}
template <class T>
T* inRectangle(double x1, double y1, double x2, double y2, Shape shape = Shape::Exact,
               const Instance* notMe = nullptr) {
  return static_cast<T*>(World::current().inRectangle(T::typeInfo(), x1, y1, x2, y2, shape, notMe));
}
template <class T>
T* onLine(double x1, double y1, double x2, double y2, const Instance* notMe = nullptr) {
  return static_cast<T*>(World::current().onLine(T::typeInfo(), x1, y1, x2, y2, notMe));
}
template <class T>
T* meetingAt(const Instance& self, double x, double y) {
  return static_cast<T*>(World::current().meetingAt(self, x, y, T::typeInfo()));
}
inline bool placeFree(const Instance& self, double x, double y) { return World::current().placeFree(self, x, y); }

}  // namespace rt
