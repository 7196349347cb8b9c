#pragma once
// A TimeService that never waits: pauses move a clock, yields are counted. Hooks let a test act
// "during" a pause or an event-loop turn (set ForceQuit, unplug the unit, ...).

#include <cstdint>
#include <functional>
#include <vector>

#include "device/TimeService.h"

namespace zv::test {

class FakeTime final : public device::TimeService {
 public:
  // Advances the clock by ms, logs the pause, then calls onPause(ms).
  void pause(int ms) override;
  // Counts the turn, then calls onYield(turn), turn numbered from 1.
  void yield() override;
  std::int64_t nowMs() override { return now_; }

  // Moves the clock without a pause (the emulator's timed-out reads use this).
  void advance(std::int64_t ms) { now_ += ms; }

  int yields() const { return yields_; }
  const std::vector<int>& pauses() const { return pauses_; }

  std::function<void(int ms)> onPause;
  std::function<void(int turn)> onYield;

 private:
  std::int64_t now_ = 0;
  int yields_ = 0;
  std::vector<int> pauses_;
};

}  // namespace zv::test
