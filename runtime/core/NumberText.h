#pragma once
// Numbers shown as text: a whole value without a decimal point, any other value rounded to two decimals
// with both digits kept (1.5 shows as "1.50").
#include <string>

namespace rt {

std::string numberText(double value);

}  // namespace rt
