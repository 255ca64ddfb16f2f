#include "runtime/core/World.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/audio/Audio.h"
#include "runtime/audio/NullAudio.h"
#include "runtime/core/Reals.h"
#include "runtime/core/TileLayer.h"
#include "runtime/store/Store.h"
#include "runtime/video/Video.h"

namespace rt {
namespace {
World* gCurrent = nullptr;

bool parseReal(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return false;
  out = v;
  return true;
}

void copyBuiltins(const Instance& from, Instance& to) {
  to.x = from.x;
  to.y = from.y;
  to.speed = from.speed;
  to.direction = from.direction;
  to.gravity = from.gravity;
  to.gravityDirection = from.gravityDirection;
  to.depth = from.depth;
  to.sprite = from.sprite;
  to.frameIndex = from.frameIndex;
  to.frameSpeed = from.frameSpeed;
  to.xScale = from.xScale;
  to.yScale = from.yScale;
  to.angle = from.angle;
  to.tint = from.tint;
  to.blend = from.blend;
  to.opacity = from.opacity;
  to.solid = from.solid;
  to.visible = from.visible;
  to.persistent = from.persistent;
  to.xStart = from.xStart;
  to.yStart = from.yStart;
  to.xPrevious = from.xPrevious;
  to.yPrevious = from.yPrevious;
}
}  // namespace

World::World(const RoomTable& rooms, Services services, std::uint64_t seed)
    : rooms_(rooms), services_(services), random_(seed) {
  if (!services_.audio) {
    silentAudio_ = std::make_unique<NullAudio>();
    services_.audio = silentAudio_.get();
  }
  previousCurrent_ = gCurrent;
  gCurrent = this;
  byType_.resize(static_cast<size_t>(TypeInfo::typeCount()));
}

World::~World() {
  if (gCurrent == this) gCurrent = previousCurrent_;
}

World& World::current() {
  if (!gCurrent) {
    std::fprintf(stderr, "no world is running\n");
    std::abort();
  }
  return *gCurrent;
}

World* World::currentOrNull() { return gCurrent; }

Audio& audio() { return *World::current().audio(); }

Store& store() {
  Store* s = World::current().store();
  if (!s) {
    std::fprintf(stderr, "this world has no slot store\n");
    std::abort();
  }
  return *s;
}

const std::string& World::roomName() const {
  static const std::string none;
  return room_ ? room_->name : none;
}

// ---------------------------------------------------------------- game flow

void World::start(int roomIndex) {
  const RoomDef* room = rooms_.byIndex(roomIndex);
  if (!room) {
    std::fprintf(stderr, "no room with index %d\n", roomIndex);
    std::abort();
  }
  enterRoom(*room);
  if (services_.store) services_.store->endFrame();
}

void World::requestRoom(const RoomDef* room, Pending how) {
  if (reservedRoom_ && room != reservedRoom_) return;
  pending_ = how;
  pendingRoom_ = room;
}

void World::gotoRoom(int index) {
  const RoomDef* room = rooms_.byIndex(index);
  if (!room) {
    std::fprintf(stderr, "ignored a change to the unknown room index %d\n", index);
    return;
  }
  requestRoom(room, Pending::Goto);
}

void World::gotoRoom(const std::string& name) {
  const RoomDef* room = rooms_.byName(name);
  if (!room) {
    std::fprintf(stderr, "ignored a change to the unknown room %s\n", name.c_str());
    return;
  }
  requestRoom(room, Pending::Goto);
}

void World::restartRoom() {
  if (!reservedRoom_) requestRoom(room_, Pending::Restart);
}

void World::reserveRoomChange(const std::string& name) {
  const RoomDef* room = rooms_.byName(name);
  if (!room) return;
  reservedRoom_ = room;
  if (pending_ != Pending::None && pendingRoom_ != room) {
    pending_ = Pending::None;
    pendingRoom_ = nullptr;
  }
}

void World::endGame() { ended_ = true; }

void World::enterRoom(const RoomDef& room) {
  // The old room's instances end without their destroy handlers; persistent ones come along.
  for (Instance* inst : order_) {
    if (inst->alive() && inst->persistent) continue;
    inst->dead_ = true;
    input_.removeKeyAreasOf(inst->id());
  }
  anyDead_ = true;
  freeDead();
  if (!get(view_.follow)) view_.follow = Handle{};
  room_ = &room;
  reservedRoom_ = nullptr;
  for (const TileGrid& floor : room.layout.floors) {
    auto* layer = static_cast<TileLayer*>(create(TileLayer::typeInfo(), floor.x, floor.y));
    layer->grid = floor;
    layer->tiles = Sprites::find(floor.sprite);
    layer->depth = floor.depth;
  }
  for (const PlacedInstance& p : room.layout.instances) {
    const TypeInfo* type = Types::find(p.type);
    if (!type) {
      std::fprintf(stderr, "%s: unknown object type %s\n", p.label.c_str(), p.type.c_str());
      std::abort();
    }
    Instance* inst = create(*type, p.x, p.y);
    for (const auto& [field, value] : p.fields) {
      const std::string err = setField(*inst, field, value);
      if (!err.empty()) {
        std::fprintf(stderr, "%s (%s): %s\n", p.label.c_str(), p.type.c_str(), err.c_str());
        std::abort();
      }
    }
  }
  if (room.script) room.script();
}

// ---------------------------------------------------------------- the frame

template <class F>
void World::forEach(F&& fn) {
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = order_[i];
    if (inst->alive()) fn(*inst);
  }
}

void World::step(const std::vector<InputEvent>& events) {
  ++frame_;
  input_.beginFrame(events);
  forEach([](Instance& i) {
    i.xPrevious = i.x;
    i.yPrevious = i.y;
  });
  forEach([](Instance& i) { i.onBeginFrame(); });
  runInput();
  forEach([](Instance& i) { i.onFrame(); });
  runMotion();
  runCollisions();
  forEach([](Instance& i) { i.onEndFrame(); });
  runView();
  runDraw();
  finishFrame();
}

void World::dispatchKeys(bool (InputState::*held)(Key) const, bool (InputState::*pressed)(Key) const,
                         bool (InputState::*released)(Key) const, bool onlyAreaKeys) {
  auto physicallyTaken = [&](Key k, bool (InputState::*physical)(Key) const) {
    return onlyAreaKeys && (input_.*physical)(k);
  };
  std::vector<Key> keys;
  if (!onlyAreaKeys) keys.push_back(Key::Any);
  keys.insert(keys.end(), allKeys().begin(), allKeys().end());
  for (Key k : keys)
    if ((input_.*held)(k) && !physicallyTaken(k, &InputState::held)) forEach([k](Instance& i) { i.onKeyHeld(k); });
  for (Key k : keys)
    if ((input_.*pressed)(k) && !physicallyTaken(k, &InputState::pressed))
      forEach([k](Instance& i) { i.onKeyPressed(k); });
  for (Key k : keys)
    if ((input_.*released)(k) && !physicallyTaken(k, &InputState::released))
      forEach([k](Instance& i) { i.onKeyReleased(k); });
}

void World::runInput() {
  dispatchKeys(&InputState::held, &InputState::pressed, &InputState::released, false);

  // Taps act on instances whose mask holds the pointer, in room coordinates.
  const double px = view_.x + input_.pointerX(), py = view_.y + input_.pointerY();
  auto under = [&](const Instance& i) { return containsPoint(maskOf(i), px, py); };
  if (input_.pointerPressed())
    forEach([&](Instance& i) {
      if (under(i)) i.onTapPressed();
    });
  if (input_.pointerDown())
    forEach([&](Instance& i) {
      if (under(i)) i.onTapHeld();
    });
  if (input_.pointerReleased())
    forEach([&](Instance& i) {
      if (under(i)) i.onTapReleased();
    });
  // The pointer leaves an instance it was held over, also when it is let go away from it in the same frame; a
  // pointer that is up is over nothing.
  const bool pointerThere = input_.pointerDown() || input_.pointerReleased();
  forEach([&](Instance& i) {
    if (!pointerThere && !i.pointerInside_) return;
    const bool inside = pointerThere && under(i);
    const bool left = i.pointerInside_ && !inside;
    i.pointerInside_ = inside && input_.pointerDown();
    if (left) i.onPointerLeft();
  });
  if (input_.pointerDown()) forEach([](Instance& i) { i.onGlobalTapHeld(); });
  if (input_.pointerReleased()) forEach([](Instance& i) { i.onGlobalTapReleased(); });

  // On-screen key areas act as their keys, after the taps.
  dispatchKeys(&InputState::areaHeld, &InputState::areaPressed, &InputState::areaReleased, true);

  // Closing the window: everyone may still save what it must; the game ends with this frame.
  if (input_.quitRequested()) {
    forEach([](Instance& i) { i.onQuitRequest(); });
    endGame();
  }
}

void World::runMotion() {
  forEach([](Instance& i) {
    if (i.gravity != 0) {
      const double hs = i.speed * dcos(i.direction) + i.gravity * dcos(i.gravityDirection);
      const double vs = -i.speed * dsin(i.direction) - i.gravity * dsin(i.gravityDirection);
      i.speed = std::hypot(hs, vs);
      i.direction = pointDirection(0, 0, hs, vs);
    }
    if (i.speed != 0) {
      i.x += i.speed * dcos(i.direction);
      i.y -= i.speed * dsin(i.direction);
    }
    if (i.sprite && i.frameSpeed != 0) {
      i.frameIndex += i.frameSpeed;
      const double n = i.sprite->frames;
      if (i.frameIndex >= n) i.frameIndex -= n;
      if (i.frameIndex >= n || i.frameIndex < 0) {
        i.frameIndex = std::fmod(i.frameIndex, n);
        if (i.frameIndex < 0) i.frameIndex += n;
      }
    }
  });
}

void World::runCollisions() {
  // Broad phase: every instance's bounding box into the cells of a flat grid over this frame's instances.
  const size_t n = order_.size();
  masks_.assign(n, CachedMask{});
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  for (size_t i = 0; i < n; ++i) {
    if (!order_[i]->alive()) continue;
    masks_[i] = CachedMask{maskOf(*order_[i]), order_[i]->x, order_[i]->y};
    const Mask& m = masks_[i].mask;
    if (!m.valid) continue;
    if (!any) {
      minX = m.left, minY = m.top, maxX = m.right, maxY = m.bottom;
      any = true;
    }
    minX = std::min(minX, m.left), minY = std::min(minY, m.top);
    maxX = std::max(maxX, m.right), maxY = std::max(maxY, m.bottom);
  }
  if (!any) return;
  grid_.build(masks_, minX, minY, maxX, maxY);
  struct Pair {
    const CollisionEntry* entry;
    Instance* other;
  };
  std::vector<std::uint32_t> candidates;
  std::vector<Pair> pairs;
  for (size_t i = 0; i < n; ++i) {
    Instance* self = order_[i];
    if (!self->alive()) continue;
    const std::vector<CollisionEntry>& table = self->type().collisions();
    if (table.empty()) continue;
    const Mask mine = maskOf(*self);
    if (!mine.valid) continue;

    candidates.clear();
    grid_.gather(mine, candidates);
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    pairs.clear();
    bool metSolid = false;
    for (const CollisionEntry& e : table) {
      const TypeInfo& partner = e.partner();
      for (std::uint32_t c : candidates) {
        Instance* other = order_[c];
        if (other == self || !other->alive() || !other->type().isA(partner)) continue;
        // A partner moved by an earlier handler of this phase is measured where it stands now.
        const CachedMask& cached = masks_[c];
        const bool moved = cached.x != other->x || cached.y != other->y;
        if (!overlaps(mine, moved ? maskOf(*other) : cached.mask)) continue;
        pairs.push_back(Pair{&e, other});
        metSolid = metSolid || other->solid;
      }
    }
    // The solid stop: back to where the frame began, then the handlers run.
    if (metSolid) {
      self->x = self->xPrevious;
      self->y = self->yPrevious;
    }
    for (const Pair& p : pairs) {
      if (!self->alive()) break;
      if (p.other->alive()) p.entry->handler(*self, *p.other);
    }
  }
}

void World::runView() {
  if (Instance* target = get(view_.follow)) {
    view_.x = target->x - View::width / 2;
    view_.y = target->y - View::height / 2;
  }
  // A room at least as large as the view keeps the view inside it, axis by axis.
  if (room_ && room_->layout.width >= View::width)
    view_.x = std::clamp(view_.x, 0.0, room_->layout.width - View::width);
  if (room_ && room_->layout.height >= View::height)
    view_.y = std::clamp(view_.y, 0.0, room_->layout.height - View::height);
  const double vl = view_.x, vt = view_.y, vr = view_.x + View::width, vb = view_.y + View::height;
  forEach([&](Instance& i) {
    const Mask m = maskOf(i);
    if (!m.valid) return;
    int state = 0;
    if (m.right <= vl || m.left >= vr || m.bottom <= vt || m.top >= vb)
      state = 2;
    else if (m.left < vl || m.right > vr || m.top < vt || m.bottom > vb)
      state = 1;
    const int was = i.viewState_;
    i.viewState_ = state;
    if (state == 2 && was != 2) i.onOutsideView();
    if (state == 1 && was != 1) i.onViewBoundary();
  });
}

void World::runDraw() {
  std::vector<Instance*> list;
  list.reserve(order_.size());
  for (Instance* i : order_)
    if (i->alive() && i->visible) list.push_back(i);
  // Higher depth behind: drawn first. Equal depths keep creation order.
  std::stable_sort(list.begin(), list.end(), [](const Instance* a, const Instance* b) { return a->depth > b->depth; });

  if (services_.video) services_.video->beginFrame();
  drawOffsetX_ = view_.x;
  drawOffsetY_ = view_.y;
  for (Instance* i : list)
    if (i->alive()) i->onDraw();
  drawOffsetX_ = drawOffsetY_ = 0;
  for (Instance* i : list)
    if (i->alive()) i->onDrawOverlay();
  for (Instance* i : list)
    if (i->alive()) i->onDrawOverlayEnd();
  if (services_.video) services_.video->endFrame();
}

void World::finishFrame() {
  freeDead();
  if (pending_ != Pending::None) {
    const RoomDef* next = pendingRoom_;
    pending_ = Pending::None;
    pendingRoom_ = nullptr;
    if (next) enterRoom(*next);
  }
  if (services_.store) services_.store->endFrame();
  services_.audio->frameDone();
}

// ---------------------------------------------------------------- instances

void World::link(Instance* inst) {
  order_.push_back(inst);
  linkTypes(inst);
}

void World::unlinkTypes(Instance* inst) {
  for (const TypeInfo* t = &inst->type(); t; t = t->parent()) std::erase(byType_[static_cast<size_t>(t->id())], inst);
}

void World::linkTypes(Instance* inst) {
  for (const TypeInfo* t = &inst->type(); t; t = t->parent()) {
    if (static_cast<size_t>(t->id()) >= byType_.size()) byType_.resize(static_cast<size_t>(t->id()) + 1);
    auto& list = byType_[static_cast<size_t>(t->id())];
    // Lists stay in creation order; only a changed type lands before the end.
    auto pos = std::upper_bound(list.begin(), list.end(), inst,
                                [](const Instance* a, const Instance* b) { return a->order_ < b->order_; });
    list.insert(pos, inst);
  }
}

void World::place(Instance* inst, double x, double y) {
  inst->world_ = this;
  inst->x = inst->xStart = inst->xPrevious = x;
  inst->y = inst->yStart = inst->yPrevious = y;
}

Instance* World::create(const TypeInfo& type, double x, double y) {
  std::unique_ptr<Instance> owned = type.make();
  Instance* inst = owned.get();
  place(inst, x, y);
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[slot].inst = std::move(owned);
  inst->handle_ = Handle{slot, slots_[slot].generation};
  inst->order_ = nextOrder_++;
  link(inst);
  inst->onCreate();
  return inst;
}

void World::destroy(Instance& inst) {
  if (inst.dead_ || inst.world_ != this) return;
  inst.dead_ = true;
  anyDead_ = true;
  input_.removeKeyAreasOf(inst.id());
  inst.onDestroy();
}

Instance* World::changeType(Instance& inst, const TypeInfo& type, bool runHandlers) {
  if (inst.dead_ || inst.world_ != this) return nullptr;
  if (runHandlers) inst.onDestroy();
  if (inst.dead_) return nullptr;  // its destroy handler destroyed it

  std::unique_ptr<Instance> owned = type.make();
  Instance* next = owned.get();
  copyBuiltins(inst, *next);
  next->world_ = this;
  next->handle_ = inst.handle_;
  next->order_ = inst.order_;
  next->pointerInside_ = inst.pointerInside_;
  next->viewState_ = inst.viewState_;
  for (const FieldInfo* f : type.allFields()) {
    const FieldInfo* old = inst.type().findField(f->name);
    if (!old || old->kind != f->kind) continue;
    if (f->kind == FieldInfo::Kind::Real)
      f->setReal(*next, old->getReal(inst));
    else
      f->setText(*next, old->getText(inst));
  }

  // Swap the objects in place: same slot, same place in the creation order.
  unlinkTypes(&inst);
  auto at = std::lower_bound(order_.begin(), order_.end(), &inst,
                             [](const Instance* a, const Instance* b) { return a->order_ < b->order_; });
  *at = next;
  linkTypes(next);
  inst.dead_ = true;  // the old object is gone as far as the game is concerned
  replaced_.push_back(std::move(slots_[inst.handle_.slot].inst));
  slots_[next->handle_.slot].inst = std::move(owned);
  if (runHandlers) next->onCreate();
  return next;
}

void World::freeDead() {
  replaced_.clear();
  if (!anyDead_) return;
  anyDead_ = false;
  std::erase_if(order_, [](const Instance* i) { return i->dead_; });
  for (auto& list : byType_) std::erase_if(list, [](const Instance* i) { return i->dead_; });
  for (std::uint32_t s = 0; s < slots_.size(); ++s) {
    Slot& slot = slots_[s];
    if (slot.inst && slot.inst->dead_) {
      slot.inst.reset();
      ++slot.generation;
      if (slot.generation == 0) slot.generation = 1;
      freeSlots_.push_back(s);
    }
  }
}

Instance* World::get(Handle h) const {
  if (h.generation == 0 || h.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.slot];
  if (s.generation != h.generation || !s.inst || s.inst->dead_) return nullptr;
  return s.inst.get();
}

const std::vector<Instance*>& World::listOf(const TypeInfo& type) const {
  static const std::vector<Instance*> empty;
  const size_t id = static_cast<size_t>(type.id());
  return id < byType_.size() ? byType_[id] : empty;
}

Instance* World::first(const TypeInfo& type) const {
  for (Instance* i : listOf(type))
    if (i->alive()) return i;
  return nullptr;
}

int World::count(const TypeInfo& type) const {
  int c = 0;
  for (const Instance* i : listOf(type))
    if (i->alive()) ++c;
  return c;
}

Instance* World::nearest(const TypeInfo& type, double x, double y, const Instance* notMe) const {
  Instance* best = nullptr;
  double bestDist = 0;
  for (Instance* i : listOf(type)) {
    if (!i->alive() || i == notMe) continue;
    const double d = pointDistance(x, y, i->x, i->y);
    if (!best || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best;
}

std::string World::setField(Instance& inst, const std::string& name, const std::string& value) {
  const FieldInfo* f = inst.type().findField(name);
  if (!f) return "unknown field " + name;
  if (f->kind == FieldInfo::Kind::Text) {
    if (name == "sprite" && !value.empty() && !Sprites::find(value)) return "unknown sprite " + value;
    f->setText(inst, value);
    return {};
  }
  double v = 0;
  if (!parseReal(value, v)) return "field " + name + " needs a number, not \"" + value + "\"";
  f->setReal(inst, v);
  return {};
}

// ---------------------------------------------------------------- queries

namespace {
template <class Test>
Instance* firstMeeting(const std::vector<Instance*>& list, const Instance* notMe, Shape shape, Test&& test) {
  for (Instance* i : list) {
    if (!i->alive() || i == notMe) continue;
    Mask m = maskOf(*i);
    if (shape == Shape::Bounds) m = boundsOf(m);
    if (test(m)) return i;
  }
  return nullptr;
}
}  // namespace

Instance* World::atPoint(const TypeInfo& type, double x, double y, const Instance* notMe) const {
  return firstMeeting(listOf(type), notMe, Shape::Exact, [&](const Mask& m) { return containsPoint(m, x, y); });
}

Instance* World::inCircle(const TypeInfo& type, double x, double y, double r, Shape shape,
                          const Instance* notMe) const {
  return firstMeeting(listOf(type), notMe, shape, [&](const Mask& m) { return meetsCircle(m, x, y, r); });
}

Instance* World::inRectangle(const TypeInfo& type, double x1, double y1, double x2, double y2, Shape shape,
                             const Instance* notMe) const {
  const Mask box = boxMask(x1, y1, x2, y2);
  return firstMeeting(listOf(type), notMe, shape, [&](const Mask& m) { return overlaps(m, box); });
}

Instance* World::onLine(const TypeInfo& type, double x1, double y1, double x2, double y2, const Instance* notMe) const {
  return firstMeeting(listOf(type), notMe, Shape::Exact, [&](const Mask& m) { return meetsLine(m, x1, y1, x2, y2); });
}

Instance* World::meetingAt(const Instance& self, double x, double y, const TypeInfo& type) const {
  const Mask mine = maskAt(self, x, y);
  return firstMeeting(listOf(type), &self, Shape::Exact, [&](const Mask& m) { return overlaps(mine, m); });
}

bool World::placeFree(const Instance& self, double x, double y) const {
  const Mask mine = maskAt(self, x, y);
  if (!mine.valid) return true;
  for (const Instance* i : order_)
    if (i->solid && i != &self && i->alive() && overlaps(mine, maskOf(*i))) return false;
  return true;
}

bool World::stepToward(Instance& self, double tx, double ty, double length) const {
  if (length <= 0) return false;
  if (pointDistance(self.x, self.y, tx, ty) <= length && placeFree(self, tx, ty)) {
    self.x = tx;
    self.y = ty;
    return true;
  }
  // Straight at the goal first, then turning further and further away from it: first to the side that found a
  // way last time, then to the other. Keeping to one side takes a mover round an obstacle instead of rocking
  // in front of it.
  const double goal = pointDirection(self.x, self.y, tx, ty);
  for (int side : {self.stepSide_, -self.stepSide_}) {
    for (int turn = side == self.stepSide_ ? 0 : 10; turn <= 180; turn += 10) {
      const double dir = goal + side * turn;
      const double nx = self.x + length * dcos(dir), ny = self.y - length * dsin(dir);
      if (placeFree(self, nx, ny)) {
        self.x = nx;
        self.y = ny;
        if (turn > 0) self.stepSide_ = side;
        return true;
      }
    }
  }
  return false;
}

void World::moveOutsideSolid(Instance& self, double direction, double maxDistance) const {
  const double dx = dcos(direction), dy = -dsin(direction);
  for (double moved = 0; moved < maxDistance && !placeFree(self, self.x, self.y); moved += 1) {
    self.x += dx;
    self.y += dy;
  }
}

void World::bounceOffSolids(Instance& self) const {
  double hs = self.speed * dcos(self.direction), vs = -self.speed * dsin(self.direction);
  if (placeFree(self, self.x + hs, self.y + vs)) return;
  bool flipX = !placeFree(self, self.x + hs, self.y);
  bool flipY = !placeFree(self, self.x, self.y + vs);
  if (!flipX && !flipY) flipX = flipY = true;  // met a corner head-on
  if (flipX) hs = -hs;
  if (flipY) vs = -vs;
  self.speed = std::hypot(hs, vs);
  self.direction = pointDirection(0, 0, hs, vs);
}

}  // namespace rt

namespace rt {

void World::Grid::build(const std::vector<CachedMask>& masks, double minX, double minY, double maxX, double maxY) {
  originX = minX;
  originY = minY;
  cell = 128;
  // Few instances spread over a huge room would make a sparse grid: widen the cells instead.
  for (;;) {
    columns = static_cast<int>((maxX - minX) / cell) + 1;
    rows = static_cast<int>((maxY - minY) / cell) + 1;
    if (static_cast<double>(columns) * rows <= 4.0 * static_cast<double>(masks.size()) + 1024) break;
    cell *= 2;
  }
  start.assign(static_cast<size_t>(columns) * rows + 1, 0);
  auto span = [&](const Mask& m, int& c0, int& c1, int& r0, int& r1) {
    c0 = std::clamp(static_cast<int>((m.left - originX) / cell), 0, columns - 1);
    c1 = std::clamp(static_cast<int>((m.right - originX) / cell), 0, columns - 1);
    r0 = std::clamp(static_cast<int>((m.top - originY) / cell), 0, rows - 1);
    r1 = std::clamp(static_cast<int>((m.bottom - originY) / cell), 0, rows - 1);
  };
  // Counting sort of (cell, instance) into one flat array.
  for (const CachedMask& cm : masks) {
    if (!cm.mask.valid) continue;
    int c0, c1, r0, r1;
    span(cm.mask, c0, c1, r0, r1);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) ++start[static_cast<size_t>(r) * columns + c + 1];
  }
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  items.resize(start.back());
  std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
  for (size_t i = 0; i < masks.size(); ++i) {
    if (!masks[i].mask.valid) continue;
    int c0, c1, r0, r1;
    span(masks[i].mask, c0, c1, r0, r1);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c)
        items[fill[static_cast<size_t>(r) * columns + c]++] = static_cast<std::uint32_t>(i);
  }
}

void World::Grid::gather(const Mask& m, std::vector<std::uint32_t>& out) const {
  const int c0 = std::clamp(static_cast<int>(std::floor((m.left - originX) / cell)), 0, columns - 1);
  const int c1 = std::clamp(static_cast<int>(std::floor((m.right - originX) / cell)), 0, columns - 1);
  const int r0 = std::clamp(static_cast<int>(std::floor((m.top - originY) / cell)), 0, rows - 1);
  const int r1 = std::clamp(static_cast<int>(std::floor((m.bottom - originY) / cell)), 0, rows - 1);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      const size_t k = static_cast<size_t>(r) * columns + c;
      out.insert(out.end(), items.begin() + start[k], items.begin() + start[k + 1]);
    }
}

}  // namespace rt
