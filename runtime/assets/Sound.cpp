#include "runtime/assets/Sound.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

std::vector<std::unique_ptr<Sound>>& Sounds::table() {
  static std::vector<std::unique_ptr<Sound>> t;
  return t;
}

const Sound& Sounds::add(Sound sound) {
  if (find(sound.name) || (sound.number >= 0 && byNumber(sound.number))) {
    std::fprintf(stderr, "sound registered twice: %s (%d)\n", sound.name.c_str(), sound.number);
    std::abort();
  }
  table().push_back(std::make_unique<Sound>(std::move(sound)));
  return *table().back();
}

const Sound* Sounds::find(std::string_view name) {
  for (const auto& s : table())
    if (s->name == name) return s.get();
  return nullptr;
}

const Sound* Sounds::byNumber(int number) {
  if (number < 0) return nullptr;
  for (const auto& s : table())
    if (s->number == number) return s.get();
  return nullptr;
}

const Sound& Sounds::get(std::string_view name) {
  if (const Sound* s = find(name)) return *s;
  std::fprintf(stderr, "unknown sound: %.*s\n", static_cast<int>(name.size()), name.data());
  std::abort();
}

std::vector<const Sound*> Sounds::all() {
  std::vector<const Sound*> r;
  for (const auto& s : table()) r.push_back(s.get());
  return r;
}

}  // namespace rt
