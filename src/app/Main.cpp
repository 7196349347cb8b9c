#include "app/Main.h"

#include "app/Ctn_Open.h"
#include "dialogs/WindowSecret.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "widgets/Look.h"
#include "widgets/Pictures.h"

#include <algorithm>

namespace zv {

namespace {

constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 745;
constexpr int kOpenTickMs = 100;
constexpr int kConnectTickMs = 2000;
constexpr int kStartPage = 5;
// The status line: its place in the layout, and how far right it may run on beneath the percent
// label (empty whenever a connection text is shown) before the login area begins.
constexpr QRect kStatusPlace(655, 16, 256, 20);
constexpr int kStatusRightEnd = 963;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, int points,
                  Qt::Alignment alignment) {
  QLabel* label = ui::NewCaption(parent, text, ui::SystemFont(points), alignment);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

// A page button sits inside Rr_Btn; its geometry is given in window coordinates.
ui::BevelButton* MakePageButton(ui::RoundBox* bar, const char* name, const QString& caption, int left, int width,
                                QRgb background) {
  auto* button = new ui::BevelButton(caption, bar);
  button->setObjectName(name);
  button->setGeometry(left - bar->x(), 20 - bar->y(), width, 30);
  button->setFont(ui::SystemFont(15, true));
  button->setColors(ui::Color(background), ui::Color(ui::kWhite));
  return button;
}

}  // namespace

Main::Main(device::Transport& transport, device::TimeService& time, Prompter* prompter, Startup startup)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      transport_(transport),
      time_(time),
      module_(std::make_unique<Module1>()) {
  if (prompter) {
    prompter_ = prompter;
  } else {
    ownPrompter_ = std::make_unique<QtPrompter>(this);
    prompter_ = ownPrompter_.get();
  }
  setObjectName("Main");
  setWindowTitle("Zandorvik Editor v3.71");
  setFixedSize(kWindowWidth, kWindowHeight);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ui::Color(ui::kBlack));
  setPalette(palette);

  CreateControls();
  if (startup == Startup::Whole) {
    CreateHeader();
    CreatePages();
    Event_Open();
  } else {
    // Only the start page shows until the first paint; the header is hidden until the wheel stops.
    pnlMain_->setSelectedIndex(kStartPage);
    ctnOpen_->Trevalo_Logo()->setPicture(ui::Picture("Trevalo"));
  }
}

void Main::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Staged start-up: the start page is on the screen; the pages are built right after.
  if (!PagesBuilt() && !pagesPending_) {
    pagesPending_ = true;
    QTimer::singleShot(0, this, [this] {
      CreateHeader();
      CreatePages();
      Event_Open();
    });
  }
}

Main::~Main() {
  if (secret_) delete secret_.data();
}

void Main::CreateControls() {
  pnlMain_ = new ui::PagePanel(this);
  pnlMain_->setObjectName("Pnl_Main");
  pnlMain_->setGeometry(0, 60, 1200, 665);

  ctnOpen_ = new Ctn_Open(pnlMain_);
  ctnOpen_->setObjectName("Ctn_Open1");
  ctnOpen_->resize(1160, 740);
  pnlMain_->setPage(kStartPage, ctnOpen_, 20, 0);
  pnlMain_->setSelectedIndex(0);

  tmrOpen_ = new QTimer(this);
  tmrOpen_->setObjectName("Tmr_Open");
  tmrOpen_->setInterval(kOpenTickMs);
  connect(tmrOpen_, &QTimer::timeout, this, &Main::Tmr_Open_Action);
  tmrOpen_->start();

  tmrConnect_ = new QTimer(this);
  tmrConnect_->setObjectName("Tmr_Connect");
  tmrConnect_->setInterval(kConnectTickMs);
  connect(tmrConnect_, &QTimer::timeout, this, &Main::Tmr_Connect_Action);
  tmrConnect_->start();
}

void Main::CreateHeader() {
  lblStatus_ = MakeLabel(this, "Lbl_Status", "Not Connected...", kStatusPlace, 13, Qt::AlignLeft);
  lblPercent_ = MakeLabel(this, "Lbl_percent", "0 %", QRect(913, 16, 46, 20), 13, Qt::AlignRight);

  unitLogo_ = new ui::PictureCanvas(this);
  unitLogo_->setObjectName("Unit_Logo");
  unitLogo_->setGeometry(979, 20, 191, 30);

  rrConnect_ = new ui::RoundBox(this);
  rrConnect_->setObjectName("Rr_Connect");
  rrConnect_->setGeometry(635, 21, 12, 12);
  rrConnect_->setFillColor(ui::Color(ui::kBlack));
  rrConnect_->setBorder(ui::Color(ui::kWhite), 0.5);
  rrConnect_->setCornerSize(5, 5);

  rrBtn_ = new ui::RoundBox(this);
  rrBtn_->setObjectName("Rr_Btn");
  rrBtn_->setGeometry(27, 15, 593, 41);
  rrBtn_->setFillColor(ui::Color(ui::kBlack));
  rrBtn_->setBorder(ui::Color(ui::kBlack), 0);
  rrBtn_->setCornerSize(5, 5);
  btnMainPst_ = MakePageButton(rrBtn_, "Btn_MainPst", "PRESET", 30, 100, ui::kUnlit);
  btnMainSs_ = MakePageButton(rrBtn_, "Btn_MainSs", "SONG/SETLIST", 130, 140, ui::kUnlit);
  btnMainSw_ = MakePageButton(rrBtn_, "Btn_MainSw", "SWITCH", 270, 100, ui::kUnlit);
  btnMainGlb_ = MakePageButton(rrBtn_, "Btn_MainGlb", "GLOBAL", 370, 100, ui::kUnlit);
  btnMainTrn_ = MakePageButton(rrBtn_, "Btn_MainTrn", "FILE/TRANSFER", 470, 145, ui::kLit);
  connect(btnMainPst_, &QPushButton::clicked, this, [this] { ActMainBtn(1); });
  connect(btnMainSs_, &QPushButton::clicked, this, [this] { ActMainBtn(2); });
  connect(btnMainSw_, &QPushButton::clicked, this, [this] { ActMainBtn(3); });
  connect(btnMainGlb_, &QPushButton::clicked, this, [this] { ActMainBtn(4); });
  connect(btnMainTrn_, &QPushButton::clicked, this, [this] { ActMainBtn(0); });

  lblHelp_ = MakeLabel(this, "Lbl_Help", QString(), QRect(30, 723, 1140, 20), 0, Qt::AlignLeft);
  lblHelp_->setAutoFillBackground(true);

  rrProgress_ = new ui::RoundBox(this);
  rrProgress_->setObjectName("Rr_Progress");
  rrProgress_->setGeometry(632, 39, 329, 11);
  rrProgress_->setFillColor(ui::Color(ui::kBlack));
  rrProgress_->setBorder(ui::Color(ui::kWhite), 0.5);
  rrProgress_->setCornerSize(16, 16);

  progressBar1_ = new QProgressBar(rrProgress_);
  progressBar1_->setObjectName("ProgressBar1");
  progressBar1_->setGeometry(635 - rrProgress_->x(), 42 - rrProgress_->y(), 323, 5);
  progressBar1_->setRange(0, 100);
  progressBar1_->setValue(50);
  progressBar1_->setTextVisible(false);

  cvsSec_ = new ui::PictureCanvas(this);
  cvsSec_->setObjectName("Cvs_sec");
  cvsSec_->setGeometry(963, 20, 16, 30);
  connect(cvsSec_, &ui::PictureCanvas::doubleClicked, this, [this] { Cvs_sec_DoubleClick(); });
}

void Main::CreatePages() {
  ctnTrn_ = new Ctn_Trn(*this, pnlMain_);
  ctnPst_ = new Ctn_Pst(*this, pnlMain_);
  ctnSw_ = new Ctn_Sw(*this, pnlMain_);
  ctnGlb_ = new Ctn_Glb(*this, pnlMain_);
  ctnSs_ = new Ctn_Ss(*this, pnlMain_);
  ctnTrn_->setObjectName("Ctn_Trn1");
  ctnPst_->setObjectName("Ctn_Pst1");
  ctnSw_->setObjectName("Ctn_Sw1");
  ctnGlb_->setObjectName("Ctn_Glb1");
  ctnSs_->setObjectName("Ctn_Ss1");
  ctnTrn_->resize(1160, 720);
  for (QWidget* page : {static_cast<QWidget*>(ctnPst_), static_cast<QWidget*>(ctnSw_), static_cast<QWidget*>(ctnGlb_),
                        static_cast<QWidget*>(ctnSs_)}) {
    page->resize(1160, 740);
  }
  // Panel index = page index: 0 transfer, 1 presets, 2 songs, 3 switches, 4 global, 5 start page.
  int index = 0;
  for (QWidget* page : {static_cast<QWidget*>(ctnTrn_), static_cast<QWidget*>(ctnPst_), static_cast<QWidget*>(ctnSs_),
                        static_cast<QWidget*>(ctnSw_), static_cast<QWidget*>(ctnGlb_)}) {
    pnlMain_->setPage(index++, page, 20, 0);
  }
}

void Main::SetHelp(const QString& text) { lblHelp_->setText(text); }
void Main::SetStatus(const QString& text) {
  // One line: a control character (a serial letter can be any byte) shows as a dot, as in titles.
  QString shown = text;
  for (QChar& c : shown) {
    if (c.category() == QChar::Other_Control) c = QChar(0x00B7);
  }
  lblStatus_->setText(shown);
  // A text longer than the line, like the update-mode connection text in a wide font, widens it.
  const int needed = lblStatus_->fontMetrics().horizontalAdvance(shown) + 2;
  lblStatus_->resize(std::clamp(needed, kStatusPlace.width(), kStatusRightEnd - kStatusPlace.left()),
                     kStatusPlace.height());
}
QString Main::Status() const { return lblStatus_->text(); }
void Main::SetPercent(const QString& text) { lblPercent_->setText(text); }
void Main::SetProgress(int value) { progressBar1_->setValue(value); }
void Main::SetLamp(QRgb colour) { rrConnect_->setFillColor(ui::Color(colour)); }

void Main::EnBtnRr(std::int64_t b) { rrBtn_->setEnabled(b != 0); }

void Main::StopConnectTimer() { tmrConnect_->stop(); }
void Main::StartConnectTimer() { tmrConnect_->start(); }

void Main::ResetConnect() {
  module_->ConnectDeviceOld = 3;
  StartConnectTimer();
}

bool Main::BeginTransfer(TransferKind kind) {
  if (transfer_) return false;
  transfer_ = kind;
  return true;
}

void Main::EndTransfer() { transfer_.reset(); }

void Main::ShowServiceWindow() {
  if (!secret_) {
    secret_ = new WindowSecret(*this);
    secret_->setAttribute(Qt::WA_DeleteOnClose);
  }
  secret_->show();
  secret_->raise();
  secret_->activateWindow();
}

}  // namespace zv
