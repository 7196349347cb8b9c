#pragma once
// Answers message boxes, file dialogs and context menus from a script, runs scripted actions on
// modal dialogs in place of their modal loop, and records what was shown. With realWindows, a box
// or dialog that waits is a real top-level window for as long as it is open.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "shell/Prompter.h"

class QDialog;

namespace zv::test {

class ScriptedPrompter final : public Prompter {
 public:
  enum class Kind { Confirm, Inform, Caution, Plain, OpenFile, SaveFile, Menu, Modal };
  struct Shown {
    Kind kind;
    QString text;
    bool cancelIsDefault = false;  // a Confirm whose default button is Cancel
    bool waited = true;            // false: shown without waiting (show, ask)
  };

  // Answers, consumed in order; when a queue is empty: a confirmation gets its default button (OK),
  // dialogs are cancelled.
  std::deque<bool> confirmAnswers;
  std::deque<QString> fileAnswers;
  std::deque<QString> menuAnswers;
  // What the user does in a modal dialog, run on the real dialog while it is shown.
  using ModalAction = std::function<void(QDialog&)>;
  // One action per modal dialog, consumed in order. A dialog that is still open after its action
  // (or that finds no action queued) is closed by its close box, as a user ending it would.
  std::deque<ModalAction> modalActions;
  // Runs while a box, dialog or menu that waits is "open" (for instance to let a poll tick arrive
  // meanwhile, or to move the clock by the time a user takes to answer).
  std::function<void(const Shown&)> whileOpen;
  // Off: boxes and file dialogs show no window, and a modal dialog is only shown. On: a box or file
  // dialog that waits, and a modal dialog, is a real application-modal top-level window while it is
  // open, parented to the active window as the real ones are: it takes the activation when it shows
  // and, when it closes, gives it back to the window that had it, as the window system does.
  // Menus stay without a window.
  bool realWindows = false;

  std::vector<Shown> shown;

  bool confirm(const QString& text) override;
  void inform(const QString& text) override;
  void caution(const QString& text) override;
  void plain(const QString& text) override;
  QString openFile(const QString& filter) override;
  QString saveFile(const QString& filter, const QString& extension) override;
  QString chooseMenuItem(const QStringList& items, const QPoint& globalPos) override;
  // Shows the dialog (recorded as Kind::Modal with its window title), runs the next action.
  void runModal(QDialog& dialog) override;
  // Recorded with `waited` false; whileOpen does not run. A question stays open until the test
  // answers it (answerQuestion) or the editor withdraws it.
  void show(Box box, const QString& text) override;
  std::unique_ptr<Question> ask(const QString& text, std::function<void(bool ok)> answered) override;

  // The questions asked without waiting and still open.
  int openQuestions() const { return static_cast<int>(questions_.size()); }
  // The user answers the oldest open question: OK (true) or Cancel.
  void answerQuestion(bool ok);

  // Actions on the copy dialog, through its controls as the user reaches them.
  // Marks the part (0 All, 1 Audio, 2 MIDI, 3 Title; -1 leaves it) by its radio button, selects
  // target row `row` and presses COPY.
  static ModalAction CopyTo(int row, int part = -1);
  static ModalAction PressCancel();  // CANCEL
  static ModalAction PressEscape();  // the Escape key
  static ModalAction CloseBox();     // the title bar's close box

  // Texts shown with the given kind, in order.
  QStringList texts(Kind kind) const;

 private:
  struct OpenQuestion;
  class QuestionHandle;

  void record(Kind kind, const QString& text, bool cancelIsDefault = false, bool waited = true);
  bool answerConfirm();

  std::deque<std::shared_ptr<OpenQuestion>> questions_;
};

}  // namespace zv::test
