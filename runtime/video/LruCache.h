#pragma once
// A bounded map by string key that forgets the least recently used entry when full.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace rt {

template <class Value>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

  // Marks the entry as just used.
  Value* find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    items_.splice(items_.begin(), items_, it->second);
    return &it->second->second;
  }

  Value& insert(const std::string& key, Value value) {
    if (auto it = index_.find(key); it != index_.end()) {
      items_.erase(it->second);
      index_.erase(it);
    }
    if (items_.size() == capacity_) {
      index_.erase(items_.back().first);
      items_.pop_back();
    }
    items_.emplace_front(key, std::move(value));
    index_[key] = items_.begin();
    return items_.front().second;
  }

  std::size_t size() const { return items_.size(); }

 private:
  using Item = std::pair<std::string, Value>;
  std::size_t capacity_;
  std::list<Item> items_;  // most recently used first
  std::unordered_map<std::string, typename std::list<Item>::iterator> index_;
};

}  // namespace rt
