#pragma once
// Record layouts and shared encodings of the image, so that no page repeats a byte offset.
//
// Conventions:
// - Offset functions (constexpr, e.g. pst::MidiOffset) are unchecked and meant for loops over the
//   documented counts.
// - Accessors that take an index which may come from a byte (a device, slot, entry, page...) are
//   bounds-checked: a span accessor returns an empty span, a getter a neutral value (0, or -1 for
//   "no row"), and a setter writes nothing when the index lies outside its range.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "ImageAreas.h"
#include "Module1.h"

namespace zv {

inline constexpr int kTitleLength = 16;

namespace layout {

// A record table row (or one-record table) of exactly N bytes, const or not.
template <class R, std::size_t N>
concept RecordOf = std::same_as<std::remove_const_t<R>, std::array<Byte, N>>;

constexpr bool InRange(std::int64_t i, std::int64_t count) { return i >= 0 && i < count; }

// Bytes [offset, offset + length) of a record, or an empty span when any of them lies outside it.
template <class R>
constexpr auto Slice(R& record, std::int64_t offset, std::int64_t length) {
  using Element = std::remove_reference_t<decltype(record[0])>;
  std::span<Element> all(record);
  const auto size = static_cast<std::int64_t>(all.size());
  if (offset < 0 || length < 0 || offset > size || length > size - offset) return std::span<Element>{};
  return all.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

// 16-bit numbers inside records stand high byte first (song entry preset, setlist position song).
// Read gives 0 and write does nothing on a span shorter than two bytes.
constexpr int ReadHiLo(std::span<const Byte> s) { return s.size() < 2 ? 0 : s[0] * 256 + s[1]; }
constexpr void WriteHiLo(std::span<Byte> s, std::int64_t value) {
  if (s.size() < 2) return;
  s[0] = static_cast<Byte>((value >> 8) & 0xFF);
  s[1] = static_cast<Byte>(value & 0xFF);
}

struct ByteRange {
  int first;
  int last;  // inclusive
  constexpr int size() const { return last - first + 1; }
  constexpr bool operator==(const ByteRange&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Title fields
namespace title {
inline constexpr int kPst = 176;
inline constexpr int kSng = 48;
inline constexpr int kSet = 240;
inline constexpr int kSw = 112;
inline constexpr int kBlockTitles = 16;  // titles in the page and device title blocks
constexpr int InBlock(int n) { return kTitleLength * n; }
}  // namespace title

// Title field of a preset, song, setlist or switch record (index = record), or of page or device
// title n (area 4 or 6, index = n, 0..15). Empty for any other area or an index outside its range.
std::span<Byte> TitleField(DeviceImage& image, std::int64_t area, std::int64_t index);
std::span<const Byte> TitleField(const DeviceImage& image, std::int64_t area, std::int64_t index);

// ---------------------------------------------------------------------------------------------
// BPM code: preset byte 111 and song entry byte +2
namespace bpm {
inline constexpr int kGlobal = 39;
inline constexpr int kFirst = 40;  // lowest beats per minute
inline constexpr int kLast = 209;  // highest beats per minute
inline constexpr int kSame = 210;
inline constexpr int kNone = 211;
inline constexpr int kRows = 173;  // rows of a BPM choice list
// Choice-list row of a code, -1 for a code outside 39..211.
constexpr int Row(std::int64_t code) {
  return code >= kGlobal && code <= kNone ? static_cast<int>(code - kGlobal) : -1;
}
// Code of a choice-list row, -1 for a row outside 0..172.
constexpr int Code(std::int64_t row) { return InRange(row, kRows) ? static_cast<int>(row + kGlobal) : -1; }
}  // namespace bpm

// ---------------------------------------------------------------------------------------------
// Volume index: preset bytes 32 and 33; level in dB = (index - 97) / 2; choice-list row = index
namespace vol {
inline constexpr int kRows = 128;
inline constexpr int kZeroDb = 97;
inline constexpr int kMax = 127;
// Level in half decibels (index - 97); 0 for an index outside 0..127.
constexpr int HalfDb(std::int64_t index) { return InRange(index, kRows) ? static_cast<int>(index - kZeroDb) : 0; }
// Row text of the volume choice list: "-48.5 dB" .. "-0.5 dB", " 0.0 dB", "+0.5 dB" .. "+15.0 dB".
// Empty for a row outside 0..127.
std::string RowText(std::int64_t row);
}  // namespace vol

// ---------------------------------------------------------------------------------------------
// Routing codes: preset bytes 56..87
namespace route {
inline constexpr Byte kInput = 0;
inline constexpr Byte kBuffer = 1;
inline constexpr Byte kLoops12 = 2;  // loops 1 and 2
inline constexpr Byte kLoop3 = 3;    // loop n (3..12) has code n
inline constexpr Byte kLoop12 = 12;
inline constexpr Byte kVolA = 13;
inline constexpr Byte kVolB = 14;
inline constexpr Byte kOutL = 15;
inline constexpr Byte kOutR = 16;
inline constexpr int kCarryOver = 15;  // loop code + 15 = the loop with carry-over
inline constexpr Byte kCarryFirst = 18;
inline constexpr Byte kCarryLast = 27;
inline constexpr Byte kWire = 30;
inline constexpr Byte kEmpty = 31;
inline constexpr int kPositions = 16;
constexpr bool IsLoop(int code) { return code >= kLoop3 && code <= kLoop12; }
constexpr bool IsCarry(int code) { return code >= kCarryFirst && code <= kCarryLast; }
}  // namespace route

// ---------------------------------------------------------------------------------------------
// MIDI messages (preset: 4 bytes, switch: 5 bytes); byte 0 is the type
namespace midi {
inline constexpr Byte kNone = 0;
inline constexpr Byte kPc = 1;
inline constexpr Byte kCc = 2;
inline constexpr Byte kNoteOn = 3;
inline constexpr Byte kNoteOff = 4;
inline constexpr Byte kSysRt = 5;
inline constexpr Byte kSysEx = 6;
inline constexpr Byte kDelay = 7;
inline constexpr Byte kProgramNone = 128;
inline constexpr Byte kProgramInc = 129;
inline constexpr Byte kProgramDec = 130;
inline constexpr Byte kProgramSame = 131;
inline constexpr int kType = 0;
inline constexpr int kDevice = 1;  // external device, or port for SysRT
}  // namespace midi

// ---------------------------------------------------------------------------------------------
// Preset record (DataPst)
namespace pst {
inline constexpr int kBytes = 192;
inline constexpr int kPresets = 900;
inline constexpr int kGlobalPreset = 900;  // record index of the global preset
inline constexpr int kPressSet = 0;
inline constexpr int kHoldSet = 16;
inline constexpr int kSetPages = 8;
inline constexpr int kVolA = 32;
inline constexpr int kVolB = 33;
inline constexpr int kLineA = 56;
inline constexpr int kLineB = 72;
inline constexpr int kPedalSelect = 104;  // 0 "Global", 1 "Preset"
inline constexpr int kPedalDevice = 105;
inline constexpr int kPedalCc = 106;
inline constexpr int kPedalMax = 107;
inline constexpr int kPedalMin = 108;
inline constexpr int kPedalBeg = 109;
inline constexpr int kTempo = 111;  // BPM code
inline constexpr int kMidi = 112;
inline constexpr int kMidiBytes = 4;
inline constexpr int kMidiCount = 16;
inline constexpr int kTitle = title::kPst;

// First byte (switches 1..8) of page p's two set bytes; the next byte holds switches 9..12.
constexpr int SetByte(bool hold, int page) { return (hold ? kHoldSet : kPressSet) + 2 * page; }
constexpr int LineBase(int line) { return line == 0 ? kLineA : kLineB; }
constexpr int MidiOffset(int n) { return kMidi + kMidiBytes * n; }

// Bytes of a copy part (CopyPart); {0, -1} (no bytes) for any other value.
constexpr ByteRange PartRange(std::int64_t part) {
  switch (part) {
    case PartAll: return {0, 191};
    case PartAud: return {0, 103};
    case PartMidi: return {104, 175};
    case PartTtl: return {176, 191};
    default: return {0, -1};
  }
}

// IA switch combination of page p (0..7): byte(2p + 1) * 256 + byte(2p), low byte first; bit k is
// switch k + 1. 0 for another page.
inline int Combination(const std::array<Byte, kBytes>& rec, bool hold, std::int64_t page) {
  if (!InRange(page, kSetPages)) return 0;
  const int b = SetByte(hold, static_cast<int>(page));
  return rec[b + 1] * 256 + rec[b];
}
// Stores the low 16 bits of value as page p's two set bytes; nothing for another page.
inline void SetCombination(std::array<Byte, kBytes>& rec, bool hold, std::int64_t page, std::int64_t value) {
  if (!InRange(page, kSetPages)) return;
  const int b = SetByte(hold, static_cast<int>(page));
  rec[b] = static_cast<Byte>(value & 0xFF);
  rec[b + 1] = static_cast<Byte>((value >> 8) & 0xFF);
}

// Routing line 0 (A) or 1 (B): 16 codes.
template <RecordOf<kBytes> R>
constexpr auto Line(R& rec, std::int64_t line) {
  return Slice(rec, InRange(line, 2) ? LineBase(static_cast<int>(line)) : -1, route::kPositions);
}
// Preset MIDI message n (0..15): 4 bytes.
template <RecordOf<kBytes> R>
constexpr auto Midi(R& rec, std::int64_t n) {
  return Slice(rec, InRange(n, kMidiCount) ? MidiOffset(static_cast<int>(n)) : -1, kMidiBytes);
}
}  // namespace pst

// ---------------------------------------------------------------------------------------------
// Song record (DataSng)
namespace sng {
inline constexpr int kBytes = 64;
inline constexpr int kSongs = 900;
inline constexpr int kEntries = 12;
inline constexpr int kEntryBytes = 4;
inline constexpr int kEntryHi = 0;   // preset record index, high byte
inline constexpr int kEntryLo = 1;   // low byte
inline constexpr int kEntryBpm = 2;  // BPM code
inline constexpr int kEntrySpare = 3;
inline constexpr int kTitle = title::kSng;
constexpr int EntryOffset(int k) { return kEntryBytes * k; }

// Song entry k (0..11): 4 bytes; ReadHiLo/WriteHiLo on it give the preset record index.
template <RecordOf<kBytes> R>
constexpr auto Entry(R& rec, std::int64_t k) {
  return Slice(rec, InRange(k, kEntries) ? EntryOffset(static_cast<int>(k)) : -1, kEntryBytes);
}
}  // namespace sng

// ---------------------------------------------------------------------------------------------
// Setlist record (DataSet)
namespace set {
inline constexpr int kBytes = 256;
inline constexpr int kSetlists = 64;
inline constexpr int kPositions = 120;
inline constexpr int kPositionBytes = 2;  // song record index, high byte first
inline constexpr int kTitle = title::kSet;
constexpr int PositionOffset(int m) { return kPositionBytes * m; }

// Setlist position m (0..119): 2 bytes; ReadHiLo/WriteHiLo on it give the song record index.
template <RecordOf<kBytes> R>
constexpr auto Position(R& rec, std::int64_t m) {
  return Slice(rec, InRange(m, kPositions) ? PositionOffset(static_cast<int>(m)) : -1, kPositionBytes);
}
}  // namespace set

// ---------------------------------------------------------------------------------------------
// Switch record (DataSw): press block, hold block, title
namespace sw {
inline constexpr int kBytes = 128;
inline constexpr int kPages = 8;
inline constexpr int kSwitches = 12;  // per page
inline constexpr int kRecords = kPages * kSwitches;
inline constexpr int kPressBlock = 0;  // block base b
inline constexpr int kHoldBlock = 56;
inline constexpr int kBlockBytes = 56;
inline constexpr int kTitle = title::kSw;

// Within a block, relative to its base
inline constexpr int kAction = 0;
inline constexpr int kParam = 1;
inline constexpr int kFixed = 2;  // 128 once an action is set
inline constexpr Byte kFixedValue = 128;
inline constexpr int kLed = 3;
inline constexpr int kAudio = 8;
inline constexpr int kAudioCount = 8;
inline constexpr int kMidi = 16;
inline constexpr int kMidiBytes = 5;
inline constexpr int kMidiCount = 8;
inline constexpr int kMidiOn = 3;   // on value
inline constexpr int kMidiOff = 4;  // off value

constexpr int RecordIndex(int page, int swi) { return page * kSwitches + swi; }
constexpr int BlockBase(bool hold) { return hold ? kHoldBlock : kPressBlock; }
constexpr int AudioOffset(int base, int i) { return base + kAudio + i; }
constexpr int MidiOffset(int base, int i) { return base + kMidi + kMidiBytes * i; }
constexpr bool IsBlockBase(std::int64_t base) { return base == kPressBlock || base == kHoldBlock; }

// Switch action codes
enum Action : Byte {
  ActNone = 0,
  ActPreset,
  ActIa,
  ActTapTempo,
  ActIaStore,
  ActGotoPage,
  ActPagePlus,
  ActPageMinus,
  ActBankPlus,
  ActBankMinus,
  ActIncPlus,
  ActIncMinus,
  ActVolAPlus,
  ActVolAMinus,
  ActVolBPlus,
  ActVolBMinus,
  ActPstBpmPlus,
  ActPstBpmMinus,
};
inline constexpr int kActionCount = 18;

// LED colour
enum Led : Byte { LedNone = 0, LedBlue = 1, LedRed = 2, LedPurple = 3 };

// IA parameter (block byte +1 with action IA)
inline constexpr int kIaMomentaryBit = 0;    // 0 "Latched", 1 "Momentary"
inline constexpr int kIaPstChangeShift = 1;  // bits 1..2: 0 "Link/Pst", 1 "Clr/Pst", 2 "NC/Pst"
inline constexpr int kIaGroupShift = 5;      // bits 5..6: 0 "None", 1..3 "Group.1".."Group.3"
constexpr int IaPstChange(int param) { return (param >> kIaPstChangeShift) & 3; }
constexpr int IaGroup(int param) { return (param >> kIaGroupShift) & 3; }

// Audio entry: bits 0..6 the audio assign code, bit 7 the polarity (1 "Reverse")
inline constexpr int kPolarityBit = 7;
inline constexpr int kAudioCodeMask = 0x7F;
constexpr int AudioCode(int entry) { return entry & kAudioCodeMask; }
constexpr bool AudioReverse(int entry) { return (entry & 0x80) != 0; }
enum AudioAssign : Byte {
  AudNone = 0,
  AudLoop1 = 1,
  AudLoop12 = 12,
  AudVolA = 13,
  AudVolB = 14,
  AudBufIn = 15,
  AudBufOut = 16,
  AudOutL = 17,
  AudOutR = 18,
  AudFunc1 = 19,
  AudFunc4 = 22,
  AudMute = 23,
};
inline constexpr int kAudioCodes = 24;

// Block at base 0 or 56: 56 bytes.
template <RecordOf<kBytes> R>
constexpr auto Block(R& rec, std::int64_t base) {
  return Slice(rec, IsBlockBase(base) ? base : -1, kBlockBytes);
}
// The eight audio entries of the block at base.
template <RecordOf<kBytes> R>
constexpr auto AudioEntries(R& rec, std::int64_t base) {
  return Slice(rec, IsBlockBase(base) ? base + kAudio : -1, kAudioCount);
}
// Switch MIDI message i (0..7) of the block at base: 5 bytes.
template <RecordOf<kBytes> R>
constexpr auto Midi(R& rec, std::int64_t base, std::int64_t i) {
  const bool ok = IsBlockBase(base) && InRange(i, kMidiCount);
  return Slice(rec, ok ? MidiOffset(static_cast<int>(base), static_cast<int>(i)) : -1, kMidiBytes);
}
}  // namespace sw

// ---------------------------------------------------------------------------------------------
// Global record (DataGlb)
namespace glb {
inline constexpr int kBytes = 64;
// General Setting
inline constexpr int kInPort = 0;
inline constexpr int kInChannel = 1;
inline constexpr int kOutThru = 2;
inline constexpr int kDupPc = 3;
inline constexpr int kClockSend = 4;
inline constexpr int kClockReceive = 5;
inline constexpr int kXpdlSource = 6;
inline constexpr int kXpdlDevice = 7;
inline constexpr int kXpdlCc = 8;
inline constexpr int kXpdlMax = 9;
inline constexpr int kXpdlMin = 10;
inline constexpr int kXpdlRate = 11;
inline constexpr int kTempoDevice = 12;
inline constexpr int kTempoCc = 13;
inline constexpr int kTempoOn = 14;
inline constexpr int kTempoOff = 15;
// AUDIO
inline constexpr int kClickless = 17;
inline constexpr int kLoop12Rtn = 18;
inline constexpr int kFuncSwitch1 = 19;  // Func.Switch1..4 at 19..22
inline constexpr int kFuncSwitches = 4;
inline constexpr int kIsoOut = 23;
inline constexpr int kAudioHidden = 24;
// OTHERS
inline constexpr int kOperationMode = 27;  // 0 "Preset", n: setlist record n - 1
inline constexpr int kSecondPress = 28;
inline constexpr int kSongEntries = 29;  // "Preset/BankSong": song entries in use
inline constexpr int kMaxBankSong = 30;
inline constexpr int kMaxPageScroll = 31;
inline constexpr int kMaxPageExecute = 32;
inline constexpr int kSongTitleDisplay = 33;
inline constexpr int kLcdBrightness = 34;
inline constexpr int kHoldTime = 35;
inline constexpr int kHoldScroll = 36;

inline constexpr int kSections = 3;
inline constexpr std::array<ByteRange, kSections> kSectionRange{{{0, 15}, {17, 24}, {27, 36}}};

// Bytes of global section s (0 General Setting, 1 AUDIO, 2 OTHERS); empty for another s.
template <RecordOf<kBytes> R>
constexpr auto Section(R& rec, std::int64_t s) {
  if (!InRange(s, kSections)) return Slice(rec, -1, 0);
  return Slice(rec, kSectionRange[s].first, kSectionRange[s].size());
}
}  // namespace glb

// ---------------------------------------------------------------------------------------------
// External devices: title block (DataDevTtl) and device table (DataDevInfo)
namespace dev {
inline constexpr int kDevices = 16;
inline constexpr int kEntryBytes = 16;
inline constexpr int kPort = 0;      // 0 "MIDI OUT", 1 "USB"
inline constexpr int kChannel = 1;   // 0..15 channels 1..16, 16 "None"
inline constexpr int kPcOffset = 2;  // copied into DevOffSet
inline constexpr int kMaxScroll = 3;
inline constexpr Byte kChannelNone = 16;

// Entry of device d (0..15): 16 bytes.
template <RecordOf<256> R>
constexpr auto Entry(R& table, std::int64_t d) {
  return Slice(table, InRange(d, kDevices) ? kEntryBytes * d : -1, kEntryBytes);
}
}  // namespace dev

// ---------------------------------------------------------------------------------------------
// SysEx message table (DataSys): byte j of slot n is at record n \ 16, byte (n mod 16) * 16 + j
namespace sysex {
inline constexpr int kSlots = 64;
inline constexpr int kSlotBytes = 16;
inline constexpr int kSlotsPerRecord = 16;
inline constexpr Byte kEmpty = 128;  // 128 and more mark an empty byte
constexpr int Row(int n) { return n / kSlotsPerRecord; }
constexpr int Column(int n, int j) { return (n % kSlotsPerRecord) * kSlotBytes + j; }

// Slot n (0..63): its 16 bytes; empty for another n.
inline std::span<Byte> Slot(DeviceImage& image, std::int64_t n) {
  if (!InRange(n, kSlots)) return {};
  return Slice(image.DataSys[Row(static_cast<int>(n))], Column(static_cast<int>(n), 0), kSlotBytes);
}
inline std::span<const Byte> Slot(const DeviceImage& image, std::int64_t n) {
  if (!InRange(n, kSlots)) return {};
  return Slice(image.DataSys[Row(static_cast<int>(n))], Column(static_cast<int>(n), 0), kSlotBytes);
}
// Byte j (0..15) of slot n; kEmpty when outside.
inline int Get(const DeviceImage& image, std::int64_t n, std::int64_t j) {
  const auto s = Slot(image, n);
  return InRange(j, static_cast<std::int64_t>(s.size())) ? s[static_cast<std::size_t>(j)] : kEmpty;
}
// Sets byte j of slot n; nothing when outside.
inline void Set(DeviceImage& image, std::int64_t n, std::int64_t j, Byte value) {
  const auto s = Slot(image, n);
  if (InRange(j, static_cast<std::int64_t>(s.size()))) s[static_cast<std::size_t>(j)] = value;
}
}  // namespace sysex

// ---------------------------------------------------------------------------------------------
// Service block (DataSec)
namespace sec {
inline constexpr int kBytes = 64;
inline constexpr int kSerialLetter = 0;  // 76..82 = "L".."R"
inline constexpr int kSerial1 = 1;
inline constexpr int kSerial2 = 2;
inline constexpr int kSerial3 = 3;
inline constexpr int kDataVersion = 4;
inline constexpr int kPowerRef1 = 5;
inline constexpr int kPowerRef2 = 6;
inline constexpr int kPowerCheck = 7;  // 0 "Manual", 1 "Skip"
inline constexpr int kVersionMajor = 16;
inline constexpr int kVersionMinor = 17;
inline constexpr Byte kSerialLetterFirst = 76;
inline constexpr Byte kSerialLetterLast = 82;
}  // namespace sec

}  // namespace layout
}  // namespace zv
