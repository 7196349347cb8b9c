#include "widgets/Pictures.h"

#include <QCoreApplication>
#include <QHash>

namespace zv::ui {

namespace {

// Pictures are used on the user-interface thread only.
QHash<QString, QPixmap>& Kept() {
  static QHash<QString, QPixmap> kept;
  return kept;
}

// Pixmaps must not outlive the application object.
void DropKept() { Kept().clear(); }

QHash<QString, int>& Reads() {
  static QHash<QString, int> reads;
  return reads;
}

}  // namespace

QPixmap Picture(const QString& name) {
  const auto found = Kept().constFind(name);
  if (found != Kept().constEnd()) return *found;

  ++Reads()[name];
  QPixmap picture(QStringLiteral(":/pictures/%1.png").arg(name));
  if (picture.isNull()) return picture;  // nothing kept: the next call reads again
  if (Kept().isEmpty()) qAddPostRoutine(DropKept);
  Kept().insert(name, picture);
  return picture;
}

int PictureReads(const QString& name) { return Reads().value(name, 0); }

}  // namespace zv::ui
