#pragma once
// Control-reference tables: ordered lists through which code reaches the n-th of a page's
// repeated controls or the n-th routing picture. The main window fills each once when it opens;
// afterwards they are only read.

#include <QLabel>
#include <QPixmap>
#include <vector>

#include "widgets/ListBox.h"
#include "widgets/Widgets.h"

namespace zv {

struct ControlTables {
  std::vector<ui::BevelButton*> SelBtn_Mn;      // page buttons by page index
  std::vector<ui::BevelButton*> SelBtn_Tr;      // transfer buttons
  std::vector<ui::ListBox*> SelLbx_PssList;
  std::vector<ui::PopupMenu*> SelDcb_PstAll;
  std::vector<ui::PopupMenu*> SelDcb_PstXpdl;
  std::vector<QLabel*> SelLbl_PstXpdl;
  std::vector<ui::PopupMenu*> SelDcb_PstMidi;
  std::vector<QLabel*> SelLbl_PstMidi;
  std::vector<ui::Oval*> SelOvl_PstSw;
  std::vector<QLabel*> SelLbl_PstSw;
  std::vector<ui::BevelButton*> SelBtn_PstOrder;
  std::vector<ui::PictureCanvas*> SelCv_LpHi;
  std::vector<ui::PictureCanvas*> SelCv_LpLo;
  std::vector<ui::PictureCanvas*> SelCv_SgHi;
  std::vector<ui::PictureCanvas*> SelCv_SgLo;
  std::vector<QPixmap> SelPic_LpN;
  std::vector<QPixmap> SelPic_LpC;
  std::vector<QPixmap> SelPic_LpSN;
  std::vector<QPixmap> SelPic_LpSC;
  std::vector<QPixmap> SelPic_SgN;
  std::vector<ui::Oval*> SelOvl_SwSw;
  std::vector<ui::TitleField*> SelTxf_SwSw;
  std::vector<ui::PopupMenu*> SelDcb_SwProp;
  std::vector<QLabel*> SelLbl_SwProp;
  std::vector<ui::PopupMenu*> SelDcb_SwAud;
  std::vector<QLabel*> SelLbl_SwAud;
  std::vector<ui::PopupMenu*> SelDcb_SwMidi;
  std::vector<QLabel*> SelLbl_SwMidi;
  std::vector<ui::PopupMenu*> SelDcb_GlbAll;
  std::vector<QLabel*> SelLbl_GlbAll;
  std::vector<ui::PopupMenu*> SelDcb_GlbMidi;
  std::vector<QLabel*> SelLbl_GlbMidi;
  std::vector<ui::PopupMenu*> SelDcb_GlbDev;
  std::vector<QLabel*> SelLbl_GlbDev;
  std::vector<ui::Oval*> SelWheel;
};

}  // namespace zv
