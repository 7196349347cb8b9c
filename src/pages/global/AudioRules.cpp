/*
 * Serves the AUDIO list and popup of the global page from the global record. A table of seven rows
 * gives each row its byte and its choice texts. Every function looks its row up through
 * FindAudioRow, so an unknown row yields empty text, no choices, -1 or no write. The stored byte
 * is the index of its text, both for display and for a choice.
 */
#include "pages/global/AudioRules.h"

#include <array>

#include "model/Layout.h"
#include "pages/global/GlobalText.h"

namespace zv::global {

namespace {

namespace glb = layout::glb;
using layout::InRange;

constexpr std::array<std::string_view, 3> kClickless{"Disabled", "Buf/L1/L2", "Any Change"};
constexpr std::array<std::string_view, 2> kLoop12Rtn{"Mono", "Stereo"};
constexpr std::array<std::string_view, 4> kFuncSwitch{"Latched", "Momentary.A", "Momentary.B", "Tempo Sync"};
constexpr std::array<std::string_view, 13> kIsoOut{"None",       "Loop3 Snd", "Loop4 Snd", "Loop5 Snd",  "Loop6 Snd",
                                                   "Loop7 Snd",  "Loop8 Snd", "Loop9 Snd", "Loop10 Snd", "Loop11 Snd",
                                                   "Loop12 Snd", "Out.L",     "Out.R"};

// Func.Switch1..4 use four consecutive bytes and share one text table; the order here is the row
// number the page uses.
constexpr std::array<AudioRow, kAudioRows> kRows{{
    {glb::kClickless, "Clickless", kClickless},
    {glb::kLoop12Rtn, "Loop12 Rtn", kLoop12Rtn},
    {glb::kFuncSwitch1, "Func.Switch1", kFuncSwitch},
    {glb::kFuncSwitch1 + 1, "Func.Switch2", kFuncSwitch},
    {glb::kFuncSwitch1 + 2, "Func.Switch3", kFuncSwitch},
    {glb::kFuncSwitch1 + 3, "Func.Switch4", kFuncSwitch},
    {glb::kIsoOut, "Iso-Out", kIsoOut},
}};

int CountOf(const AudioRow& r) { return static_cast<int>(r.texts.size()); }

}  // namespace

const AudioRow* FindAudioRow(std::int64_t row) {
  return InRange(row, kAudioRows) ? &kRows[static_cast<std::size_t>(row)] : nullptr;
}

std::string AudioRowTitle(std::int64_t row) {
  const AudioRow* r = FindAudioRow(row);
  return r == nullptr ? std::string() : "  " + std::string(r->title);
}

std::string AudioLabel(std::int64_t row) {
  const AudioRow* r = FindAudioRow(row);
  return r == nullptr ? std::string() : std::string(r->title);
}

std::string AudioCellText(const DeviceImage& image, std::int64_t row) {
  const AudioRow* r = FindAudioRow(row);
  if (r == nullptr) return {};
  const int code = image.DataGlb[static_cast<std::size_t>(r->byte)];
  // A stored code past the row's texts, such as 5 in the Loop12 Rtn byte with its 2 texts, shows
  // kUnknownText.
  return std::string(code < CountOf(*r) ? r->texts[static_cast<std::size_t>(code)] : kUnknownText);
}

Choices AudioChoices(std::int64_t row) {
  const AudioRow* r = FindAudioRow(row);
  Choices choices;
  if (r == nullptr) return choices;
  for (int code = 0; code < CountOf(*r); ++code) {
    choices.push_back({std::string(r->texts[static_cast<std::size_t>(code)]), code});
  }
  return choices;
}

int AudioChoiceRow(const DeviceImage& image, std::int64_t row) {
  const AudioRow* r = FindAudioRow(row);
  if (r == nullptr) return -1;
  const int code = image.DataGlb[static_cast<std::size_t>(r->byte)];
  // Uses the same bound as the cell text: a code with no text has no choice to select.
  return code < CountOf(*r) ? code : -1;
}

AudioStore StoreAudio(DeviceImage& image, std::int64_t row, std::int64_t choiceRow) {
  const AudioRow* r = FindAudioRow(row);
  if (r == nullptr || !InRange(choiceRow, CountOf(*r))) return {};
  image.DataGlb[static_cast<std::size_t>(r->byte)] = static_cast<Byte>(choiceRow);
  // changePstOdr is set for the Loop12 Rtn row even when the stored byte already held that choice.
  return {true, row == kAudioLoop12Row};
}

}  // namespace zv::global
