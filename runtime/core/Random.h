#pragma once
// The game's random generator: seeded, of our own (xoshiro256**), so results are the same everywhere. The world
// keeps two, the play's and the looks' (World::random, World::looksRandom).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace rt {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  std::uint64_t next();
  double real(double upTo);                            // uniform in [0, upTo)
  double realRange(double a, double b);                // uniform between a and b, bounds in either order
  std::int64_t whole(std::int64_t a, std::int64_t b);  // uniform whole number in [a, b], bounds in either order
  bool chance(int n);                                  // a chance of 1 in n

  template <class T>
  T choose(std::initializer_list<T> values) {
    const std::vector<T> v(values);
    return v[static_cast<std::size_t>(whole(0, static_cast<std::int64_t>(v.size()) - 1))];
  }

 private:
  std::uint64_t s_[4] = {};
};

}  // namespace rt
