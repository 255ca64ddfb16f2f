#pragma once
// Measurements on rendered sound for the synthesiser's tests: what an ear would notice, in numbers.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "runtime/assets/Sound.h"

namespace synth_analysis {

inline std::span<const float> window(std::span<const float> s, double fromSeconds, double toSeconds) {
  const auto at = [&](double t) { return std::min(s.size(), static_cast<std::size_t>(t * rt::kSampleRate)); };
  return s.subspan(at(fromSeconds), at(toSeconds) - at(fromSeconds));
}

inline double rms(std::span<const float> s) {
  double sum = 0;
  for (float x : s) sum += double(x) * x;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

inline double peak(std::span<const float> s) {
  double p = 0;
  for (float x : s) p = std::max(p, std::abs(double(x)));
  return p;
}

// Rising zero crossings per second: the frequency of a plain tone.
inline double crossingsPerSecond(std::span<const float> s) {
  int crossings = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
  return crossings * static_cast<double>(rt::kSampleRate) / static_cast<double>(s.size());
}

// The fundamental between minHz and maxHz, from the lag at which the sound best matches itself.
inline double pitchOf(std::span<const float> s, double minHz, double maxHz) {
  const std::size_t shortest = static_cast<std::size_t>(rt::kSampleRate / maxHz);
  const std::size_t longest = static_cast<std::size_t>(rt::kSampleRate / minHz);
  double best = -1e300;
  std::size_t bestLag = shortest;
  for (std::size_t lag = shortest; lag <= longest && lag < s.size(); ++lag) {
    double sum = 0;
    for (std::size_t i = 0; i + lag < s.size(); ++i) sum += double(s[i]) * s[i + lag];
    sum /= static_cast<double>(s.size() - lag);
    if (sum > best) best = sum, bestLag = lag;
  }
  return static_cast<double>(rt::kSampleRate) / static_cast<double>(bestLag);
}

// The energy of the change from sample to sample over the energy itself: the larger the share of high
// frequencies, the larger this is (white noise gives about 2).
inline double brightness(std::span<const float> s) {
  double change = 0, energy = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    change += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    energy += double(s[i]) * s[i];
  }
  return energy > 0 ? change / energy : 0;
}

// The largest jump between neighbouring samples, and the jump from a loop's end back to its start.
inline double largestStep(std::span<const float> s) {
  double largest = 0;
  for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(double(s[i]) - s[i - 1]));
  return largest;
}
inline double seamStep(std::span<const float> s) { return std::abs(double(s.front()) - s.back()); }

}  // namespace synth_analysis
