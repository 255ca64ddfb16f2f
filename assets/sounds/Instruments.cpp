/*
 * Builds the instruments that the music pieces pass to rt::music::render, each a name, a tone and
 * the caller's volume. They share no state: each call returns a fresh value that a piece may alter
 * before use. The tracks call for their instruments by the same names as are set here, so a rename
 * has to reach the track lists too. Each tone has its own seed.
 */
#include "assets/sounds/Instruments.h"

namespace sounds {

using rt::synth::Wave;

// The second saw runs half a percent sharp, so the two beat slowly: at 220 Hz against 221.1, about
// once a second. The 0.9 s attack wants long notes.
rt::music::Instrument pad(double volume) {
  return {.name = "pad",
          .tone = {.tremoloHz = 0.3,
                   .tremoloDepth = 0.15,
                   .envelope = {.attack = 0.9, .decay = 0.6, .sustain = 0.8, .release = 1.4},
                   .layers = {{.wave = Wave::Saw, .gain = 0.5}, {.wave = Wave::Saw, .ratio = 1.005, .gain = 0.5}},
                   .lowPass = {.fromHz = 1100},
                   .seed = 11},
          .volume = volume};
}

// The envelope stays flat at full level, since the string layer does its own dying away; only the
// release shapes the note's end.
rt::music::Instrument pluck(double volume) {
  return {.name = "pluck",
          .tone = {.envelope = {.attack = 0.001, .decay = 0, .sustain = 1, .release = 0.3},
                   .layers = {{.wave = Wave::Pluck, .decay = 2.5}},
                   .lowPass = {.fromHz = 2200},
                   .seed = 12},
          .volume = volume};
}

// The triangle carries the tune and the vibrato; the pink noise has no pitch and adds only breath.
rt::music::Instrument flute(double volume) {
  return {.name = "flute",
          .tone = {.vibratoHz = 5,
                   .vibratoSemitones = 0.15,
                   .envelope = {.attack = 0.08, .decay = 0.2, .sustain = 0.85, .release = 0.25},
                   .layers = {{.wave = Wave::Triangle}, {.wave = Wave::PinkNoise, .gain = 0.12}},
                   .lowPass = {.fromHz = 2200},
                   .seed = 13},
          .volume = volume};
}

// The layers sit at the note, a fifth above and an octave below: for C2 at 65.4 Hz, also 98.1 and
// 32.7 Hz.
rt::music::Instrument drone(double volume) {
  return {.name = "drone",
          .tone = {.tremoloHz = 0.2,
                   .tremoloDepth = 0.25,
                   .envelope = {.attack = 2.0, .decay = 1.0, .sustain = 0.9, .release = 2.5},
                   .layers = {{.wave = Wave::Saw, .gain = 0.6},
                              {.wave = Wave::Saw, .ratio = 1.5, .gain = 0.2},
                              {.wave = Wave::Sine, .ratio = 0.5, .gain = 0.6}},
                   .lowPass = {.fromHz = 420, .q = 1.1},
                   .seed = 14},
          .volume = volume};
}

// With no sustain the thump dies by itself. The noise layer's much shorter decay keeps the slap at
// the front of it.
rt::music::Instrument drum(double volume) {
  return {.name = "drum",
          .tone = {.fromHz = 110,
                   .toHz = 65,
                   .envelope = {.attack = 0.001, .decay = 0.45, .sustain = 0, .release = 0.02},
                   .layers = {{.wave = Wave::Sine, .decay = 0.4}, {.wave = Wave::Noise, .gain = 0.4, .decay = 0.05}},
                   .lowPass = {.fromHz = 2500},
                   .seed = 15},
          .volume = volume};
}

// The two filters leave a band from 5 to 11 kHz, and the hiss has faded after some 0.08 s.
rt::music::Instrument shaker(double volume) {
  return {.name = "shaker",
          .tone = {.envelope = {.attack = 0.012, .decay = 0.07, .sustain = 0, .release = 0.01},
                   .layers = {{.wave = Wave::Noise}},
                   .lowPass = {.fromHz = 11000},
                   .highPass = {.fromHz = 5000},
                   .seed = 16},
          .volume = volume};
}

// All the decays scale with ringSeconds: at 3.0 the four partials take 3.0, 1.8, 1.05 and 0.45 s.
rt::music::Instrument bell(double volume, double ringSeconds, double brightHz) {
  // Struck metal rings at partials that are not whole multiples, the high ones dying first.
  return {.name = "bell",
          .tone = {.envelope = {.attack = 0.002, .decay = ringSeconds, .sustain = 0, .release = 0.05},
                   .layers = {{.wave = Wave::Sine, .decay = ringSeconds},
                              {.wave = Wave::Sine, .ratio = 2.0, .gain = 0.45, .decay = 0.6 * ringSeconds},
                              {.wave = Wave::Sine, .ratio = 2.76, .gain = 0.35, .decay = 0.35 * ringSeconds},
                              {.wave = Wave::Sine, .ratio = 5.4, .gain = 0.2, .decay = 0.15 * ringSeconds}},
                   .lowPass = {.fromHz = brightHz},
                   .seed = 17},
          .volume = volume};
}

// The low-pass opens from 2000 to 7000 Hz, so a note brightens as it sounds, and the slightly
// sharp second saw thickens it.
rt::music::Instrument brass(double volume) {
  return {.name = "brass",
          .tone = {.vibratoHz = 5.5,
                   .vibratoSemitones = 0.08,
                   .envelope = {.attack = 0.03, .decay = 0.2, .sustain = 0.7, .release = 0.2},
                   .layers = {{.wave = Wave::Saw, .gain = 0.5}, {.wave = Wave::Saw, .ratio = 1.003, .gain = 0.5}},
                   .lowPass = {.fromHz = 2000, .toHz = 7000, .q = 1.2},
                   .drive = 1.2,
                   .seed = 18},
          .volume = volume};
}

}  // namespace sounds
