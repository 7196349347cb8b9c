// The page's 45 controls as created: names, kinds, parents, places, texts, looks, visibility and
// creation order; the login box and keyboard focus.
#include <QLineEdit>
#include <QRegularExpression>

#include "TransferFixture.h"
#include "support_ui/Placement.h"
#include "widgets/PageLayout.h"

namespace zv::test {
namespace {

// Look picks which checks EveryControlAsCreated applies: text, colour and font for the four
// caption kinds, fill and border for boxes, text and lit state for buttons, an empty popup, or a
// password field.
enum class Look { Heading, Box, Button, Description, SmallCaption, FieldCaption, Popup, Field };

// One expected control; place is in page coordinates, and visible is the control's own flag, not
// whether its box is shown.
struct Control {
  const char* name;
  Look look;
  const char* parent;  // "" for the page
  QRect place;         // in page coordinates
  const char* text;
  bool visible;  // own visibility at creation
};

// Rows are grouped by box, not by creation order, which CreationOrderPutsEachBoxBeneathItsControls
// checks apart; the 44 rows and the Tmr_Wait timer make up the page's controls.
const Control kControls[] = {
    {"Llb_TransBg1", Look::Heading, "", {40, 10, 100, 20}, "DATA IN", true},
    {"Llb_TransBg2", Look::Heading, "", {630, 10, 100, 20}, "DATA OUT", true},
    {"Llb_TransBg3", Look::Heading, "", {40, 250, 200, 20}, "FIRMWARE UPDATE", true},
    {"Llb_TransBg5", Look::Heading, "", {630, 250, 134, 20}, "ADMINISTRATOR", false},
    {"Rr_Trans1", Look::Box, "", {10, 35, 550, 156}, "", true},
    {"Rr_Trans2", Look::Box, "", {600, 35, 550, 155}, "", true},
    {"Rr_Trans3", Look::Box, "", {10, 275, 550, 130}, "", true},
    {"Rr_Trans5", Look::Box, "", {600, 275, 550, 203}, "", false},
    {"Btn_TransNew", Look::Button, "Rr_Trans1", {440, 55, 80, 25}, "NEW", true},
    {"Llb_TransMd4", Look::Description, "Rr_Trans1", {80, 55, 300, 20}, "Start a new edit with default setting.", true},
    {"Btn_TransOpen", Look::Button, "Rr_Trans1", {440, 100, 80, 25}, "OPEN", true},
    {"Llb_TransMd5", Look::Description, "Rr_Trans1", {80, 100, 300, 20}, "Open an existing file.", true},
    {"Btn_TransLoad", Look::Button, "Rr_Trans1", {440, 145, 80, 25}, "LOAD", true},
    {"Llb_TransMd6", Look::Description, "Rr_Trans1", {80, 145, 300, 22}, "Load all data from Zandorvik.", true},
    {"Btn_TransSave", Look::Button, "Rr_Trans2", {1040, 55, 80, 25}, "SAVE", true},
    {"Llb_TransMd7", Look::Description, "Rr_Trans2", {675, 55, 300, 20}, "Save the current edit to a file.", true},
    {"Llb_TransMd8", Look::Description, "Rr_Trans2", {675, 102, 300, 20}, "Dump data to Zandorvik.", true},
    {"Llb_TransSm1", Look::SmallCaption, "Rr_Trans2", {627, 124, 100, 20}, "Dump Area", true},
    {"Llb_TransSm2", Look::SmallCaption, "Rr_Trans2", {762, 124, 100, 20}, "From", true},
    {"Llb_TransSm3", Look::SmallCaption, "Rr_Trans2", {898, 124, 100, 20}, "To", true},
    {"Dcb_Dump1", Look::Popup, "Rr_Trans2", {630, 145, 110, 22}, "", true},
    {"Dcb_Dump2", Look::Popup, "Rr_Trans2", {761, 145, 115, 22}, "", true},
    {"Dcb_Dump3", Look::Popup, "Rr_Trans2", {897, 145, 115, 22}, "", true},
    {"Btn_TransDump", Look::Button, "Rr_Trans2", {1040, 145, 80, 25}, "DUMP", true},
    {"Btn_TransOpenF", Look::Button, "Rr_Trans3", {440, 305, 80, 25}, "OPEN", true},
    {"Llb_TransMd2", Look::Description, "Rr_Trans3", {80, 305, 300, 20}, "Open the new firmware file.", true},
    {"Btn_TransUpdate", Look::Button, "Rr_Trans3", {440, 350, 80, 25}, "UPDATE", true},
    {"Llb_TransMd3", Look::Description, "Rr_Trans3", {80, 350, 300, 20}, "Start updating.", true},
    {"Llb_TransPass", Look::FieldCaption, "Rr_Trans5", {621, 300, 114, 20}, "Password", true},
    {"Tf_TransPassword", Look::Field, "Rr_Trans5", {757, 298, 195, 24}, "", true},
    {"Btn_TransLogin", Look::Button, "Rr_Trans5", {1039, 295, 80, 25}, "LOGIN", true},
    {"Llb_TransSerial", Look::FieldCaption, "Rr_Trans5", {617, 353, 96, 20}, "Serial Number", false},
    {"Dcb_TransSerial1", Look::Popup, "Rr_Trans5", {720, 350, 58, 22}, "", false},
    {"Dcb_TransSerial2", Look::Popup, "Rr_Trans5", {790, 350, 58, 22}, "", false},
    {"Dcb_TransSerial3", Look::Popup, "Rr_Trans5", {860, 350, 58, 22}, "", false},
    {"Dcb_TransSerial4", Look::Popup, "Rr_Trans5", {930, 350, 58, 22}, "", false},
    {"Llb_TransPower", Look::FieldCaption, "Rr_Trans5", {624, 393, 88, 20}, "Power Ref", false},
    {"Dcb_TransPower1", Look::Popup, "Rr_Trans5", {720, 390, 58, 22}, "", false},
    {"Dcb_TransPower2", Look::Popup, "Rr_Trans5", {790, 390, 58, 22}, "", false},
    {"Btn_TransData", Look::Button, "Rr_Trans5", {1039, 389, 80, 25}, "DATA", false},
    {"Llb_TransData", Look::FieldCaption, "Rr_Trans5", {624, 433, 88, 20}, "Data Version", false},
    {"Dcb_TransData1", Look::Popup, "Rr_Trans5", {720, 430, 58, 22}, "", false},
    {"Llb_TransPower1", Look::FieldCaption, "Rr_Trans5", {803, 433, 88, 20}, "Power Check", false},
    {"Dcb_TransPower3", Look::Popup, "Rr_Trans5", {899, 430, 89, 22}, "", false},
};

// Names of the direct children whose object name starts with a control prefix, in the order
// children() keeps them; Tmr is among the prefixes so the timer shows among the page's children.
QStringList NamedChildren(const QObject* parent) {
  static const QRegularExpression controlName("^(Llb|Rr|Btn|Dcb|Tf|Tmr)_");
  QStringList names;
  for (const QObject* child : parent->children()) {
    if (controlName.match(child->objectName()).hasMatch()) names << child->objectName();
  }
  return names;
}

class Layout : public TransferFixture {
 protected:
  // A page as its constructor leaves it, before any start state.
  std::unique_ptr<Ctn_Trn> fresh = std::make_unique<Ctn_Trn>(*main);
};

// Each row is looked up by name on the fresh page and compared field by field, then the timer is
// checked.
TEST_F(Layout, EveryControlAsCreated) {
  Ctn_Trn& p = *fresh;
  EXPECT_EQ(p.size(), QSize(1160, 665));
  EXPECT_EQ(p.palette().color(QPalette::Window), ui::Color(ui::kBlack));
  int controls = 0;
  for (const Control& c : kControls) {
    SCOPED_TRACE(c.name);
    auto* w = p.findChild<QWidget*>(c.name);
    ASSERT_NE(w, nullptr);
    ++controls;
    // An empty parent in the table stands for the page itself, whose object name is compared
    // instead.
    EXPECT_EQ(w->parentWidget()->objectName(), *c.parent ? QString(c.parent) : p.objectName());
    EXPECT_TRUE(StandsAt(w, &p, c.place));
    // isHidden reads the control's own flag, so a control inside the hidden administrator box can
    // still count as visible here.
    EXPECT_EQ(!w->isHidden(), c.visible);
    EXPECT_TRUE(w->isEnabled());
    const QFont font = w->font();
    switch (c.look) {
      case Look::Heading:
      case Look::Description:
      case Look::SmallCaption:
      case Look::FieldCaption: {
        auto* label = qobject_cast<QLabel*>(w);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), ui::Color(ui::kWhite));
        // Labels take no mouse or keyboard interaction, so their text cannot be selected.
        EXPECT_EQ(label->textInteractionFlags(), Qt::NoTextInteraction);
        // Headings are 15 pixels and bold; small captions 13; descriptions and field captions 14;
        // only headings are bold.
        const int points = c.look == Look::Heading ? 15 : c.look == Look::SmallCaption ? 13 : 14;
        EXPECT_EQ(font.pixelSize(), points);
        EXPECT_EQ(font.bold(), c.look == Look::Heading);
        // Headings align left and field captions right; descriptions and small captions are
        // centred.
        const Qt::Alignment horizontal = c.look == Look::Heading        ? Qt::AlignLeft
                                         : c.look == Look::FieldCaption ? Qt::AlignRight
                                                                        : Qt::AlignHCenter;
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, horizontal);
        break;
      }
      case Look::Box: {
        auto* box = qobject_cast<ui::RoundBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->fillColor(), ui::Color(ui::kBlack));
        EXPECT_EQ(box->borderColor(), ui::Color(ui::kWhite));
        break;
      }
      case Look::Button: {
        auto* button = qobject_cast<ui::BevelButton*>(w);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), c.text);
        // Buttons are not checkable, so a click never leaves one pressed, and they use a 13-pixel
        // bold font.
        EXPECT_FALSE(button->isCheckable());
        EXPECT_EQ(font.pixelSize(), 13);
        EXPECT_TRUE(font.bold());
        // At creation NEW, data OPEN, LOGIN and DATA are lit, the other five dark.
        const QString name = c.name;
        const bool lit =
            name == "Btn_TransNew" || name == "Btn_TransOpen" || name == "Btn_TransLogin" || name == "Btn_TransData";
        EXPECT_TRUE(lit ? Lit(button) : Dark(button));
        break;
      }
      case Look::Popup: {
        auto* popup = qobject_cast<ui::PopupMenu*>(w);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->count(), 0);
        EXPECT_EQ(font.pixelSize(), 14);
        EXPECT_FALSE(font.bold());
        break;
      }
      case Look::Field: {
        auto* field = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->echoMode(), QLineEdit::Password);
        EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_FALSE(field->isReadOnly());
        EXPECT_EQ(field->palette().color(QPalette::Base), ui::Color(ui::kWhite));
        EXPECT_EQ(field->palette().color(QPalette::Text), ui::Color(ui::kBlack));
        break;
      }
    }
  }
  EXPECT_EQ(controls, 44);
  // The wait timer is a 500 ms single shot and is not yet running on a fresh page.
  auto* timer = p.findChild<QTimer*>("Tmr_Wait");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 500);
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_FALSE(timer->isActive());
}

TEST_F(Layout, CreationOrderPutsEachBoxBeneathItsControls) {
  Ctn_Trn& p = *fresh;
  // The administrator heading and box come first among the page's children and the data headings
  // last; each box's controls are its own children, so they are drawn over the box.
  EXPECT_EQ(NamedChildren(&p), QStringList({"Llb_TransBg5", "Rr_Trans5", "Llb_TransBg3", "Rr_Trans3", "Rr_Trans1",
                                            "Rr_Trans2", "Llb_TransBg1", "Llb_TransBg2", "Tmr_Wait"}));
  EXPECT_EQ(NamedChildren(p.Rr_Trans5),
            QStringList({"Btn_TransLogin", "Tf_TransPassword", "Btn_TransData", "Dcb_TransSerial1", "Dcb_TransSerial2",
                         "Dcb_TransSerial3", "Dcb_TransSerial4", "Dcb_TransPower1", "Dcb_TransPower2", "Llb_TransPass",
                         "Llb_TransSerial", "Llb_TransPower", "Llb_TransData", "Dcb_TransData1", "Dcb_TransPower3",
                         "Llb_TransPower1"}));
  EXPECT_EQ(NamedChildren(p.Rr_Trans3),
            QStringList({"Btn_TransOpenF", "Btn_TransUpdate", "Llb_TransMd3", "Llb_TransMd2"}));
  EXPECT_EQ(NamedChildren(p.Rr_Trans1), QStringList({"Btn_TransNew", "Btn_TransOpen", "Llb_TransMd4", "Llb_TransMd5",
                                                     "Btn_TransLoad", "Llb_TransMd6"}));
  EXPECT_EQ(NamedChildren(p.Rr_Trans2),
            QStringList({"Btn_TransDump", "Dcb_Dump1", "Dcb_Dump3", "Dcb_Dump2", "Btn_TransSave", "Llb_TransMd7",
                         "Llb_TransMd8", "Llb_TransSm1", "Llb_TransSm2", "Llb_TransSm3"}));
}

TEST_F(Layout, LoginBoxShowsOnlyItsFirstThreeControls) {
  Ctn_Trn& p = page();
  const QStringList first = {"Llb_TransPass", "Tf_TransPassword", "Btn_TransLogin"};
  // Before the login box opens, no direct child of Rr_Trans5 is visible within the page, not even
  // those whose own flag is set, because the box itself is hidden.
  for (QWidget* w : p.Rr_Trans5->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    EXPECT_FALSE(w->isVisibleTo(&p)) << w->objectName().toStdString();
  }
  OpenLoginBox();
  EXPECT_TRUE(p.Llb_TransBg5->isVisibleTo(&p));
  EXPECT_TRUE(p.Rr_Trans5->isVisibleTo(&p));
  // After OpenLoginBox only the password caption, its field and LOGIN show; the serial, power and
  // data rows stay hidden.
  for (QWidget* w : p.Rr_Trans5->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    EXPECT_EQ(w->isVisibleTo(&p), first.contains(w->objectName())) << w->objectName().toStdString();
  }
  // The field takes text of any length and never shows it.
  p.Tf_TransPassword->setText(QString(1000, 'x'));
  EXPECT_EQ(p.Tf_TransPassword->text().size(), 1000);
  EXPECT_NE(p.Tf_TransPassword->displayText(), p.Tf_TransPassword->text());
}

TEST_F(Layout, NamesAreUniqueChildrenLieInTheirBoxesAndCaptionsFit) {
  OpenLoginBox();
  // CheckLayout returns one text per problem it finds; the login box is opened first so its
  // controls are checked as shown.
  EXPECT_EQ(ui::CheckLayout(&page()), std::vector<QString>());
}

TEST_F(Layout, OnlyThePasswordFieldTakesTheKeyboard) {
  static const QRegularExpression controlName("^(Llb|Rr|Btn|Dcb|Tf)_");
  for (QWidget* w : page().findChildren<QWidget*>()) {
    // The search is recursive, so unnamed helper widgets turn up too; only prefixed controls are
    // checked.
    if (!controlName.match(w->objectName()).hasMatch()) continue;
    // Only the TabFocus bit is tested: the password field alone has it, and the page itself takes
    // no focus.
    const bool tab = (w->focusPolicy() & Qt::TabFocus) != 0;
    EXPECT_EQ(tab, w == page().Tf_TransPassword) << w->objectName().toStdString();
  }
  EXPECT_EQ(page().focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace zv::test
