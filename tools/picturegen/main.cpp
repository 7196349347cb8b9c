// Draws the editor's pictures: the routing tiles (32 x 50) in four states, the six connectors
// (20 x 50) and the two logos. Every routing picture carries its wire at the same height, so a
// row of tiles and connectors reads as one line, and a connector's vertical wire meets the one
// of the connector directly above or below it (the two routing rows touch).
//
//   QT_QPA_PLATFORM=offscreen picturegen <folder>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTileW = 32;
constexpr int kTileH = 50;
constexpr int kJointW = 20;
constexpr int kWireY = 24;  // wires are 2 pixels thick: rows 24 and 25
constexpr int kWireT = 2;
constexpr int kJointX = 9;  // vertical wires of the connectors: columns 9 and 10

const QColor kWire(0xC8, 0xC8, 0xC8);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kPanel(0x14, 0x14, 0x14);
const QColor kCursor(0x00, 0x80, 0xFF);
const QColor kCarry(0xFF, 0xA0, 0x00);
const QColor kCarryPanel(0x33, 0x20, 0x00);
const QColor kEmptyDot(0x38, 0x38, 0x38);

enum class State { Normal, Cursor, Carry, CarryCursor };
enum class Kind { Jack, Buffer, Loop, Volume, Wire, Empty };

struct Element {
  const char* stem;
  Kind kind;
  const char* label;
  bool wireIn;   // wire enters from the left edge
  bool wireOut;  // wire leaves at the right edge
};

// In the order of the tile picture index.
const std::vector<Element> kElements = {
    {"IN", Kind::Jack, "IN", false, true},    {"BF", Kind::Buffer, "BF", true, true},
    {"L0102", Kind::Loop, "1-2", true, true}, {"L03", Kind::Loop, "3", true, true},
    {"L04", Kind::Loop, "4", true, true},     {"L05", Kind::Loop, "5", true, true},
    {"L06", Kind::Loop, "6", true, true},     {"L07", Kind::Loop, "7", true, true},
    {"L08", Kind::Loop, "8", true, true},     {"L09", Kind::Loop, "9", true, true},
    {"L10", Kind::Loop, "10", true, true},    {"L11", Kind::Loop, "11", true, true},
    {"L12", Kind::Loop, "12", true, true},    {"VA", Kind::Volume, "VA", true, true},
    {"VB", Kind::Volume, "VB", true, true},   {"OL", Kind::Jack, "OL", true, false},
    {"OR", Kind::Jack, "OR", true, false},    {"Dash", Kind::Wire, "", true, true},
    {"Bnk", Kind::Empty, "", false, false},
};

struct StateLook {
  const char* prefix;
  QColor fill;
  QColor border;
  QColor text;
  qreal borderWidth;
};

StateLook LookOf(State s) {
  switch (s) {
    case State::Normal: return {"n", kPanel, kWhite, kWhite, 1.0};
    case State::Cursor: return {"c", kCursor, kWhite, kWhite, 1.0};
    case State::Carry: return {"sn", kCarryPanel, kCarry, kCarry, 2.0};
    case State::CarryCursor: return {"sc", kCarry, kCursor, kBlack, 2.0};
  }
  return {"n", kPanel, kWhite, kWhite, 1.0};
}

QImage Blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

QFont LabelFont(int pixels, bool bold = true) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

void HWire(QPainter& p, int x0, int x1) { p.fillRect(x0, kWireY, x1 - x0, kWireT, kWire); }
void VWire(QPainter& p, int y0, int y1) { p.fillRect(kJointX, y0, kWireT, y1 - y0, kWire); }

// The element's body: x 4..27, y 12..37.
const QRectF kBody(4.5, 12.5, 23, 25);

QPainterPath BodyPath(Kind kind) {
  QPainterPath path;
  switch (kind) {
    case Kind::Jack: path.addRoundedRect(kBody, 11, 11); break;  // pill: input and outputs
    case Kind::Buffer:
    case Kind::Volume: path.addRoundedRect(kBody, 5, 5); break;  // rounded: the unit's own stages
    default: path.addRect(kBody); break;                         // square: an effect loop
  }
  return path;
}

QImage Tile(const Element& e, State s) {
  const StateLook look = LookOf(s);
  QImage img = Blank(kTileW, kTileH);
  QPainter p(&img);

  if (e.kind == Kind::Wire || e.kind == Kind::Empty) {
    if (e.kind == Kind::Wire) HWire(p, 0, kTileW);
    if (s == State::Normal) {
      if (e.kind == Kind::Empty) p.fillRect(15, kWireY, 2, 2, kEmptyDot);
      return img;
    }
    // A marked wire or empty cell: a frame in the state's colours around the cell.
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = look.fill;
    fill.setAlpha(s == State::Cursor || s == State::CarryCursor ? 110 : 160);
    p.setPen(QPen(look.border, look.borderWidth));
    p.setBrush(fill);
    p.drawRect(kBody);
    if (e.kind == Kind::Wire) HWire(p, 0, kTileW);
    return img;
  }

  if (e.wireIn) HWire(p, 0, 6);
  if (e.wireOut) HWire(p, 26, kTileW);

  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath body = BodyPath(e.kind);
  p.setPen(QPen(look.border, look.borderWidth));
  p.setBrush(look.fill);
  p.drawPath(body);

  // Carry-over: a filled corner flag in the top right of the body.
  if (s == State::Carry || s == State::CarryCursor) {
    QPainterPath flag;
    flag.moveTo(kBody.right() - 7, kBody.top());
    flag.lineTo(kBody.right(), kBody.top());
    flag.lineTo(kBody.right(), kBody.top() + 7);
    flag.closeSubpath();
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(s == State::Carry ? kCarry : kCursor);
    p.drawPath(flag);
    p.restore();
  }

  QRectF textBox = kBody;
  if (e.kind == Kind::Volume) {
    // A volume ramp under the caption.
    QPainterPath ramp;
    ramp.moveTo(8, 34);
    ramp.lineTo(24, 34);
    ramp.lineTo(24, 29);
    ramp.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(look.text);
    p.drawPath(ramp);
    textBox.setBottom(29);
  }

  const QString label = QString::fromLatin1(e.label);
  int px = 11;
  if (e.kind == Kind::Loop) px = label.size() == 1 ? 14 : label.size() == 2 ? 13 : 10;
  p.setFont(LabelFont(px));
  p.setPen(look.text);
  if (e.kind == Kind::Loop) textBox.translate(0, 2);  // loop numbers sit a little low, clear of the flag
  p.drawText(textBox, Qt::AlignCenter, label);
  return img;
}

enum class Joint { Straight, BranchDown, FromAbove, ToAbove, StereoReturn, None };

QImage Connector(Joint j) {
  QImage img = Blank(kJointW, kTileH);
  QPainter p(&img);
  switch (j) {
    case Joint::Straight: HWire(p, 0, kJointW); break;
    case Joint::BranchDown:
      HWire(p, 0, kJointW);
      VWire(p, kWireY, kTileH);
      p.fillRect(kJointX - 1, kWireY - 1, kWireT + 2, kWireT + 2, kWhite);  // the junction
      break;
    case Joint::FromAbove:
      VWire(p, 0, kWireY + kWireT);
      HWire(p, kJointX, kJointW);
      break;
    case Joint::ToAbove:
      HWire(p, 0, kJointX + kWireT);
      VWire(p, 0, kWireY + kWireT);
      break;
    case Joint::StereoReturn:
      // Line A runs on; loop 12's second return channel leaves the loop itself (no junction)
      // and slants down to line B.
      HWire(p, 0, kJointW);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(kWire, kWireT, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(0, kWireY + 2), QPointF(kJointX + 1, kWireY + 11));
      VWire(p, kWireY + 10, kTileH);
      break;
    case Joint::None: break;
  }
  return img;
}

QImage UnitLogo() {
  QImage img = Blank(191, 30);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // A small floor unit: a housing with a row of switches.
  p.setPen(QPen(kWhite, 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(1.5, 7.5, 30, 16), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(kCursor);
  for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(5 + 6.5 * i, 16, 4, 4));
  p.setBrush(kWhite);
  p.drawRect(QRectF(5, 11, 23, 2));

  QFont f = LabelFont(19);
  f.setItalic(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
  p.setFont(f);
  p.setPen(kWhite);
  p.drawText(QRectF(37, 0, 154, 30), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("ZANDORVIK"));
  return img;
}

QImage MakerLogo() {
  QImage img = Blank(200, 30);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f = LabelFont(20);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 5.0);
  p.setFont(f);
  p.setPen(kWhite);
  p.drawText(QRectF(0, 0, 200, 25), Qt::AlignCenter, QStringLiteral("TREVALO"));
  p.fillRect(QRectF(40, 26, 120, 2), kCursor);
  return img;
}

bool Save(const QImage& img, const QDir& dir, const QString& name) {
  const QString path = dir.filePath(name + QStringLiteral(".png"));
  if (!img.save(path, "PNG")) {
    std::fprintf(stderr, "picturegen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: picturegen <folder>\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "picturegen: cannot create %s\n", argv[1]);
    return 1;
  }

  int written = 0;
  bool ok = true;
  for (State s : {State::Normal, State::Cursor, State::Carry, State::CarryCursor}) {
    for (const Element& e : kElements) {
      ok = Save(Tile(e, s), dir, QString::fromLatin1(LookOf(s).prefix) + QString::fromLatin1(e.stem)) && ok;
      ++written;
    }
  }
  const Joint joints[] = {Joint::Straight, Joint::BranchDown,   Joint::FromAbove,
                          Joint::ToAbove,  Joint::StereoReturn, Joint::None};
  for (int i = 0; i < 6; ++i) {
    ok = Save(Connector(joints[i]), dir, QStringLiteral("nSg%1").arg(i + 1, 2, 10, QLatin1Char('0'))) && ok;
    ++written;
  }
  ok = Save(UnitLogo(), dir, QStringLiteral("Unit")) && ok;
  ok = Save(MakerLogo(), dir, QStringLiteral("Trevalo")) && ok;
  written += 2;

  if (!ok) return 1;
  std::printf("picturegen: %d pictures in %s\n", written, qPrintable(dir.path()));
  return 0;
}
