#pragma once
// The size the game's window opens at.
#include <algorithm>

#include "runtime/video/Video.h"

namespace rt {

struct WindowSize {
  int width = kScreenWidth, height = kScreenHeight;
};

// The screen's aspect at the largest size within 90% of the usable desktop, but no smaller than 800 x 480
// where the desktop has room for that.
inline WindowSize initialWindowSize(int usableWidth, int usableHeight) {
  constexpr double kDesktopShare = 0.9;
  if (usableWidth <= 0 || usableHeight <= 0) return {};
  double scale = kDesktopShare * std::min(static_cast<double>(usableWidth) / kScreenWidth,
                                          static_cast<double>(usableHeight) / kScreenHeight);
  if (scale < 1 && usableWidth >= kScreenWidth && usableHeight >= kScreenHeight) scale = 1;
  return {static_cast<int>(kScreenWidth * scale), static_cast<int>(kScreenHeight * scale)};
}

}  // namespace rt
