// The closing screen: gentle and hopeful. A flute over a soft pad and a plucked arpeggio, in D major.
#include "assets/sounds/Instruments.h"

namespace {

// The name stands both here and in the render call; keep the two alike.
const rt::RegisterSound kDesertIntro{{
    .name = "snd_DesertIntro",
    .number = 7,
    .music = true,
    .peakDb = -3,
    .make =
        [] {
          // Pad, pluck and flute each run 32 steps, four groups of eight, and must change chord
          // together: D, G, B minor, A. The flute opens each group on a note of its chord, F#, B,
          // D and A, so a new chord means editing all three tracks. The shaker's eight steps go
          // four times into that length and sound on every second step.
          return rt::music::render({
              .name = "snd_DesertIntro",
              .bpm = 72,
              .stepsPerBeat = 2,
              .instruments = {sounds::pad(0.3), sounds::pluck(0.45), sounds::flute(0.55), sounds::shaker(0.12)},
              .tracks =
                  {
                      {"pad",
                       "D3+F#3+A3 - - - - - - - | G2+B2+D3 - - - - - - - | B2+D3+F#3 - - - - - - - | "
                       "A2+C#3+E3 - - - - - - -"},
                      {"pluck",
                       "D4 A4 F#4 A4 D5 A4 F#4 A4 | G3 D4 B3 D4 G4 D4 B3 D4 | B3 F#4 D4 F#4 B4 F#4 D4 F#4 | "
                       "A3 E4 C#4 E4 A4 E4 C#4 E4"},
                      {"flute", "F#5 - - - E5 - D5 - | B4 - - - D5 - - - | D5 - - - C#5 - B4 - | A4 - - - C#5 - E5 -"},
                      {"shaker", ". x:5 . x:7 . x:5 . x:8"},
                  },
          });
        },
}};

}  // namespace
