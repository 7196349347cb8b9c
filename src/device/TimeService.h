#pragma once
// Pauses, event-loop turns and the clock, behind one seam so tests never wait in real time.

#include <cstdint>

namespace zv::device {

class TimeService {
 public:
  virtual ~TimeService() = default;
  // Gives the event loop turns until at least `ms` milliseconds have passed.
  virtual void pause(int ms) = 0;
  // Gives the event loop one turn (handles what is pending).
  virtual void yield() = 0;
  // Monotonic milliseconds.
  virtual std::int64_t nowMs() = 0;
};

}  // namespace zv::device
