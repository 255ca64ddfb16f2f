/*
 * Picks a printf format by whether the value is whole, once NaN and the infinities have returned.
 */
#include "runtime/core/NumberText.h"

#include <cmath>
#include <cstdio>

namespace rt {

std::string numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char buf[64];
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", value == 0 ? 0.0 : value);  // no "-0"
  } else {
    std::snprintf(buf, sizeof buf, "%.2f", value);
    // -0.004 rounds to "-0.00", so its sign is dropped.
    if (std::string(buf) == "-0.00") return "0.00";
  }
  return buf;
}

}  // namespace rt
