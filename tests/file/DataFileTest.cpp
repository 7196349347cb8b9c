/*
 * Tests the data-file writer FileMake, the reader FileArrange, the frame arithmetic FrameOffset
 * and ConvertOldFile on one Module1 per test. Each record is cut into 64-byte chunks, and each
 * chunk is written as a 71-byte frame: F5 09, area, index high byte, index low byte, chunk, 64
 * data bytes, F7. Most tests write a patterned image, copy BufferOut into BufferIn, put a second
 * pattern into the image and then read, so a reader that changes nothing is caught. A read either
 * replaces the image and sets ChkBitError to 0 or 2, or names the first bad frame, sets 1 and
 * keeps the image.
 */
#include "file/DataFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/Defaults.h"
#include "model/ImageAreas.h"

namespace zv::file {
namespace {

// Title fields and SysEx rows: the bytes the reader cleans, per area (first, last; -1 none).
struct Field {
  // area is an image area index; first and last are byte positions inside one record, both
  // inclusive.
  int area;
  int first;
  int last;
};
// The ranges follow the record sizes: a preset is 192 bytes (three chunks) with its title in the
// last 16, a song 64 bytes, a setlist 256, a switch 128, and the page and device title blocks are
// titles throughout.
constexpr Field kTitleFields[] = {
    {AreaPst, 176, 191}, {AreaSng, 48, 63},   {AreaSet, 240, 255},
    {AreaSw, 112, 127},  {AreaPgTtl, 0, 255}, {AreaDevTtl, 0, 255},
};

// Linear scan of kTitleFields; an area with no entry never matches, so all its bytes count as
// plain bytes.
bool InTitle(int area, int byte) {
  for (const Field& f : kTitleFields) {
    if (f.area == area && byte >= f.first && byte <= f.last) return true;
  }
  return false;
}

// Every byte of the image set from its place, kept inside what the reader leaves as it is: titles
// within 32..122, SysEx bytes up to 128, and no switch with both LED colours set.
void FillPattern(DeviceImage& image, int seed) {
  for (int a = 0; a < kAreaCount; ++a) {
    for (int r = 0; r <= LastRecord(a); ++r) {
      std::span<Byte> rec = Record(image, a, r);
      for (int i = 0; i < static_cast<int>(rec.size()); ++i) {
        // Mixing seed, area, record and position makes neighbouring records and frames differ;
        // seed 1, area 0, record 0, byte 2 gives 1 + 14 = 15.
        const int v = (seed + a * 37 + r * 11 + i * 7) & 0xFF;
        if (InTitle(a, i)) {
          // A worked case: v 200 gives 32 + 200 % 91 = 50.
          rec[i] = static_cast<Byte>(32 + v % 91);
        } else if (a == AreaSys) {
          // v % 129 reaches 128 itself, which the reader keeps in SysEx bytes.
          rec[i] = static_cast<Byte>(v % 129);
        } else {
          rec[i] = static_cast<Byte>(v);
        }
      }
      // Byte 3 is the press colour and byte 59 the hold colour; clearing hold when press is set
      // matches what the reader would do, so the read image equals the saved one.
      if (a == AreaSw && rec[3] != 0) rec[59] = 0;
    }
  }
}

class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m = std::make_unique<Module1>();
    // 3.71 is the stamp FileMake writes into DataSec[16] and [17]; VersionTest compares stored
    // stamps with its major 3.
    m->Version = {3, 71, 0};
  }

  // Builds the file of the current image into BufferIn.
  void MakeFile() {
    FileMake(*m);
    // Only the first kFileSize bytes of BufferOut form the file; BufferIn keeps its own length, so
    // any bytes past the file stay as they were.
    std::copy_n(m->BufferOut.begin(), kFileSize, m->BufferIn.begin());
  }

  // Builds the file of a patterned image into BufferIn, then leaves another image in place.
  DeviceImage PatternFile(int seed = 1) {
    FillPattern(m->image(), seed);
    MakeFile();
    // Copied after FileMake, so the copy already holds the version stamp the writer put into
    // DataSec and the reader brings back.
    DeviceImage saved = m->image();
    // A different seed gives a different image, so a read that leaves the image alone no longer
    // equals the returned copy.
    FillPattern(m->image(), seed + 100);
    return saved;
  }

  std::unique_ptr<Module1> m;
  std::string error;
};

TEST_F(DataFileTest, FrameOffsetsFollowTheAreaTable) {
  struct Case {
    int area;
    std::int64_t record;
    int chunk;
    std::size_t offset;
  };
  // Each offset is 71 times the frames before it: preset 5 chunk 2 is frame 5*3+2 = 17, so 1207;
  // songs begin after 901 presets of three frames, 2703*71 = 191913. An area, record or chunk out
  // of range gives kFileSize, one past the last byte.
  const Case cases[] = {
      {0, 0, 0, 0},
      {0, 5, 2, 1207},
      {0, 900, 2, 191842},
      {1, 0, 0, 191913},
      {1, 300, 0, 213213},
      {1, 899, 0, 255742},
      {2, 0, 0, 255813},
      {3, 0, 0, 273989},
      {3, 95, 1, 287550},
      {4, 0, 0, 287621},
      {5, 0, 0, 287905},
      {5, 3, 3, 288970},
      {6, 0, 0, 289041},
      {7, 0, 0, 289325},
      {8, 0, 0, 289609},
      {9, 0, 0, 289680},
      // outside the image
      {-1, 0, 0, kFileSize},
      {10, 0, 0, kFileSize},
      {0, 901, 0, kFileSize},
      {0, -1, 0, kFileSize},
      {0, 0, 3, kFileSize},
      {1, 0, 1, kFileSize},
      {4, 1, 0, kFileSize},
      {9, 0, -1, kFileSize},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrameOffset(c.area, c.record, c.chunk), c.offset)
        << "area " << c.area << " record " << c.record << " chunk " << c.chunk;
  }
}

TEST_F(DataFileTest, FileMakeWritesEveryFrameInAreaOrder) {
  FillPattern(m->image(), 5);
  FileMake(*m);
  const std::vector<Byte>& out = m->BufferOut;

  // Frames follow one another without gaps: area, record, chunk ascending.
  std::size_t at = 0;
  for (int a = 0; a < kAreaCount; ++a) {
    for (int r = 0; r <= LastRecord(a); ++r) {
      std::span<const Byte> rec = Record(m->image(), a, r);
      for (int c = 0; c <= LastChunk(a); ++c, at += kFrameSize) {
        ASSERT_EQ(out[at], 0xF5) << at;
        ASSERT_EQ(out[at + 1], 0x09) << at;
        ASSERT_EQ(out[at + 2], a) << at;
        // The record index is split into high and low byte: record 900 gives 3 and 132.
        ASSERT_EQ(out[at + 3], r / 256) << at;
        ASSERT_EQ(out[at + 4], r % 256) << at;
        ASSERT_EQ(out[at + 5], c) << at;
        // Chunk c carries record bytes 64*c through 64*c+63.
        ASSERT_TRUE(std::equal(rec.begin() + 64 * c, rec.begin() + 64 * c + 64,
                               out.begin() + static_cast<std::ptrdiff_t>(at) + 6))
            << at;
        ASSERT_EQ(out[at + 70], 0xF7) << at;
      }
    }
  }
  // Ending exactly at kFileSize shows no frame is missing or added.
  EXPECT_EQ(at, kFileSize);
}

TEST_F(DataFileTest, FileMakeKnownFrames) {
  FillPattern(m->image(), 9);
  FileMake(*m);
  const std::vector<Byte>& out = m->BufferOut;
  // The six header bytes of the frame starting at at.
  auto header = [&](std::size_t at) { return std::vector<Byte>(&out[at], &out[at] + 6); };

  // Preset 5, chunk 2: the last third of the record.
  EXPECT_EQ(header(1207), (std::vector<Byte>{0xF5, 0x09, 0, 0, 5, 2}));
  EXPECT_EQ(out[1277], 0xF7);
  // Data begins six bytes into the frame, 1207 + 6 = 1213, and holds bytes 128..191 of preset 5.
  EXPECT_TRUE(std::equal(&m->DataPst[5][128], &m->DataPst[5][128] + 64, &out[1213]));
  // The global preset and song 300 need the high index byte.
  EXPECT_EQ(header(FrameOffset(0, 900, 0)), (std::vector<Byte>{0xF5, 0x09, 0, 3, 132, 0}));
  // Song 300 is 1*256 + 44.
  EXPECT_EQ(header(213213), (std::vector<Byte>{0xF5, 0x09, 1, 1, 44, 0}));
  EXPECT_EQ(header(288970), (std::vector<Byte>{0xF5, 0x09, 5, 0, 3, 3}));
  EXPECT_EQ(header(289680), (std::vector<Byte>{0xF5, 0x09, 9, 0, 0, 0}));
  // The service block is the last frame, so its F7 at 289750 is the file's last byte.
  EXPECT_EQ(out[289750], 0xF7);
}

TEST_F(DataFileTest, FileMakeStampsVersionIntoImageAndFile) {
  m->DataSec[16] = 9;
  m->DataSec[17] = 9;
  FileMake(*m);
  EXPECT_EQ(m->DataSec[16], 3);
  EXPECT_EQ(m->DataSec[17], 71);
  // The stamp sits in the service frame at 289680 + 6 + 16 and + 17.
  EXPECT_EQ(m->BufferOut[289702], 3);
  EXPECT_EQ(m->BufferOut[289703], 71);

  // Only the low byte of each version number is stamped.
  m->Version = {0x104, 0x248, 0};
  FileMake(*m);
  // 0x104 and 0x248 keep 0x04 and 0x48.
  EXPECT_EQ(m->DataSec[16], 0x04);
  EXPECT_EQ(m->DataSec[17], 0x48);
  EXPECT_EQ(m->BufferOut[289702], 0x04);
  EXPECT_EQ(m->BufferOut[289703], 0x48);
}

TEST_F(DataFileTest, FileMakeLeavesBufferBeyondTheFileAlone) {
  // 0xAA marks bytes that would show any write past kFileSize.
  std::fill(m->BufferOut.begin(), m->BufferOut.end(), Byte{0xAA});
  FileMake(*m);
  EXPECT_EQ(m->BufferOut[kFileSize - 1], 0xF7);
  EXPECT_TRUE(std::all_of(m->BufferOut.begin() + kFileSize, m->BufferOut.end(), [](Byte b) { return b == 0xAA; }));
}

TEST_F(DataFileTest, RoundTripRestoresTheImage) {
  for (int seed : {1, 2, 200}) {
    const DeviceImage saved = PatternFile(seed);
    // A successful read neither clears nor writes error, so the earlier text has to survive.
    error = "earlier text";
    FileArrange(*m, error);
    EXPECT_EQ(m->ChkBitError, 0);
    EXPECT_TRUE(m->image() == saved) << "seed " << seed;
    EXPECT_EQ(error, "earlier text");
  }
}

TEST_F(DataFileTest, DefaultImageRoundTrip) {
  DataDefault(*m);
  const DeviceImage defaults = m->image();
  // DataDefault already stamps 3.71, so the image read back equals the defaults only if cleaning
  // finds nothing to change in them.
  MakeFile();
  EXPECT_EQ(m->BufferIn[0], 0xF5);
  EXPECT_EQ(m->BufferIn[kFileSize - 1], 0xF7);
  FillPattern(m->image(), 3);
  FileArrange(*m, error);
  EXPECT_EQ(m->ChkBitError, 0);
  EXPECT_TRUE(m->image() == defaults);
}

TEST_F(DataFileTest, BadFrameNamesTheFrameAndLeavesImageAlone) {
  struct Case {
    const char* what;
    std::size_t at;  // byte of the file to spoil
    Byte value;
    const char* text;
  };
  // Offsets of middle frames, so cases can spoil one byte deep inside the file.
  const std::size_t set5 = FrameOffset(2, 5, 0);
  const std::size_t pst300 = FrameOffset(0, 300, 2);
  const std::size_t sw10 = FrameOffset(3, 10, 1);
  const std::size_t sng899 = FrameOffset(1, 899, 0);
  // The text names the area, record and chunk where a frame was expected, not what its spoilt
  // header says: an area byte changed to 1 still reports 0 0 0. Preset 300 is 1*256 + 44, so idxLo
  // 45 is off by one.
  const Case cases[] = {
      {"start byte", 0, 0xF4, "Invalid Header !!!  0 0 0"},
      {"fixed byte", 1, 0x08, "Invalid Header !!!  0 0 0"},
      {"area code", 2, 1, "Invalid Header !!!  0 0 0"},
      {"idxHi of preset 300", pst300 + 3, 0, "Invalid Header !!!  0 300 2"},
      {"idxLo of preset 300", pst300 + 4, 45, "Invalid Header !!!  0 300 2"},
      {"chunk of preset 300", pst300 + 5, 1, "Invalid Header !!!  0 300 2"},
      {"idxHi of song 899", sng899 + 3, 0, "Invalid Header !!!  1 899 0"},
      {"idxLo of setlist 5", set5 + 4, 6, "Invalid Header !!!  2 5 0"},
      {"end byte of switch 10", sw10 + 70, 0xF5, "Invalid Header !!!  3 10 1"},
      {"area code of SysEx row 3", FrameOffset(5, 3, 3) + 2, 4, "Invalid Header !!!  5 3 3"},
      {"fixed byte of global", FrameOffset(8, 0, 0) + 1, 0xF2, "Invalid Header !!!  8 0 0"},
      {"end byte of the last frame", 289750, 0x00, "Invalid Header !!!  9 0 0"},
      {"start byte of the last frame", 289680, 0xF7, "Invalid Header !!!  9 0 0"},
  };
  const DeviceImage saved = PatternFile();
  const DeviceImage current = m->image();
  // good keeps the sound file; each case copies it back before spoiling a single byte.
  const std::vector<Byte> good(m->BufferIn.begin(), m->BufferIn.begin() + kFileSize);
  for (const Case& c : cases) {
    std::copy(good.begin(), good.end(), m->BufferIn.begin());
    m->BufferIn[c.at] = c.value;
    // Cleared so each case sees only the text of its own reading.
    error.clear();
    FileArrange(*m, error);
    EXPECT_EQ(m->ChkBitError, 1) << c.what;
    EXPECT_EQ(error, c.text) << c.what;
    // current is the second pattern PatternFile left behind, which a failed read must keep.
    EXPECT_TRUE(m->image() == current) << c.what;
  }
  // The same buffer made sound again opens.
  std::copy(good.begin(), good.end(), m->BufferIn.begin());
  FileArrange(*m, error);
  EXPECT_EQ(m->ChkBitError, 0);
  EXPECT_TRUE(m->image() == saved);
  EXPECT_EQ(error, "Invalid Header !!!  9 0 0");  // kept from the last failed reading
}

TEST_F(DataFileTest, FirstBadFrameDecides) {
  PatternFile();
  const DeviceImage current = m->image();
  m->BufferIn[289750] = 0;                    // service block
  m->BufferIn[FrameOffset(6, 0, 2) + 5] = 3;  // device titles, chunk 2
  // Frames are checked in file order and the first failure is the one named; device titles chunk 2
  // comes before the service block.
  FileArrange(*m, error);
  EXPECT_EQ(error, "Invalid Header !!!  6 0 2");
  EXPECT_TRUE(m->image() == current);
}

TEST_F(DataFileTest, ExchangedSongFramesAreBad) {
  PatternFile();
  const DeviceImage current = m->image();
  const std::size_t a = FrameOffset(1, 40, 0);
  const std::size_t b = FrameOffset(1, 41, 0);
  // Swapped frames carry each other's index, so the frame in song 40's place shows 41 and fails
  // there before song 41 is reached.
  std::swap_ranges(m->BufferIn.begin() + static_cast<std::ptrdiff_t>(a),
                   m->BufferIn.begin() + static_cast<std::ptrdiff_t>(a + kFrameSize),
                   m->BufferIn.begin() + static_cast<std::ptrdiff_t>(b));
  FileArrange(*m, error);
  EXPECT_EQ(m->ChkBitError, 1);
  EXPECT_EQ(error, "Invalid Header !!!  1 40 0");
  EXPECT_TRUE(m->image() == current);
}

TEST_F(DataFileTest, ShortInputBufferEndsInABadFrame) {
  PatternFile();
  const DeviceImage current = m->image();
  m->BufferIn.resize(1000);  // preset 4, chunk 2 (994..1064) no longer fits
  FileArrange(*m, error);
  EXPECT_EQ(m->ChkBitError, 1);
  // A frame that runs past the buffer's end is reported like a bad header, naming the first frame
  // that no longer fits.
  EXPECT_EQ(error, "Invalid Header !!!  0 4 2");
  EXPECT_TRUE(m->image() == current);
}

TEST_F(DataFileTest, TitleAndSysExBytesAreCleaned) {
  struct Case {
    Byte stored;
    Byte title;  // what a title byte becomes
    Byte sysex;  // what a SysEx byte becomes
  };
  // Every record is filled with one value: title bytes keep 32..122 and become 32 otherwise, SysEx
  // bytes are capped at 128, other bytes pass through.
  const Case cases[] = {
      {0, 32, 0},     {31, 32, 31},   {32, 32, 32},   {65, 65, 65},   {122, 122, 122},
      {123, 32, 123}, {127, 32, 127}, {128, 32, 128}, {129, 32, 128}, {255, 32, 128},
  };
  for (const Case& c : cases) {
    for (int a = 0; a < kAreaCount; ++a) {
      for (int r = 0; r <= LastRecord(a); ++r) {
        std::span<Byte> rec = Record(m->image(), a, r);
        std::fill(rec.begin(), rec.end(), c.stored);
      }
    }
    MakeFile();
    FileArrange(*m, error);
    ASSERT_EQ(m->ChkBitError, 0);
    const int v = c.stored;
    for (int a = 0; a < kAreaCount; ++a) {
      for (int r = 0; r <= LastRecord(a); ++r) {
        std::span<const Byte> rec = Record(m->image(), a, r);
        for (int i = 0; i < static_cast<int>(rec.size()); ++i) {
          // Expected value per byte; with stored 0 a switch keeps byte 59, because its press
          // colour is 0 too.
          int want = v;
          if (InTitle(a, i))
            want = c.title;
          else if (a == AreaSys)
            want = c.sysex;
          else if (a == AreaSw && i == 59 && v != 0)
            want = 0;  // both LED colours set
          else if (a == AreaSec && i == 16)
            want = 3;  // stamped by the writer
          else if (a == AreaSec && i == 17)
            want = 71;
          ASSERT_EQ(rec[i], want) << "stored " << v << " area " << a << " record " << r << " byte " << i;
        }
      }
    }
  }
}

TEST_F(DataFileTest, SwitchLedRule) {
  struct Case {
    Byte press;
    Byte hold;
    Byte holdAfter;
  };
  // A nonzero press colour clears hold, a zero press keeps it; 200 counts as set.
  const Case cases[] = {{1, 2, 0}, {0, 3, 3}, {2, 0, 0}, {3, 3, 0}, {0, 0, 0}, {200, 1, 0}};
  PatternFile();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    // Switches 0, 7, ..., 35 carry the cases; the other switches keep the cleaned pattern.
    m->DataSw[k * 7][3] = cases[k].press;
    m->DataSw[k * 7][59] = cases[k].hold;
  }
  MakeFile();
  FileArrange(*m, error);
  ASSERT_EQ(m->ChkBitError, 0);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(m->DataSw[k * 7][3], cases[k].press) << k;
    EXPECT_EQ(m->DataSw[k * 7][59], cases[k].holdAfter) << k;
  }
  // The file itself keeps what was saved.
  EXPECT_EQ(m->BufferIn[FrameOffset(3, 0, 0) + 6 + 59], 2);
}

TEST_F(DataFileTest, VersionTest) {
  struct Case {
    Byte major;
    Byte minor;
    std::int64_t result;
  };
  // A major below 3 marks an older file (2); 3 or more reads as current (0), whatever the minor
  // byte.
  const Case cases[] = {{0, 0, 2}, {2, 71, 2}, {2, 255, 2}, {3, 0, 0}, {3, 255, 0}, {4, 0, 0}};
  const DeviceImage saved = PatternFile();
  for (const Case& c : cases) {
    FillPattern(m->image(), 77);
    // These are DataSec[16] and [17] inside the service frame, so changing them leaves every frame
    // header sound.
    m->BufferIn[289702] = c.major;
    m->BufferIn[289703] = c.minor;
    FileArrange(*m, error);
    EXPECT_EQ(m->ChkBitError, c.result) << int{c.major} << "," << int{c.minor};
    // Replaced whole either way, the stamp as stored.
    EXPECT_EQ(m->DataSec[16], c.major);
    EXPECT_EQ(m->DataSec[17], c.minor);
    EXPECT_TRUE(m->DataPst == saved.DataPst);
    EXPECT_TRUE(m->DataGlb == saved.DataGlb);
  }
}

TEST_F(DataFileTest, ConvertOldFile) {
  struct Case {
    std::array<Byte, 4> modes;
    std::array<Byte, 4> after;
    bool changed;
  };
  // Only the value 2 in DataGlb[19..22] becomes 3; other values stay, and the return tells whether
  // any byte changed.
  const Case cases[] = {
      {{2, 0, 2, 1}, {3, 0, 3, 1}, true},
      {{0, 1, 3, 1}, {0, 1, 3, 1}, false},
      {{1, 1, 1, 2}, {1, 1, 1, 3}, true},
      {{3, 3, 3, 3}, {3, 3, 3, 3}, false},
  };
  for (const Case& c : cases) {
    // Filling with 2 also puts the value at bytes 18 and 23, showing the conversion stays within
    // 19..22.
    m->DataGlb.fill(2);
    std::copy(c.modes.begin(), c.modes.end(), &m->DataGlb[19]);
    // An older stamp, 2.5, which the conversion replaces with the current 3.71.
    m->DataSec[16] = 2;
    m->DataSec[17] = 5;
    EXPECT_EQ(ConvertOldFile(*m), c.changed);
    EXPECT_TRUE(std::equal(c.after.begin(), c.after.end(), &m->DataGlb[19]));
    EXPECT_EQ(m->DataGlb[18], 2);
    EXPECT_EQ(m->DataGlb[23], 2);
    EXPECT_EQ(m->DataSec[16], 3);
    EXPECT_EQ(m->DataSec[17], 71);
  }
}

}  // namespace
}  // namespace zv::file
