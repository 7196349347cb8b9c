#pragma once

#include <QElapsedTimer>

#include "device/TimeService.h"

namespace zv {

// Real time on the Qt event loop: a pause keeps handling events until it has lasted its time.
class QtTimeService final : public device::TimeService {
 public:
  QtTimeService() { clock_.start(); }
  void pause(int ms) override;
  void yield() override;
  std::int64_t nowMs() override { return clock_.elapsed(); }

 private:
  QElapsedTimer clock_;
};

}  // namespace zv
