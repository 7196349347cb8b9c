#pragma once
// Control-reference tables that several pages share: the page buttons and the routing pictures.
// A page's own repeated controls are arrays inside that page. The main window fills these once
// when it opens; afterwards they are only read.

#include <QLabel>
#include <QPixmap>
#include <vector>

#include "widgets/Widgets.h"

namespace zv {

struct ControlTables {
  std::vector<ui::BevelButton*> SelBtn_Mn;  // page buttons by page index
  // Routing tiles by element code in four states (normal, cursor, selected, selected cursor), and
  // the line connectors; loaded once and shared by every page that draws routing.
  std::vector<QPixmap> SelPic_LpN;
  std::vector<QPixmap> SelPic_LpC;
  std::vector<QPixmap> SelPic_LpSN;
  std::vector<QPixmap> SelPic_LpSC;
  std::vector<QPixmap> SelPic_SgN;
  std::vector<ui::Oval*> SelWheel;  // the start page's busy wheel
};

}  // namespace zv
