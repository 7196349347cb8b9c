#pragma once
// Message boxes, file dialogs and context menus, behind one seam so tests can answer them.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace zv {

class Prompter {
 public:
  virtual ~Prompter() = default;
  // OK/Cancel box with the caution icon; true on OK.
  virtual bool confirm(const QString& text) = 0;
  // Box with the information icon and OK.
  virtual void inform(const QString& text) = 0;
  // Box with the caution icon and OK.
  virtual void caution(const QString& text) = 0;
  // Plain box with OK.
  virtual void plain(const QString& text) = 0;
  // Open and save dialogs restricted to one file type ("Zvd File (*.zvd)"); empty when cancelled.
  virtual QString openFile(const QString& filter) = 0;
  virtual QString saveFile(const QString& filter, const QString& extension) = 0;
  // Context menu of `items` at a screen position; the chosen item or empty.
  virtual QString chooseMenuItem(const QStringList& items, const QPoint& globalPos) = 0;
  // Runs a modal dialog (the copy dialog) until it closes; its answer is the dialog's own business.
  virtual void runModal(QDialog& dialog) = 0;

  // The same boxes for a moment when nothing may wait on the user (a transfer with the unit runs):
  // shown at once, they return at once.
  enum class Box { Information, Caution, Plain };
  // A box with OK, closed by the user whenever.
  virtual void show(Box box, const QString& text) = 0;
  // A question with OK and Cancel, Cancel the default, the caution icon: `answered` runs with true
  // on OK, false on Cancel or the close box. Destroying the handle closes the question unanswered.
  class Question {
   public:
    virtual ~Question() = default;
  };
  virtual std::unique_ptr<Question> ask(const QString& text, std::function<void(bool ok)> answered) = 0;
};

// The real dialogs, parented to `parent`.
class QtPrompter final : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent) : parent_(parent) {}
  bool confirm(const QString& text) override;
  void inform(const QString& text) override;
  void caution(const QString& text) override;
  void plain(const QString& text) override;
  QString openFile(const QString& filter) override;
  QString saveFile(const QString& filter, const QString& extension) override;
  QString chooseMenuItem(const QStringList& items, const QPoint& globalPos) override;
  void runModal(QDialog& dialog) override;
  void show(Box box, const QString& text) override;
  std::unique_ptr<Question> ask(const QString& text, std::function<void(bool ok)> answered) override;

 private:
  QWidget* parent_;
};

}  // namespace zv
