#pragma once
// Numbers as the runner's command line, input scripts and routes write them: the whole text or nothing.
#include <charconv>
#include <cstdint>
#include <string>

namespace app {

inline bool wholeNumber(const std::string& s, std::uint64_t& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

inline bool realNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace app
