/*
 * Pauses move the clock only by positive amounts but log every requested value, and yields count
 * turns.
 */
#include "support/FakeTime.h"

namespace zv::test {

void FakeTime::pause(int ms) {
  if (ms > 0) now_ += ms;
  pauses_.push_back(ms);
  if (onPause) onPause(ms);
}

void FakeTime::yield() {
  ++yields_;
  if (onYield) onYield(yields_);
}

}  // namespace zv::test
