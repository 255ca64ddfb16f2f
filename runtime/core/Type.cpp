/*
 * Holds what is known about object types at run time: a name-sorted registry, the parent chain,
 * and field and collision lookup along that chain. A TypeInfo is filled while its type is
 * described, then registered by address. Lookups walk from a type towards the root, so the nearest
 * declaration wins, and the built-in Instance properties come last. Parents are reached through
 * getter functions, and the merged collision table is built on first request and kept.
 */
#include "runtime/core/Type.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "runtime/core/Instance.h"
#include "runtime/core/Reals.h"

namespace rt {
namespace {
// A static inside a function is made on first use, so types registered from other source files
// before main find it ready whatever their initialisation order.
int& typeCounter() {
  static int n = 0;
  return n;
}

// The transparent comparison lets find look up a string_view without building a std::string.
std::map<std::string, const TypeInfo*, std::less<>>& registry() {
  static std::map<std::string, const TypeInfo*, std::less<>> r;
  return r;
}

// One field of the built-in table for each kind of built-in member.
FieldInfo builtin(std::string name, double Instance::*m) {
  FieldInfo f;
  f.name = std::move(name);
  f.getReal = [m](const Instance& i) { return i.*m; };
  f.setReal = [m](Instance& i, double v) { i.*m = v; };
  return f;
}

FieldInfo builtin(std::string name, bool Instance::*m) {
  FieldInfo f;
  f.name = std::move(name);
  f.getReal = [m](const Instance& i) { return i.*m ? 1.0 : 0.0; };
  // Reals carry flags: anything but zero reads as true, NaN included.
  f.setReal = [m](Instance& i, double v) { i.*m = v != 0; };
  return f;
}

// A sprite by its asset name; an empty name is none.
FieldInfo builtin(std::string name, const Sprite* Instance::*m) {
  FieldInfo f;
  f.name = std::move(name);
  f.kind = FieldInfo::Kind::Text;
  f.getText = [m](const Instance& i) { return i.*m ? (i.*m)->name : std::string(); };
  f.setText = [m](Instance& i, const std::string& sprite) { i.*m = sprite.empty() ? nullptr : Sprites::find(sprite); };
  return f;
}

// A colour as the number 0xRRGGBB.
FieldInfo builtin(std::string name, Color Instance::*m) {
  FieldInfo f;
  f.name = std::move(name);
  f.getReal = [m](const Instance& i) {
    const Color& c = i.*m;
    // Red 255, green 128, blue 0 gives 0xFF8000, read as 16744448.
    return static_cast<double>((c.r << 16) | (c.g << 8) | c.b);
  };
  f.setReal = [m](Instance& i, double rgb) { i.*m = Color::rgb(clampedWhole<std::uint32_t>(rgb) & 0xFFFFFF); };
  return f;
}

// A blend mode as 0 normal, 1 additive, 2 subtractive.
FieldInfo builtin(std::string name, Blend Instance::*m) {
  FieldInfo f;
  f.name = std::move(name);
  f.getReal = [m](const Instance& i) { return static_cast<double>(i.*m); };
  f.setReal = [m](Instance& i, double mode) {
    // The match is exact, so 1.5, 3 or NaN gives Normal.
    i.*m = mode == 1 ? Blend::Additive : mode == 2 ? Blend::Subtractive : Blend::Normal;
  };
  return f;
}

const std::vector<FieldInfo>& builtins() {
// The member's type picks the builtin overload; the list's type and initial value go unused here.
#define RT_BUILTIN_FIELD(Type, name, initial) builtin(#name, &Instance::name),
  static const std::vector<FieldInfo> b = {RT_BUILTIN_PROPERTIES(RT_BUILTIN_FIELD)};
#undef RT_BUILTIN_FIELD
  return b;
}
}  // namespace

// Ids count up from 0 in order of construction; copying or moving a TypeInfo keeps its id.
TypeInfo::TypeInfo(std::string name, TypeGetter parentType, std::function<std::unique_ptr<Instance>()> factory)
    : name_(std::move(name)), parent_(parentType), factory_(std::move(factory)), id_(typeCounter()++) {}

// World sizes byType_ by this once, in its constructor.
int TypeInfo::typeCount() { return typeCounter(); }

std::unique_ptr<Instance> TypeInfo::make() const {
  if (!factory_) {
    std::fprintf(stderr, "%s is a family of types and is never made itself: make one of its members\n", name_.c_str());
    std::abort();
  }
  return factory_();
}

const TypeInfo* TypeInfo::parent() const { return parent_ ? &parent_() : nullptr; }

// A type counts as its own kind. Descriptors are compared by address, so each type needs exactly
// one.
bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->parent())
    if (t == &other) return true;
  return false;
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->parent())
    for (const FieldInfo& f : t->fields_)
      if (f.name == name) return &f;
  for (const FieldInfo& f : builtins())
    if (f.name == name) return &f;
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
  std::vector<const FieldInfo*> out;
  for (const FieldInfo& f : builtins()) out.push_back(&f);
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->parent()) chain.push_back(t);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const FieldInfo& f : (*it)->fields_)
      if (findField(f.name) == &f) out.push_back(&f);  // a child's field of the same name hides the parent's
  return out;
}

// With own handlers for A and a parent's for A and B, the result is own A, then the parent's B.
// Partners match only by the same getter, so handling a base partner does not replace a parent's
// entry for a derived one. An entry added after the first call is not seen.
const std::vector<CollisionEntry>& TypeInfo::collisions() const {
  if (!collisionsResolved_) {
    collisions_ = ownCollisions_;
    if (const TypeInfo* p = parent()) {
      for (const CollisionEntry& e : p->collisions()) {
        const bool handledHere = std::any_of(ownCollisions_.begin(), ownCollisions_.end(),
                                             [&](const CollisionEntry& own) { return own.partner == e.partner; });
        if (!handledHere) collisions_.push_back(e);
      }
    }
    collisionsResolved_ = true;
  }
  return collisions_;
}

// Adding the same descriptor again does nothing. Only its address is kept, so it must outlive its
// use here.
void Types::add(const TypeInfo& type) {
  auto [it, inserted] = registry().emplace(type.name(), &type);
  if (!inserted && it->second != &type) {
    std::fprintf(stderr, "object type registered twice: %s\n", type.name().c_str());
    std::abort();
  }
}

const TypeInfo* Types::find(std::string_view name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}

// The order is by name, not by id.
std::vector<const TypeInfo*> Types::all() {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, t] : registry()) out.push_back(t);
  return out;
}

}  // namespace rt
