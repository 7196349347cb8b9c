// The page's 45 controls: places, looks, creation order and the wiring of their handlers.
#include <QPalette>
#include <limits>

#include "pages/transfer/Ctn_Trn.h"
#include "widgets/Look.h"

namespace zv {

namespace {

constexpr int kPageWidth = 1160;
constexpr int kPageHeight = 665;
constexpr int kWaitPeriodMs = 500;


// Places controls given in page coordinates inside the page or one of its boxes.
class Builder {
 public:
  explicit Builder(QWidget* page) : page_(page) {}

  QLabel* label(QWidget* parent, const char* name, const QString& text, QRect onPage, const QFont& font,
                Qt::Alignment alignment) {
    QLabel* l = ui::NewCaption(parent, text, font, alignment);
    place(l, parent, name, onPage);
    ui::FitCaption(l);
    return l;
  }
  QLabel* heading(const char* name, const QString& text, QRect onPage) {
    return label(page_, name, text, onPage, ui::SystemFont(15, true), Qt::AlignLeft);
  }
  QLabel* description(QWidget* box, const char* name, const QString& text, QRect onPage) {
    return label(box, name, text, onPage, ui::SystemFont(14), Qt::AlignHCenter);
  }
  QLabel* smallCaption(QWidget* box, const char* name, const QString& text, QRect onPage) {
    return label(box, name, text, onPage, ui::SystemFont(13), Qt::AlignHCenter);
  }
  QLabel* fieldCaption(QWidget* box, const char* name, const QString& text, QRect onPage) {
    return label(box, name, text, onPage, ui::SystemFont(14), Qt::AlignRight);
  }

  ui::RoundBox* box(const char* name, QRect onPage) {
    auto* b = new ui::RoundBox(page_);
    place(b, page_, name, onPage);
    b->setFillColor(ui::Color(ui::kBlack));
    b->setBorder(ui::Color(ui::kWhite), 0.5);
    b->setCornerSize(16, 16);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  }

  ui::BevelButton* button(QWidget* box, const char* name, const QString& caption, QPoint onPage, bool lit) {
    auto* b = new ui::BevelButton(caption, box);
    place(b, box, name, QRect(onPage, QSize(80, 25)));
    b->setFont(ui::SystemFont(13, true));
    b->setCheckable(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setColors(ui::Color(lit ? ui::kLit : ui::kBlack), ui::Color(lit ? ui::kWhite : ui::kDarkText));
    return b;
  }

  ui::PopupMenu* popup(QWidget* box, const char* name, QRect onPage) {
    auto* p = new ui::PopupMenu(box);
    place(p, box, name, onPage);
    p->setFont(ui::DataFont(14));
    p->setFocusPolicy(Qt::NoFocus);
    return p;
  }

 private:
  void place(QWidget* w, QWidget* parent, const char* name, QRect onPage) {
    w->setObjectName(name);
    w->setGeometry(parent == page_ ? onPage : onPage.translated(-parent->pos()));
  }

  QWidget* page_;
};

}  // namespace

Ctn_Trn::Ctn_Trn(IShell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
  setObjectName("Ctn_Trn");
  resize(kPageWidth, kPageHeight);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ui::Color(ui::kBlack));
  setPalette(palette);
  setFocusPolicy(Qt::NoFocus);
  CreateControls();
}

void Ctn_Trn::CreateControls() {
  CreateLoginBox();
  CreateFirmwareBox();
  CreateDataInBox();
  CreateDataOutBox();

  Builder b(this);
  llbTransBg1_ = b.heading("Llb_TransBg1", "DATA IN", QRect(40, 10, 100, 20));
  llbTransBg2_ = b.heading("Llb_TransBg2", "DATA OUT", QRect(630, 10, 100, 20));

  tmrWait_ = new QTimer(this);
  tmrWait_->setObjectName("Tmr_Wait");
  tmrWait_->setInterval(kWaitPeriodMs);
  tmrWait_->setSingleShot(true);
  connect(tmrWait_, &QTimer::timeout, this, &Ctn_Trn::Tmr_Wait_Action);
}

void Ctn_Trn::CreateLoginBox() {
  Builder b(this);
  llbTransBg5_ = b.heading("Llb_TransBg5", "ADMINISTRATOR", QRect(630, 250, 134, 20));
  llbTransBg5_->hide();
  rrTrans5_ = b.box("Rr_Trans5", QRect(600, 275, 550, 203));
  rrTrans5_->hide();
  ui::RoundBox* box = rrTrans5_;

  btnLogin_ = b.button(box, "Btn_TransLogin", "LOGIN", QPoint(1039, 295), true);
  connect(btnLogin_, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransLogin_Action);

  tfTransPassword_ = new QLineEdit(box);
  tfTransPassword_->setObjectName("Tf_TransPassword");
  tfTransPassword_->setGeometry(QRect(757, 298, 195, 24).translated(-box->pos()));
  tfTransPassword_->setEchoMode(QLineEdit::Password);
  tfTransPassword_->setMaxLength(std::numeric_limits<int>::max());
  tfTransPassword_->setAlignment(Qt::AlignCenter);
  tfTransPassword_->setFont(ui::SystemFont(0));
  tfTransPassword_->setFrame(true);
  tfTransPassword_->setFocusPolicy(Qt::StrongFocus);
  tfTransPassword_->setAttribute(Qt::WA_MacShowFocusRect, true);
  QPalette palette = tfTransPassword_->palette();
  palette.setColor(QPalette::Base, ui::Color(ui::kWhite));
  palette.setColor(QPalette::Text, ui::Color(ui::kBlack));
  tfTransPassword_->setPalette(palette);

  btnData_ = b.button(box, "Btn_TransData", "DATA", QPoint(1039, 389), true);
  btnData_->hide();
  connect(btnData_, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransData_Action);

  dcbSerial1_ = b.popup(box, "Dcb_TransSerial1", QRect(720, 350, 58, 22));
  connect(dcbSerial1_, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_TransSerial1_SelectionChanged);
  dcbSerial2_ = b.popup(box, "Dcb_TransSerial2", QRect(790, 350, 58, 22));
  connect(dcbSerial2_, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_TransSerial2_SelectionChanged);
  dcbSerial3_ = b.popup(box, "Dcb_TransSerial3", QRect(860, 350, 58, 22));
  connect(dcbSerial3_, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_TransSerial3_SelectionChanged);
  dcbSerial4_ = b.popup(box, "Dcb_TransSerial4", QRect(930, 350, 58, 22));
  connect(dcbSerial4_, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_TransSerial4_SelectionChanged);
  dcbPower1_ = b.popup(box, "Dcb_TransPower1", QRect(720, 390, 58, 22));
  connect(dcbPower1_, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_TransPower1_SelectionChanged);
  dcbPower2_ = b.popup(box, "Dcb_TransPower2", QRect(790, 390, 58, 22));
  connect(dcbPower2_, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_TransPower2_SelectionChanged);

  llbTransPass_ = b.fieldCaption(box, "Llb_TransPass", "Password", QRect(621, 300, 114, 20));
  llbTransSerial_ = b.fieldCaption(box, "Llb_TransSerial", "Serial Number", QRect(617, 353, 96, 20));
  llbTransPower_ = b.fieldCaption(box, "Llb_TransPower", "Power Ref", QRect(624, 393, 88, 20));
  llbTransData_ = b.fieldCaption(box, "Llb_TransData", "Data Version", QRect(624, 433, 88, 20));

  dcbData1_ = b.popup(box, "Dcb_TransData1", QRect(720, 430, 58, 22));
  connect(dcbData1_, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_TransData1_SelectionChanged);
  dcbPower3_ = b.popup(box, "Dcb_TransPower3", QRect(899, 430, 89, 22));
  connect(dcbPower3_, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_TransPower3_SelectionChanged);
  llbTransPower1_ = b.fieldCaption(box, "Llb_TransPower1", "Power Check", QRect(803, 433, 88, 20));

  for (QWidget* w : std::initializer_list<QWidget*>{
           llbTransSerial_, dcbSerial1_, dcbSerial2_, dcbSerial3_, dcbSerial4_, llbTransPower_, dcbPower1_,
           dcbPower2_, llbTransData_, dcbData1_, llbTransPower1_, dcbPower3_}) {
    w->hide();
  }
}

void Ctn_Trn::CreateFirmwareBox() {
  Builder b(this);
  llbTransBg3_ = b.heading("Llb_TransBg3", "FIRMWARE UPDATE", QRect(40, 250, 200, 20));
  rrTrans3_ = b.box("Rr_Trans3", QRect(10, 275, 550, 130));
  btnOpenF_ = b.button(rrTrans3_, "Btn_TransOpenF", "OPEN", QPoint(440, 305), false);
  connect(btnOpenF_, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransOpenF_Action);
  btnUpdate_ = b.button(rrTrans3_, "Btn_TransUpdate", "UPDATE", QPoint(440, 350), false);
  connect(btnUpdate_, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransUpdate_Action);
  llbTransMd3_ = b.description(rrTrans3_, "Llb_TransMd3", "Start updating.", QRect(80, 350, 300, 20));
  llbTransMd2_ = b.description(rrTrans3_, "Llb_TransMd2", "Open the new firmware file.", QRect(80, 305, 300, 20));
}

void Ctn_Trn::CreateDataInBox() {
  Builder b(this);
  rrTrans1_ = b.box("Rr_Trans1", QRect(10, 35, 550, 156));
  btnNew_ = b.button(rrTrans1_, "Btn_TransNew", "NEW", QPoint(440, 55), true);
  connect(btnNew_, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransNew_Action);
  btnOpen_ = b.button(rrTrans1_, "Btn_TransOpen", "OPEN", QPoint(440, 100), true);
  connect(btnOpen_, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransOpen_Action);
  llbTransMd4_ = b.description(rrTrans1_, "Llb_TransMd4", "Start a new edit with default setting.",
                               QRect(80, 55, 300, 20));
  llbTransMd5_ = b.description(rrTrans1_, "Llb_TransMd5", "Open an existing file.", QRect(80, 100, 300, 20));
  btnLoad_ = b.button(rrTrans1_, "Btn_TransLoad", "LOAD", QPoint(440, 145), false);
  connect(btnLoad_, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransLoad_Action);
  llbTransMd6_ = b.description(rrTrans1_, "Llb_TransMd6", "Load all data from Zandorvik.", QRect(80, 145, 300, 22));
}

void Ctn_Trn::CreateDataOutBox() {
  Builder b(this);
  rrTrans2_ = b.box("Rr_Trans2", QRect(600, 35, 550, 155));
  btnDump_ = b.button(rrTrans2_, "Btn_TransDump", "DUMP", QPoint(1040, 145), false);
  connect(btnDump_, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransDump_Action);
  dcbDump1_ = b.popup(rrTrans2_, "Dcb_Dump1", QRect(630, 145, 110, 22));
  connect(dcbDump1_, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_Dump1_SelectionChanged);
  dcbDump3_ = b.popup(rrTrans2_, "Dcb_Dump3", QRect(897, 145, 115, 22));
  connect(dcbDump3_, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_Dump3_SelectionChanged);
  dcbDump2_ = b.popup(rrTrans2_, "Dcb_Dump2", QRect(761, 145, 115, 22));
  connect(dcbDump2_, &ui::PopupMenu::rowChosen, this, &Ctn_Trn::Dcb_Dump2_SelectionChanged);
  btnSave_ = b.button(rrTrans2_, "Btn_TransSave", "SAVE", QPoint(1040, 55), false);
  connect(btnSave_, &QPushButton::clicked, this, &Ctn_Trn::Btn_TransSave_Action);
  llbTransMd7_ = b.description(rrTrans2_, "Llb_TransMd7", "Save the current edit to a file.",
                               QRect(675, 55, 300, 20));
  llbTransMd8_ = b.description(rrTrans2_, "Llb_TransMd8", "Dump data to Zandorvik.", QRect(675, 102, 300, 20));
  llbTransSm1_ = b.smallCaption(rrTrans2_, "Llb_TransSm1", "Dump Area", QRect(627, 124, 100, 20));
  llbTransSm2_ = b.smallCaption(rrTrans2_, "Llb_TransSm2", "From", QRect(762, 124, 100, 20));
  llbTransSm3_ = b.smallCaption(rrTrans2_, "Llb_TransSm3", "To", QRect(898, 124, 100, 20));
}

void Ctn_Trn::ShowLoginBox() {
  llbTransBg5_->show();
  rrTrans5_->show();
}

}  // namespace zv
