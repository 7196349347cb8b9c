#pragma once
// A page's displaying flag (PstDisplaying, SsDisplaying, SwDisplaying, GlbDisplaying) held at 1 for
// one scope: the page's change handlers do nothing while its own code refills the controls. The
// flag gets back the value it had on every way out, so a refill inside another keeps the outer
// one's flag set and an early return never leaves the page deaf.

#include <cstdint>
#include <utility>

namespace zv::ui {

class DisplayingScope {
 public:
  explicit DisplayingScope(std::int64_t& flag) : flag_(flag), previous_(std::exchange(flag, 1)) {}
  ~DisplayingScope() { flag_ = previous_; }
  DisplayingScope(const DisplayingScope&) = delete;
  DisplayingScope& operator=(const DisplayingScope&) = delete;

 private:
  std::int64_t& flag_;
  std::int64_t previous_;
};

}  // namespace zv::ui
