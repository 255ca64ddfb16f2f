/*
 * Looks the target up in the current world on each get(), so no instance pointer is held.
 */
#include "runtime/core/Target.h"

#include "runtime/core/World.h"

namespace rt {

Target::Target(const Instance& inst) : handle_(inst.handle()), id_(inst.id()) {}

Target::Target(const TypeInfo& type) : type_(&type) {}

Instance* Target::get() const {
  if (handle_.generation != 0) return World::current().get(handle_);
  if (type_) return World::current().first(*type_);
  return nullptr;
}

// Uses the stored id, so the text outlives the instance.
std::string Target::text() const {
  if (handle_.generation != 0) return "instance " + std::to_string(id_);
  return type_ ? type_->name() : std::string();
}

}  // namespace rt
