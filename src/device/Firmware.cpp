/*
 * Sends a firmware update line by line, each line needing the unit's acknowledgement, with
 * progress reports in between that must be acknowledged too. The first unacknowledged report stops
 * the update, and its line is returned.
 */
#include "device/Link.h"

namespace zv::device {

bool IsFirmwareAck(const Answer& answer, int length) {
  return length >= 3 && answer[0] == 0xF0 && answer[1] == 0x06 && answer[2] == 0xF7;
}

FirmwareOutcome SendFirmware(Session& session, const std::vector<std::vector<std::uint8_t>>& lines,
                             const ForceQuitFn& forceQuit, const FirmwareProgressFn& progress) {
  FirmwareOutcome outcome;
  if (lines.empty()) return outcome;  // nothing sent is never a completed update
  const auto lastLine = static_cast<std::int64_t>(lines.size()) - 1;
  // A progress message follows every step-th line, or every line from 1 on when step is 0.
  const std::int64_t step = lastLine / 100;
  Answer answer{};
  for (std::int64_t i = 0; i <= lastLine; ++i) {
    if (forceQuit && forceQuit()) {
      outcome.forceQuit = true;
      return outcome;
    }
    session.time().yield();
    if (!IsFirmwareAck(answer, session.exchangeRead(FirmwareLineReport(lines[i]), kShortWaitMs, answer,
                                                    AnswerKind::FirmwareAck))) {
      outcome.failedLine = i;
      outcome.unreachable = session.linkLost();
      return outcome;
    }
    if (i < 1 || (step != 0 && i % step != 0)) continue;
    const std::int64_t percent = step == 0 ? 0 : i / step;
    if (percent > 100) continue;
    if (progress) progress(static_cast<int>(percent));
    if (!IsFirmwareAck(answer, session.exchangeRead(FirmwareProgressReport(static_cast<int>(percent)), kShortWaitMs,
                                                    answer, AnswerKind::FirmwareAck))) {
      outcome.failedLine = i;
      outcome.failedOnProgress = true;
      outcome.unreachable = session.linkLost();
      return outcome;
    }
  }
  outcome.completed = true;
  return outcome;
}

}  // namespace zv::device
