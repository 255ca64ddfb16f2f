// The world's instance store: making, destroying and freeing instances, type change, handles, the lists by
// type and the typed look-ups.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

namespace rt {
namespace {
// Takes the text only if strtod uses it up to the end: "12" gives 12, while "12px" stops early and
// fails. On failure out keeps its old value.
bool parseReal(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so a value left by an
  // earlier call would fail good text.
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return false;
  out = v;
  return true;
}

void copyBuiltins(const Instance& from, Instance& to) {
#define RT_COPY_BUILTIN(Type, name, initial) to.name = from.name;
  RT_BUILTIN_PROPERTIES(RT_COPY_BUILTIN)
#undef RT_COPY_BUILTIN
}

bool byOrder(const Instance* a, const Instance* b) { return a->id() < b->id(); }

}  // namespace

void World::link(Instance* inst) {
  order_.push_back(inst);
  linkTypes(inst);
}

// Takes the instance out of its own type's list and its ancestors' lists. The entries after it
// shift down, and the raised listEdits_ tells a running eachOf to find its place again.
void World::unlinkTypes(Instance* inst) {
  for (const TypeInfo* t = &inst->type(); t; t = t->parent()) std::erase(byType_[static_cast<size_t>(t->id())], inst);
  ++listEdits_;
}

void World::linkTypes(Instance* inst) {
  for (const TypeInfo* t = &inst->type(); t; t = t->parent()) {
    if (static_cast<size_t>(t->id()) >= byType_.size()) byType_.resize(static_cast<size_t>(t->id()) + 1);
    auto& list = byType_[static_cast<size_t>(t->id())];
    // Lists stay in creation order; only a changed type lands before the end.
    if (!list.empty() && byOrder(inst, list.back())) ++listEdits_;
    // A new instance has the highest order and lands at the end. A changed one goes back to its
    // age: order 3 put into a list of 1, 2, 5 lands between 2 and 5.
    list.insert(std::upper_bound(list.begin(), list.end(), inst, byOrder), inst);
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
  // The slot, handle, lists and grid entry are all set before onCreate runs, so the handler can
  // already find its own instance through them.
  slots_[slot].inst = std::move(owned);
  inst->handle_ = Handle{slot, slots_[slot].generation};
  inst->order_ = nextOrder_++;
  inst->serial_ = nextSerial_++;
  inst->type_ = &inst->type();
  link(inst);
  inst->gridEntry_ = grid_.add(*inst);
  inst->onCreate();
  return handOut(inst);
}

// Counts the death in the type's list and its ancestors' lists, since the instance stays in them
// until freeDead and count() has to subtract it.
void World::markDead(Instance& inst) {
  inst.dead_ = true;
  anyDead_ = true;
  for (const TypeInfo* t = &inst.type(); t; t = t->parent()) {
    const size_t id = static_cast<size_t>(t->id());
    if (id >= deadListed_.size()) deadListed_.resize(id + 1);
    ++deadListed_[id];
  }
}

void World::destroy(Instance& inst) {
  if (inst.dead_ || inst.world_ != this) return;
  // Marked before the handler runs, so a destroy() of the same instance from within onDestroy
  // returns at once.
  markDead(inst);
  input_.removeKeyAreasOf(inst.id());
  inst.onDestroy();
}

Instance* World::changeType(Instance& inst, const TypeInfo& type, bool runHandlers) {
  if (inst.dead_ || inst.world_ != this) return nullptr;
  // Runs while the instance is still alive and before anything is copied, so what the handler
  // writes to fields is carried over.
  if (runHandlers) inst.onDestroy();
  if (inst.dead_) return nullptr;  // its destroy handler destroyed it

  std::unique_ptr<Instance> owned = type.make();
  Instance* next = owned.get();
  // Must come before the view and pointer tests below, which look at the new object where it
  // stands.
  copyBuiltins(inst, *next);
  next->world_ = this;
  next->handle_ = inst.handle_;
  next->order_ = inst.order_;
  next->serial_ = nextSerial_++;
  next->type_ = &next->type();
  next->gridEntry_ = inst.gridEntry_;
  // What the view and the pointer were last seen to do is kept by the types that handle them; a type that
  // starts to handle them starts from where the instance stands now.
  const bool hadViewHandlers = inst.type().overridesAny(kViewHandlers);
  next->viewState_ = hadViewHandlers ? inst.viewState_ : viewStateOf(*next);
  next->pointerInside_ =
      inst.type().overrides(Handler::PointerLeft) ? inst.pointerInside_ : input_.pointerDown() && pointerOver(*next);
  for (const FieldInfo* f : type.allFields()) {
    const FieldInfo* old = inst.type().findField(f->name);
    // A field whose name or kind has no match in the old type keeps the value that make() gave it.
    if (!old || old->kind != f->kind) continue;
    switch (f->kind) {
      case FieldInfo::Kind::Real:
        f->setReal(*next, old->getReal(inst));
        break;
      case FieldInfo::Kind::Text:
        f->setText(*next, old->getText(inst));
        break;
      case FieldInfo::Kind::Target:
        f->setTarget(*next, old->getTarget(inst));
        break;
    }
  }

  // Swap the objects in place: same slot, same place in the creation order, same entry in the grid.
  unlinkTypes(&inst);
  *std::lower_bound(order_.begin(), order_.end(), &inst, byOrder) = next;
  linkTypes(next);
  grid_.replace(next->gridEntry_, *next);
  // Set directly and not through markDead: the old object has already left the type lists, so
  // counting it in deadListed_ would make count() too low.
  inst.dead_ = true;  // the old object is gone as far as the game is concerned
  // The old object is kept until freeDead, because the caller, or a handler still running on it,
  // may hold a reference to it.
  replaced_.push_back(std::move(slots_[inst.handle_.slot].inst));
  slots_[next->handle_.slot].inst = std::move(owned);
  if (runHandlers) next->onCreate();
  return handOut(next);
}

// Frees what died or was replaced. The grid and the lists let go of the dead first, as both steps
// read the objects that the slot loop then deletes.
void World::freeDead() {
  replaced_.clear();
  if (!anyDead_) return;
  anyDead_ = false;
  std::fill(deadListed_.begin(), deadListed_.end(), 0);
  for (const Instance* i : order_)
    if (i->dead_) grid_.remove(i->gridEntry_);
  std::erase_if(order_, [](const Instance* i) { return i->dead_; });
  for (auto& list : byType_) std::erase_if(list, [](const Instance* i) { return i->dead_; });
  ++listEdits_;
  for (std::uint32_t s = 0; s < slots_.size(); ++s) {
    Slot& slot = slots_[s];
    if (slot.inst && slot.inst->dead_) {
      slot.inst.reset();
      // Makes old handles stale: one with generation 1 no longer matches once the slot is at 2.
      // Zero is skipped on wrap-around because get() takes it as no handle.
      ++slot.generation;
      if (slot.generation == 0) slot.generation = 1;
      freeSlots_.push_back(s);
    }
  }
}

// Outside the world's own code no touch is needed, since syncGrid then looks at every instance.
Instance* World::handOut(Instance* inst) const {
  if (inst && running_) grid_.touch(inst->gridEntry_);
  return inst;
}

Instance* World::get(Handle h) const {
  if (h.generation == 0 || h.slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.slot];
  // An instance destroyed this frame still matches its generation, so dead_ is tested as well.
  if (s.generation != h.generation || !s.inst || s.inst->dead_) return nullptr;
  return handOut(s.inst.get());
}

// A type that has had no instance may lie beyond the end of byType_; it gets the shared empty
// list.
const std::vector<Instance*>& World::typeList(const TypeInfo& type) const {
  static const std::vector<Instance*> empty;
  const size_t id = static_cast<size_t>(type.id());
  return id < byType_.size() ? byType_[id] : empty;
}

const std::vector<Instance*>& World::listOf(const TypeInfo& type) const {
  if (running_) grid_.touchAll();  // whoever holds the list may move any of them
  return typeList(type);
}

const std::vector<Instance*>& World::instances() const {
  if (running_) grid_.touchAll();
  return order_;
}

Instance* World::first(const TypeInfo& type) const {
  for (Instance* i : typeList(type))
    if (i->alive()) return handOut(i);
  return nullptr;
}

int World::count(const TypeInfo& type) const {
  const size_t id = static_cast<size_t>(type.id());
  const int dead = id < deadListed_.size() ? deadListed_[id] : 0;
  // With five listed and two of them dead since the last freeDead, this gives 3.
  return static_cast<int>(typeList(type).size()) - dead;
}

Instance* World::nearest(const TypeInfo& type, double x, double y, const Instance* notMe) const {
  Instance* best = nullptr;
  double bestDist = 0;
  for (Instance* i : typeList(type)) {
    if (!i->alive() || i == notMe) continue;
    const double d = pointDistance(x, y, i->x, i->y);
    // The strict comparison lets the earliest created win a tie. Distance is measured to the
    // instance's position, not to its mask.
    if (!best || d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return handOut(best);
}

// Each check comes before the write, so a returned message means the field was left as it was.
std::string World::setField(Instance& inst, const std::string& name, const std::string& value) {
  const FieldInfo* f = inst.type().findField(name);
  if (!f) return "unknown field " + name;
  if (f->kind == FieldInfo::Kind::Text) {
    // Only the text field named "sprite" is checked against the known sprites; an empty value is
    // let through.
    if (name == "sprite" && !value.empty() && !Sprites::find(value)) return "unknown sprite " + value;
    f->setText(inst, value);
    return {};
  }
  if (f->kind == FieldInfo::Kind::Target) {  // a type by name, or nothing
    const TypeInfo* type = value.empty() ? nullptr : Types::find(value);
    if (!value.empty() && !type) return "field " + name + " names the unknown object type " + value;
    f->setTarget(inst, type ? Target(*type) : Target());
    return {};
  }
  double v = 0;
  if (!parseReal(value, v)) return "field " + name + " needs a number, not \"" + value + "\"";
  f->setReal(inst, v);
  return {};
}

}  // namespace rt
