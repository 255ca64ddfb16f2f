// A soft chime when an area's name appears.
#include "assets/sounds/Instruments.h"

namespace {

// A step lasts a quarter of a second (120 beats a minute, two steps a beat), so E6 enters half a
// second after the opening pair.
const rt::RegisterSound kAreaName{{
    .name = "s_AreaName",
    .peakDb = -6,
    .make =
        [] {
          return rt::music::render({
              .name = "s_AreaName",
              .bpm = 120,
              .stepsPerBeat = 2,
              .loop = false,
              .instruments = {sounds::bell(0.6, 1.6, 4400)},
              .tracks = {{"bell", "E5+B5:6 . E6:4"}},
          });
        },
}};

}  // namespace
