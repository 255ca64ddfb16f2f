/*
 * Keeps a list of playing voices and sums them into 16-bit stereo. Gains are worked out when a
 * positional voice starts or the listener moves, not per sample; render or skip then advances the
 * voices and drops those that have run out. Voices hold pointers to their sounds, which must
 * outlive them, and a sound is recognised by its address. Nothing here locks, so use from several
 * threads needs a lock outside.
 */
#include "runtime/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {
std::int16_t saturate(double value) {
  return static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
}
}  // namespace

void Mixer::play(const Sound& sound, bool loop) {
  if (sound.samples().empty()) return;  // nothing to hear, and an empty loop would never advance
  voices_.push_back({.sound = &sound, .loop = loop});
}

void Mixer::playAt(const Sound& sound, double x, double y, double nearDistance, double farDistance, bool loop) {
  if (sound.samples().empty()) return;
  Voice voice{.sound = &sound,
              .loop = loop,
              .positional = true,
              .x = x,
              .y = y,
              .nearDistance = nearDistance,
              .farDistance = farDistance};
  place(voice);
  voices_.push_back(voice);
}

bool Mixer::isPlaying(const Sound& sound) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.sound == &sound; });
}

void Mixer::stop(const Sound& sound) {
  std::erase_if(voices_, [&](const Voice& v) { return v.sound == &sound; });
}

void Mixer::stopAll() { voices_.clear(); }

void Mixer::setListener(double x, double y) {
  listenerX_ = x;
  listenerY_ = y;
  for (Voice& v : voices_) place(v);
}

// With near 100 and far 300, a sound 200 away has volume 0.5; if it lies 150 to the right, pan is
// 0.5 and the gains are 0.25 left and 0.5 right. Equal distances never reach the division.
void Mixer::place(Voice& voice) const {
  if (!voice.positional) return;
  const double dx = voice.x - listenerX_;
  const double distance = std::hypot(dx, voice.y - listenerY_);
  double volume = 0;
  if (distance <= voice.nearDistance)
    volume = 1;
  else if (distance < voice.farDistance)
    volume = (voice.farDistance - distance) / (voice.farDistance - voice.nearDistance);
  // Balance pan: the ear towards the sound keeps full volume, the other fades out.
  const double pan = voice.farDistance > 0 ? std::clamp(dx / voice.farDistance, -1.0, 1.0) : 0.0;
  voice.gainLeft = volume * std::min(1.0, 1 - pan);
  voice.gainRight = volume * std::min(1.0, 1 + pan);
}

void Mixer::render(std::int16_t* stereoOut, int frames) {
  // Mixed in fixed chunks on the stack: the audio callback must not allocate.
  constexpr int kChunk = 256;
  double mix[2 * kChunk];
  for (int done = 0; done < frames;) {
    const int n = std::min(kChunk, frames - done);
    std::fill_n(mix, 2 * n, 0.0);
    for (Voice& v : voices_) {
      const std::vector<std::int16_t>& samples = v.sound->samples();
      for (int i = 0; i < n; ++i) {
        // Checked before reading, so a finished one-shot rests at the end, where dropFinished
        // finds it.
        if (v.position == samples.size()) {
          if (!v.loop) break;
          v.position = 0;
        }
        const double sample = samples[v.position++];
        mix[2 * i] += sample * v.gainLeft;
        mix[2 * i + 1] += sample * v.gainRight;
      }
    }
    for (int i = 0; i < 2 * n; ++i) stereoOut[2 * done + i] = saturate(mix[i] * kMasterGain);
    done += n;
  }
  dropFinished();
}

// From 900 of 1000 samples, 200 frames take a loop to 100 and a one-shot to 1000, where it is
// dropped. The remainder relies on play and playAt refusing empty sounds.
void Mixer::skip(int frames) {
  for (Voice& v : voices_) {
    const std::size_t size = v.sound->samples().size();
    v.position = v.loop ? (v.position + frames) % size : std::min(size, v.position + frames);
  }
  dropFinished();
}

void Mixer::dropFinished() {
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position == v.sound->samples().size(); });
}

}  // namespace rt
