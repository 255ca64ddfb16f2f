#pragma once
// A small, well-mixed integer hash: the same numbers on every machine. The painter's noise and dice stand on it.
#include <cstdint>

namespace rt {

// One round of mixing: every input bit reaches every output bit.
constexpr std::uint32_t mixBits(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

constexpr std::uint32_t hash(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
  return mixBits(mixBits(mixBits(a + 0x9E3779B9U) ^ b) ^ c);
}

}  // namespace rt
