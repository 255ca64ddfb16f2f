// The desert rooms: a plucked string over a drone and a frame drum, warm and sparse, in D with the raised
// third and lowered second and sixth of the desert scale.
#include "assets/sounds/Instruments.h"

namespace {

const rt::RegisterSound kDesertMusic{{
    .name = "snd_DesertMusic",
    .number = 14,
    .music = true,
    .peakDb = -3,
    .make =
        [] {
          return rt::music::render({
              .name = "snd_DesertMusic",
              .bpm = 84,
              .stepsPerBeat = 2,
              .instruments = {sounds::drone(0.5), sounds::pluck(0.9), sounds::drum(0.55)},
              .tracks =
                  {
                      {"drone", "D2 - - - - - - - | - - - - - - - -"},
                      {"pluck",
                       "D4 - - .  Eb4 . F#4 - | G4 - - - F#4 . Eb4 . | D4 - - - - - . .  | . . A3 . C4 . D4 - | "
                       "Eb4 - - . D4 . C4 .   | Bb3 - - . A3 - - .   | D4 . F#4 . A4 - G4 . | F#4 - Eb4 . D4 - - -"},
                      {"pluck",
                       "D3:6 - - - . . A2:5 . | D3:6 - - - . . C3:5 . | "
                       "Eb3:6 - - - . . D3:5 . | D3:6 - - - . . A2:5 ."},
                      {"drum", "x . . A3:3 x:6 . A3:4 . | x . . A3:3 x:6 A3:2 A3:4 A3:2"},
                  },
          });
        },
}};

}  // namespace
