#include "ScriptedPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

#include "widgets/ListBox.h"

namespace zv::test {

namespace {

// Runs the event loop's pending work until `done`, a bounded number of rounds, never waiting.
bool Settle(const std::function<bool()>& done) {
  // `processEvents` with default flags does not block for new events. `done` is checked once more
  // afterwards, so a false result means the 200 rounds ran out.
  for (int i = 0; i < 200 && !done(); ++i) QCoreApplication::processEvents();
  return done();
}

// A window open for as long as this lives, application-modal as a box's or dialog's own loop
// makes it: it takes the activation once shown and, once closed, the window that had the
// activation gets it back, as a window manager gives it to a dialog's parent.
class OpenWindow {
 public:
  // `before_` is read before `show`, so it holds the window that was active until now. Modality is
  // set before `show` because Qt applies it when the window is shown.
  explicit OpenWindow(QWidget& window) : window_(&window), before_(QGuiApplication::focusWindow()) {
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.activateWindow();
    // `window_` is a `QPointer`, so if the window is deleted while events are processed the check
    // stays false instead of touching freed memory. The `qFatal` then stops the test.
    if (!Settle([this] { return window_ && QGuiApplication::focusWindow() == window_->windowHandle(); }))
      qFatal("scripted window %s never became active", qPrintable(window.windowTitle()));
  }
  ~OpenWindow() {
    // A scripted action may already have closed the window. Processing events lets the close and
    // the deactivation finish before the earlier window asks for activation back.
    if (window_ && window_->isVisible()) window_->close();
    QCoreApplication::processEvents();
    // If the window that was active is gone or hidden, there is nothing to hand the activation
    // back to.
    if (!before_ || !before_->isVisible()) return;
    before_->requestActivate();
    if (!Settle([this] { return QGuiApplication::focusWindow() == before_; }))
      qFatal("the window under a scripted window never became active again");
  }
  OpenWindow(const OpenWindow&) = delete;
  OpenWindow& operator=(const OpenWindow&) = delete;

 private:
  QPointer<QWidget> window_;
  QPointer<QWindow> before_;
};

// The stand-in for a box or a file dialog: a dialog with the text, and for a file dialog a file
// name field that takes the focus, as a real file dialog's does.
std::unique_ptr<QDialog> StandIn(ScriptedPrompter::Kind kind, const QString& text) {
  using Kind = ScriptedPrompter::Kind;
  QWidget* parent = QApplication::activeWindow();
  if (kind == Kind::OpenFile || kind == Kind::SaveFile) {
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowTitle(kind == Kind::OpenFile ? "Open" : "Save");
    auto* name = new QLineEdit(dialog.get());
    // The name lets a `whileOpen` callback find the field with `findChild`.
    name->setObjectName("fileNameEdit");
    (new QVBoxLayout(dialog.get()))->addWidget(name);
    name->setFocus();
    return dialog;
  }
  // `Confirm` and `Caution` both fall through to `Warning`. `Menu` and `Modal` never reach this
  // point, because `record` excludes them.
  const QMessageBox::Icon icon = kind == Kind::Plain    ? QMessageBox::NoIcon
                                 : kind == Kind::Inform ? QMessageBox::Information
                                                        : QMessageBox::Warning;
  const QMessageBox::StandardButtons buttons =
      kind == Kind::Confirm ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok;
  return std::make_unique<QMessageBox>(icon, QString(), text, buttons, parent);
}

}  // namespace

void ScriptedPrompter::record(Kind kind, const QString& text, bool cancelIsDefault, bool waited) {
  shown.push_back({kind, text, cancelIsDefault, waited});
  if (!waited) return;
  std::unique_ptr<QDialog> window;
  std::unique_ptr<OpenWindow> open;
  if (realWindows && kind != Kind::Menu && kind != Kind::Modal) {
    window = StandIn(kind, text);
    open = std::make_unique<OpenWindow>(*window);
  }
  if (whileOpen) whileOpen(shown.back());
}

bool ScriptedPrompter::answerConfirm() {
  // With no scripted answer, the default OK is returned.
  if (confirmAnswers.empty()) return true;
  const bool answer = confirmAnswers.front();
  confirmAnswers.pop_front();
  return answer;
}

bool ScriptedPrompter::confirm(const QString& text) {
  record(Kind::Confirm, text);
  return answerConfirm();
}

void ScriptedPrompter::inform(const QString& text) { record(Kind::Inform, text); }
void ScriptedPrompter::caution(const QString& text) { record(Kind::Caution, text); }
void ScriptedPrompter::plain(const QString& text) { record(Kind::Plain, text); }

QString ScriptedPrompter::openFile(const QString& filter) {
  record(Kind::OpenFile, filter);
  // An empty string stands for a cancelled file dialog. Only the filter is recorded, and the
  // extension is ignored.
  if (fileAnswers.empty()) return {};
  QString answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

QString ScriptedPrompter::saveFile(const QString& filter, const QString&) {
  record(Kind::SaveFile, filter);
  if (fileAnswers.empty()) return {};
  QString answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

QString ScriptedPrompter::chooseMenuItem(const QStringList& items, const QPoint&) {
  // The items are recorded as one text, e.g. `{"Copy","Paste"}` becomes `"Copy|Paste"`.
  record(Kind::Menu, items.join('|'));
  if (menuAnswers.empty()) return {};
  QString answer = menuAnswers.front();
  menuAnswers.pop_front();
  return answer;
}

void ScriptedPrompter::runModal(QDialog& dialog) {
  // The action or `whileOpen` may delete the dialog. The guard lets every later step detect that.
  QPointer<QDialog> guard(&dialog);
  std::unique_ptr<OpenWindow> open;
  if (realWindows) {
    open = std::make_unique<OpenWindow>(dialog);
  } else {
    dialog.show();
  }
  // Recording happens after the dialog is shown, so `whileOpen` runs while it is visible.
  record(Kind::Modal, dialog.windowTitle());
  if (!modalActions.empty()) {
    ModalAction action = std::move(modalActions.front());
    modalActions.pop_front();
    if (guard && dialog.isVisible()) action(dialog);
  }
  // This works like the close box. `open` is destroyed at the end of scope, finds the dialog
  // already hidden, and only restores the activation.
  if (guard && dialog.isVisible()) dialog.close();
}

void ScriptedPrompter::show(Box box, const QString& text) {
  const Kind kind = box == Box::Information ? Kind::Inform : box == Box::Caution ? Kind::Caution : Kind::Plain;
  // No window is raised and `whileOpen` is skipped. Any box other than Information or Caution is
  // recorded as `Plain`.
  record(kind, text, false, false);
}

struct ScriptedPrompter::OpenQuestion {
  std::function<void(bool)> answered;
};

// Withdraws its question from the open ones when the editor lets it go.
class ScriptedPrompter::QuestionHandle final : public Question {
 public:
  QuestionHandle(ScriptedPrompter& prompter, std::shared_ptr<OpenQuestion> question)
      : prompter_(prompter), question_(std::move(question)) {}
  // This erases by pointer identity. A question that was already answered is no longer in the
  // queue, so nothing is removed.
  ~QuestionHandle() override { std::erase(prompter_.questions_, question_); }
  QuestionHandle(const QuestionHandle&) = delete;
  QuestionHandle& operator=(const QuestionHandle&) = delete;

 private:
  ScriptedPrompter& prompter_;
  std::shared_ptr<OpenQuestion> question_;
};

std::unique_ptr<Prompter::Question> ScriptedPrompter::ask(const QString& text, std::function<void(bool ok)> answered) {
  record(Kind::Confirm, text, true, false);
  auto question = std::make_shared<OpenQuestion>(OpenQuestion{std::move(answered)});
  questions_.push_back(question);
  return std::make_unique<QuestionHandle>(*this, std::move(question));
}

void ScriptedPrompter::answerQuestion(bool ok) {
  if (questions_.empty()) qFatal("answerQuestion: no question is open");
  // The local `shared_ptr` keeps the callback alive even if the callback destroys its own handle.
  const std::shared_ptr<OpenQuestion> question = questions_.front();
  questions_.pop_front();  // answered: no longer open, whatever the answer does
  question->answered(ok);
}

namespace {

// A control of the dialog by its name; a missing one is a fault of the test's script.
template <class Control>
Control& Find(QDialog& dialog, const char* name) {
  auto* control = dialog.findChild<Control*>(QString::fromLatin1(name));
  if (!control) qFatal("scripted dialog %s has no control %s", qPrintable(dialog.objectName()), name);
  return *control;
}

}  // namespace

ScriptedPrompter::ModalAction ScriptedPrompter::CopyTo(int row, int part) {
  return [row, part](QDialog& dialog) {
    // The index follows the header's part numbers, e.g. part 2 clicks `"Rb_Midi"`. Any part
    // outside 0–3, such as -1, leaves the radio buttons as they are.
    static constexpr std::array<const char*, 4> kParts = {"Rb_All", "Rb_Aud", "Rb_Midi", "Rb_Ttl"};
    if (part >= 0 && part < static_cast<int>(kParts.size())) {
      Find<QRadioButton>(dialog, kParts[static_cast<std::size_t>(part)]).click();
    }
    // The order is the user's: the part first, then the target row, and COPY last.
    Find<ui::ListBox>(dialog, "Lbx_Copy").selectRow(row);
    Find<QAbstractButton>(dialog, "Btn_Copy").click();
  };
}

ScriptedPrompter::ModalAction ScriptedPrompter::PressCancel() {
  return [](QDialog& dialog) { Find<QAbstractButton>(dialog, "Btn_Cancel").click(); };
}

ScriptedPrompter::ModalAction ScriptedPrompter::PressEscape() {
  return [](QDialog& dialog) {
    // Only the key press is sent, with no release.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
  };
}

ScriptedPrompter::ModalAction ScriptedPrompter::CloseBox() {
  return [](QDialog& dialog) { dialog.close(); };
}

QStringList ScriptedPrompter::texts(Kind kind) const {
  QStringList result;
  // Entries come in recording order, including those shown without waiting.
  for (const Shown& s : shown)
    if (s.kind == kind) result << s.text;
  return result;
}

}  // namespace zv::test
