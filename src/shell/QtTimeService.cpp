/*
 * Pauses by running a local event loop until a single-shot timer quits it, so events keep being
 * handled meanwhile.
 */
#include "shell/QtTimeService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace zv {

void QtTimeService::pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms < 0 ? 0 : ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void QtTimeService::yield() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace zv
