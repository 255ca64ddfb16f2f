#pragma once
// Sounds by asset name and by number: mono 16-bit samples at the mixer's rate.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

constexpr int kSampleRate = 44100;

struct Sound {
  std::string name;
  int number = -1;                    // the sound's number where the game chooses it by number, else -1
  std::vector<std::int16_t> samples;  // mono
  bool music = false;                 // music and ambient loops, as opposed to effects and voices
};

class Sounds {
 public:
  static const Sound& add(Sound sound);  // a second add of a name or number is an error
  static const Sound* find(std::string_view name);
  static const Sound* byNumber(int number);
  static const Sound& get(std::string_view name);  // aborts with a clear message when unknown
  static std::vector<const Sound*> all();

 private:
  static std::vector<std::unique_ptr<Sound>>& table();
};

}  // namespace rt
