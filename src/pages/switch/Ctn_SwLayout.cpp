// The page's controls as rows: places on the page, texts, fonts and looks; then the control
// tables and the wiring.
#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

#include "pages/switch/Ctn_Sw.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv {

namespace {

// Grey for the number captions Label01 to Label14, applied after BuildPage in CreateControls.
constexpr QRgb kNumberGrey = 0x5F5F5F;
// Border colour given to all twelve ovals; their fill is set separately, by CreateControls and
// DisplaySw.
constexpr QRgb kOvalBorder = 0x5A5A5A;
// Help text for every oval row, handed to shell_.SetHelp through the callback that is passed to
// BuildPage.
constexpr const char* kSwitchHint = "Click to selelct a switch.";
// Help text shared by all twelve switch title fields.
constexpr const char* kSwitchTitleHint = "Enter the title of this switch. Up to 16 characters.";

using ui::Bold;
using ui::Data;
using ui::Look;
using ui::Plain;
using Row = ui::LayoutRow<Ctn_Sw>;

// A bold font in the data face at px pixels; the braces fill size, bold flag and face in that
// order.
constexpr ui::FontSpec DataBold(int px) { return {px, true, ui::Face::Data}; }

}  // namespace

// The order of these three calls matters. WireControls indexes SelOvl_SwSw and SelTxf_SwSw, which
// FillControlTables fills from the widgets that CreateControls builds. Run out of order, the loops
// would read empty tables.
Ctn_Sw::Ctn_Sw(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  // Sets the page up under the object name "Ctn_Sw" before any child is built.
  ui::SetUpPage(*this, "Ctn_Sw");
  CreateControls();
  FillControlTables();
  WireControls();
}

// Each row gives the control, its parent by object name (nullptr means the page itself), a place
// as x, y, width and height in page coordinates as the header says, then text, font and look, with
// the help text last where one is given. A child such as TxF_SwPgTtl at x 54 lies inside Rr_SwLcd
// at x 30 on the same page scale.
void Ctn_Sw::CreateControls() {
  // clang-format off
  static const Row kRows[] = {
    // control                  parent       place on the page        text                          font          look
    // The switch board
    {ZV_CONTROL(Lbl_SwBg1),     nullptr,     {40, 10, 224, 20},       "PAGE TITLE / SWITCH TITLE",  Bold(15),     Look::Heading},
    {ZV_CONTROL(Rr_SwSw1),      nullptr,     {10, 35, 940, 219},      "",                           {},           Look::Box},
    {ZV_CONTROL(Rr_SwSw2),      nullptr,     {980, 35, 170, 219},     "",                           {},           Look::Box},
    {ZV_CONTROL(Btn_SwPgDw),    "Rr_SwSw1",  {83, 44, 30, 25},        "-",                          Bold(17),     Look::LitButton, nullptr, false, "Click to decrease page number."},
    {ZV_CONTROL(Lbl_SwPgTtl),   "Rr_SwSw1",  {127, 47, 84, 20},       "PAGE1",                      DataBold(20), Look::Caption},
    {ZV_CONTROL(Btn_SwPgUp),    "Rr_SwSw1",  {224, 44, 30, 25},       "+",                          Bold(17),     Look::LitButton, nullptr, false, "Click to increase page number."},
    {ZV_CONTROL(Rr_SwLcd),      "Rr_SwSw1",  {30, 81, 284, 50},       "",                           {},           Look::Box},
    {ZV_CONTROL(TxF_SwPgTtl),   "Rr_SwLcd",  {54, 91, 240, 35},       "",                           DataBold(25), Look::Plain, nullptr, false, "Enter the title of the current page. Up to 16 characters."},
    {ZV_CONTROL(Label13),       "Rr_SwSw2",  {1098, 215, 32, 20},     "(TS)",                       Plain(13),    Look::CaptionLeft},
    {ZV_CONTROL(Label14),       "Rr_SwSw2",  {1098, 110, 32, 20},     "(RS)",                       Plain(13),    Look::CaptionLeft},
    // The twelve switches: oval, title box, title field, number
    {ZV_CONTROL(Ovl_SwSw01),  "Rr_SwSw1", {73, 192, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw01),     "Rr_SwSw1", {28, 155, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw01),  "Rr_Sw01",  {30, 160, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label01),     "Rr_SwSw1", {35, 215, 32, 20},  "#1",  Plain(13),  Look::CaptionRight},
    {ZV_CONTROL(Ovl_SwSw02),  "Rr_SwSw1", {227, 192, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw02),     "Rr_SwSw1", {182, 155, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw02),  "Rr_Sw02",  {184, 160, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label02),     "Rr_SwSw1", {189, 215, 32, 20},  "#2",  Plain(13),  Look::CaptionRight},
    {ZV_CONTROL(Ovl_SwSw03),  "Rr_SwSw1", {381, 192, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw03),     "Rr_SwSw1", {336, 155, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw03),  "Rr_Sw03",  {338, 160, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label03),     "Rr_SwSw1", {343, 215, 32, 20},  "#3",  Plain(13),  Look::CaptionRight},
    {ZV_CONTROL(Ovl_SwSw04),  "Rr_SwSw1", {535, 192, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw04),     "Rr_SwSw1", {490, 155, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw04),  "Rr_Sw04",  {492, 160, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label04),     "Rr_SwSw1", {497, 215, 32, 20},  "#4",  Plain(13),  Look::CaptionRight},
    {ZV_CONTROL(Ovl_SwSw05),  "Rr_SwSw1", {689, 192, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw05),     "Rr_SwSw1", {644, 155, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw05),  "Rr_Sw05",  {646, 160, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label05),     "Rr_SwSw1", {651, 215, 32, 20},  "#5",  Plain(13),  Look::CaptionRight},
    {ZV_CONTROL(Ovl_SwSw06),  "Rr_SwSw1", {843, 192, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw06),     "Rr_SwSw1", {798, 155, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw06),  "Rr_Sw06",  {800, 160, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label06),     "Rr_SwSw1", {805, 215, 32, 20},  "#6",  Plain(13),  Look::CaptionRight},
    {ZV_CONTROL(Ovl_SwSw07),  "Rr_SwSw1", {381, 87, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw07),     "Rr_SwSw1", {336, 50, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw07),  "Rr_Sw07",  {338, 55, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label07),     "Rr_SwSw1", {343, 110, 32, 20},  "#7",  Plain(13),  Look::CaptionRight},
    {ZV_CONTROL(Ovl_SwSw08),  "Rr_SwSw1", {535, 87, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw08),     "Rr_SwSw1", {490, 50, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw08),  "Rr_Sw08",  {492, 55, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label08),     "Rr_SwSw1", {497, 110, 32, 20},  "#8",  Plain(13),  Look::CaptionRight},
    {ZV_CONTROL(Ovl_SwSw09),  "Rr_SwSw1", {689, 87, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw09),     "Rr_SwSw1", {644, 50, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw09),  "Rr_Sw09",  {646, 55, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label09),     "Rr_SwSw1", {651, 110, 32, 20},  "#9",  Plain(13),  Look::CaptionRight},
    {ZV_CONTROL(Ovl_SwSw10),  "Rr_SwSw1", {843, 87, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw10),     "Rr_SwSw1", {798, 50, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw10),  "Rr_Sw10",  {800, 55, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label10),     "Rr_SwSw1", {805, 110, 32, 20},  "#10",  Plain(13),  Look::CaptionRight},
    {ZV_CONTROL(Ovl_SwSw11),  "Rr_SwSw2", {1043, 192, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw11),     "Rr_SwSw2", {998, 155, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw11),  "Rr_Sw11",  {1000, 160, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label11),     "Rr_SwSw2", {1005, 215, 32, 20},  "#11",  Plain(13),  Look::CaptionRight},
    {ZV_CONTROL(Ovl_SwSw12),  "Rr_SwSw2", {1043, 87, 44, 44},   "",    {},       Look::Plain, nullptr, false, kSwitchHint},
    {ZV_CONTROL(Rr_Sw12),     "Rr_SwSw2", {998, 50, 134, 28},  "",    {},       Look::Box},
    {ZV_CONTROL(Txf_SwSw12),  "Rr_Sw12",  {1000, 55, 130, 22},  "",    Data(13),   Look::Plain, nullptr, false, kSwitchTitleHint},
    {ZV_CONTROL(Label12),     "Rr_SwSw2", {1005, 110, 32, 20},  "#12",  Plain(13),  Look::CaptionRight},
    // MAIN ATTRIBUTION
    {ZV_CONTROL(Rr_SwMain),     nullptr,     {10, 292, 454, 149},     "",                           {},           Look::Box},
    {ZV_CONTROL(Dcb_SwProp1),   "Rr_SwMain", {108, 315, 100, 18},     "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Dcb_SwProp4),   "Rr_SwMain", {330, 315, 100, 18},     "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Dcb_SwProp2),   "Rr_SwMain", {108, 355, 100, 18},     "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Dcb_SwProp5),   "Rr_SwMain", {330, 355, 100, 18},     "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Dcb_SwProp3),   "Rr_SwMain", {108, 395, 100, 18},     "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Dcb_SwProp6),   "Rr_SwMain", {330, 395, 100, 18},     "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Lbl_SwProp1),   "Rr_SwMain", {25, 315, 70, 20},       "Null",                       Plain(13),    Look::CaptionRight},
    {ZV_CONTROL(Lbl_SwProp4),   "Rr_SwMain", {244, 315, 70, 20},      "Null",                       Plain(13),    Look::CaptionRight},
    {ZV_CONTROL(Lbl_SwProp2),   "Rr_SwMain", {25, 355, 70, 20},       "Null",                       Plain(13),    Look::CaptionRight},
    {ZV_CONTROL(Lbl_SwProp5),   "Rr_SwMain", {244, 355, 70, 20},      "Null",                       Plain(13),    Look::CaptionRight},
    {ZV_CONTROL(Lbl_SwProp3),   "Rr_SwMain", {25, 395, 70, 20},       "Null",                       Plain(13),    Look::CaptionRight},
    {ZV_CONTROL(Lbl_SwProp6),   "Rr_SwMain", {244, 395, 70, 20},      "Null",                       Plain(13),    Look::CaptionRight},
    // AUDIO
    {ZV_CONTROL(Rr_SwAud),      nullptr,     {496, 292, 654, 149},    "",                           {},           Look::Box},
    {ZV_CONTROL(Lbx_SwAud),     "Rr_SwAud",  {531, 315, 390, 106},    "",                           Data(14),     Look::Plain},
    {ZV_CONTROL(Dcb_SwAud1),    "Rr_SwAud",  {1019, 339, 100, 18},    "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Dcb_SwAud2),    "Rr_SwAud",  {1019, 385, 100, 18},    "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Lbl_SwAud1),    "Rr_SwAud",  {946, 339, 60, 20},      "Assign",                     Plain(13),    Look::CaptionRight},
    {ZV_CONTROL(Lbl_SwAud2),    "Rr_SwAud",  {946, 385, 60, 20},      "Polarity",                   Plain(13),    Look::CaptionRight},
    {ZV_CONTROL(Lbl_SwBg2),     nullptr,     {40, 267, 180, 20},      "MAIN  ATTRIBUTION",          Bold(15),     Look::Heading},
    {ZV_CONTROL(Lbl_SwBg3),     nullptr,     {533, 267, 69, 20},      "AUDIO",                      Bold(15),     Look::Heading},
    // MIDI
    {ZV_CONTROL(Rr_SwMidi),     nullptr,     {10, 477, 1140, 183},    "",                           {},           Look::Box},
    {ZV_CONTROL(Lbx_SwMidi),    "Rr_SwMidi", {35, 497, 1090, 90},     "",                           Data(14),     Look::Plain, nullptr, false, "Click to set MIDI for this switch."},
    {ZV_CONTROL(Dcb_SwMidi1),   "Rr_SwMidi", {173, 615, 120, 18},     "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Dcb_SwMidi2),   "Rr_SwMidi", {341, 615, 200, 18},     "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Dcb_SwMidi3),   "Rr_SwMidi", {591, 615, 130, 18},     "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Dcb_SwMidi4),   "Rr_SwMidi", {769, 615, 130, 18},     "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Lbl_SwMidi1),   "Rr_SwMidi", {176, 594, 130, 20},     "Null",                       Plain(13),    Look::CaptionLeft},
    {ZV_CONTROL(Lbl_SwMidi2),   "Rr_SwMidi", {344, 594, 130, 20},     "Null",                       Plain(13),    Look::CaptionLeft},
    {ZV_CONTROL(Lbl_SwMidi3),   "Rr_SwMidi", {594, 594, 130, 20},     "Null",                       Plain(13),    Look::CaptionLeft},
    {ZV_CONTROL(Lbl_SwMidi4),   "Rr_SwMidi", {772, 594, 130, 20},     "Null",                       Plain(13),    Look::CaptionLeft, "Value"},
    {ZV_CONTROL(Dcb_SwMidi5),   "Rr_SwMidi", {947, 615, 130, 18},     "",                           Data(14),     Look::Popup},
    {ZV_CONTROL(Lbl_SwMidi5),   "Rr_SwMidi", {950, 594, 130, 20},     "Null",                       Plain(13),    Look::CaptionLeft, "Value"},
    {ZV_CONTROL(Lbl_SwBg4),     nullptr,     {40, 453, 180, 20},      "MIDI",                       Bold(15),     Look::Heading},
    {ZV_CONTROL(Lbl_SwIaOnly),  nullptr,     {604, 267, 96, 20},      "IA Switch Only",             Plain(14),    Look::CaptionRight},
  };
  // clang-format on
  ui::BuildPage(*this, kRows, [this](const QString& text) { shell_.SetHelp(text); });

  // The board boxes carry a frame of width 1; the title boxes a thin one with small corners.
  for (ui::RoundBox* box : {Rr_SwSw1, Rr_SwSw2, Rr_SwMain, Rr_SwAud, Rr_SwMidi})
    box->setBorder(ui::Color(ui::kWhite), 1);
  // Only the twelve title boxes get the 5 by 5 corners; the board boxes above keep their default
  // corners and take a width-1 white border.
  for (ui::RoundBox* box :
       {Rr_Sw01, Rr_Sw02, Rr_Sw03, Rr_Sw04, Rr_Sw05, Rr_Sw06, Rr_Sw07, Rr_Sw08, Rr_Sw09, Rr_Sw10, Rr_Sw11, Rr_Sw12}) {
    box->setCornerSize(5, 5);
  }
  // The black fill matches what DisplaySw gives each unselected oval. The custom context menu
  // policy makes a right click emit customContextMenuRequested, which WireControls connects to the
  // record menu.
  for (ui::Oval* oval : {Ovl_SwSw01, Ovl_SwSw02, Ovl_SwSw03, Ovl_SwSw04, Ovl_SwSw05, Ovl_SwSw06, Ovl_SwSw07, Ovl_SwSw08,
                         Ovl_SwSw09, Ovl_SwSw10, Ovl_SwSw11, Ovl_SwSw12}) {
    oval->setBorderColor(ui::Color(kOvalBorder));
    oval->setBorderWidth(2);
    oval->setFillColor(ui::Color(ui::kBlack));
    oval->setCursor(Qt::PointingHandCursor);
    oval->setContextMenuPolicy(Qt::CustomContextMenu);
  }
  // The page title field gets the same centred, frameless look as the twelve switch title fields.
  for (ui::TitleField* field : {Txf_SwSw01, Txf_SwSw02, Txf_SwSw03, Txf_SwSw04, Txf_SwSw05, Txf_SwSw06, Txf_SwSw07,
                                Txf_SwSw08, Txf_SwSw09, Txf_SwSw10, Txf_SwSw11, Txf_SwSw12, TxF_SwPgTtl}) {
    field->setAlignment(Qt::AlignCenter);
    field->setFrame(false);
  }
  // Label13 and Label14, the (TS) and (RS) captions, are greyed together with the twelve switch
  // numbers.
  for (QLabel* label : {Label01, Label02, Label03, Label04, Label05, Label06, Label07, Label08, Label09, Label10,
                        Label11, Label12, Label13, Label14}) {
    SetLabelColour(label, kNumberGrey);
  }
  // The italic system font replaces the Plain(14) font that the row gave Lbl_SwIaOnly.
  QFont italic = ui::SystemFont(14);
  italic.setItalic(true);
  Lbl_SwIaOnly->setFont(italic);

  // Popups show "Null" until the page first fills them.
  for (ui::PopupMenu* popup : {Dcb_SwProp1, Dcb_SwProp2, Dcb_SwProp3, Dcb_SwProp4, Dcb_SwProp5, Dcb_SwProp6, Dcb_SwAud1,
                               Dcb_SwAud2, Dcb_SwMidi1, Dcb_SwMidi2, Dcb_SwMidi3, Dcb_SwMidi4, Dcb_SwMidi5}) {
    // Each popup holds a single "Null" row and has row 0 selected.
    popup->refill({"Null"}, 0);
  }
  // Three columns match the three cells of each row that DisplayInitial adds. Its widths list is
  // empty, while the MIDI list gets six explicit widths.
  Lbx_SwAud->setColumnCount(3);
  Lbx_SwAud->setColumnWidths({});
  Lbx_SwMidi->setColumnCount(6);
  // The six MIDI widths sum to 138 + 168 + 250 + 3 × 178 = 1090, the width of Lbx_SwMidi's row in
  // the table.
  Lbx_SwMidi->setColumnWidths({138, 168, 250, 178, 178, 178});
  // Both lists keep a selected row and take no focus, so a click in a list leaves the keys with
  // the title field that RedrawSelected focuses.
  for (ui::ListBox* list : {Lbx_SwAud, Lbx_SwMidi}) {
    list->setRowMustStaySelected(true);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->fitWholeRows();
  }
  // Selected rows green with black text; the others white, or dark grey while the block's action
  // leaves the list without meaning.
  const ui::ListBox::CellPainter selected =
      ui::ListBox::SelectedRowPainter(ui::Color(ui::kRowGreen), ui::Color(ui::kBlack));
  // The painter reads state_.TypeSw each time a cell is painted, so a refreshColors call after the
  // action changes is enough to recolour the list. Unselected audio rows are greyed unless the
  // action is ActIa.
  Lbx_SwAud->setCellPainter([this, selected](int row, int column, bool isSelected) {
    ui::CellColors c = selected(row, column, isSelected);
    if (!isSelected && state_.TypeSw != layout::sw::ActIa) c.text = ui::Color(ui::kNullText);
    return c;
  });
  // Unselected MIDI rows are greyed only for ActNone, so every other action leaves them white,
  // including those that grey the audio list.
  Lbx_SwMidi->setCellPainter([this, selected](int row, int column, bool isSelected) {
    ui::CellColors c = selected(row, column, isSelected);
    if (!isSelected && state_.TypeSw == layout::sw::ActNone) c.text = ui::Color(ui::kNullText);
    return c;
  });

  SetUpRecordCommands();
  // Stopped here so that the copy timer does not run until a copy is requested.
  Tmr_CopySw->stop();  // off until a copy is requested
}

// Index k of each table holds control number k + 1; for example, SelTxf_SwSw[0] is Txf_SwSw01. For
// the property popups the order 1 to 6 runs down the left column (1, 2, 3) and then the right
// column (4, 5, 6) of the panel.
void Ctn_Sw::FillControlTables() {
  SelOvl_SwSw = {Ovl_SwSw01, Ovl_SwSw02, Ovl_SwSw03, Ovl_SwSw04, Ovl_SwSw05, Ovl_SwSw06,
                 Ovl_SwSw07, Ovl_SwSw08, Ovl_SwSw09, Ovl_SwSw10, Ovl_SwSw11, Ovl_SwSw12};
  SelTxf_SwSw = {Txf_SwSw01, Txf_SwSw02, Txf_SwSw03, Txf_SwSw04, Txf_SwSw05, Txf_SwSw06,
                 Txf_SwSw07, Txf_SwSw08, Txf_SwSw09, Txf_SwSw10, Txf_SwSw11, Txf_SwSw12};
  SelLbl_SwProp = {Lbl_SwProp1, Lbl_SwProp2, Lbl_SwProp3, Lbl_SwProp4, Lbl_SwProp5, Lbl_SwProp6};
  SelLbl_SwAud = {Lbl_SwAud1, Lbl_SwAud2};
  SelLbl_SwMidi = {Lbl_SwMidi1, Lbl_SwMidi2, Lbl_SwMidi3, Lbl_SwMidi4, Lbl_SwMidi5};
  SelDcb_SwProp = {Dcb_SwProp1, Dcb_SwProp2, Dcb_SwProp3, Dcb_SwProp4, Dcb_SwProp5, Dcb_SwProp6};
  SelDcb_SwAud = {Dcb_SwAud1, Dcb_SwAud2};
  SelDcb_SwMidi = {Dcb_SwMidi1, Dcb_SwMidi2, Dcb_SwMidi3, Dcb_SwMidi4, Dcb_SwMidi5};
}

void Ctn_Sw::WireControls() {
  // Each lambda captures its own n by value, so every oval and field acts for its own switch.
  for (int n = 0; n < sw::kSwitches; ++n) {
    ui::Oval* oval = SelOvl_SwSw[n];
    ui::TitleField* field = SelTxf_SwSw[n];
    // A press on an oval selects its switch through ActSw, which ignores the press while a
    // transfer runs.
    connect(oval, &ui::Oval::pressed, this, [this, n] { ActSw(n); });
    // The press of the right button has normally selected the switch already.
    connect(oval, &QWidget::customContextMenuRequested, records_, [this, n, oval](const QPoint& pos) {
      // ActSw runs only when another switch is selected, which avoids a second redraw of the same
      // switch.
      if (state_.PressSw != n) ActSw(n);
      // The menu opens at the click position mapped to global coordinates.
      records_->ShowMenu(oval->mapToGlobal(pos));
    });
    // Each field's edits go to InSwTxf with the field's own index, which stores into that switch
    // even if another one is selected.
    connect(field, &ui::TitleField::edited, this, [this, n] { InSwTxf(n); });
    field->installEventFilter(this);  // a press selects the switch before the field places its caret
  }
  // Edits to the page title store it through TxF_SwPgTtl_KeyUp, and the minus and plus buttons
  // step the page by -1 and +1.
  connect(TxF_SwPgTtl, &ui::TitleField::edited, this, &Ctn_Sw::TxF_SwPgTtl_KeyUp);
  connect(Btn_SwPgDw, &QPushButton::clicked, this, &Ctn_Sw::Btn_SwPgDw_Action);
  connect(Btn_SwPgUp, &QPushButton::clicked, this, &Ctn_Sw::Btn_SwPgUp_Action);

  // Row picks in the two lists reach the audio and MIDI change handlers, which return early while
  // the list is disabled or the page is busy.
  connect(Lbx_SwAud, &ui::ListBox::rowSelected, this, &Ctn_Sw::Lbx_SwAud_Change);
  connect(Lbx_SwMidi, &ui::ListBox::rowSelected, this, &Ctn_Sw::Lbx_SwMidi_Change);
  // The popup bindings come last because BindEditorPopups indexes SelDcb_SwProp, which
  // FillControlTables has filled.
  BindEditorPopups();
  BindMidiPopups();
}

// Only mouse presses on the twelve title fields select a switch. The event then goes to
// QWidget::eventFilter, which does not consume it, so the field still gets the press.
bool Ctn_Sw::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int n = 0; n < sw::kSwitches; ++n) {
      // The loop checks all twelve fields, and at most one of them is the watched object.
      if (watched == SelTxf_SwSw[n]) ActSw(n);
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The label's palette is copied, its WindowText role changed, and the copy set back, because
// changing the copy alone would not affect the label.
void Ctn_Sw::SetLabelColour(QLabel* label, QRgb rgb) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ui::Color(rgb));
  label->setPalette(palette);
}

}  // namespace zv
