#pragma once
// Typing as the user does, key by key, characters outside ASCII included (QTest::keyClicks takes
// only ASCII).

#include <QString>
#include <QTest>
#include <QWidget>

namespace zv::test {

inline void TypeText(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

}  // namespace zv::test
