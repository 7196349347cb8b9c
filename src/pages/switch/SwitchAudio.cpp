/*
 * Holds the AUDIO panel rules for a switch block: the names and choice lists of assign codes and
 * polarities, the list texts and popups built from a loaded Block, and the writes of a pick into
 * the image. Each stored audio entry is one byte that packs the assign code with a polarity
 * weight, which LoadBlock splits again. A pick reaches its byte only through IaEntry, which admits
 * an in-range record and entry of an IA block. An assign pick in a Link/Pst block first asks
 * CheckAud whether another Link/Pst IA block already holds the code.
 */
#include "pages/switch/SwitchAudio.h"

#include <span>
#include <string>

namespace zv::sw {

namespace {

namespace lsw = layout::sw;

constexpr std::array<std::string_view, lsw::kAudioCodes> kAudioNames{
    "None",    "Loop.1", "Loop.2",  "Loop.3",  "Loop.4",  "Loop.5", "Loop.6", "Loop.7",
    "Loop.8",  "Loop.9", "Loop.10", "Loop.11", "Loop.12", "Vol.A",  "Vol.B",  "Buf.In",
    "Buf.Out", "Out.L",  "Out.R",   "Func.1",  "Func.2",  "Func.3", "Func.4", "Mute",
};
constexpr std::array<std::string_view, 2> kPolarityNames{"Normal", "Reverse"};
// A reversed entry's byte is its code plus this weight; PickAssign and PickPolarity each rebuild
// the byte from the new half and the kept half of the old byte.
constexpr int kPolarityWeight = 1 << lsw::kPolarityBit;

Choices NameChoices(std::span<const std::string_view> names) {
  Choices c;
  c.reserve(names.size());
  // The row value is the index, so a row's value is the assign code or polarity number itself.
  for (std::size_t i = 0; i < names.size(); ++i) c.push_back({std::string(names[i]), static_cast<int>(i)});
  return c;
}

// "Pst Change" (bits 1..2) of an IA parameter is 0, "Link/Pst".
constexpr bool IsLinkPst(int param) { return lsw::IaPstChange(param) == 0; }

// The byte of audio entry `entry` in the shown block, when the record and entry exist and the
// block is IA; otherwise null.
Byte* IaEntry(DeviceImage& image, std::int64_t record, bool hold, std::int64_t entry) {
  // Both range checks run before any indexing, so callers only need to test the returned pointer.
  if (!layout::InRange(record, lsw::kRecords) || !layout::InRange(entry, lsw::kAudioCount)) return nullptr;
  auto& rec = image.DataSw[record];
  const int base = lsw::BlockBase(hold);
  if (rec[base + lsw::kAction] != lsw::ActIa) return nullptr;
  return &rec[lsw::AudioOffset(base, static_cast<int>(entry))];
}

}  // namespace

std::string_view AudioName(std::int64_t code) {
  return layout::InRange(code, lsw::kAudioCodes) ? kAudioNames[code] : std::string_view{};
}

std::string_view PolarityName(std::int64_t polarity) {
  return layout::InRange(polarity, 2) ? kPolarityNames[polarity] : std::string_view{};
}

Choices AssignChoices() { return NameChoices(kAudioNames); }
Choices PolarityChoices() { return NameChoices(kPolarityNames); }

std::array<AudioRowTexts, 8> AudioListTexts(const Block& block) {
  std::array<AudioRowTexts, 8> rows{};
  if (!AudioListOn(block.action)) return rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i] = {AudioName(block.audio[i].code), PolarityName(block.audio[i].polarity)};
  }
  return rows;
}

int PickedAudioRow(const Block& block, std::int64_t row) {
  return AudioListOn(block.action) && layout::InRange(row, lsw::kAudioCount) ? static_cast<int>(row) : -1;
}

AudioPopups AudioPopupsFor(const Block& block, std::int64_t entry) {
  AudioPopups p;
  p.assignCaption = "Null";
  p.polarityCaption = "Null";
  if (!AudioListOn(block.action) || !layout::InRange(entry, lsw::kAudioCount)) return p;
  p.enabled = true;
  p.assignCaption = "Assign";
  p.polarityCaption = "Polarity";
  p.assign = AssignChoices();
  p.polarity = PolarityChoices();
  p.assignRow = RowOf(p.assign, block.audio[entry].code);
  p.polarityRow = RowOf(p.polarity, block.audio[entry].polarity);
  return p;
}

int CheckAud(const DeviceImage& image, std::int64_t record, bool hold, std::int64_t code) {
  int result = 1;
  for (int r = 0; r < lsw::kRecords; ++r) {
    const auto& rec = image.DataSw[r];
    for (const bool blockHold : {false, true}) {
      // Only the edited block is skipped; the other block of the same switch is checked like any
      // other block.
      if (r == record && blockHold == hold) continue;  // the block being edited
      const int base = lsw::BlockBase(blockHold);
      if (rec[base + lsw::kAction] != lsw::ActIa || !IsLinkPst(rec[base + lsw::kParam])) continue;
      for (const Byte e : lsw::AudioEntries(rec, base)) {
        const int v = lsw::AudioCode(e);
        // A match sets 0, but the scan goes on; code 0 never counts as a match.
        if (v != 0 && v == code) result = 0;
      }
    }
  }
  return result;
}

AssignResult PickAssign(DeviceImage& image, std::int64_t record, bool hold, std::int64_t entry, int code) {
  AssignResult out;
  Byte* e = IaEntry(image, record, hold, entry);
  if (e == nullptr || !layout::InRange(code, lsw::kAudioCodes)) return out;
  const int param = image.DataSw[record][lsw::BlockBase(hold) + lsw::kParam];
  // A None pick, or a block whose Pst Change is not Link/Pst, is stored without the exclusivity
  // check.
  if (code != 0 && IsLinkPst(param) && CheckAud(image, record, hold, code) != 1) {
    out.refused = true;
    out.message = kAudioConflictText;
    code = 0;
  }
  *e = static_cast<Byte>(code + (lsw::AudioReverse(*e) ? kPolarityWeight : 0));
  out.stored = true;
  out.code = code;
  return out;
}

bool PickPolarity(DeviceImage& image, std::int64_t record, bool hold, std::int64_t entry, int polarity) {
  Byte* e = IaEntry(image, record, hold, entry);
  if (e == nullptr || !layout::InRange(polarity, 2)) return false;
  *e = static_cast<Byte>(lsw::AudioCode(*e) + (polarity != 0 ? kPolarityWeight : 0));
  return true;
}

}  // namespace zv::sw
