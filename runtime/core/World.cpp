// The world's room flow and its frame: World::step spells out the order of the phases.
#include "runtime/core/World.h"

#include <algorithm>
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

// An instance whose partner types hold no more instances than this, all told, meets them through their lists:
// fewer to look at than a look through the grid's cells would pass by where a crowd of others stands.
constexpr std::size_t kFewPartners = 16;

// The looks' generator starts from the world's seed made other than the play's.
constexpr std::uint64_t kLooksSeed = 0x9E3779B97F4A7C15;

// Sets a flag for as long as the scope lasts, and back to what it was after.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Raised() { flag_ = was_; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

 private:
  bool& flag_;
  bool was_;
};
}  // namespace

World::World(const RoomTable& rooms, Services services, std::uint64_t seed)
    : rooms_(rooms), services_(services), random_(seed), looksRandom_(seed ^ kLooksSeed) {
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

// ---------------------------------------------------------------- room flow

void World::start(int roomIndex) {
  const RoomDef* room = rooms_.byIndex(roomIndex);
  if (!room) {
    std::fprintf(stderr, "no room with index %d\n", roomIndex);
    std::abort();
  }
  const Raised running(running_);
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
  const Raised entering(enteringRoom_);
  // The old room's instances end without their destroy handlers; persistent ones come along.
  for (Instance* inst : order_) {
    if (!inst->alive() || inst->persistent) continue;
    markDead(*inst);
    input_.removeKeyAreasOf(inst->id());
  }
  anyDead_ = true;
  freeDead();
  // The view starts on the instance it follows, if that one came along, else at the room's corner; what the
  // room makes and its script may place it anew.
  if (const Instance* target = get(view_.follow)) {
    view_.x = target->x - View::width / 2;
    view_.y = target->y - View::height / 2;
  } else {
    view_ = View{};
  }
  room_ = &room;
  reservedRoom_ = nullptr;
  for (const TileGrid& floor : room.layout.floors) {
    auto* layer = static_cast<TileLayer*>(create(TileLayer::typeInfo(), floor.x, floor.y));
    layer->grid = floor;
    layer->tiles = Sprites::find(floor.sprite);
    layer->depth = floor.depth;
    grid_.settle();
  }
  std::vector<Target> placed;  // by place in the layout, for the references
  placed.reserve(room.layout.instances.size());
  for (const PlacedInstance& p : room.layout.instances) {
    const TypeInfo* type = Types::find(p.type);
    if (!type) {
      std::fprintf(stderr, "%s: unknown object type %s\n", p.label.c_str(), p.type.c_str());
      std::abort();
    }
    const size_t before = order_.size();
    Instance* inst = create(*type, p.x, p.y);
    placed.emplace_back(*inst);
    for (const auto& [field, value] : p.fields) {
      const std::string err = setField(*inst, field, value);
      if (!err.empty()) {
        std::fprintf(stderr, "%s (%s): %s\n", p.label.c_str(), p.type.c_str(), err.c_str());
        std::abort();
      }
    }
    for (const auto& [field, index] : p.references) {
      const FieldInfo* f = inst->type().findField(field);
      if (!f || f->kind != FieldInfo::Kind::Target || index >= static_cast<int>(placed.size())) {
        std::fprintf(stderr, "%s (%s): field %s cannot name placed instance %d\n", p.label.c_str(), p.type.c_str(),
                     field.c_str(), index);
        std::abort();
      }
      f->setTarget(*inst, index < 0 ? Target() : placed[static_cast<size_t>(index)]);
    }
    if (!p.setup.empty() && rooms_.setupHook()) {
      // What its creation made lies after it in creation order.
      std::vector<Instance*> madeWithIt(order_.begin() + static_cast<std::ptrdiff_t>(before) + 1, order_.end());
      rooms_.setupHook()(*handOut(inst), p, std::move(madeWithIt));
    }
    grid_.settle();
  }
  if (room.script) room.script();
  grid_.settle();
}

// ---------------------------------------------------------------- the frame

template <class F>
void World::forEach(unsigned handlers, F&& fn) {
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = order_[i];
    if (!inst->alive() || !inst->type_->overridesAny(handlers)) continue;
    fn(*handOut(inst));
    grid_.settle();
  }
}

void World::step(const std::vector<InputEvent>& events) {
  const Raised running(running_);
  ++frame_;
  grid_.syncAll();  // the caller may have moved instances since the last frame
  input_.beginFrame(events);
  for (Instance* i : order_)
    if (i->alive()) {
      i->xPrevious = i->x;
      i->yPrevious = i->y;
    }
  forEach(handlerBit(Handler::BeginFrame), [](Instance& i) { i.onBeginFrame(); });
  runInput();
  forEach(handlerBit(Handler::Frame), [](Instance& i) { i.onFrame(); });
  runMotion();
  runCollisions();
  forEach(handlerBit(Handler::EndFrame), [](Instance& i) { i.onEndFrame(); });
  runView();
  runDraw();
  finishFrame();
}

void World::dispatchKeys(bool (InputState::*held)(Key) const, bool (InputState::*pressed)(Key) const,
                         bool (InputState::*released)(Key) const, bool onlyAreaKeys) {
  // Key::Any first (not for the areas), then every key by code.
  auto eachKey = [&](auto&& fn) {
    if (!onlyAreaKeys) fn(Key::Any);
    for (Key k : allKeys()) fn(k);
  };
  auto physicallyTaken = [&](Key k, bool (InputState::*physical)(Key) const) {
    return onlyAreaKeys && (input_.*physical)(k);
  };
  eachKey([&](Key k) {
    if ((input_.*held)(k) && !physicallyTaken(k, &InputState::held))
      forEach(handlerBit(Handler::KeyHeld), [k](Instance& i) { i.onKeyHeld(k); });
  });
  eachKey([&](Key k) {
    if ((input_.*pressed)(k) && !physicallyTaken(k, &InputState::pressed))
      forEach(handlerBit(Handler::KeyPressed), [k](Instance& i) { i.onKeyPressed(k); });
  });
  eachKey([&](Key k) {
    if ((input_.*released)(k) && !physicallyTaken(k, &InputState::released))
      forEach(handlerBit(Handler::KeyReleased), [k](Instance& i) { i.onKeyReleased(k); });
  });
}

bool World::pointerOver(const Instance& inst) const {
  return containsPoint(maskOf(inst), view_.x + input_.pointerX(), view_.y + input_.pointerY());
}

void World::runInput() {
  dispatchKeys(&InputState::held, &InputState::pressed, &InputState::released, false);

  // A covered tap is the cover's alone, to its end (also when the cover ends first: then it is nobody's).
  if (input_.pointerPressed()) {
    const Instance* cover = get(tapCover_);
    tapCovered_ = cover && pointerOver(*cover);
  }
  const bool covered = tapCovered_ && (input_.pointerDown() || input_.pointerReleased());
  const Instance* cover = covered ? get(tapCover_) : nullptr;
  if (!input_.pointerDown()) tapCovered_ = false;
  const auto reaches = [&](const Instance& i) { return (!covered || &i == cover) && pointerOver(i); };

  // Taps act on instances whose mask holds the pointer, in room coordinates.
  if (input_.pointerPressed())
    forEach(handlerBit(Handler::TapPressed), [&](Instance& i) {
      if (reaches(i)) i.onTapPressed();
    });
  if (input_.pointerDown())
    forEach(handlerBit(Handler::TapHeld), [&](Instance& i) {
      if (reaches(i)) i.onTapHeld();
    });
  if (input_.pointerReleased())
    forEach(handlerBit(Handler::TapReleased), [&](Instance& i) {
      if (reaches(i)) i.onTapReleased();
    });
  if (!covered) {
    // The pointer leaves an instance it was held over, also when it is let go away from it in the same frame; a
    // pointer that is up is over nothing. Only types that handle it keep count of where the pointer was.
    const bool pointerThere = input_.pointerDown() || input_.pointerReleased();
    forEach(handlerBit(Handler::PointerLeft), [&](Instance& i) {
      if (!pointerThere && !i.pointerInside_) return;
      const bool inside = pointerThere && pointerOver(i);
      const bool left = i.pointerInside_ && !inside;
      i.pointerInside_ = inside && input_.pointerDown();
      if (left) i.onPointerLeft();
    });
    if (input_.pointerDown()) forEach(handlerBit(Handler::GlobalTapHeld), [](Instance& i) { i.onGlobalTapHeld(); });
    if (input_.pointerReleased())
      forEach(handlerBit(Handler::GlobalTapReleased), [](Instance& i) { i.onGlobalTapReleased(); });

    // On-screen key areas act as their keys, after the taps.
    dispatchKeys(&InputState::areaHeld, &InputState::areaPressed, &InputState::areaReleased, true);
  }

  // Closing the window: everyone may still save what it must; the game ends with this frame.
  if (input_.quitRequested()) {
    forEach(handlerBit(Handler::QuitRequest), [](Instance& i) { i.onQuitRequest(); });
    endGame();
  }
}

void World::runMotion() {
  for (Instance* inst : order_) {
    if (!inst->alive()) continue;
    Instance& i = *inst;
    if (i.gravity != 0) i.addMotion(i.gravity, i.gravityDirection);
    if (i.speed != 0) {
      i.x += i.speed * dcos(i.direction);
      i.y -= i.speed * dsin(i.direction);
      grid_.sync(i.gridEntry_);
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
  }
}

void World::runCollisions() {
  // Instances made by this phase's handlers take part from the next phase on.
  const std::uint64_t madeBefore = nextOrder_;
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* self = order_[i];
    if (!self->alive()) continue;
    const std::vector<CollisionEntry>& table = self->type_->collisions();
    if (table.empty()) continue;
    grid_.sync(self->gridEntry_);
    const Mask mine = grid_.maskNow(self->gridEntry_);
    if (!mine.valid) continue;

    pairs_.clear();
    bool metSolid = false;
    const auto consider = [&](const CollisionEntry& e, Instance* other) {
      if (other == self || !other->alive() || other->order_ >= madeBefore) return;
      if (!overlaps(mine, grid_.maskNow(other->gridEntry_))) return;
      pairs_.push_back(Pair{&e, other});
      metSolid = metSolid || other->solid;
    };
    // Partners of types few enough are met in their types' own lists, which keep creation order; otherwise
    // those near its box through the grid, in creation order (every instance when the box is too large or not
    // a number). Either way, what a walk over every instance would meet.
    std::size_t partners = 0;
    for (const CollisionEntry& e : table) partners += typeList(e.partner()).size();
    if (partners <= kFewPartners) {
      for (const CollisionEntry& e : table)
        for (Instance* other : typeList(e.partner())) consider(e, other);
    } else {
      candidates_.clear();
      if (!grid_.visit(Area{mine.left, mine.top, mine.right, mine.bottom},
                       [&](Instance& other) { candidates_.push_back(&other); }))
        candidates_.assign(order_.begin(), order_.end());
      else
        std::sort(candidates_.begin(), candidates_.end(),
                  [](const Instance* a, const Instance* b) { return a->order_ < b->order_; });
      for (const CollisionEntry& e : table)
        for (Instance* other : candidates_)
          if (other->type_->isA(e.partner())) consider(e, other);
    }
    // The solid stop: back to where the frame began, then the handlers run.
    if (metSolid) {
      self->x = self->xPrevious;
      self->y = self->yPrevious;
      grid_.sync(self->gridEntry_);
    }
    for (const Pair& p : pairs_) {
      if (!self->alive()) break;
      if (!p.other->alive()) continue;
      handOut(self);
      p.entry->handler(*self, *handOut(p.other));
      grid_.settle();
    }
  }
}

int World::viewStateOf(const Instance& inst) const {
  const Mask m = maskOf(inst);
  if (!m.valid) return inst.viewState_;
  const double vl = view_.x, vt = view_.y, vr = view_.x + View::width, vb = view_.y + View::height;
  if (m.right <= vl || m.left >= vr || m.bottom <= vt || m.top >= vb) return 2;
  if (m.left < vl || m.right > vr || m.top < vt || m.bottom > vb) return 1;
  return 0;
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
  // Only types that handle the view's events keep count of where they stood.
  forEach(kViewHandlers, [&](Instance& i) {
    const int state = viewStateOf(i);
    const int was = i.viewState_;
    i.viewState_ = state;
    if (state == 2 && was != 2) i.onOutsideView();
    if (state == 1 && was != 1) i.onViewBoundary();
  });
}

bool World::drawnOutsideView(const Instance& i) const {
  const Sprite* s = i.sprite;
  if (!s) return true;  // the default drawing draws nothing
  // The image's edges about its origin, scaled; turned, it stays within the circle through its farthest corner.
  const double x0 = -s->xOrigin * i.xScale, x1 = (s->width - s->xOrigin) * i.xScale;
  const double y0 = -s->yOrigin * i.yScale, y1 = (s->height - s->yOrigin) * i.yScale;
  double left = std::min(x0, x1), right = std::max(x0, x1), top = std::min(y0, y1), bottom = std::max(y0, y1);
  if (i.angle != 0) {
    const double reach = std::hypot(std::max(std::fabs(x0), std::fabs(x1)), std::max(std::fabs(y0), std::fabs(y1)));
    left = top = -reach;
    right = bottom = reach;
  }
  left += i.x, right += i.x, top += i.y, bottom += i.y;
  // An image placed nowhere a number can say draws nothing that shows.
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) return true;
  // Smoothing may reach a pixel past the image.
  constexpr double kSpare = 2;
  return right < view_.x - kSpare || left > view_.x + View::width + kSpare || bottom < view_.y - kSpare ||
         top > view_.y + View::height + kSpare;
}

// Higher depth behind: drawn first. Equal depths keep creation order; a depth that is not a number counts as 0.
// The last frame's list is in that order already: the instances still in it at the same depth keep their order
// among themselves, placed by the rank each had there, and only those new to it or at another depth are sorted,
// then merged in. A frame in which every instance moved sorts them all, as a full sort would.
void World::sortDrawList() {
  drawSteady_.assign(drawList_.size(), nullptr);  // by the last frame's rank; the list itself is not read
  drawMoved_.clear();
  for (Instance* i : order_) {
    const std::uint32_t rank = i->drawRank_;
    i->drawRank_ = Instance::kUnranked;
    if (!i->alive() || !i->visible) continue;
    const double depth = std::isnan(i->depth) ? 0.0 : i->depth;
    if (rank != Instance::kUnranked && depth == i->drawDepth_) {
      drawSteady_[rank] = i;
    } else {
      i->drawDepth_ = depth;
      drawMoved_.push_back(i);
    }
  }
  std::erase(drawSteady_, nullptr);
  const auto drawnFirst = [](const Instance* a, const Instance* b) {
    return a->drawDepth_ != b->drawDepth_ ? a->drawDepth_ > b->drawDepth_ : a->order_ < b->order_;
  };
  std::sort(drawMoved_.begin(), drawMoved_.end(), drawnFirst);
  drawList_.resize(drawSteady_.size() + drawMoved_.size());
  std::merge(drawSteady_.begin(), drawSteady_.end(), drawMoved_.begin(), drawMoved_.end(), drawList_.begin(),
             drawnFirst);
  for (std::uint32_t rank = 0; rank < drawList_.size(); ++rank) drawList_[rank]->drawRank_ = rank;
}

void World::runDraw() {
  sortDrawList();
  if (services_.video) services_.video->beginFrame();
  drawOffsetX_ = view_.x;
  drawOffsetY_ = view_.y;
  // The default drawing of what lies wholly outside the view is skipped; a type's own onDraw always runs.
  for (Instance* i : drawList_) {
    if (!i->alive()) continue;
    if (i->type_->overrides(Handler::Draw)) {
      handOut(i)->onDraw();
      grid_.settle();
    } else if (!drawnOutsideView(*i)) {
      i->drawSelf();
    }
  }
  drawOffsetX_ = drawOffsetY_ = 0;
  auto overlay = [&](Handler h, void (Instance::*handler)()) {
    for (Instance* i : drawList_)
      if (i->alive() && i->type_->overrides(h)) {
        (handOut(i)->*handler)();
        grid_.settle();
      }
  };
  overlay(Handler::DrawOverlay, &Instance::onDrawOverlay);
  overlay(Handler::DrawOverlayEnd, &Instance::onDrawOverlayEnd);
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
  if (services_.store) {
    // The game ends once every slot file is on the disk.
    if (ended_) services_.store->waitAtFrameEnd();
    services_.store->endFrame();
  }
  services_.audio->frameDone();
}

}  // namespace rt
