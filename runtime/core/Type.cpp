#include "runtime/core/Type.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "runtime/core/Instance.h"

namespace rt {
namespace {
int& typeCounter() {
  static int n = 0;
  return n;
}

std::map<std::string, const TypeInfo*, std::less<>>& registry() {
  static std::map<std::string, const TypeInfo*, std::less<>> r;
  return r;
}

FieldInfo realBuiltin(std::string name, double Instance::*m) {
  FieldInfo f;
  f.name = std::move(name);
  f.getReal = [m](const Instance& i) { return i.*m; };
  f.setReal = [m](Instance& i, double v) { i.*m = v; };
  return f;
}

FieldInfo flagBuiltin(std::string name, bool Instance::*m) {
  FieldInfo f;
  f.name = std::move(name);
  f.getReal = [m](const Instance& i) { return i.*m ? 1.0 : 0.0; };
  f.setReal = [m](Instance& i, double v) { i.*m = v != 0; };
  return f;
}

const std::vector<FieldInfo>& builtins() {
  static const std::vector<FieldInfo> b = [] {
    std::vector<FieldInfo> v = {
        realBuiltin("x", &Instance::x),
        realBuiltin("y", &Instance::y),
        realBuiltin("speed", &Instance::speed),
        realBuiltin("direction", &Instance::direction),
        realBuiltin("gravity", &Instance::gravity),
        realBuiltin("gravityDirection", &Instance::gravityDirection),
        realBuiltin("depth", &Instance::depth),
        realBuiltin("frameIndex", &Instance::frameIndex),
        realBuiltin("frameSpeed", &Instance::frameSpeed),
        realBuiltin("xScale", &Instance::xScale),
        realBuiltin("yScale", &Instance::yScale),
        realBuiltin("angle", &Instance::angle),
        realBuiltin("opacity", &Instance::opacity),
        flagBuiltin("solid", &Instance::solid),
        flagBuiltin("visible", &Instance::visible),
        flagBuiltin("persistent", &Instance::persistent),
        realBuiltin("xStart", &Instance::xStart),
        realBuiltin("yStart", &Instance::yStart),
        realBuiltin("xPrevious", &Instance::xPrevious),
        realBuiltin("yPrevious", &Instance::yPrevious),
    };
    FieldInfo sprite;
    sprite.name = "sprite";
    sprite.kind = FieldInfo::Kind::Text;
    sprite.getText = [](const Instance& i) { return i.sprite ? i.sprite->name : std::string(); };
    sprite.setText = [](Instance& i, const std::string& name) {
      i.sprite = name.empty() ? nullptr : Sprites::find(name);
    };
    v.push_back(std::move(sprite));
    FieldInfo tint;
    tint.name = "tint";
    tint.getReal = [](const Instance& i) { return static_cast<double>((i.tint.r << 16) | (i.tint.g << 8) | i.tint.b); };
    tint.setReal = [](Instance& i, double rgb) { i.tint = Color::rgb(static_cast<std::uint32_t>(rgb) & 0xFFFFFF); };
    v.push_back(std::move(tint));
    FieldInfo blend;
    blend.name = "blend";
    blend.getReal = [](const Instance& i) { return static_cast<double>(i.blend); };
    blend.setReal = [](Instance& i, double mode) {
      i.blend = mode == 1 ? Blend::Additive : mode == 2 ? Blend::Subtractive : Blend::Normal;
    };
    v.push_back(std::move(blend));
    return v;
  }();
  return b;
}
}  // namespace

TypeInfo::TypeInfo(std::string name, TypeGetter parentType, std::function<std::unique_ptr<Instance>()> factory)
    : name_(std::move(name)), parent_(parentType), factory_(std::move(factory)), id_(typeCounter()++) {}

int TypeInfo::typeCount() { return typeCounter(); }

std::unique_ptr<Instance> TypeInfo::make() const {
  if (!factory_) {
    std::fprintf(stderr, "%s is a family of types and is never made itself: make one of its members\n", name_.c_str());
    std::abort();
  }
  return factory_();
}

const TypeInfo* TypeInfo::parent() const { return parent_ ? &parent_() : nullptr; }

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

std::vector<const TypeInfo*> Types::all() {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, t] : registry()) out.push_back(t);
  return out;
}

}  // namespace rt
