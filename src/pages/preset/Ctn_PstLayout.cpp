// The page's own controls as rows: places on the page, texts, fonts and looks; then their wiring
// and their bindings to the shown preset's bytes.
#include <QPalette>

#include "pages/preset/Ctn_Pst.h"
#include "pages/preset/PedalRules.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv {

namespace {

// The border width stays at 1.5 for good, while FillComb replaces both colours on every redraw.
constexpr QRgb kOvalBorder = 0xFFFFFF;
constexpr qreal kOvalBorderWidth = 1.5;
// One hint shared by all twelve oval rows, switches 11 and 12 included.
constexpr const char* kIaSwitchHint = "Click to turn this IA switch on/off. IA Switch Only.";

using ui::Bold;
using ui::Data;
using ui::Look;
using ui::Plain;
using Row = ui::LayoutRow<Ctn_Pst>;

}  // namespace

// ---- PresetListBox ------------------------------------------------------------------------------

PresetListBox::PresetListBox(QWidget* parent) : ui::ListBox(2, parent) {}

// The base call returns only once the drag is over, so the signal fires whether or not a drop took
// place. This lets the page release the scope it holds for the drag in every case.
void PresetListBox::startDrag(Qt::DropActions supportedActions) {
  ui::ListBox::startDrag(supportedActions);  // returns when the drag has ended
  emit rowDragEnded();
}

// ---- Ctn_Pst ------------------------------------------------------------------------------------

Ctn_Pst::Ctn_Pst(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  // Order matters here. CreateControls fills the Sel tables and records_, which StyleControls,
  // WireControls and the bindings use. It also assigns SelDcb_PstAll, which the MIDI area extends,
  // so the two area builders must stay last.
  ui::SetUpPage(*this, "Ctn_Pst");
  CreateControls();
  StyleControls();
  WireControls();
  BindControls();
  // The routing and MIDI areas are children of the page's own controls.
  CreateRoutingControls();
  CreateMidiControls();
}

// Each row gives the member, its parent by objectName (nullptr for the page), its rectangle in
// page coordinates, text, font and look, then optional fields such as the hint. The ovals are
// listed out of number order. The Sel tables below fix the index order independently of this
// table.
void Ctn_Pst::CreateControls() {
  // clang-format off
  static const Row kRows[] = {
    // control                      parent        place on the page       text                          font       look
    // IA combination: switches 1 to 10 and the page selector
    {ZV_CONTROL(Rr_PstSw1),         nullptr,      {290, 465, 724, 195},   "",                           {},        Look::Box},
    {ZV_CONTROL(Ovl_PstSw01),       "Rr_PstSw1",  {332, 605, 40, 40},     "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Ovl_PstSw06),       "Rr_PstSw1",  {932, 605, 40, 40},     "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Ovl_PstSw10),       "Rr_PstSw1",  {932, 515, 40, 40},     "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Ovl_PstSw05),       "Rr_PstSw1",  {812, 605, 40, 40},     "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Ovl_PstSw04),       "Rr_PstSw1",  {692, 605, 40, 40},     "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Ovl_PstSw03),       "Rr_PstSw1",  {572, 605, 40, 40},     "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Ovl_PstSw02),       "Rr_PstSw1",  {452, 605, 40, 40},     "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Ovl_PstSw09),       "Rr_PstSw1",  {812, 515, 40, 40},     "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Ovl_PstSw08),       "Rr_PstSw1",  {692, 515, 40, 40},     "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Ovl_PstSw07),       "Rr_PstSw1",  {572, 515, 40, 40},     "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Rr_Pst7),           "Rr_PstSw1",  {307, 509, 214, 55},    "",                           {},        Look::Box},
    {ZV_CONTROL(Lbl_PstPgTtl),      "Rr_Pst7",    {314, 526, 199, 20},    "Page1",                      Data(22),  Look::Caption, "Value"},
    {ZV_CONTROL(Lbl_PstPg),         "Rr_PstSw1",  {378, 477, 76, 20},     "PAGE 1",                     Data(18),  Look::Caption},
    {ZV_CONTROL(Btn_PstPgDw),       "Rr_PstSw1",  {337, 476, 30, 25},     "-",                          Bold(17),  Look::LitButton, nullptr, false, "Click to decrease page number."},
    {ZV_CONTROL(Btn_PstPgUp),       "Rr_PstSw1",  {464, 476, 30, 25},     "+",                          Bold(17),  Look::LitButton, nullptr, false, "Click to increase page number."},
    {ZV_CONTROL(Lbl_PstSw01),       "Rr_PstSw1",  {294, 576, 116, 20},    "None",                       Data(13),  Look::Caption, "Value"},
    {ZV_CONTROL(Lbl_PstSw02),       "Rr_PstSw1",  {414, 576, 116, 20},    "None",                       Data(13),  Look::Caption, "Value"},
    {ZV_CONTROL(Lbl_PstSw03),       "Rr_PstSw1",  {534, 576, 116, 20},    "None",                       Data(13),  Look::Caption, "Value"},
    {ZV_CONTROL(Lbl_PstSw04),       "Rr_PstSw1",  {654, 576, 116, 20},    "None",                       Data(13),  Look::Caption, "Value"},
    {ZV_CONTROL(Lbl_PstSw05),       "Rr_PstSw1",  {774, 576, 116, 20},    "None",                       Data(13),  Look::Caption, "Value"},
    {ZV_CONTROL(Lbl_PstSw06),       "Rr_PstSw1",  {894, 576, 116, 20},    "None",                       Data(13),  Look::Caption, "Value"},
    {ZV_CONTROL(Lbl_PstSw07),       "Rr_PstSw1",  {534, 486, 116, 20},    "None",                       Data(13),  Look::Caption, "Value"},
    {ZV_CONTROL(Lbl_PstSw08),       "Rr_PstSw1",  {654, 486, 116, 20},    "None",                       Data(13),  Look::Caption, "Value"},
    {ZV_CONTROL(Lbl_PstSw09),       "Rr_PstSw1",  {774, 486, 116, 20},    "None",                       Data(13),  Look::Caption, "Value"},
    {ZV_CONTROL(Lbl_PstSw10),       "Rr_PstSw1",  {894, 486, 116, 20},    "None",                       Data(13),  Look::Caption, "Value"},
    // IA combination: switches 11 and 12
    {ZV_CONTROL(Rr_PstSw2),         nullptr,      {1030, 465, 120, 195},  "",                           {},        Look::Box},
    {ZV_CONTROL(Ovl_PstSw11),       "Rr_PstSw2",  {1070, 605, 40, 40},    "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Ovl_PstSw12),       "Rr_PstSw2",  {1070, 515, 40, 40},    "",                           {},        Look::Plain, nullptr, false, kIaSwitchHint},
    {ZV_CONTROL(Lbl_PstSw11),       "Rr_PstSw2",  {1033, 576, 116, 20},   "None",                       Data(13),  Look::Caption, "Value"},
    {ZV_CONTROL(Lbl_PstSw12),       "Rr_PstSw2",  {1033, 486, 116, 20},   "None",                       Data(13),  Look::Caption, "Value"},
    // Expression pedal
    {ZV_CONTROL(Rr_PstXpdl),        nullptr,      {10, 465, 258, 195},    "",                           {},        Look::Box},
    {ZV_CONTROL(Dcb_PstXpdl1),      "Rr_PstXpdl", {100, 475, 155, 18},    "",                           Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_PstXpdl2),      "Rr_PstXpdl", {100, 505, 155, 18},    "",                           Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_PstXpdl3),      "Rr_PstXpdl", {100, 535, 155, 18},    "",                           Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_PstXpdl4),      "Rr_PstXpdl", {100, 565, 155, 18},    "",                           Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_PstXpdl5),      "Rr_PstXpdl", {100, 595, 155, 18},    "",                           Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_PstXpdl6),      "Rr_PstXpdl", {100, 625, 155, 18},    "",                           Data(14),  Look::Popup},
    {ZV_CONTROL(Lbl_PstXpdl1),      "Rr_PstXpdl", {22, 475, 65, 20},      "Select",                     Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Lbl_PstXpdl2),      "Rr_PstXpdl", {22, 505, 65, 20},      "Null",                       Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Lbl_PstXpdl3),      "Rr_PstXpdl", {22, 535, 65, 20},      "Null",                       Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Lbl_PstXpdl4),      "Rr_PstXpdl", {22, 565, 65, 20},      "Null",                       Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Lbl_PstXpdl5),      "Rr_PstXpdl", {22, 595, 65, 20},      "Null",                       Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Lbl_PstXpdl6),      "Rr_PstXpdl", {22, 625, 65, 20},      "Null",                       Plain(13), Look::CaptionRight},
    // Title, BPM and volumes
    {ZV_CONTROL(Rr_BpmVol),         nullptr,      {10, 263, 228, 166},    "",                           {},        Look::Box},
    {ZV_CONTROL(Txf_PstPstTtl),     "Rr_BpmVol",  {30, 297, 184, 22},     "",                           Data(14),  Look::Field, nullptr, false, "Enter the title of the selected preset. Up to 16 characters."},
    {ZV_CONTROL(Dcb_PstVol1),       "Rr_BpmVol",  {115, 360, 100, 18},    "",                           Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_PstVol2),       "Rr_BpmVol",  {115, 391, 100, 18},    "",                           Data(14),  Look::Popup},
    {ZV_CONTROL(Lbl_PstBpm),        "Rr_BpmVol",  {38, 329, 60, 20},      "BPM",                        Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Lbl_PstVolA),       "Rr_BpmVol",  {38, 360, 60, 20},      "Volume.A",                   Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Lbl_PstVolB),       "Rr_BpmVol",  {38, 391, 60, 20},      "Volume.B",                   Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Dcb_PstBpm),        "Rr_BpmVol",  {115, 329, 100, 18},    "",                           Data(14),  Look::Popup},
    {ZV_CONTROL(Lbl_PstPstTtl),     "Rr_BpmVol",  {36, 274, 123, 20},     "Preset Title",               Plain(13), Look::CaptionLeft},
    // Section captions
    {ZV_CONTROL(Lbl_PstBg1),        nullptr,      {40, 10, 180, 20},      "PRESET LIST",                Bold(15),  Look::Heading},
    {ZV_CONTROL(Lbl_PstBg2),        nullptr,      {290, 10, 180, 20},     "ROUTING",                    Bold(15),  Look::Heading},
    {ZV_CONTROL(Lbl_PstBg3),        nullptr,      {40, 238, 180, 20},     "TITLE / BPM / VOLUME",       Bold(15),  Look::Heading},
    {ZV_CONTROL(Lbl_PstBg5),        nullptr,      {40, 440, 180, 20},     "XPDL",                       Bold(15),  Look::Heading},
    {ZV_CONTROL(Lbl_PresetList4),   nullptr,      {40, 495, 100, 0},      "PRESET LIST",                Bold(15),  Look::Heading},
    {ZV_CONTROL(Lbl_PstBg6),        nullptr,      {320, 440, 180, 20},    "IA COMBINATION",             Bold(15),  Look::Heading},
    {ZV_CONTROL(Lbl_PstBg4),        nullptr,      {290, 238, 180, 20},    "MIDI",                       Bold(15),  Look::Heading},
    // The preset list and the IA options
    {ZV_CONTROL(Lbx_PstPst),        nullptr,      {10, 35, 228, 190},     "",                           Data(14),  Look::Plain, nullptr, false, "Click to select a preset. Right-click for copy. Drag and Drop to change the order."},
    {ZV_CONTROL(Cbx_PstKeep),       nullptr,      {490, 445, 20, 15},     "",                           {},        Look::Plain},
    {ZV_CONTROL(Lbl_SwIaOnly),      nullptr,      {511, 440, 150, 20},    "Keep the current page.",     Plain(14), Look::CaptionLeft},
    {ZV_CONTROL(Lbl_SwIaOnly1),     nullptr,      {923, 440, 220, 20},    "IA Switch Only (Latched and Link/Pst)", Plain(13), Look::CaptionRight},
    {ZV_CONTROL(Cbx_PstHldSw),      nullptr,      {700, 445, 20, 15},     "",                           {},        Look::Plain},
    {ZV_CONTROL(Lbl_SwIaOnly2),     nullptr,      {721, 440, 150, 20},    "Keep the current page.",     Plain(14), Look::CaptionLeft},
  };
  // clang-format on
  ui::BuildPage(*this, kRows, HelpLine());

  // This must run before WireControls, whose context-menu connection uses records_ both as
  // receiver and inside its lambda. records_ starts as nullptr.
  SetUpRecordCommands();

  // Index j pairs popup and caption j + 1. The design texts and PedalCaptions(k) in StyleControls
  // are looked up by the same index.
  SelDcb_PstXpdl = {Dcb_PstXpdl1, Dcb_PstXpdl2, Dcb_PstXpdl3, Dcb_PstXpdl4, Dcb_PstXpdl5, Dcb_PstXpdl6};
  SelLbl_PstXpdl = {Lbl_PstXpdl1, Lbl_PstXpdl2, Lbl_PstXpdl3, Lbl_PstXpdl4, Lbl_PstXpdl5, Lbl_PstXpdl6};
  // Index k is switch k + 1 whatever the table order above. FillComb, MouseEnterSw and MouseDownSw
  // index these arrays, and WireControls gives oval k the index k.
  SelLbl_PstSw = {Lbl_PstSw01, Lbl_PstSw02, Lbl_PstSw03, Lbl_PstSw04, Lbl_PstSw05, Lbl_PstSw06,
                  Lbl_PstSw07, Lbl_PstSw08, Lbl_PstSw09, Lbl_PstSw10, Lbl_PstSw11, Lbl_PstSw12};
  SelOvl_PstSw = {Ovl_PstSw01, Ovl_PstSw02, Ovl_PstSw03, Ovl_PstSw04, Ovl_PstSw05, Ovl_PstSw06,
                  Ovl_PstSw07, Ovl_PstSw08, Ovl_PstSw09, Ovl_PstSw10, Ovl_PstSw11, Ovl_PstSw12};
  // This is an assignment, not an append, so any popup added earlier would be dropped.
  // CreateMidiControls appends its four popups after this line.
  SelDcb_PstAll = {Dcb_PstBpm, Dcb_PstVol1, Dcb_PstVol2};
  SelDcb_PstAll.insert(SelDcb_PstAll.end(), SelDcb_PstXpdl.begin(), SelDcb_PstXpdl.end());
}

void Ctn_Pst::StyleControls() {
  // The four outer boxes get a white border 1.0 wide; the inner page-title box gets a thinner 0.5
  // one.
  for (ui::RoundBox* box : {Rr_PstSw1, Rr_PstSw2, Rr_PstXpdl, Rr_BpmVol}) box->setBorder(ui::Color(ui::kWhite), 1.0);
  Rr_Pst7->setBorder(ui::Color(ui::kWhite), 0.5);
  for (ui::Oval* oval : SelOvl_PstSw) {
    oval->setBorderColor(ui::Color(kOvalBorder));
    oval->setBorderWidth(kOvalBorderWidth);
    oval->setFillColor(ui::Color(ui::kBlack));
  }
  // Page number and page title are made bold on top of the Data font their rows gave them.
  for (QLabel* label : {Lbl_PstPg, Lbl_PstPgTtl}) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
  }
  // The italic font is set first so that FitCaption works on the font the caption is shown in.
  QFont note = Lbl_SwIaOnly1->font();
  note.setItalic(true);
  Lbl_SwIaOnly1->setFont(note);
  ui::FitCaption(Lbl_SwIaOnly1);

  Txf_PstPstTtl->setAlignment(Qt::AlignCenter);
  Txf_PstPstTtl->setFocusPolicy(Qt::ClickFocus);  // not in the tab order
  for (QCheckBox* box : {Cbx_PstKeep, Cbx_PstHldSw}) box->setFocusPolicy(Qt::NoFocus);

  // Only column 0, the preset numbers that DisplayInitial fills once, gets a fixed width of 70.
  Lbx_PstPst->setColumnWidths({70});
  // Drag reordering is enabled here; the page follows each drag through the start, drop and end
  // handlers wired below.
  Lbx_PstPst->setDragReorder(true);
  Lbx_PstPst->fitWholeRows();
  Lbx_PstPst->setRowMustStaySelected(true);
  Lbx_PstPst->setRightClickSelects(true);  // the menu acts on the preset under the pointer
  // Row and column are ignored. The colours depend only on selection and drag_.over, read at each
  // paint, so the background follows the drag state.
  Lbx_PstPst->setCellPainter([this](int, int, bool selected) {
    return ui::CellColors{ui::Color(preset::RowBackground(selected, drag_.over)),
                          ui::Color(preset::RowTextColour(selected))};
  });

  // Design rows, replaced by the first display before the page shows.
  Dcb_PstVol1->refill({"  0.0 dB"}, 0);
  Dcb_PstVol2->refill({"  0.0 dB"}, 0);
  Dcb_PstBpm->refill({"  Preset"}, 0);
  // There is one design text per pedal popup, indexed like SelDcb_PstXpdl, so this array must keep
  // as many entries as that table.
  const char* const pedalDesign[] = {"  Preset", "1234567890123456", "   032", "   127", "   000", "  None"};
  for (std::size_t k = 0; k < SelDcb_PstXpdl.size(); ++k) SelDcb_PstXpdl[k]->refill({pedalDesign[k]}, 0);

  // Captions and titles set at run time: each label takes the widest it can show.
  for (std::size_t k = 0; k < SelLbl_PstXpdl.size(); ++k) {
    // A pedal caption may show any text PedalCaptions gives for its index, so MayShow gets all of
    // them.
    QStringList captions;
    for (const std::string& c : preset::PedalCaptions(static_cast<int>(k))) captions << QString::fromStdString(c);
    ui::MayShow(SelLbl_PstXpdl[k], captions);
  }
  // Page title and switch titles can show any title, so each is sized for kWidestTitle.
  ui::MayShow(Lbl_PstPgTtl, {ui::kWidestTitle});
  for (QLabel* label : SelLbl_PstSw) ui::MayShow(label, {ui::kWidestTitle});
}

ui::HelpLine Ctn_Pst::HelpLine() {
  // The returned function forwards each hint to the shell. BuildPage receives it so the rows'
  // hints reach the main window's help line.
  return [this](const QString& text) { shell_.SetHelp(text); };
}

void Ctn_Pst::WireControls() {
  for (std::size_t k = 0; k < SelOvl_PstSw.size(); ++k) {
    ui::Oval* oval = SelOvl_PstSw[k];
    const int swi = static_cast<int>(k);
    // swi is copied into each lambda, so every oval reports its own index 0..11; the handlers
    // still check the range.
    connect(oval, &ui::Oval::entered, this, [this, swi] { MouseEnterSw(swi); });
    connect(oval, &ui::Oval::pressed, this, [this, swi] { MouseDownSw(swi); });
  }
  connect(Btn_PstPgDw, &QPushButton::clicked, this, &Ctn_Pst::Btn_PstPgDw_Action);
  connect(Btn_PstPgUp, &QPushButton::clicked, this, &Ctn_Pst::Btn_PstPgUp_Action);
  // Unlike clicked, toggled also fires on setChecked. That is why UncheckHoldSet blocks the box's
  // signals.
  connect(Cbx_PstHldSw, &QCheckBox::toggled, this, &Ctn_Pst::Cbx_PstHldSw_Action);

  connect(Lbx_PstPst, &ui::ListBox::rowSelected, this, &Ctn_Pst::Lbx_PstPst_Change);
  // records_ is the context object, so the connection ends with it. The row is ignored because the
  // right click has already selected the row under the pointer. The menu opens at the global
  // position.
  connect(Lbx_PstPst, &ui::ListBox::contextMenuAt, records_,
          [this](int, QPoint globalPos) { records_->ShowMenu(globalPos); });
  connect(Lbx_PstPst, &ui::ListBox::rowDragStarted, this, &Ctn_Pst::Lbx_PstPst_DragRow);
  connect(Lbx_PstPst, &ui::ListBox::rowDragEntered, this, &Ctn_Pst::Lbx_PstPst_DragEnter);
  connect(Lbx_PstPst, &ui::ListBox::rowDragExited, this, &Ctn_Pst::Lbx_PstPst_DragExit);
  connect(Lbx_PstPst, &ui::ListBox::rowDropped, this, &Ctn_Pst::Lbx_PstPst_DropObjectOnRow);
  // Only PresetListBox has this signal; the other list signals come from ui::ListBox.
  connect(Lbx_PstPst, &PresetListBox::rowDragEnded, this, &Ctn_Pst::Lbx_PstPst_DragEnded);
}

// Only the title, BPM, volume and pedal bindings are made here, title and values first.
void Ctn_Pst::BindControls() {
  BindTitleBpmVol();
  BindPedal();
}

}  // namespace zv
