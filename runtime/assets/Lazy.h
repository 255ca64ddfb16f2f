#pragma once
// A value made on first use: once, by whichever thread asks first, while the others that ask meanwhile wait
// for it. What it holds is a cache of something its owner can make again, so a copy starts without it.
#include <mutex>

namespace rt {

template <class T>
class Lazy {
 public:
  Lazy() = default;
  Lazy(const Lazy&) {}
  Lazy& operator=(const Lazy&) = delete;

  template <class Make>
  const T& get(Make&& make) const {
    std::call_once(once_, [&] { value_ = make(); });
    return value_;
  }

 private:
  mutable std::once_flag once_;
  mutable T value_{};
};

}  // namespace rt
