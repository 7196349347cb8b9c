// Start-up, shutdown, the start page's wheel and page selection.
#include <QCloseEvent>
#include <QCoreApplication>

#include "app/Ctn_Open.h"
#include "app/Main.h"
#include "dialogs/WindowSecret.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/transfer/Ctn_Trn.h"
#include "widgets/Look.h"
#include "widgets/Pictures.h"

namespace zv {

namespace {

constexpr int kWheelTicks = 30;
constexpr int kWheelPhases = 12;
constexpr const char* kCloseDuringUpdate =
    "A firmware update is running. Closing now leaves Zandorvik half-updated and it may not start again until it "
    "is updated once more. Close anyway?";

// Routing tile pictures by tile picture index; the four states differ by file prefix.
constexpr const char* kTileStems[] = {"IN",  "BF",  "L0102", "L03", "L04", "L05", "L06", "L07",  "L08", "L09",
                                      "L10", "L11", "L12",   "VA",  "VB",  "OL",  "OR",  "Dash", "Bnk"};

std::vector<QPixmap> TilePictures(const char* prefix) {
  std::vector<QPixmap> pictures;
  for (const char* stem : kTileStems) pictures.push_back(ui::Picture(QString(prefix) + stem));
  return pictures;
}

}  // namespace

void Main::FillControlTables() {
  tables_.SelBtn_Mn = {Btn_MainTrn, Btn_MainPst, Btn_MainSs, Btn_MainSw, Btn_MainGlb};
  tables_.SelWheel.clear();
  for (int k = 1; k <= 12; ++k) tables_.SelWheel.push_back(Ctn_Open1->OvalNumber(k));
}

void Main::OpenStartPage() {
  Module1& m = *module_;
  m.Version[0] = 3;
  m.Version[1] = 71;
  FillControlTables();
  ActMainBtn(5);
  Ctn_Open1->Trevalo_Logo()->setPicture(ui::Picture("Trevalo"));
  Rr_Btn->hide();
  Rr_Connect->hide();
  Rr_Progress->hide();
  ProgressBar1->hide();
  Lbl_Status->hide();
  ProgressBar1->setMaximum(100);
  ProgressBar1->setValue(0);
  Lbl_percent->setText(QString());
  m.ForceQuit = 0;
  m.OutOfFw = 0;
  StartColor = 0;
  StartCnt = 0;
}

void Main::OpenPages() {
  CreatePages();
  // The routing pictures are read here, each once, "nIN.png" first and "nSg06.png" last.
  tables_.SelPic_LpN = TilePictures("n");
  tables_.SelPic_LpC = TilePictures("c");
  tables_.SelPic_LpSN = TilePictures("sn");
  tables_.SelPic_LpSC = TilePictures("sc");
  tables_.SelPic_SgN.clear();
  for (int i = 1; i <= 6; ++i) tables_.SelPic_SgN.push_back(ui::Picture(QString("nSg%1").arg(i, 2, 10, QChar('0'))));

  Ctn_Pst1->Tmr_CopyPst->stop();
  Ctn_Ss1->Tmr_CopySng->stop();
  Ctn_Ss1->Tmr_CopySet->stop();
  Ctn_Sw1->Tmr_CopySw->stop();
  Ctn_Pst1->ResetCursors();
  Ctn_Sw1->ResetCursors();
  DataDefault();
  ReadTtl();
  Ctn_Trn1->DisplayInitial();
  Ctn_Pst1->DisplayInitial(0);
  Ctn_Ss1->DisplayInitial();
  Ctn_Sw1->DisplayInitial();
  Ctn_Glb1->DisplayInitial();
}

void Main::ActMainBtn(std::int64_t n) {
  if (n < 0 || n > 5 || tables_.SelBtn_Mn.size() != 5) return;
  for (ui::BevelButton* button : tables_.SelBtn_Mn) button->setColors(ui::Color(ui::kUnlit), ui::Color(ui::kWhite));
  if (n <= 4) tables_.SelBtn_Mn[n]->setColors(ui::Color(ui::kLit), ui::Color(ui::kWhite));
  Pnl_Main->setSelectedIndex(static_cast<int>(n));
}

void Main::Tmr_Open_Action() {
  if (!PagesBuilt()) return;  // a staged start-up turns the wheel once the window is complete
  int a = static_cast<int>(StartColor);
  for (int n = kWheelPhases - 1; n >= 0; --n) {
    const int grey = 250 - 20 * a;
    if (n < static_cast<int>(tables_.SelWheel.size()) && tables_.SelWheel[n]) {
      tables_.SelWheel[n]->setBorderColor(QColor(grey, grey, grey));
      tables_.SelWheel[n]->setFillColor(QColor(grey, grey, grey));
    }
    a = (a + 1) % kWheelPhases;
  }
  StartColor = (StartColor + 1) % kWheelPhases;
  if (++StartCnt >= kWheelTicks) {
    Tmr_Open->stop();
    StartCnt = 0;
    DisplayInitial();
  }
}

void Main::DisplayInitial() {
  Rr_Btn->show();
  Rr_Connect->show();
  Rr_Progress->show();
  ProgressBar1->show();
  Lbl_Status->show();
  Unit_Logo->setPicture(ui::Picture("Unit"));
  ActMainBtn(1);
}

void Main::Cvs_sec_DoubleClick() {
  if (Ctn_Trn1) Ctn_Trn1->ShowLoginBox();
}

void Main::closeEvent(QCloseEvent* event) {
  // Leaving a firmware update half done can leave the unit unusable: ask first, staying by default.
  // The update goes on while the question is open: Close stops it at its next line, as closing
  // does; Cancel lets it finish. The question goes when the update has sent its last line.
  if (transfer_ == TransferKind::Firmware && gate_->Talking() && module_->ForceQuit == 0) {
    event->ignore();
    if (!closeQuestion_) {
      closeQuestion_ = prompter().ask(kCloseDuringUpdate, [this](bool close) {
        const std::unique_ptr<Prompter::Question> answered = std::move(closeQuestion_);
        if (!close) return;
        module_->ForceQuit = 1;  // asks nothing again
        this->close();
      });
    }
    return;
  }
  event->accept();
  Shutdown();
}

void Main::Shutdown() {
  module_->ForceQuit = 1;
  if (secret_) secret_->close();
  if (copy_) copy_->close();  // a pending copy request ends as cancelled
  QCoreApplication::exit(0);
}

}  // namespace zv
