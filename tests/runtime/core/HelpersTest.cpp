// Random numbers, real equality, reals as whole numbers and numbers as text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>

#include "runtime/core/NumberText.h"
#include "runtime/core/Random.h"
#include "runtime/core/Reals.h"

namespace {

TEST(Random, TheSameSeedGivesTheSameNumbers) {
  rt::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const std::uint64_t x = a.next();
    EXPECT_EQ(x, b.next());
    differs = differs || x != c.next();
  }
  // One differing draw out of 100 is enough, since two different seeds may still agree on single
  // values.
  EXPECT_TRUE(differs);
}

TEST(Random, WholeNumbersCoverTheInclusiveRangeWithBoundsInEitherOrder) {
  rt::Random r(5);
  std::map<std::int64_t, int> seen;
  for (int i = 0; i < 6000; ++i) {
    // Even rounds pass (-2, 3) and odd rounds (3, -2), so both orders of the bounds feed one
    // tally.
    const std::int64_t v = r.whole(i % 2 ? 3 : -2, i % 2 ? -2 : 3);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 3);
    ++seen[v];
  }
  // This has to come before the loop below, which walks only values that were drawn and would pass
  // over a missing one.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [v, n] : seen) EXPECT_GT(n, 800) << v;  // about 1000 each
  EXPECT_EQ(r.whole(7, 7), 7);
}

TEST(Random, RealsStayInTheirRange) {
  rt::Random r(9);
  double lo = 1e9, hi = -1e9;
  for (int i = 0; i < 10000; ++i) {
    // The larger bound comes first here too, but unlike whole() the upper end is excluded: 45 may
    // occur, 135 may not.
    const double v = r.realRange(135, 45);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    ASSERT_GE(v, 45);
    ASSERT_LT(v, 135);
    const double u = r.real(1);
    ASSERT_GE(u, 0);
    ASSERT_LT(u, 1);
  }
  // 10000 draws over a width of 90 put about 111 in each unit, so both ends should be reached.
  EXPECT_LT(lo, 46);
  EXPECT_GT(hi, 134);
}

TEST(Random, ChoiceAndChanceUseEveryOption) {
  rt::Random r(3);
  std::set<double> picked;
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    picked.insert(r.choose({0.001, 0.002, -0.01}));
    hits += r.chance(3) ? 1 : 0;
  }
  // The set compares doubles exactly, so choose() must hand back its options unaltered.
  EXPECT_EQ(picked, (std::set<double>{0.001, 0.002, -0.01}));
  // One chance in three over 3000 tries gives about 1000 hits; the margin of 150 leaves room for
  // chance.
  EXPECT_GT(hits, 850);
  EXPECT_LT(hits, 1150);
  EXPECT_TRUE(r.chance(1));
}

TEST(Reals, EqualityForgivesRoundingButOrderStaysExact) {
  double counter = 60;
  // 0.1 has no exact binary form, so 200 subtractions build up an error and miss 40 slightly.
  for (int i = 0; i < 200; ++i) counter -= 0.1;
  EXPECT_NE(counter, 40.0);  // the rounding is really there
  EXPECT_TRUE(rt::realEq(counter, 40));
  EXPECT_FALSE(rt::realEq(40.001, 40));
  EXPECT_TRUE(0.1 + 0.2 > 0.3);  // ordered comparisons are not softened
}

TEST(Reals, DirectionsAndAxisTrigonometry) {
  // A plain cosine of pi/2 in doubles gives about 6e-17, so exact equality needs the axis angles
  // to come out clean, negative ones and those past a full turn included.
  EXPECT_EQ(rt::dcos(90), 0);
  EXPECT_EQ(rt::dsin(180), 0);
  EXPECT_EQ(rt::dsin(-90), -1);
  EXPECT_EQ(rt::dcos(720), 1);
  EXPECT_NEAR(rt::dcos(60), 0.5, 1e-15);
  EXPECT_EQ(rt::pointDirection(0, 0, 10, 0), 0);
  EXPECT_EQ(rt::pointDirection(0, 0, 0, -10), 90);  // up is 90: y grows downward
  EXPECT_EQ(rt::pointDirection(0, 0, -10, 0), 180);
  EXPECT_EQ(rt::pointDirection(0, 0, 0, 10), 270);
  EXPECT_NEAR(rt::pointDirection(0, 0, 10, 10), 315, 1e-12);
  EXPECT_EQ(rt::pointDistance(0, 0, 3, 4), 5);
}

TEST(Reals, ClampedWholeNumbersCutTowardZeroWithinTheirRange) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  struct Case {
    double v;
    std::int64_t whole;
  };
  // Converting NaN or an out-of-range double to an integer is undefined in C++, so the limits must
  // apply before the cast. 2^63 is one above kMost and must clamp, while the largest double below
  // it, 2^63 - 1024, must pass unchanged. NaN takes the lower bound.
  for (const Case& c : {Case{2.9, 2}, Case{-2.9, -2}, Case{0, 0}, Case{1e300, kMost}, Case{-1e300, kLeast},
                        Case{HUGE_VAL, kMost}, Case{-HUGE_VAL, kLeast}, Case{NAN, kLeast}, Case{0x1p63, kMost},
                        Case{-0x1p63, kLeast}, Case{0x1.fffffffffffffp62, 0x7ffffffffffffc00}}) {
    EXPECT_EQ(rt::clampedWhole<std::int64_t>(c.v), c.whole) << c.v;
  }
  EXPECT_EQ(rt::clampedWhole<std::uint32_t>(-5), 0u);
  EXPECT_EQ(rt::clampedWhole<std::uint32_t>(1e10), 0xFFFFFFFFu);
  EXPECT_EQ(rt::clampedWhole<std::uint32_t>(4294967295.5), 0xFFFFFFFFu);
  EXPECT_EQ(rt::clampedWhole(1e9, -100, 100), 100);
  EXPECT_EQ(rt::clampedWhole(-1e9, -100, 100), -100);
  EXPECT_EQ(rt::clampedWhole(NAN, -100, 100), -100);
  EXPECT_EQ(rt::clampedWhole(99.9, -100, 100), 99);
}

TEST(NumberText, WholeValuesHaveNoPointOthersKeepTwoDecimals) {
  struct Case {
    double value;
    const char* text;
  };
  // The form follows the value, not its rounded text: 2.999 is not whole, so it gives "3.00"
  // rather than "3". A negative that rounds to zero loses its sign, as -0.001 does.
  for (const Case& c : {Case{3, "3"}, Case{0, "0"}, Case{-0.0, "0"}, Case{-2, "-2"}, Case{1.5, "1.50"},
                        Case{0.25, "0.25"}, Case{2.999, "3.00"}, Case{0.004, "0.00"}, Case{-0.001, "0.00"},
                        Case{-1.25, "-1.25"}, Case{1234567, "1234567"}, Case{0.1 + 0.2, "0.30"}}) {
    EXPECT_EQ(rt::numberText(c.value), c.text) << c.value;
  }
}

}  // namespace
