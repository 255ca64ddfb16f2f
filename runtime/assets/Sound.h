#pragma once
// Sounds by asset name and by number: mono 16-bit samples at the mixer's rate, made on first use.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/assets/Lazy.h"
#include "runtime/assets/Registry.h"

namespace rt {

constexpr int kSampleRate = 44100;

struct Sound {
  std::string name;
  int number = -1;     // the sound's number where the game chooses it by number, else -1
  bool music = false;  // music and ambient loops, as opposed to effects and voices
  // Makes the samples (mono). Pure: the same samples come out on any thread, so sounds can be made side by side.
  std::function<std::vector<std::int16_t>()> make;

  // The samples. The first call makes them; a call from another thread meanwhile waits for them instead of
  // making them again. A sound that is only looked up, stopped or asked whether it plays is never made.
  const std::vector<std::int16_t>& samples() const;

 private:
  Lazy<std::vector<std::int16_t>> samples_;  // a copy of the sound makes its own
};

// The registry of every sound of the game (runtime/assets/Registry.h), by name and by number. Finding and
// making are safe from any thread.
class Sounds {
 public:
  static const Sound& add(Sound sound);             // a second add of a name or number is an error
  static const Sound* find(std::string_view name);  // nullptr when unknown
  static const Sound* byNumber(int number);
  static const Sound& get(std::string_view name);  // aborts with a clear message when unknown
  static std::vector<const Sound*> all();          // in the order they were registered

 private:
  static Registry<Sound>& registry();
  static std::unordered_map<int, const Sound*>& numbers();
};

}  // namespace rt
