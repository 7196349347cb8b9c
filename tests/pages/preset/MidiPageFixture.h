#pragma once
// The editor's window as main() starts it, with helpers to show a preset on the preset page inside
// it and to look at and drive its MIDI area as a user would.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>
#include <array>
#include <string>

#include "model/Layout.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/PageProbe.h"
#include "support_ui/WindowFixture.h"
#include "widgets/Look.h"

namespace zv::test {

using Message = std::array<int, 4>;

class MidiPageFixture : public WindowFixture {
 protected:
  Ctn_Pst& page() { return page_; }
  Ctn_Trn& transfer() { return transfer_; }
  Ctn_Pst::State& state() { return PageProbe::Of(page()); }

  // Shows preset p: the list and the popups refilled, message 1 selected.
  void Show(int preset) {
    state().RowPst = preset;
    page().RefreshDevices();
  }

  void Put(int preset, int k, Message bytes) {
    auto msg = layout::pst::Midi(m().DataPst[preset], k);
    for (int b = 0; b < 4; ++b) msg[b] = static_cast<Byte>(bytes[b]);
  }
  Message Bytes(int preset, int k) {
    const auto msg = layout::pst::Midi(m().DataPst[preset], k);
    return {msg[0], msg[1], msg[2], msg[3]};
  }

  // The user's clicks: a list row, a popup row (popup 0..3).
  void Click(int row) { page().Lbx_PstMidi->selectRow(row); }
  void Choose(int popup, int row) { page().SelDcb_PstMidi[popup]->selectRow(row); }

  // Columns 1..4 of list row k.
  std::array<std::string, 4> RowTexts(int k) {
    std::array<std::string, 4> t;
    for (int c = 0; c < 4; ++c) t[c] = page().Lbx_PstMidi->cell(k, c + 1).toStdString();
    return t;
  }

  // Popup n in brief: "label rows first-row last-row @selected", or "Null" while not in use;
  // checks that its state, its caption's colour and its rows agree.
  std::string Brief(int n) {
    ui::PopupMenu* d = page().SelDcb_PstMidi[n];
    QLabel* l = page().SelLbl_PstMidi[n];
    const QColor colour = l->palette().color(QPalette::WindowText);
    if (!d->isEnabled()) {
      EXPECT_EQ(d->count(), 0) << n;
      EXPECT_EQ(colour, ui::Color(ui::kNullText)) << n;
      return l->text().toStdString();
    }
    EXPECT_EQ(colour, ui::Color(ui::kWhite)) << n;
    if (d->count() == 0) return l->text().toStdString() + " (no rows)";
    return l->text().toStdString() + " " + std::to_string(d->count()) + " " + d->itemText(0).toStdString() + "-" +
           d->itemText(d->count() - 1).toStdString() + " @" + std::to_string(d->selectedRow());
  }
  std::array<std::string, 4> Briefs() { return {Brief(0), Brief(1), Brief(2), Brief(3)}; }

 private:
  Ctn_Pst& page_ = PageOf<Ctn_Pst>();
  Ctn_Trn& transfer_ = PageOf<Ctn_Trn>();
};

}  // namespace zv::test
