#pragma once
// The game's band: the instruments its music and jingles are written for. Each is named as its function.
#include "runtime/assets/Music.h"

namespace sounds {

rt::music::Instrument pad(double volume);     // soft, slow, detuned saws behind a low-pass
rt::music::Instrument pluck(double volume);   // a plucked string, warm
rt::music::Instrument flute(double volume);   // a breathy lead with vibrato
rt::music::Instrument drone(double volume);   // low, dark, breathing slowly; with its fifth
rt::music::Instrument drum(double volume);    // a frame drum: a thump falling in pitch and a slap of noise
rt::music::Instrument shaker(double volume);  // a short hiss
rt::music::Instrument bell(double volume, double ringSeconds, double brightHz);  // brightHz 0: unfiltered
rt::music::Instrument brass(double volume);                                      // bright, for fanfares

}  // namespace sounds
