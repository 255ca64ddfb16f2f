// The intro pages: calm story music. A flute tells, a pad and a drone listen, in A Dorian.
#include "assets/sounds/Instruments.h"

namespace {

// The lambda captures nothing, so the piece depends only on the values written in it.
const rt::RegisterSound kIntroMusic{{
    .name = "snd_IntroMusic",
    .music = true,
    .peakDb = -3,
    .make =
        [] {
          // Pad, flute and pluck run 32 steps, about 14.5 s at 66 beats a minute; the drone's 16
          // go twice into that. The chords are A minor, G, F and D, eight steps each. F is natural
          // in the third and sharp in the fourth, where the flute's F#5 agrees with the pad.
          return rt::music::render({
              .name = "snd_IntroMusic",
              .bpm = 66,
              .stepsPerBeat = 2,
              .instruments = {sounds::drone(0.3), sounds::pad(0.3), sounds::flute(0.5), sounds::pluck(0.35)},
              .tracks =
                  {
                      {"drone", "A1 - - - - - - - | - - - - - - - -"},
                      {"pad",
                       "A2+C3+E3 - - - - - - - | G2+B2+D3 - - - - - - - | F2+A2+C3 - - - - - - - | "
                       "D3+F#3+A3 - - - - - - -"},
                      {"flute", "E5 - - - D5 C5 D5 - | B4 - - - - - . . | A4 - C5 - D5 - E5 - | F#5 - - - E5 - - ."},
                      {"pluck",
                       "A3:6 . . . E4:4 . . . | G3:6 . . . D4:4 . . . | F3:6 . . . C4:4 . . . | D3:6 . . . A3:4 . . ."},
                  },
          });
        },
}};

}  // namespace
