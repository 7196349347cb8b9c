#pragma once
// The cursors of the four editing pages (page numbers and list rows): moved off their first rows
// by the user's clicks, and checked back on them after a whole redisplay.

#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "support_ui/Drive.h"

namespace zv::test {

// The seventeen cursors, each with its name.
inline std::vector<std::pair<const char*, std::int64_t>> Cursors(const Main& main) {
  const Ctn_Pst& pst = *main.Ctn_Pst1;
  const Ctn_Ss& ss = *main.Ctn_Ss1;
  const Ctn_Sw& sw = *main.Ctn_Sw1;
  const Ctn_Glb& glb = *main.Ctn_Glb1;
  return {
      {"NrPgOnPst", pst.state().NrPgOnPst},    {"pst RowPst", pst.state().RowPst},
      {"pst RowMidi", pst.state().RowMidi},    {"NrPgOnSw", sw.state().NrPgOnSw},
      {"sw RowMidi", sw.state().RowMidi},      {"sw RowAud", sw.state().RowAud},
      {"RowSng", ss.state().RowSng},           {"RowSet", ss.state().RowSet},
      {"RowPstInSng", ss.state().RowPstInSng}, {"RowSngInSet", ss.state().RowSngInSet},
      {"RowAvPst", ss.state().RowAvPst},       {"RowAvSng", ss.state().RowAvSng},
      {"glb RowAud", glb.state().RowAud},      {"RowDev", glb.state().RowDev},
      {"glb RowMidi", glb.state().RowMidi},    {"RowOth", glb.state().RowOth},
      {"RowSys", glb.state().RowSys},
  };
}

// The user's clicks move every cursor of the editing pages off its first row (editing a switch,
// a song and a setlist on the way); the GLOBAL page is shown at the end.
inline void MoveEveryCursor(Main& main) {
  Ctn_Pst& pst = *main.Ctn_Pst1;
  Ctn_Ss& ss = *main.Ctn_Ss1;
  Ctn_Sw& sw = *main.Ctn_Sw1;
  Ctn_Glb& glb = *main.Ctn_Glb1;
  QTest::mouseClick(main.Btn_MainPst, Qt::LeftButton);
  ClickRow(pst.Lbx_PstPst, 499, 1);
  ClickRow(pst.Lbx_PstMidi, 7, 1);
  for (int i = 0; i < 3; ++i) QTest::mouseClick(pst.Btn_PstPgUp, Qt::LeftButton);
  // A switch of board page 5 given the action IA, whose audio entries and messages can be chosen.
  QTest::mouseClick(main.Btn_MainSw, Qt::LeftButton);
  for (int i = 0; i < 5; ++i) QTest::mouseClick(sw.Btn_SwPgUp, Qt::LeftButton);
  QTest::mouseClick(sw.SelOvl_SwSw[0], Qt::LeftButton);
  sw.Dcb_SwProp2->selectRow(2);
  ClickRow(sw.Lbx_SwMidi, 2, 1);
  ClickRow(sw.Lbx_SwAud, 3, 1);
  // A double-click on an available preset or song puts it in the entry or position shown.
  QTest::mouseClick(main.Btn_MainSs, Qt::LeftButton);
  ClickRow(ss.Lbx_SsSng, 10, 1);
  ClickRow(ss.Lbx_SsPstInSng, 2, 1);
  DoubleClickRow(ss.Lbx_SsAvPst, 12);
  ClickRow(ss.Lbx_SsSet, 11, 1);
  ClickRow(ss.Lbx_SsSngInSet, 40, 1);
  DoubleClickRow(ss.Lbx_SsAvSng, 13);
  QTest::mouseClick(main.Btn_MainGlb, Qt::LeftButton);
  ClickRow(glb.Lbx_GlbAud, 1, 1);
  ClickRow(glb.Lbx_GlbDev, 15, 1);
  ClickRow(glb.Lbx_GlbMidi, 3, 1);
  ClickRow(glb.Lbx_GlbOth, 4, 1);
  ClickRow(glb.Lbx_GlbSys, 63, 1);

  for (const auto& [name, cursor] : Cursors(main)) EXPECT_NE(cursor, 0) << name << " not moved";
}

// Every cursor back on its first row, and no page left in the middle of a redisplay.
inline void ExpectEveryCursorAtZero(Main& main) {
  for (const auto& [name, cursor] : Cursors(main)) EXPECT_EQ(cursor, 0) << name;
  EXPECT_EQ(main.Ctn_Pst1->state().PstDisplaying, 0);
  EXPECT_EQ(main.Ctn_Ss1->state().SsDisplaying, 0);
  EXPECT_EQ(main.Ctn_Sw1->state().SwDisplaying, 0);
  EXPECT_EQ(main.Ctn_Glb1->state().GlbDisplaying, 0);
}

}  // namespace zv::test
