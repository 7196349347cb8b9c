#pragma once
// Answers message boxes, file dialogs and context menus from a script, and records what was shown.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "shell/Prompter.h"

namespace zv::test {

class ScriptedPrompter final : public Prompter {
 public:
  enum class Kind { Confirm, Inform, Caution, Plain, OpenFile, SaveFile, Menu };
  struct Shown {
    Kind kind;
    QString text;
  };

  // Answers, consumed in order; when a queue is empty: confirm answers OK, dialogs are cancelled.
  std::deque<bool> confirmAnswers;
  std::deque<QString> fileAnswers;
  std::deque<QString> menuAnswers;
  // Runs while a box is "open" (for instance to let a poll tick arrive meanwhile).
  std::function<void(const Shown&)> whileOpen;

  std::vector<Shown> shown;

  bool confirm(const QString& text) override;
  void inform(const QString& text) override;
  void caution(const QString& text) override;
  void plain(const QString& text) override;
  QString openFile(const QString& filter) override;
  QString saveFile(const QString& filter, const QString& extension) override;
  QString chooseMenuItem(const QStringList& items, const QPoint& globalPos) override;

  // Texts shown with the given kind, in order.
  QStringList texts(Kind kind) const;

 private:
  void record(Kind kind, const QString& text);
};

}  // namespace zv::test
