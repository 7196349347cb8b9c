// The page's 45 controls as rows: places on the page, texts, fonts and looks; then their wiring.
#include <QPalette>
#include <limits>

#include "pages/transfer/Ctn_Trn.h"
#include "widgets/Look.h"
#include "widgets/PageLayout.h"

namespace zv {

namespace {

// Starting interval of Tmr_Wait in milliseconds. SettlePause replaces it with the length of each
// pause it runs, so this value holds only until the first pause.
constexpr int kWaitPeriodMs = 500;

using ui::Bold;
using ui::Data;
using ui::Look;
using ui::Plain;
using Row = ui::LayoutRow<Ctn_Trn>;

}  // namespace

// The order of these steps matters. CreateControls fills every control pointer and makes Tmr_Wait.
// Only after that can WireControls connect them and BindServicePopups capture the popup pointers.
Ctn_Trn::Ctn_Trn(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  ui::SetUpPage(*this, "Ctn_Trn");
  CreateControls();
  WireControls();
}

// Each row gives a control, the object name of its box (nullptr for the page itself), its
// rectangle as x, y, width and height, then its text, font and look. Children use the same page
// coordinates as their box: Btn_TransLogin at x 1039 lies inside Rr_Trans5, which spans x 600 to
// 1150. Each box's row comes before the rows that name it as parent. The rows ending in true are
// the controls that ShowLoginBox or a service-level login shows. ControlBtn later recolours the
// seven transfer buttons by their state flags, so their looks here are only the starting ones.
void Ctn_Trn::CreateControls() {
  // clang-format off
  static const Row kRows[] = {
    // control                     parent       place on the page        text                                     font       look
    // ADMINISTRATOR: the login box, revealed by a double-click left of the unit logo
    {ZV_CONTROL(Llb_TransBg5),     nullptr,     {630, 250, 134, 20},     "ADMINISTRATOR",                         Bold(15),  Look::Heading, nullptr, true},
    {ZV_CONTROL(Rr_Trans5),        nullptr,     {600, 275, 550, 203},    "",                                      {},        Look::Box, nullptr, true},
    {ZV_CONTROL(Btn_TransLogin),   "Rr_Trans5", {1039, 295, 80, 25},     "LOGIN",                                 Bold(13),  Look::LitButton},
    {ZV_CONTROL(Tf_TransPassword), "Rr_Trans5", {757, 298, 195, 24},     "",                                      Plain(0),  Look::Field},
    {ZV_CONTROL(Btn_TransData),    "Rr_Trans5", {1039, 389, 80, 25},     "DATA",                                  Bold(13),  Look::LitButton, nullptr, true},
    {ZV_CONTROL(Dcb_TransSerial1), "Rr_Trans5", {720, 350, 58, 22},      "",                                      Data(14),  Look::Popup, nullptr, true},
    {ZV_CONTROL(Dcb_TransSerial2), "Rr_Trans5", {790, 350, 58, 22},      "",                                      Data(14),  Look::Popup, nullptr, true},
    {ZV_CONTROL(Dcb_TransSerial3), "Rr_Trans5", {860, 350, 58, 22},      "",                                      Data(14),  Look::Popup, nullptr, true},
    {ZV_CONTROL(Dcb_TransSerial4), "Rr_Trans5", {930, 350, 58, 22},      "",                                      Data(14),  Look::Popup, nullptr, true},
    {ZV_CONTROL(Dcb_TransPower1),  "Rr_Trans5", {720, 390, 58, 22},      "",                                      Data(14),  Look::Popup, nullptr, true},
    {ZV_CONTROL(Dcb_TransPower2),  "Rr_Trans5", {790, 390, 58, 22},      "",                                      Data(14),  Look::Popup, nullptr, true},
    {ZV_CONTROL(Llb_TransPass),    "Rr_Trans5", {621, 300, 114, 20},     "Password",                              Plain(14), Look::CaptionRight},
    {ZV_CONTROL(Llb_TransSerial),  "Rr_Trans5", {617, 353, 96, 20},      "Serial Number",                         Plain(14), Look::CaptionRight, nullptr, true},
    {ZV_CONTROL(Llb_TransPower),   "Rr_Trans5", {624, 393, 88, 20},      "Power Ref",                             Plain(14), Look::CaptionRight, nullptr, true},
    {ZV_CONTROL(Llb_TransData),    "Rr_Trans5", {624, 433, 88, 20},      "Data Version",                          Plain(14), Look::CaptionRight, nullptr, true},
    {ZV_CONTROL(Dcb_TransData1),   "Rr_Trans5", {720, 430, 58, 22},      "",                                      Data(14),  Look::Popup, nullptr, true},
    {ZV_CONTROL(Dcb_TransPower3),  "Rr_Trans5", {899, 430, 89, 22},      "",                                      Data(14),  Look::Popup, nullptr, true},
    {ZV_CONTROL(Llb_TransPower1),  "Rr_Trans5", {803, 433, 88, 20},      "Power Check",                           Plain(14), Look::CaptionRight, nullptr, true},
    // FIRMWARE UPDATE
    {ZV_CONTROL(Llb_TransBg3),     nullptr,     {40, 250, 200, 20},      "FIRMWARE UPDATE",                       Bold(15),  Look::Heading},
    {ZV_CONTROL(Rr_Trans3),        nullptr,     {10, 275, 550, 130},     "",                                      {},        Look::Box},
    {ZV_CONTROL(Btn_TransOpenF),   "Rr_Trans3", {440, 305, 80, 25},      "OPEN",                                  Bold(13),  Look::DarkButton},
    {ZV_CONTROL(Btn_TransUpdate),  "Rr_Trans3", {440, 350, 80, 25},      "UPDATE",                                Bold(13),  Look::DarkButton},
    {ZV_CONTROL(Llb_TransMd3),     "Rr_Trans3", {80, 350, 300, 20},      "Start updating.",                       Plain(14), Look::Caption},
    {ZV_CONTROL(Llb_TransMd2),     "Rr_Trans3", {80, 305, 300, 20},      "Open the new firmware file.",           Plain(14), Look::Caption},
    // DATA IN
    {ZV_CONTROL(Rr_Trans1),        nullptr,     {10, 35, 550, 156},      "",                                      {},        Look::Box},
    {ZV_CONTROL(Btn_TransNew),     "Rr_Trans1", {440, 55, 80, 25},       "NEW",                                   Bold(13),  Look::LitButton},
    {ZV_CONTROL(Btn_TransOpen),    "Rr_Trans1", {440, 100, 80, 25},      "OPEN",                                  Bold(13),  Look::LitButton},
    {ZV_CONTROL(Llb_TransMd4),     "Rr_Trans1", {80, 55, 300, 20},       "Start a new edit with default setting.", Plain(14), Look::Caption},
    {ZV_CONTROL(Llb_TransMd5),     "Rr_Trans1", {80, 100, 300, 20},      "Open an existing file.",                Plain(14), Look::Caption},
    {ZV_CONTROL(Btn_TransLoad),    "Rr_Trans1", {440, 145, 80, 25},      "LOAD",                                  Bold(13),  Look::DarkButton},
    {ZV_CONTROL(Llb_TransMd6),     "Rr_Trans1", {80, 145, 300, 22},      "Load all data from Zandorvik.",         Plain(14), Look::Caption},
    // DATA OUT
    {ZV_CONTROL(Rr_Trans2),        nullptr,     {600, 35, 550, 155},     "",                                      {},        Look::Box},
    {ZV_CONTROL(Btn_TransDump),    "Rr_Trans2", {1040, 145, 80, 25},     "DUMP",                                  Bold(13),  Look::DarkButton},
    {ZV_CONTROL(Dcb_Dump1),        "Rr_Trans2", {630, 145, 110, 22},     "",                                      Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_Dump3),        "Rr_Trans2", {897, 145, 115, 22},     "",                                      Data(14),  Look::Popup},
    {ZV_CONTROL(Dcb_Dump2),        "Rr_Trans2", {761, 145, 115, 22},     "",                                      Data(14),  Look::Popup},
    {ZV_CONTROL(Btn_TransSave),    "Rr_Trans2", {1040, 55, 80, 25},      "SAVE",                                  Bold(13),  Look::DarkButton},
    {ZV_CONTROL(Llb_TransMd7),     "Rr_Trans2", {675, 55, 300, 20},      "Save the current edit to a file.",      Plain(14), Look::Caption},
    {ZV_CONTROL(Llb_TransMd8),     "Rr_Trans2", {675, 102, 300, 20},     "Dump data to Zandorvik.",               Plain(14), Look::Caption},
    {ZV_CONTROL(Llb_TransSm1),     "Rr_Trans2", {627, 124, 100, 20},     "Dump Area",                             Plain(13), Look::Caption},
    {ZV_CONTROL(Llb_TransSm2),     "Rr_Trans2", {762, 124, 100, 20},     "From",                                  Plain(13), Look::Caption},
    {ZV_CONTROL(Llb_TransSm3),     "Rr_Trans2", {898, 124, 100, 20},     "To",                                    Plain(13), Look::Caption},
    // Headings of the two data boxes
    {ZV_CONTROL(Llb_TransBg1),     nullptr,     {40, 10, 100, 20},       "DATA IN",                               Bold(15),  Look::Heading},
    {ZV_CONTROL(Llb_TransBg2),     nullptr,     {630, 10, 100, 20},      "DATA OUT",                              Bold(15),  Look::Heading},
  };
  // clang-format on
  ui::BuildPage(*this, kRows);

  // The password field: typed text hidden, centred, no length limit; it takes the keyboard focus.
  Tf_TransPassword->setEchoMode(QLineEdit::Password);
  // QLineEdit caps input at 32767 characters by default. Raising the cap to the int maximum lets
  // Check in Btn_TransLogin_Action judge a code of any length.
  Tf_TransPassword->setMaxLength(std::numeric_limits<int>::max());
  Tf_TransPassword->setAlignment(Qt::AlignCenter);
  Tf_TransPassword->setFrame(true);
  // With StrongFocus, both Tab and a click put the cursor here. Btn_TransLogin_Action also returns
  // focus here after a wrong code.
  Tf_TransPassword->setFocusPolicy(Qt::StrongFocus);

  // The timer is parented to the page, so Qt deletes it with the page. Being single-shot, each
  // start gives one timeout, and WireControls routes that timeout to Tmr_Wait_Action.
  Tmr_Wait = new QTimer(this);
  Tmr_Wait->setObjectName("Tmr_Wait");
  Tmr_Wait->setInterval(kWaitPeriodMs);
  Tmr_Wait->setSingleShot(true);
}

// Connects the page's buttons, choosers, password field and timer to their slots. It relies on
// CreateControls having set every pointer used here.
void Ctn_Trn::WireControls() {
  connect(Btn_TransNew, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransNew_Action);
  connect(Btn_TransOpen, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransOpen_Action);
  connect(Btn_TransLoad, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransLoad_Action);
  connect(Btn_TransSave, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransSave_Action);
  connect(Btn_TransDump, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransDump_Action);
  // The three dump choosers report a picked row through rowChosen. The Dump1 slot refills From and
  // To, and the From and To slots keep From no later than To.
  connect(Dcb_Dump1, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_Dump1_SelectionChanged);
  connect(Dcb_Dump2, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_Dump2_SelectionChanged);
  connect(Dcb_Dump3, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_Dump3_SelectionChanged);
  connect(Btn_TransOpenF, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransOpenF_Action);
  connect(Btn_TransUpdate, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransUpdate_Action);
  connect(Btn_TransLogin, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransLogin_Action);
  // Pressing Enter in the password field runs the same slot as the LOGIN button, so both paths
  // check the code the same way.
  connect(Tf_TransPassword, &QLineEdit::returnPressed, this, &Ctn_Trn::Btn_TransLogin_Action);
  connect(Btn_TransData, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransData_Action);
  // The timeout sets TimeOut to 1 through Tmr_Wait_Action, the same slot that SettlePause calls
  // directly when its pause ends.
  connect(Tmr_Wait, &QTimer::timeout, this, &Ctn_Trn::Tmr_Wait_Action);
  // Binds the eight service popups to their DataSec bytes and keeps the bindings in
  // servicePopups_, which Btn_TransLogin_Action refreshes at each login.
  BindServicePopups();
}

// Shows only the heading and the box. The service controls inside the box are shown elsewhere, by
// Btn_TransLogin_Action after a service-level code.
void Ctn_Trn::ShowLoginBox() {
  Llb_TransBg5->show();
  Rr_Trans5->show();
}

}  // namespace zv
