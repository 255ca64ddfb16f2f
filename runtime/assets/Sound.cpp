/*
 * Sounds live in a registry by name, and a second map leads from a number to the same objects.
 */
#include "runtime/assets/Sound.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

const std::vector<std::int16_t>& Sound::samples() const {
  return samples_.get([this] { return make ? make() : std::vector<std::int16_t>{}; });
}

Registry<Sound>& Sounds::registry() {
  // Built on the first call, so registering before main works whatever order the files initialise
  // in.
  static Registry<Sound> r("sound");
  return r;
}

std::unordered_map<int, const Sound*>& Sounds::numbers() {
  static std::unordered_map<int, const Sound*> n;
  return n;
}

const Sound& Sounds::add(Sound sound) {
  // Negative numbers skip this check, so many sounds can share -1.
  if (sound.number >= 0 && byNumber(sound.number)) {
    std::fprintf(stderr, "sound number registered twice: %d (%s)\n", sound.number, sound.name.c_str());
    std::abort();
  }
  const Sound& added = registry().add(std::move(sound));
  // The pointer holds because the registry allocates each sound separately.
  if (added.number >= 0) numbers().emplace(added.number, &added);
  return added;
}

const Sound* Sounds::find(std::string_view name) { return registry().find(name); }

const Sound* Sounds::byNumber(int number) {
  const auto it = numbers().find(number);
  return it == numbers().end() ? nullptr : it->second;
}

const Sound& Sounds::get(std::string_view name) { return registry().get(name); }
std::vector<const Sound*> Sounds::all() { return registry().all(); }

}  // namespace rt
