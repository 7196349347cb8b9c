#pragma once
// Activating a window as a window manager does: the window system activates a window it is asked
// to on its next rounds of events. True once the window is the one that takes the keys.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace zv::test {

inline bool ActivateWindow(QWidget& window) {
  window.activateWindow();
  for (int i = 0; i < 200 && QGuiApplication::focusWindow() != window.windowHandle(); ++i)
    QCoreApplication::processEvents();
  return QGuiApplication::focusWindow() == window.windowHandle();
}

}  // namespace zv::test
