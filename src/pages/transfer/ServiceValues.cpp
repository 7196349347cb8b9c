#include "pages/transfer/ServiceValues.h"

namespace zv::transfer {

namespace {

constexpr int kSerialLetterFirst = 'L';
constexpr int kSerialLetterCount = 7;  // L..R
constexpr Byte kSerialMiddleGroup = 9;

QStringList Numbers(int count, int digits) {
  QStringList rows;
  rows.reserve(count);
  for (int n = 0; n < count; ++n) rows << QString("%1").arg(n, digits, 10, QChar('0'));
  return rows;
}

}  // namespace

QStringList ServiceRows(ServicePopup popup) {
  switch (popup) {
    case ServicePopup::Serial1: {
      QStringList rows;
      for (int i = 0; i < kSerialLetterCount; ++i) rows << QString(QChar(kSerialLetterFirst + i));
      return rows;
    }
    case ServicePopup::Serial2:
    case ServicePopup::Serial4:
      return Numbers(100, 2);
    case ServicePopup::Serial3:
      return {"09"};
    case ServicePopup::Data1:
      return Numbers(10, 1);
    case ServicePopup::Power1:
    case ServicePopup::Power2:
      return Numbers(256, 3);
    case ServicePopup::Power3:
      return {"Manual", "Skip"};
  }
  return {};
}

int ServiceByte(ServicePopup popup) {
  switch (popup) {
    case ServicePopup::Serial1: return 0;
    case ServicePopup::Serial2: return 1;
    case ServicePopup::Serial3: return 2;
    case ServicePopup::Serial4: return 3;
    case ServicePopup::Data1: return 4;
    case ServicePopup::Power1: return 5;
    case ServicePopup::Power2: return 6;
    case ServicePopup::Power3: return 7;
  }
  return 0;
}

std::optional<Byte> ServiceValue(ServicePopup popup, int row) {
  if (row < 0 || row >= ServiceRows(popup).size()) return std::nullopt;
  switch (popup) {
    case ServicePopup::Serial1: return static_cast<Byte>(kSerialLetterFirst + row);
    case ServicePopup::Serial3: return kSerialMiddleGroup;
    default: return static_cast<Byte>(row);
  }
}

}  // namespace zv::transfer
