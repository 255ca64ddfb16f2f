#pragma once
// A reference to an instance that goes stale when the instance is destroyed.
#include <cstdint>

namespace rt {

struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: refers to nothing
  bool operator==(const Handle&) const = default;
};

}  // namespace rt
