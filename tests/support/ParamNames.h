#pragma once
// A number as a part of a parameterised test's name, which takes only letters, digits and underscores:
// 30 as "30", -2.5 as "Minus2_5".
#include <sstream>
#include <string>

namespace testing_support {

inline std::string numberName(double v) {
  std::ostringstream text;
  text << (v < 0 ? -v : v);
  std::string name = text.str();
  for (char& c : name)
    if (c == '.') c = '_';
  return v < 0 ? "Minus" + name : name;
}

}  // namespace testing_support
