/*
 * Describes the ten OTHERS rows in a table and derives from each row's byte of DataGlb its cell
 * text, its popup choices and the code a choice stores. Choice i stores firstCode + i, and
 * OthersChoiceRow inverts this, so both use the same Count. Count depends on the Operation Mode
 * byte: Max.BankSong offers fewer choices in setlist mode. StoreOthers reapplies that limit after
 * the mode row is written and flags writes to the entry count row.
 */
#include "pages/global/OthersRules.h"

#include "model/Helpers.h"
#include "model/Layout.h"
#include "pages/global/GlobalText.h"

namespace zv::global {

namespace {

namespace glb = layout::glb;
using layout::InRange;

constexpr std::array<std::string_view, 2> kSecondPress{"None", "Global Preset"};
constexpr std::array<std::string_view, 2> kSongTitleDisplay{"Disabled", "Enabled"};
constexpr std::array<std::string_view, 2> kHoldScroll{"Enabled", "Disabled"};

constexpr int kSetlists = layout::set::kSetlists;
constexpr int kPresetMax = kMaxBankSongPresetChoices;
constexpr int kMaxBankSongSetlistLast = kMaxBankSongSetlistChoices - 1;  // 119

// Each entry holds byte, title, form, firstCode, count, shownOffset and texts. Preset/BankSong
// stores codes 3..9 and shows them as "3".."9". The Max.Page rows store 0..7 and show 1..8.
// Operation Mode offers Preset plus one choice per setlist.
constexpr std::array<OthersRow, kOthersRows> kRows{{
    {glb::kOperationMode, "Operation Mode", OthersForm::kMode, 0, kSetlists + 1, 0, {}},
    {glb::kSecondPress, "2nd Press Preset", OthersForm::kTexts, 0, 2, 0, kSecondPress},
    {glb::kSongEntries, "Preset/BankSong", OthersForm::kNumber, 3, 7, 0, {}},
    {glb::kMaxBankSong, "Max.BankSong", OthersForm::kMaxBankSong, 0, kPresetMax, 1, {}},
    {glb::kMaxPageScroll, "Max.Page Scroll", OthersForm::kNumber, 0, 8, 1, {}},
    {glb::kMaxPageExecute, "Max.Page Execute", OthersForm::kNumber, 0, 8, 1, {}},
    {glb::kSongTitleDisplay, "Song Title Display", OthersForm::kTexts, 0, 2, 0, kSongTitleDisplay},
    {glb::kHoldTime, "Hold Switch Time", OthersForm::kHoldTime, 0, 21, 0, {}},
    {glb::kHoldScroll, "Hold Switch Scroll", OthersForm::kTexts, 0, 2, 0, kHoldScroll},
    {glb::kLcdBrightness, "LCD Brightness", OthersForm::kNumber, 0, 10, 0, {}},
}};

// The choice count of the mode in force when it is called, not a fixed count.
int Count(const DeviceImage& image, const OthersRow& r) {
  if (r.form == OthersForm::kMaxBankSong && IsSetlistMode(image)) return kMaxBankSongSetlistChoices;
  return r.count;
}

int Code(const DeviceImage& image, const OthersRow& r) { return image.DataGlb[static_cast<std::size_t>(r.byte)]; }

// Text of a code; kUnknownText where the row has none.
std::string TextOf(const Module1& m, const OthersRow& r, int code) {
  // Operation Mode needs the setlist titles held in Module1. Max.BankSong and Hold Switch Time
  // show any code without a range check: Max.BankSong code 254 reads "255", and hold code 5 reads
  // "1500 msec".
  switch (r.form) {
    case OthersForm::kMode:
      if (code == 0) return "Preset";
      if (code >= 1 && code <= kSetlists) return m.TtlSet[static_cast<std::size_t>(code - 1)];
      break;
    case OthersForm::kTexts:
      if (InRange(code, static_cast<std::int64_t>(r.texts.size()))) {
        return std::string(r.texts[static_cast<std::size_t>(code)]);
      }
      break;
    case OthersForm::kNumber:
      // Codes outside the row's stored range read "---". For example, Preset/BankSong code 2 is
      // below firstCode 3.
      if (code >= r.firstCode && code < r.firstCode + r.count) {
        return std::to_string(code + r.shownOffset);
      }
      break;
    case OthersForm::kMaxBankSong: return ZeroPadded(code + 1, 3);
    case OthersForm::kHoldTime: return std::to_string(code + 10) + "00 msec";
  }
  return std::string(kUnknownText);
}

}  // namespace

const OthersRow* FindOthersRow(std::int64_t row) {
  return InRange(row, kOthersRows) ? &kRows[static_cast<std::size_t>(row)] : nullptr;
}

std::string OthersRowTitle(std::int64_t row) {
  const OthersRow* r = FindOthersRow(row);
  return r == nullptr ? std::string() : "  " + std::string(r->title);
}

std::string OthersLabel(std::int64_t row) {
  const OthersRow* r = FindOthersRow(row);
  return r == nullptr ? std::string() : std::string(r->title);
}

std::string OthersCellText(const Module1& m, std::int64_t row) {
  const OthersRow* r = FindOthersRow(row);
  return r == nullptr ? std::string() : TextOf(m, *r, Code(m, *r));
}

Choices OthersChoices(const Module1& m, std::int64_t row) {
  const OthersRow* r = FindOthersRow(row);
  Choices choices;
  if (r == nullptr) return choices;
  const int count = Count(m, *r);
  choices.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int code = r->firstCode + i;
    choices.push_back({TextOf(m, *r, code), code});
  }
  return choices;
}

int OthersChoiceRow(const DeviceImage& image, std::int64_t row) {
  const OthersRow* r = FindOthersRow(row);
  if (r == nullptr) return -1;
  // Preset/BankSong byte 5 gives choice 2. A Max.BankSong byte of 150 in setlist mode falls
  // outside the 120 choices and gives -1.
  const int index = Code(image, *r) - r->firstCode;
  return InRange(index, Count(image, *r)) ? index : -1;
}

bool IsSetlistMode(const DeviceImage& image) { return image.DataGlb[glb::kOperationMode] != 0; }

bool ApplyMaxBankSongLimit(DeviceImage& image) {
  Byte& maxBankSong = image.DataGlb[glb::kMaxBankSong];
  // In preset mode, or with a byte of 119 or less, nothing is written.
  if (!IsSetlistMode(image) || maxBankSong <= kMaxBankSongSetlistLast) return false;
  maxBankSong = kMaxBankSongSetlistLast;
  return true;
}

OthersStore StoreOthers(DeviceImage& image, std::int64_t row, std::int64_t choiceRow) {
  const OthersRow* r = FindOthersRow(row);
  // Count is taken before the write, so in setlist mode a Max.BankSong choice past row 119 is
  // refused.
  if (r == nullptr || !InRange(choiceRow, Count(image, *r))) return {};
  image.DataGlb[static_cast<std::size_t>(r->byte)] = static_cast<Byte>(r->firstCode + choiceRow);
  OthersStore result;
  result.written = true;
  // The limit runs after the mode byte is written, so it sees the new mode. Choosing Preset leaves
  // byte 30 unchanged.
  if (row == kOthersModeRow) result.maxBankSongLimited = ApplyMaxBankSongLimit(image);
  // Set for every write to the entry count row, even when the code is unchanged.
  result.changeSngPis = row == kOthersEntriesRow;
  return result;
}

}  // namespace zv::global
