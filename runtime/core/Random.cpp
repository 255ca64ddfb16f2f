/*
 * Expands a seed into four state words and derives every real, whole number and chance from
 * next(). Equal seeds give equal results only with the same order of calls, so an added draw
 * shifts those after it.
 */
#include "runtime/core/Random.h"

#include <utility>

namespace rt {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
  // splitmix advances seed by reference, so the four words come from different states and cannot
  // all be zero, a state next() would never leave.
  for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

double Random::real(double upTo) {
  // 53 random bits give a uniform double in [0, 1).
  return static_cast<double>(next() >> 11) * 0x1.0p-53 * upTo;
}

double Random::realRange(double a, double b) {
  if (a > b) std::swap(a, b);
  return a + real(b - a);
}

std::int64_t Random::whole(std::int64_t a, std::int64_t b) {
  if (a > b) std::swap(a, b);
  const std::uint64_t span = static_cast<std::uint64_t>(b - a) + 1;
  if (span == 0) return static_cast<std::int64_t>(next());  // the whole 64-bit range
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do r = next();
  while (r >= limit);
  return a + static_cast<std::int64_t>(r % span);
}

// With n at 1 or below no number is drawn, so the generator does not advance.
bool Random::chance(int n) { return n <= 1 || whole(1, n) == 1; }

}  // namespace rt
