// The deepest dungeon: a dark low drone and a few bells far apart.
#include "assets/sounds/Instruments.h"

namespace {

// Registration happens as a namespace-scope constant is built; the lambda holds the whole recipe.
const rt::RegisterSound kDeepestSpot{{
    .name = "snd_DeepestSpot",
    .number = 8,
    .music = true,
    .peakDb = -3,
    .make =
        [] {
          // The drone comes by value, so darkening it here leaves the other pieces' drones alone.
          rt::music::Instrument drone = sounds::drone(0.7);
          // Down from the 420 Hz that drone() sets; its resonance stays as it was.
          drone.tone.lowPass.fromHz = 260;
          // The drone's 16 steps go exactly twice into the bell's 32.
          return rt::music::render({
              .name = "snd_DeepestSpot",
              .bpm = 60,
              .stepsPerBeat = 2,
              .instruments = {drone, sounds::bell(0.35, 3.0, 2200)},
              .tracks =
                  {
                      {"drone", "C2 - - - - - - - | - - - - - - - -"},
                      {"bell", "Eb5 . . . . . . . | . . . . G4 . . . | . . . . . . . . | C5 . . . . . Ab4 ."},
                  },
          });
        },
}};

}  // namespace
