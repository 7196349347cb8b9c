// The rows of the service popups and the service-block bytes they write.
#include "pages/transfer/ServiceValues.h"

#include <gtest/gtest.h>

namespace zv::transfer {
namespace {

// Checks each service popup's row count, first and last row texts, the service-block byte it
// writes, and the value one chosen row writes.
TEST(ServiceValues, RowsBytesAndValues) {
  struct Case {
    ServicePopup popup;
    std::size_t rows;
    const char* first;
    const char* last;
    int byte;
    int row;    // a row to choose
    int value;  // what it writes
  };
  // Serial1 appears twice because its values are not its row numbers (row 6 writes 82, row 0
  // writes 76); in every other case the chosen row writes its own index, including Serial3's
  // single row "09", which writes 9.
  const Case cases[] = {
      {ServicePopup::Serial1, 7, "L", "R", 0, 6, 82},       {ServicePopup::Serial1, 7, "L", "R", 0, 0, 76},
      {ServicePopup::Serial2, 100, "00", "99", 1, 42, 42},  {ServicePopup::Serial3, 1, "09", "09", 2, 0, 9},
      {ServicePopup::Serial4, 100, "00", "99", 3, 99, 99},  {ServicePopup::Data1, 10, "0", "9", 4, 9, 9},
      {ServicePopup::Power1, 256, "000", "255", 5, 7, 7},   {ServicePopup::Power2, 256, "000", "255", 6, 255, 255},
      {ServicePopup::Power3, 2, "Manual", "Skip", 7, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte);
    const Choices rows = ServiceChoices(c.popup);
    // A wrong size ends the whole test here, before rows[c.row] could index past the end.
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(rows.front().text, c.first);
    EXPECT_EQ(rows.back().text, c.last);
    EXPECT_EQ(ServiceByte(c.popup), c.byte);
    EXPECT_EQ(rows[static_cast<std::size_t>(c.row)].value, c.value);
  }
}

}  // namespace
}  // namespace zv::transfer
