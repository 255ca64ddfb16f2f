#pragma once
// A target: a field that names one instance, or an object type, or nothing. A speech bubble's speaker is one:
// the stone that speaks, or whichever Speakstone there is. A room file sets it with an object property (the
// instance placed from that object) or with a type's name.
#include <cstdint>
#include <string>

#include "runtime/core/Handle.h"

namespace rt {

class Instance;
class TypeInfo;

class Target {
 public:
  Target() = default;                     // names nothing
  explicit Target(const Instance& inst);  // that instance
  explicit Target(const TypeInfo& type);  // whichever instance of the type there is (descendants included)

  // The instance it names while that one lives; for a type, the first live instance of it in creation order;
  // otherwise nothing.
  Instance* get() const;
  // What it names as text: the type's name, "instance <id>", or "" for nothing.
  std::string text() const;
  bool operator==(const Target&) const = default;

 private:
  Handle handle_;
  std::uint64_t id_ = 0;  // the instance's id, for its text
  const TypeInfo* type_ = nullptr;
};

}  // namespace rt
