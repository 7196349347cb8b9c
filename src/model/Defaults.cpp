/*
 * Writes the factory contents of the image. DataDefault fills each table in turn and hands each
 * record its digits through m.BcdNum, which BcdConv sets. DefaultPreset, DefaultSong and
 * DefaultSetlist rebuild one record from BcdDigits and leave BcdNum alone. Both paths call the
 * same Write helpers, so resetting a single record gives the same bytes as a full reset.
 */
#include "Defaults.h"

#include <algorithm>
#include <array>

#include "Helpers.h"
#include "Layout.h"

namespace zv {

namespace {

using namespace layout;
using Digits = std::array<std::int64_t, 3>;

constexpr Byte Digit(std::int64_t d) { return static_cast<Byte>('0' + d); }

// Preset record i, digits = BcdConv(i + 1).
void WritePreset(std::array<Byte, pst::kBytes>& rec, int i, const Digits& digits) {
  rec.fill(0);
  rec[pst::SetByte(false, 3)] = 7;  // switches 1..3 of page 3: Out.L, Out.R, Buf.In
  rec[pst::SetByte(false, 4)] = 1;  // switch 1 of page 4: Buf.Out
  rec[pst::kVolA] = vol::kZeroDb;
  rec[pst::kVolB] = vol::kZeroDb;
  std::fill(rec.begin() + 40, rec.begin() + 56, route::kEmpty);
  // Line A runs codes 0..13 in order (input, buffer, loops 1 and 2, loops 3..12, Vol.A), then
  // Out.L at position 14. Line B is empty up to Vol.B and Out.R at positions 13 and 14.
  for (int p = 0; p <= 13; ++p) rec[pst::kLineA + p] = static_cast<Byte>(p);
  rec[pst::kLineA + 14] = route::kOutL;
  rec[pst::kLineA + 15] = route::kEmpty;
  std::fill(rec.begin() + pst::kLineB, rec.begin() + pst::kLineB + 13, route::kEmpty);
  rec[pst::kLineB + 13] = route::kVolB;
  rec[pst::kLineB + 14] = route::kOutR;
  rec[pst::kLineB + 15] = route::kEmpty;
  std::fill(rec.begin() + 88, rec.begin() + 104, route::kEmpty);
  rec[pst::kPedalCc] = 128;
  rec[pst::kPedalMax] = 127;
  rec[pst::kPedalBeg] = 128;
  rec[pst::kTempo] = bpm::kGlobal;
  // Only presets 0..127 get a program change, with the preset index as the program number. The
  // others keep MIDI type 0 from the fill.
  if (i < 128) {
    rec[pst::kMidi + midi::kType] = midi::kPc;
    rec[pst::kMidi + 2] = static_cast<Byte>(i);
  }
  const auto title = Slice(rec, pst::kTitle, kTitleLength);
  if (i == pst::kGlobalPreset) {
    StoreTitle(title, "Global.Pst");
  } else {
    StoreTitle(title, "Preset.");
    // "Preset." fills positions 0..6. For example, preset 41 gets BcdDigits(42) = {0,4,2} and the
    // title "Preset.042".
    title[7] = Digit(digits[0]);
    title[8] = Digit(digits[1]);
    title[9] = Digit(digits[2]);
  }
}

// Song record, digits = BcdConv(i + 1).
void WriteSong(std::array<Byte, sng::kBytes>& rec, const Digits& digits) {
  rec.fill(0);
  // Entries 0..8 point at presets 0..8 with the global tempo. Entries 9..11 stay zero.
  for (int k = 0; k <= 8; ++k) {
    const auto entry = sng::Entry(rec, k);
    WriteHiLo(entry, k);
    entry[sng::kEntryBpm] = bpm::kGlobal;
  }
  const auto title = Slice(rec, sng::kTitle, kTitleLength);
  StoreTitle(title, "Song.");
  title[5] = Digit(digits[0]);
  title[6] = Digit(digits[1]);
  title[7] = Digit(digits[2]);
}

// Setlist record, digits = BcdConv(i + 1); the title takes the tens and ones.
void WriteSetlist(std::array<Byte, set::kBytes>& rec, const Digits& digits) {
  // Position m holds song m. The 120 positions cover bytes 0..239 and the title covers 240..255,
  // so every byte is written without a fill.
  for (int m = 0; m < set::kPositions; ++m) WriteHiLo(set::Position(rec, m), m);
  const auto title = Slice(rec, set::kTitle, kTitleLength);
  StoreTitle(title, "Setlist.");
  // Setlist 63 gets BcdDigits(64) = {0,6,4} and the title "Setlist.64"; the hundreds digit is
  // dropped.
  title[8] = Digit(digits[1]);
  title[9] = Digit(digits[2]);
}

void WritePageTitles(std::array<Byte, 256>& block) {
  block.fill(' ');
  for (int p = 0; p < title::kBlockTitles; ++p) {
    const auto t = Slice(block, title::InBlock(p), kTitleLength);
    std::copy_n("Page.", 5, t.begin());
    // 49 is '1', so title 0 reads "Page.1" and title 1 reads "Page.2". The remaining ten bytes
    // keep the blank fill.
    t[5] = static_cast<Byte>(49 + p);
  }
}

void WriteGlobal(std::array<Byte, glb::kBytes>& rec) {
  rec.fill(0);
  constexpr std::pair<int, Byte> kValues[] = {
      {glb::kInChannel, 16},     {glb::kXpdlSource, 3},       {glb::kXpdlCc, 128},      {glb::kXpdlMax, 127},
      {glb::kXpdlRate, 10},      {glb::kTempoCc, 128},        {glb::kTempoOn, 127},     {glb::kIsoOut, 12},
      {glb::kSecondPress, 1},    {glb::kSongEntries, 5},      {glb::kMaxBankSong, 179}, {glb::kMaxPageScroll, 3},
      {glb::kMaxPageExecute, 4}, {glb::kSongTitleDisplay, 1}, {glb::kLcdBrightness, 5},
  };
  for (const auto& [byte, value] : kValues) rec[byte] = value;
}

void WriteDeviceTitles(std::array<Byte, 256>& block) {
  block.fill(' ');
  for (int d = 0; d < dev::kDevices; ++d) {
    const auto t = Slice(block, title::InBlock(d), kTitleLength);
    std::copy_n("Device.", 7, t.begin());
    // Device 0 gives "Device.01" and device 8 gives "Device.09". Device 9 switches the first digit
    // to '1' and the second to 39 + 9 = 48 ('0'), giving "Device.10", up to "Device.16" for device
    // 15.
    t[7] = static_cast<Byte>(d < 9 ? 48 : 49);
    t[8] = static_cast<Byte>(d < 9 ? 49 + d : 39 + d);
  }
}

void WriteDeviceTable(std::array<Byte, 256>& table) {
  table.fill(0);
  for (int d = 0; d < dev::kDevices; ++d) {
    const auto e = dev::Entry(table, d);
    e[dev::kChannel] = dev::kChannelNone;
    e[dev::kPcOffset] = 1;
    e[dev::kMaxScroll] = 127;
  }
  table[dev::kChannel] = 0;  // device 0 on channel 1
}

void WriteService(std::array<Byte, sec::kBytes>& rec, const std::array<std::int64_t, 3>& version) {
  rec.fill(0);
  rec[sec::kSerialLetter] = 80;
  rec[sec::kSerial1] = 0;
  rec[sec::kSerial2] = 9;
  rec[sec::kSerial3] = 0;
  // Only the low byte of each version part is stored, so a part of 258 writes 2. The third part is
  // not stored.
  rec[sec::kVersionMajor] = static_cast<Byte>(version[0] & 0xFF);
  rec[sec::kVersionMinor] = static_cast<Byte>(version[1] & 0xFF);
}

}  // namespace

void DataDefault(Module1& m) {
  for (int i = 0; i < static_cast<int>(m.DataPst.size()); ++i) {
    // BcdConv runs before each write so that m.BcdNum holds this index's digits.
    BcdConv(m, i + 1);
    WritePreset(m.DataPst[i], i, m.BcdNum);
  }
  for (int i = 0; i < static_cast<int>(m.DataSng.size()); ++i) {
    BcdConv(m, i + 1);
    WriteSong(m.DataSng[i], m.BcdNum);
  }
  for (int i = 0; i < static_cast<int>(m.DataSet.size()); ++i) {
    BcdConv(m, i + 1);
    WriteSetlist(m.DataSet[i], m.BcdNum);
  }
  for (int r = 0; r < sw::kRecords; ++r) DefaultSwitch(m, r);
  WritePageTitles(m.DataPgTtl);
  WriteGlobal(m.DataGlb);
  WriteDeviceTitles(m.DataDevTtl);
  WriteDeviceTable(m.DataDevInfo);
  // Every SysEx byte starts at sysex::kEmpty, so each slot reads as empty.
  for (auto& row : m.DataSys) row.fill(sysex::kEmpty);
  WriteService(m.DataSec, m.Version);
}

void DefaultPreset(DeviceImage& image, std::int64_t record) {
  // The index is checked against the 901 preset records, global preset included, so -1 or 901
  // writes nothing.
  if (!InRange(record, kAreas[AreaPst].records)) return;
  const int i = static_cast<int>(record);
  WritePreset(image.DataPst[i], i, BcdDigits(i + 1));
}

void DefaultSong(DeviceImage& image, std::int64_t record) {
  if (!InRange(record, kAreas[AreaSng].records)) return;
  WriteSong(image.DataSng[record], BcdDigits(record + 1));
}

void DefaultSetlist(DeviceImage& image, std::int64_t record) {
  if (!InRange(record, kAreas[AreaSet].records)) return;
  WriteSetlist(image.DataSet[record], BcdDigits(record + 1));
}

}  // namespace zv
