#pragma once
// Rules of the switch board: which record a switch is, the selection values and the page steps, the
// texts of the board, the switch and page title entries, the page-title merges of a switch
// transfer, the context menu by connection state and the factory default of one switch.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Layout.h"
#include "model/Module1.h"

namespace zv::sw {

inline constexpr int kPages = layout::sw::kPages;        // 8
inline constexpr int kSwitches = layout::sw::kSwitches;  // 12 per page
inline constexpr int kEntries = 8;                       // audio entries, MIDI messages, list rows

// Record (row of DataSw) of switch swi (0..11) on page (0..7): 12 x page + swi; -1 outside.
constexpr int SwitchRecord(std::int64_t page, std::int64_t swi) {
  return layout::InRange(page, kPages) && layout::InRange(swi, kSwitches) ? static_cast<int>(page * kSwitches + swi)
                                                                          : -1;
}

// The page's selection values: NrPgOnSw, PressSw, NorHld, RowAud, RowMidi.
struct Selection {
  int page = 0;                                                     // NrPgOnSw, 0..7
  int swi = 0;                                                      // PressSw, 0..11
  int hold = 0;                                                     // NorHld: 0 press block, 1 hold block
  int rowAud = 0;                                                   // RowAud, 0..7
  int rowMidi = 0;                                                  // RowMidi, 0..7
  constexpr int record() const { return SwitchRecord(page, swi); }  // AddSw
  bool operator==(const Selection&) const = default;
};

// ActSw(n): switch n of the shown page selected with its press block, audio entry 1 and MIDI
// message 1 current. A switch outside 0..11 leaves the selection as it is.
Selection SelectSwitch(const Selection& current, std::int64_t n);

// Dcb_SwProp1 (row 0 "Normal", 1 "Hold") and Dcb_SwProp2 (same block): the block shown with audio
// entry 1 and MIDI message 1 current. A row outside 0..1 leaves the selection as it is.
Selection ShowBlock(const Selection& current, std::int64_t row);

// A click on "-" (step -1) or "+" (step +1): switch 1 of the neighbouring page selected with its
// press block. Empty when the click does nothing (below page 1, above page 8, any other step).
std::optional<Selection> StepPage(const Selection& current, int step);

// ---------------------------------------------------------------------------------------------
// Board texts, from the title tables

// "PAGE n" for page n - 1 (0..7); empty outside.
std::string PageNumberText(std::int64_t page);

struct BoardTexts {
  std::string pageNumber;                     // Lbl_SwPgTtl
  std::string pageTitle;                      // TxF_SwPgTtl: TtlPg(page)
  std::array<std::string, kSwitches> titles;  // Txf_SwSw01..12: TtlSw(page, k)
  bool operator==(const BoardTexts&) const = default;
};
// Texts of the board for page (0..7); all empty outside.
BoardTexts Board(const Module1& m, std::int64_t page);

// Row labels of the two lists: "  Audio.k" and "  MIDI.k" for row k - 1 (0..7); empty outside.
std::string AudioRowLabel(std::int64_t row);
std::string MidiRowLabel(std::int64_t row);

// ---------------------------------------------------------------------------------------------
// Title entries

// InSwTxf(n): stores the typed text of title field n as the title of that field's own switch, record
// 12 x page + n (blank-padded, characters outside 32..122 as '*'), and sets TtlSw(page, n) to the
// stored title trimmed. Returns the record for ChangeSwTtl, or -1 (nothing stored) outside.
int InSwTxf(Module1& m, std::int64_t page, std::int64_t n, std::u32string_view text);

// TxF_SwPgTtl: stores the typed text as the title of page (0..7) in DataPgTtl and TtlPg(page).
// Returns false (nothing stored) for another page.
bool StorePageTitle(Module1& m, std::int64_t page, std::u32string_view text);

// ---------------------------------------------------------------------------------------------
// Page-title merges of a switch transfer. unitBlock is the unit's page title block as read; the
// caller passes it only from a complete read.

inline constexpr int kTitleBlockBytes = 256;

// ActRead: the title of page (0..7) taken from the unit's block into DataPgTtl; the other page
// titles stay. False (nothing taken) for a block that is not 256 bytes or another page.
bool TakePageTitle(DeviceImage& image, std::span<const Byte> unitBlock, std::int64_t page);

// ActWrite: the block to send, the unit's block with the image's title of page (0..7) in it. The
// image is not changed. Empty for a block that is not 256 bytes or another page.
std::optional<std::array<Byte, kTitleBlockBytes>> PageTitleBlockToSend(const DeviceImage& image,
                                                                       std::span<const Byte> unitBlock,
                                                                       std::int64_t page);

// ---------------------------------------------------------------------------------------------
// MakeDefault(n): switch n (0..11) of page back to its factory record, the same bytes as at
// start-up, and the title tables rebuilt. Returns the record for ChangeSwTtl, or -1 (nothing
// changed) outside.
int MakeDefault(Module1& m, std::int64_t page, std::int64_t n);

}  // namespace zv::sw
