/*
 * Supplies, for each of the eight service popups, the rows it offers with the value each row
 * writes, and the DataSec byte that value goes to. BindServicePopups pairs the two functions for
 * each popup.
 */
#include "pages/transfer/ServiceValues.h"

#include "model/Helpers.h"

namespace zv::transfer {

namespace {

// Serial1's rows run from this letter for kSerialLetterCount letters. Each row writes its letter's
// character code, so "R" writes 'L' + 6.
constexpr int kSerialLetterFirst = 'L';
constexpr int kSerialLetterCount = 7;  // L..R
constexpr Byte kSerialMiddleGroup = 9;

// Rows "0..0" to count-1 with `digits` digits, each writing its own number.
Choices Numbers(int count, int digits) {
  // Values run from 0 to count - 1 in step with their texts. For example, Numbers(256, 3) gives
  // 256 rows, with "255" writing 255.
  Choices rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n) rows.push_back({ZeroPadded(n, digits), n});
  return rows;
}

}  // namespace

// Every enumerator returns from the switch. The trailing empty list covers only a value outside
// the enumeration.
Choices ServiceChoices(ServicePopup popup) {
  switch (popup) {
    case ServicePopup::Serial1: {
      Choices rows;
      for (int i = 0; i < kSerialLetterCount; ++i) {
        rows.push_back({std::string(1, static_cast<char>(kSerialLetterFirst + i)), kSerialLetterFirst + i});
      }
      return rows;
    }
    case ServicePopup::Serial2:
    case ServicePopup::Serial4: return Numbers(100, 2);
    // A single fixed row, so this group always writes 9.
    case ServicePopup::Serial3: return {{"09", kSerialMiddleGroup}};
    case ServicePopup::Data1: return Numbers(10, 1);
    case ServicePopup::Power1:
    case ServicePopup::Power2: return Numbers(256, 3);
    case ServicePopup::Power3: return {{"Manual", 0}, {"Skip", 1}};
  }
  return {};
}

// The byte index equals the enumerator's position, 0 to 7. The fallback 0 covers only a value
// outside the enumeration.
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

}  // namespace zv::transfer
