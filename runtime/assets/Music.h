#pragma once
// Music from note patterns, rendered to loops that play on without a seam.
//
// A track is a line of steps separated by spaces or line breaks:
//   C4  F#3  Bb2   a note: a letter A-G, an optional # or b, an octave 0-9 (A4 is 440 Hz)
//   x              the instrument at its own pitch (drums, shakers)
//   C4+E4+G4       notes struck together
//   C4:6           softer: velocity in tenths, 1-9 (full without)
//   -              the notes of the step before go on for one step more
//   .              a rest
//   |              a bar line; takes no time, but every bar of a track must have as many steps
// A step lasts 1/stepsPerBeat of a beat, rounded to a multiple of 4 samples (the slowest rate instruments are
// made at). The song is as long as its longest track; shorter tracks repeat, so their lengths must divide it.
// In a loop, whatever rings past the end (a release, a string still sounding) is heard again from the start.
#include <cstddef>
#include <string>
#include <vector>

#include "runtime/assets/Synth.h"

namespace rt::music {

struct Instrument {
  std::string name{};
  // The sound of one note. Its pitch (fromHz, and toHz for a slide) is that of `x`; a note moves both to its
  // own pitch. Its duration is ignored: a note lasts while it is held, plus the release. An instrument whose
  // sustain is 0 is done when the decay is.
  synth::Effect tone{};
  double volume = 1;
};

struct Track {
  std::string instrument{};
  std::string notes{};
};

struct Song {
  std::string name{};  // names the song in error messages
  double bpm = 90;
  int stepsPerBeat = 2;
  bool loop = true;  // false: a one-off that ends when its last note has rung out
  std::vector<Instrument> instruments{};
  std::vector<Track> tracks{};
};

// What is wrong with the song, naming the track and where in it; empty when nothing is.
std::string check(const Song& song);
std::size_t stepSamples(const Song& song);
// A loop is exactly its steps times stepSamples long. Aborts with check's message for a song that fails it.
std::vector<float> render(const Song& song);

}  // namespace rt::music
