#pragma once
// Assets of one kind by their names, found in constant time, in the order they were registered. Pointers stay
// valid for the life of the program. Assets register before main (tests may add their own later, from one
// thread, while nothing else uses the registry); finding is safe from any thread.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

template <class Asset>
class Registry {
 public:
  explicit Registry(const char* kind) : kind_(kind) {}

  // A second add of a name is an error.
  const Asset& add(Asset asset) {
    if (find(asset.name)) {
      std::fprintf(stderr, "%s registered twice: %s\n", kind_, asset.name.c_str());
      std::abort();
    }
    const Asset& added = *assets_.emplace_back(std::make_unique<Asset>(std::move(asset)));
    byName_.emplace(added.name, &added);
    return added;
  }
  const Asset* find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  // Aborts with a clear message when unknown.
  const Asset& get(std::string_view name) const {
    if (const Asset* a = find(name)) return *a;
    std::fprintf(stderr, "unknown %s: %.*s\n", kind_, static_cast<int>(name.size()), name.data());
    std::abort();
  }
  std::vector<const Asset*> all() const {
    std::vector<const Asset*> r;
    for (const auto& a : assets_) r.push_back(a.get());
    return r;
  }

 private:
  const char* kind_;
  std::vector<std::unique_ptr<Asset>> assets_;
  std::unordered_map<std::string_view, const Asset*> byName_;  // the keys view the assets' own names
};

}  // namespace rt
