// The title fanfare: short and bright, rising through D major over a drum.
#include "assets/sounds/Instruments.h"

namespace {

// Unlike the looping pieces' entries, this one sets neither `.music` nor a peak level.
const rt::RegisterSound kIntroFanfare{{
    .name = "snd_introFanfare",
    .make =
        [] {
          // Steps last 0.1 s and all three tracks run 20 of them, two seconds in all. The top A5,
          // the last chord and the drum's run of four strokes all start together at 1.2 s.
          return rt::music::render({
              .name = "snd_introFanfare",
              .bpm = 150,
              .stepsPerBeat = 4,
              .loop = false,
              .instruments = {sounds::brass(0.6), sounds::drum(0.6)},
              .tracks =
                  {
                      {"brass", "D4 . A4 . D5 - - . F#5 - - . A5 - - - - - - -"},
                      {"brass", "D3+A3:7 - - - - - - - F#3+D4:7 - - - A3+D4+F#4:7 - - - - - - -"},
                      {"drum", "x . . . x . . . x . . . x:5 x:6 x:7 x:8 x . . ."},
                  },
          });
        },
}};

}  // namespace
