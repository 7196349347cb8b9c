#include "widgets/Pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QResource>
#include <cstdint>
#include <cstring>

namespace zv::ui {

namespace {

// An entry of the pack's index, as tools/picturepack writes it.
struct PackEntry {
  char name[24];
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t offset;
};
static_assert(sizeof(PackEntry) == 36);
constexpr qsizetype kHeaderSize = 8;  // "ZVP1" and the number of entries

// The pack's bytes, in place in the program (the resource is stored uncompressed).
const QByteArray& Pack() {
  static const QByteArray pack = QResource(QStringLiteral(":/pictures.zvp")).uncompressedData();
  return pack;
}

// The named picture's pixels; a null image when the pack has no such picture or is damaged.
QImage FromPack(const QString& name) {
  const QByteArray& pack = Pack();
  if (pack.size() < kHeaderSize || !pack.startsWith("ZVP1")) return {};
  std::uint32_t count = 0;
  std::memcpy(&count, pack.constData() + 4, sizeof count);
  const QByteArray key = name.toLatin1();
  if (key.isEmpty() || key.size() >= static_cast<qsizetype>(sizeof PackEntry::name)) return {};
  for (std::uint32_t i = 0; i < count; ++i) {
    const qsizetype at = kHeaderSize + static_cast<qsizetype>(i) * static_cast<qsizetype>(sizeof(PackEntry));
    if (at + static_cast<qsizetype>(sizeof(PackEntry)) > pack.size()) return {};
    PackEntry e;
    std::memcpy(&e, pack.constData() + at, sizeof e);
    if (std::memcmp(e.name, key.constData(), static_cast<std::size_t>(key.size())) != 0 || e.name[key.size()] != 0) {
      continue;
    }
    const qsizetype rowBytes = static_cast<qsizetype>(e.width) * 4;
    if (e.width == 0 || e.height == 0 || e.width > 4096 || e.height > 4096 ||
        static_cast<qsizetype>(e.offset) + rowBytes * e.height > pack.size()) {
      return {};
    }
    QImage image(static_cast<int>(e.width), static_cast<int>(e.height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    for (int y = 0; y < image.height(); ++y) {
      std::memcpy(image.scanLine(y), pack.constData() + e.offset + y * rowBytes, static_cast<std::size_t>(rowBytes));
    }
    return image;
  }
  return {};
}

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
  QPixmap picture = QPixmap::fromImage(FromPack(name));
  if (picture.isNull()) return picture;  // nothing kept: the next call tries again
  if (Kept().isEmpty()) qAddPostRoutine(DropKept);
  Kept().insert(name, picture);
  return picture;
}

int PictureReads(const QString& name) { return Reads().value(name, 0); }

}  // namespace zv::ui
