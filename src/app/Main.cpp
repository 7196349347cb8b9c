#include "app/Main.h"

#include "app/Ctn_Open.h"
#include "dialogs/WindowSecret.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "widgets/ListBox.h"
#include "widgets/Look.h"
#include "widgets/Pictures.h"

#include <algorithm>
#include <utility>

namespace zv {

namespace {

constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 745;
constexpr int kOpenTickMs = 100;
constexpr int kConnectTickMs = 2000;
constexpr int kStartPage = 5;
// The status line: its place in the layout, and how far right it may run on beneath the percent
// label while that label is empty (as it is whenever a connection text is shown) before the login
// area begins. While the percent label shows a figure the line ends short of the label.
constexpr QRect kStatusPlace(655, 16, 256, 20);
constexpr int kStatusRightEnd = 963;
constexpr int kPercentGap = 4;
// How long a refusal stays on the status line before a transfer's progress text may replace it.
constexpr std::int64_t kRefusalShowMs = 2000;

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
      module_(std::make_unique<Module1>()) {
  if (!prompter) {
    ownPrompter_ = std::make_unique<QtPrompter>(this);
    prompter = ownPrompter_.get();
  }
  gate_ = std::make_unique<TransferGate>(time, *prompter, [this](const QString& text) { SetRefusal(text); });
  setObjectName("Main");
  setWindowTitle("Zandorvik Editor v3.71");
  setFixedSize(kWindowWidth, kWindowHeight);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ui::Color(ui::kBlack));
  setPalette(palette);

  // The header exists before the window first shows, so it shows with the window, less the
  // controls that the start page hides.
  CreateControls();
  // Keys act only on the page shown; no menu or drag starts inside a transfer's yield.
  inputGuard_ = std::make_unique<ui::InputGuard>(
      Pnl_Main, [this] { return gate_->Shut(); }, [this](const QString& what) { gate_->Refuse(what); });
  CreateHeader();
  OpenStartPage();
  if (startup == Startup::Whole) OpenPages();
}

void Main::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Staged start-up: the start page is on the screen; the pages are built right after.
  if (!PagesBuilt() && !pagesPending_) {
    pagesPending_ = true;
    QTimer::singleShot(0, this, [this] { OpenPages(); });
  }
}

Main::~Main() {
  if (secret_) delete secret_.data();
  if (copy_) delete copy_.data();
}

void Main::CreateControls() {
  Pnl_Main = new ui::PagePanel(this);
  Pnl_Main->setObjectName("Pnl_Main");
  Pnl_Main->setGeometry(0, 60, 1200, 665);

  Ctn_Open1 = new Ctn_Open(Pnl_Main);
  Ctn_Open1->setObjectName("Ctn_Open1");
  Ctn_Open1->resize(1160, 740);
  Pnl_Main->setPage(kStartPage, Ctn_Open1, 20, 0);
  Pnl_Main->setSelectedIndex(0);

  Tmr_Open = new QTimer(this);
  Tmr_Open->setObjectName("Tmr_Open");
  Tmr_Open->setInterval(kOpenTickMs);
  connect(Tmr_Open, &QTimer::timeout, this, &Main::Tmr_Open_Action);
  Tmr_Open->start();

  Tmr_Connect = new QTimer(this);
  Tmr_Connect->setObjectName("Tmr_Connect");
  Tmr_Connect->setInterval(kConnectTickMs);
  connect(Tmr_Connect, &QTimer::timeout, this, &Main::Tmr_Connect_Action);
  Tmr_Connect->start();
}

void Main::CreateHeader() {
  Lbl_Status = MakeLabel(this, "Lbl_Status", "Not Connected...", kStatusPlace, 13, Qt::AlignLeft);
  status_ = Lbl_Status->text();
  Lbl_percent = MakeLabel(this, "Lbl_percent", "0 %", QRect(913, 16, 46, 20), 13, Qt::AlignRight);

  Unit_Logo = new ui::PictureCanvas(this);
  Unit_Logo->setObjectName("Unit_Logo");
  Unit_Logo->setGeometry(979, 20, 191, 30);

  Rr_Connect = new ui::RoundBox(this);
  Rr_Connect->setObjectName("Rr_Connect");
  Rr_Connect->setGeometry(635, 21, 12, 12);
  Rr_Connect->setFillColor(ui::Color(ui::kBlack));
  Rr_Connect->setBorder(ui::Color(ui::kWhite), 0.5);
  Rr_Connect->setCornerSize(5, 5);

  Rr_Btn = new ui::RoundBox(this);
  Rr_Btn->setObjectName("Rr_Btn");
  Rr_Btn->setGeometry(27, 15, 593, 41);
  Rr_Btn->setFillColor(ui::Color(ui::kBlack));
  Rr_Btn->setBorder(ui::Color(ui::kBlack), 0);
  Rr_Btn->setCornerSize(5, 5);
  Btn_MainPst = MakePageButton(Rr_Btn, "Btn_MainPst", "PRESET", 30, 100, ui::kUnlit);
  Btn_MainSs = MakePageButton(Rr_Btn, "Btn_MainSs", "SONG/SETLIST", 130, 140, ui::kUnlit);
  Btn_MainSw = MakePageButton(Rr_Btn, "Btn_MainSw", "SWITCH", 270, 100, ui::kUnlit);
  Btn_MainGlb = MakePageButton(Rr_Btn, "Btn_MainGlb", "GLOBAL", 370, 100, ui::kUnlit);
  Btn_MainTrn = MakePageButton(Rr_Btn, "Btn_MainTrn", "FILE/TRANSFER", 470, 145, ui::kLit);
  connect(Btn_MainPst, &QPushButton::clicked, this, [this] { ActMainBtn(1); });
  connect(Btn_MainSs, &QPushButton::clicked, this, [this] { ActMainBtn(2); });
  connect(Btn_MainSw, &QPushButton::clicked, this, [this] { ActMainBtn(3); });
  connect(Btn_MainGlb, &QPushButton::clicked, this, [this] { ActMainBtn(4); });
  connect(Btn_MainTrn, &QPushButton::clicked, this, [this] { ActMainBtn(0); });

  Lbl_Help = MakeLabel(this, "Lbl_Help", QString(), QRect(30, 723, 1140, 20), 0, Qt::AlignLeft);
  Lbl_Help->setAutoFillBackground(true);

  Rr_Progress = new ui::RoundBox(this);
  Rr_Progress->setObjectName("Rr_Progress");
  Rr_Progress->setGeometry(632, 39, 329, 11);
  Rr_Progress->setFillColor(ui::Color(ui::kBlack));
  Rr_Progress->setBorder(ui::Color(ui::kWhite), 0.5);
  Rr_Progress->setCornerSize(16, 16);

  ProgressBar1 = new QProgressBar(Rr_Progress);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(635 - Rr_Progress->x(), 42 - Rr_Progress->y(), 323, 5);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(50);
  ProgressBar1->setTextVisible(false);

  Cvs_sec = new ui::PictureCanvas(this);
  Cvs_sec->setObjectName("Cvs_sec");
  Cvs_sec->setGeometry(963, 20, 16, 30);
  connect(Cvs_sec, &ui::PictureCanvas::doubleClicked, this, [this] { Cvs_sec_DoubleClick(); });
}

void Main::CreatePages() {
  Ctn_Trn1 = new Ctn_Trn(*this, Pnl_Main);
  Ctn_Pst1 = new Ctn_Pst(*this, Pnl_Main);
  Ctn_Sw1 = new Ctn_Sw(*this, Pnl_Main);
  Ctn_Glb1 = new Ctn_Glb(*this, Pnl_Main);
  Ctn_Ss1 = new Ctn_Ss(*this, Pnl_Main);
  Ctn_Trn1->setObjectName("Ctn_Trn1");
  Ctn_Pst1->setObjectName("Ctn_Pst1");
  Ctn_Sw1->setObjectName("Ctn_Sw1");
  Ctn_Glb1->setObjectName("Ctn_Glb1");
  Ctn_Ss1->setObjectName("Ctn_Ss1");
  Ctn_Trn1->resize(1160, 720);
  for (QWidget* page : {static_cast<QWidget*>(Ctn_Pst1), static_cast<QWidget*>(Ctn_Sw1),
                        static_cast<QWidget*>(Ctn_Glb1), static_cast<QWidget*>(Ctn_Ss1)}) {
    page->resize(1160, 740);
  }
  // Panel index = page index: 0 transfer, 1 presets, 2 songs, 3 switches, 4 global, 5 start page.
  int index = 0;
  for (QWidget* page :
       {static_cast<QWidget*>(Ctn_Trn1), static_cast<QWidget*>(Ctn_Pst1), static_cast<QWidget*>(Ctn_Ss1),
        static_cast<QWidget*>(Ctn_Sw1), static_cast<QWidget*>(Ctn_Glb1)}) {
    Pnl_Main->setPage(index++, page, 20, 0);
  }
  // A list's drag asks the guard first.
  for (ui::ListBox* list : Pnl_Main->findChildren<ui::ListBox*>()) list->setInputGuard(inputGuard_.get());
}

void Main::SetHelp(const QString& text) { Lbl_Help->setText(text); }
void Main::SetStatus(const QString& text) {
  refusalUntilMs_.reset();
  // One line: a control character (a serial letter can be any byte) shows as a dot, as in titles.
  status_ = text;
  for (QChar& c : status_) {
    if (c.category() == QChar::Other_Control) c = QChar(0x00B7);
  }
  PlaceStatus();
}

void Main::PlaceStatus() {
  // A text longer than the line, like the update-mode connection text in a wide font, widens it as
  // far as its room goes; one longer still is cut short with an ellipsis rather than run on into
  // the percent figure.
  const int rightEnd = Lbl_percent->text().isEmpty() ? kStatusRightEnd : Lbl_percent->x() - kPercentGap;
  const int room = rightEnd - kStatusPlace.left();
  const QFontMetrics metrics = Lbl_Status->fontMetrics();
  const int needed = metrics.horizontalAdvance(status_) + 2;
  Lbl_Status->resize(std::clamp(needed, std::min(kStatusPlace.width(), room), room), kStatusPlace.height());
  Lbl_Status->setText(needed <= room ? status_ : metrics.elidedText(status_, Qt::ElideRight, room - 2));
}

void Main::SetRefusal(const QString& text) {
  SetStatus(text);
  refusalUntilMs_ = time().nowMs() + kRefusalShowMs;
}

void Main::SetProgressStatus(const QString& text) {
  if (refusalUntilMs_ && time().nowMs() < *refusalUntilMs_) return;
  SetStatus(text);
}

QString Main::Status() const { return status_; }

void Main::SetPercent(const QString& text) {
  Lbl_percent->setText(text);
  PlaceStatus();
}
void Main::SetProgress(int value) { ProgressBar1->setValue(value); }
void Main::SetLamp(QRgb colour) { Rr_Connect->setFillColor(ui::Color(colour)); }

void Main::EnBtnRr(std::int64_t b) { Rr_Btn->setEnabled(b != 0); }

void Main::StopConnectTimer() {
  if (pollStops_++ == 0) Tmr_Connect->stop();
}

void Main::StartConnectTimer() {
  if (pollStops_ > 0 && --pollStops_ == 0) Tmr_Connect->start();
}

// The poll runs whenever no session holds it stopped, so only the text is due again.
void Main::ResetConnect() { module_->ConnectDeviceOld = 3; }

bool Main::BeginTransfer(TransferKind kind) {
  if (transfer_ || kind == TransferKind::Local) return false;
  transfer_ = kind;
  gate_->TransferBegins();
  // A byte edited or applied in the service window could land in what is sent on its way, or be
  // overwritten by what is read.
  if (secret_) secret_->setEnabled(false);
  return true;
}

void Main::EndTalk() {
  gate_->TransferEnds();
  closeQuestion_.reset();  // the update it asked about has sent its last line
}

void Main::EndTransfer() {
  transfer_.reset();
  EndTalk();
  if (secret_) secret_->setEnabled(true);
  // A command may run several transfers in a row, the unit held from one to the next: the recall
  // waits for the event loop, which a transfer enters only with the slot taken.
  if (!recallAfterTransfer_) return;
  QMetaObject::invokeMethod(this, &Main::RecallAfterTransfer, Qt::QueuedConnection);
}

void Main::RecallAfterTransfer() {
  if (transfer_ || module_->ForceQuit != 0) return;  // still pending: the transfer under way ends it
  if (const std::optional<std::int64_t> preset = std::exchange(recallAfterTransfer_, std::nullopt)) RecallPst(*preset);
}

void Main::ShowCopyWindow() {
  if (copy_) return;  // modal: at most one is open, and its request is the one under way
  // Each request gets a new dialog; closing ends it and it is discarded.
  copy_ = new WindowCopy(*module_, this);
  prompter().runModal(*copy_);
  if (copy_) copy_->close();  // one refused during a transfer never showed: its request ends cancelled
  delete copy_.data();
}

void Main::ShowServiceWindow() {
  if (!secret_) {
    secret_ = new WindowSecret(*this);
    secret_->setAttribute(Qt::WA_DeleteOnClose);
  }
  secret_->setEnabled(!transfer_);
  secret_->show();
  secret_->raise();
  secret_->activateWindow();
}

}  // namespace zv
