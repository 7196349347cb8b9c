// Packs the editor's pictures into one file of ready pixels, built into the program as a single
// resource, so that showing a picture copies pixels instead of decoding a PNG file.
//
//   picturepack <output> <picture.png>...
//
// Layout (native byte order; see src/widgets/Pictures.cpp, which reads it):
//   "ZVP1", uint32 count,
//   count entries of { char name[24] (NUL-padded), uint32 width, uint32 height, uint32 offset },
//   then each picture's rows of ARGB32 premultiplied pixels, from `offset` bytes into the file.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kNameSize = 24;

struct Entry {
  char name[kNameSize] = {};
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t offset = 0;
};

template <typename T>
void Append(QByteArray& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: picturepack <output> <picture.png>...\n");
    return 2;
  }
  std::vector<Entry> entries;
  std::vector<QImage> images;
  const auto count = static_cast<std::uint32_t>(argc - 2);
  std::uint32_t offset = 8 + count * static_cast<std::uint32_t>(sizeof(Entry));
  for (int i = 2; i < argc; ++i) {
    const QString path = QString::fromLocal8Bit(argv[i]);
    const QByteArray name = QFileInfo(path).completeBaseName().toLatin1();
    QImage image(path);
    if (image.isNull() || name.isEmpty() || static_cast<std::size_t>(name.size()) >= kNameSize) {
      std::fprintf(stderr, "picturepack: cannot pack %s\n", argv[i]);
      return 1;
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    Entry e;
    std::memcpy(e.name, name.constData(), static_cast<std::size_t>(name.size()));
    e.width = static_cast<std::uint32_t>(image.width());
    e.height = static_cast<std::uint32_t>(image.height());
    e.offset = offset;
    offset += e.width * e.height * 4;
    entries.push_back(e);
    images.push_back(image);
  }

  QByteArray out("ZVP1");
  Append(out, count);
  for (const Entry& e : entries) Append(out, e);
  for (const QImage& image : images) {
    for (int y = 0; y < image.height(); ++y) {
      out.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
    std::fprintf(stderr, "picturepack: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
