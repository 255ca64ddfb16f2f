#pragma once
// The recorded draws of one sprite, in order.
#include <vector>

#include "runtime/core/Draw.h"
#include "runtime/video/RecordingVideo.h"

namespace testing_support {

inline std::vector<rt::SpriteDraw> spritesOf(const rt::RecordingVideo& video, const char* name) {
  std::vector<rt::SpriteDraw> found;
  for (const rt::SpriteDraw& d : video.draws<rt::SpriteDraw>())
    if (d.sprite == rt::sprite(name)) found.push_back(d);
  return found;
}

}  // namespace testing_support
