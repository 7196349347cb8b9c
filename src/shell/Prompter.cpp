/*
 * Implements the prompter with Qt dialogs parented to the given widget. The blocking calls
 * (confirm, inform, caution, plain, the two file dialogs, the menu and runModal) each run a nested
 * event loop through exec and return only once the user has answered. show and ask instead open a
 * window-modal box and return at once, and the box deletes itself when closed. A question keeps a
 * guarded pointer to its box, so dropping the handle before an answer closes the box without
 * calling back, and a box already closed leaves the handle nothing to do.
 */
#include "shell/Prompter.h"

#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace zv {

bool QtPrompter::confirm(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok | QMessageBox::Cancel, parent_);
  return box.exec() == QMessageBox::Ok;
}

void QtPrompter::inform(const QString& text) {
  QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok, parent_);
  box.exec();
}

void QtPrompter::caution(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent_);
  box.exec();
}

void QtPrompter::plain(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent_);
  box.exec();
}

QString QtPrompter::openFile(const QString& filter) {
  return QFileDialog::getOpenFileName(parent_, QString(), QString(), filter);
}

QString QtPrompter::saveFile(const QString& filter, const QString& extension) {
  QFileDialog dialog(parent_, QString(), QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(extension);
  // Empty on Cancel or when nothing was selected; the default suffix turns a typed "song" into
  // "song.zvd" when the extension is "zvd".
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

QString QtPrompter::chooseMenuItem(const QStringList& items, const QPoint& globalPos) {
  QMenu menu(parent_);
  for (const QString& item : items) menu.addAction(item);
  QAction* chosen = menu.exec(globalPos);
  // A menu dismissed without a choice yields no action, hence an empty string, which callers read
  // as no choice.
  return chosen ? chosen->text() : QString();
}

void QtPrompter::runModal(QDialog& dialog) { dialog.exec(); }

namespace {

QMessageBox::Icon IconOf(Prompter::Box box) {
  switch (box) {
    case Prompter::Box::Information: return QMessageBox::Information;
    case Prompter::Box::Caution: return QMessageBox::Warning;
    // Plain leaves the switch and gets the no-icon box below.
    case Prompter::Box::Plain: break;
  }
  return QMessageBox::NoIcon;
}

// The box of an open question; the question is withdrawn when the handle goes.
class OpenQuestion final : public Prompter::Question {
 public:
  OpenQuestion(QWidget* parent, const QString& text, std::function<void(bool)> answered)
      : box_(new QMessageBox(QMessageBox::Warning, QString(), text, QMessageBox::Ok | QMessageBox::Cancel, parent)) {
    // Cancel as the default, so Enter alone does not confirm.
    box_->setDefaultButton(QMessageBox::Cancel);
    // With delete-on-close the box frees itself, and the QPointer then reads null, so the
    // destructor below has nothing left to close.
    box_->setAttribute(Qt::WA_DeleteOnClose);
    // The box is the connection's context, so the callback goes with the box; the result is
    // compared with the Ok button's value, so Cancel or the close box give false.
    QObject::connect(box_, &QMessageBox::finished, box_,
                     [answered = std::move(answered)](int result) { answered(result == QMessageBox::Ok); });
    box_->open();
  }
  ~OpenQuestion() override {
    if (!box_) return;
    // Disconnecting first keeps close() from emitting finished into the callback, so a withdrawn
    // question stays unanswered.
    box_->disconnect();
    box_->close();
  }
  OpenQuestion(const OpenQuestion&) = delete;
  OpenQuestion& operator=(const OpenQuestion&) = delete;

 private:
  QPointer<QMessageBox> box_;
};

}  // namespace

void QtPrompter::show(Box box, const QString& text) {
  auto* shown = new QMessageBox(IconOf(box), QString(), text, QMessageBox::Ok, parent_);
  shown->setAttribute(Qt::WA_DeleteOnClose);
  // No pointer is kept; the box lives until the user closes it and then deletes itself.
  shown->open();
}

std::unique_ptr<Prompter::Question> QtPrompter::ask(const QString& text, std::function<void(bool ok)> answered) {
  return std::make_unique<OpenQuestion>(parent_, text, std::move(answered));
}

}  // namespace zv
