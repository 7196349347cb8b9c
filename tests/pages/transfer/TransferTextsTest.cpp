// Rows of the dump choosers, records in words and the stop texts.
#include "pages/transfer/TransferTexts.h"

#include <gtest/gtest.h>

namespace zv::transfer {
namespace {

// Chooser rows 1 to 3 (Presets, Songs and Setlist, in DumpAreaRows order) each have a range list.
// The preset list has 901 entries because one more row, Global Pst, follows Preset 900.
TEST(DumpRows, RangeRowsByAreaRow) {
  struct Case {
    int areaRow;
    qsizetype count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {1, 901, "Preset 001", "Global Pst"},
      {2, 900, "Song 001", "Song 900"},
      {3, 64, "Setlist 01", "Setlist 64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.areaRow);
    const QStringList rows = DumpRangeRows(c.areaRow);
    ASSERT_EQ(rows.size(), c.count);
    EXPECT_EQ(rows.first(), c.first);
    EXPECT_EQ(rows.last(), c.last);
    EXPECT_TRUE(DumpAreaHasRange(c.areaRow));
  }
  // Rows count from one in their names: index 899 shows Preset 900 and index 299 shows Song 300,
  // zero-padded to the width of the list.
  EXPECT_EQ(DumpRangeRows(1)[899], "Preset 900");
  EXPECT_EQ(DumpRangeRows(2)[299], "Song 300");
  // Row 0 (All Data) and rows 4 and 5 (Switches, Global) take no range, and -1, 6 and 7 lie
  // outside the six rows; each gives an empty list.
  for (int row : {-1, 0, 4, 5, 6, 7}) {
    EXPECT_TRUE(DumpRangeRows(row).isEmpty()) << row;
    EXPECT_FALSE(DumpAreaHasRange(row)) << row;
  }
  EXPECT_EQ(DumpAreaRows(), QStringList({"All Data", "Presets", "Songs", "Setlist", "Switches", "Global"}));
}

// The area here counts from 0 for presets, one less than its chooser row. The record is a 0-based
// index that is shown from 1: record 10 of area 0 is Preset 011, and record 900 of area 0 is
// Global Pst.
TEST(StopTexts, NameTheRecordInWords) {
  struct Case {
    int area;
    std::int64_t record;
    const char* words;
  };
  const Case cases[] = {
      {0, 10, "Preset 011"}, {0, 900, "Global Pst"},       {1, 299, "Song 300"},
      {2, 4, "Setlist 05"},  {3, 26, "Switch Pg.3 Sw.03"}, {4, 0, "Page Titles"},
      {5, 3, "SysEx row 4"}, {8, 0, "Global Record"},      {9, 0, "Service Block"},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordInWords(c.area, c.record), c.words) << c.area << " " << c.record;
  // Places outside the image have no words; the hold request stops "at the start".
  EXPECT_TRUE(RecordInWords(0, 901).isEmpty());
  EXPECT_TRUE(RecordInWords(4, 1).isEmpty());
  EXPECT_TRUE(RecordInWords(10, 0).isEmpty());
  EXPECT_TRUE(RecordInWords(-1, -1).isEmpty());

  // A load and a dump that stop at the same place both name it: area 1 record 299 reads Song 300.
  device::BulkOutcome outcome;
  outcome.area = 1;
  outcome.record = 299;
  outcome.chunk = 0;
  EXPECT_TRUE(LoadStoppedText(outcome).contains("Song 300"));
  EXPECT_TRUE(DumpStoppedText(outcome).contains("Song 300"));
  // Area and record of -1 mark a stop before any record; the text then speaks of the start of the
  // transfer.
  outcome.area = -1;
  outcome.record = -1;
  EXPECT_TRUE(LoadStoppedText(outcome).contains("the start of the transfer"));
}

// `sent` is the number of records fully sent before the stop. nextArea and nextRecord name the
// record after the stopped one, -1 when there is none. `unreachable` chooses "could not be
// reached" over "did not answer".
TEST(StopTexts, DumpSaysWhichRecordsWereSent) {
  struct Case {
    const char* name;
    int area;
    std::int64_t record;
    std::int64_t sent;
    int nextArea;
    std::int64_t nextRecord;
    const char* text;
    // With the default chunk -1 and unreachable true, no report of the record has gone out, as
    // with a lost write header.
    bool unreachable = false;
    int chunk = -1;  // the report not sent, when unreachable
  };
  const Case cases[] = {
      {"hold", -1, -1, 0, 0, 0,
       "Data Dump stopped: Zandorvik did not answer at the start of the transfer. No record has been sent."},
      {"hold not sent", -1, -1, 0, 0, 0,
       "Data Dump stopped: Zandorvik could not be reached at the start of the transfer. No record has been sent.",
       true},
      {"header not sent", 0, 5, 5, 0, 6,
       "Data Dump stopped: Zandorvik could not be reached at Preset 006. The records before Preset 006 have been "
       "sent. The records from Preset 006 on have not been sent.",
       true, -1},
      {"its first chunk not sent", 0, 5, 5, 0, 6,
       "Data Dump stopped: Zandorvik could not be reached at Preset 006. The records before Preset 006 have been "
       "sent. The records from Preset 006 on have not been sent.",
       true, 0},
      {"a later chunk not sent", 0, 5, 5, 0, 6,
       "Data Dump stopped: Zandorvik could not be reached at Preset 006. The records before Preset 006 have been "
       "sent. Preset 006 has not been sent whole, and Zandorvik may hold it incomplete. The records from Preset 007 "
       "on have not been sent.",
       true, 2},
      {"the last record's chunk not sent", 8, 0, 1968, -1, -1,
       "Data Dump stopped: Zandorvik could not be reached at Global Record. The records before Global Record have "
       "been sent. Global Record has not been sent whole, and Zandorvik may hold it incomplete.",
       true, 1},
      {"first record", 0, 4, 0, 0, 5,
       "Data Dump stopped: Zandorvik did not answer at Preset 005. Preset 005 has been sent in full, but Zandorvik "
       "may hold it incomplete. The records from Preset 006 on have not been sent."},
      {"into the next area", 0, 900, 900, 1, 0,
       "Data Dump stopped: Zandorvik did not answer at Global Pst. The records before Global Pst have been sent. "
       "Global Pst has been sent in full, but Zandorvik may hold it incomplete. The records from Song 001 on have "
       "not been sent."},
      {"last record", 8, 0, 1968, -1, -1,
       "Data Dump stopped: Zandorvik did not answer at Global Record. The records before Global Record have been "
       "sent. Global Record has been sent in full, but Zandorvik may hold it incomplete."},
  };
  // Worked cases: area 0 record 5 with chunk -1 or 0 yields the same text, because the unit got
  // nothing of Preset 006. With chunk 2, Preset 006 may be held incomplete and the unsent range
  // starts at Preset 007. With sent 0 the "records before" sentence is left out, and with nextArea
  // -1 the "from ... on" sentence is left out.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device::BulkOutcome outcome;
    outcome.area = c.area;
    outcome.record = c.record;
    outcome.recordsSent = c.sent;
    outcome.nextArea = c.nextArea;
    outcome.nextRecord = c.nextRecord;
    outcome.unreachable = c.unreachable;
    outcome.chunk = c.chunk;
    EXPECT_EQ(DumpStoppedText(outcome), c.text);
  }
}

// A load that lost the unit reports that the editor's data is untouched, since nothing was written
// into it.
TEST(StopTexts, ALoadOrUpdateThatLostTheUnitSaysSo) {
  device::BulkOutcome load;
  load.area = 1;
  load.record = 299;
  load.chunk = 0;
  load.unreachable = true;
  EXPECT_EQ(LoadStoppedText(load),
            "Data Load stopped: Zandorvik could not be reached at Song 300. The data in the editor has not been "
            "changed.");
  device::FirmwareOutcome update;
  update.failedLine = 5;
  update.unreachable = true;
  EXPECT_EQ(FirmwareFailedText(update, 149),
            "Firmware Update failed: Zandorvik could not be reached, and line 6 of 150 could not be sent.");
  // failedOnProgress moves the blame to the progress message sent after that line.
  update.failedOnProgress = true;
  EXPECT_EQ(FirmwareFailedText(update, 149),
            "Firmware Update failed: Zandorvik could not be reached, and the progress message after line 6 of 150 "
            "could not be sent.");
}

TEST(StopTexts, FirmwareLinesCountFromOne) {
  device::FirmwareOutcome outcome;
  outcome.failedLine = 5;
  EXPECT_EQ(FirmwareFailedText(outcome, 149), "Firmware Update failed: Zandorvik did not acknowledge line 6 of 150.");
  outcome.failedOnProgress = true;
  EXPECT_TRUE(FirmwareFailedText(outcome, 149).contains("progress message after line 6 of 150"));
  // A last line index of -1 means the file has no line at all, whatever the outcome says.
  EXPECT_EQ(FirmwareFailedText(device::FirmwareOutcome{}, -1),
            "Firmware Update failed: the firmware file has no line to send.");
}

// The text names the file, its length of 289750, and the other length, 289751, that the text must
// also show.
TEST(StopTexts, WrongLengthNamesBothSizes) {
  const QString text = DataFileWrongLengthText("old.zvd", 289750);
  EXPECT_TRUE(text.contains("old.zvd"));
  EXPECT_TRUE(text.contains("289751"));
  EXPECT_TRUE(text.contains("289750"));
}

}  // namespace
}  // namespace zv::transfer
