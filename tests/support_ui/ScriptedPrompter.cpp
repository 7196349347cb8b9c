#include "ScriptedPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QtGlobal>
#include <array>

#include "widgets/ListBox.h"

namespace zv::test {

void ScriptedPrompter::record(Kind kind, const QString& text, bool cancelIsDefault) {
  shown.push_back({kind, text, cancelIsDefault});
  if (whileOpen) whileOpen(shown.back());
}

bool ScriptedPrompter::answerConfirm(bool byDefault) {
  if (confirmAnswers.empty()) return byDefault;
  const bool answer = confirmAnswers.front();
  confirmAnswers.pop_front();
  return answer;
}

bool ScriptedPrompter::confirm(const QString& text) {
  record(Kind::Confirm, text);
  return answerConfirm(true);
}

bool ScriptedPrompter::confirmDefaultCancel(const QString& text) {
  record(Kind::Confirm, text, true);
  return answerConfirm(false);
}

void ScriptedPrompter::inform(const QString& text) { record(Kind::Inform, text); }
void ScriptedPrompter::caution(const QString& text) { record(Kind::Caution, text); }
void ScriptedPrompter::plain(const QString& text) { record(Kind::Plain, text); }

QString ScriptedPrompter::openFile(const QString& filter) {
  record(Kind::OpenFile, filter);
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
  record(Kind::Menu, items.join('|'));
  if (menuAnswers.empty()) return {};
  QString answer = menuAnswers.front();
  menuAnswers.pop_front();
  return answer;
}

void ScriptedPrompter::runModal(QDialog& dialog) {
  QPointer<QDialog> guard(&dialog);
  dialog.show();
  record(Kind::Modal, dialog.windowTitle());
  if (!modalActions.empty()) {
    ModalAction action = std::move(modalActions.front());
    modalActions.pop_front();
    if (guard && dialog.isVisible()) action(dialog);
  }
  if (guard && dialog.isVisible()) dialog.close();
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
    static constexpr std::array<const char*, 4> kParts = {"Rb_All", "Rb_Aud", "Rb_Midi", "Rb_Ttl"};
    if (part >= 0 && part < static_cast<int>(kParts.size())) {
      Find<QRadioButton>(dialog, kParts[static_cast<std::size_t>(part)]).click();
    }
    Find<ui::ListBox>(dialog, "Lbx_Copy").selectRow(row);
    Find<QAbstractButton>(dialog, "Btn_Copy").click();
  };
}

ScriptedPrompter::ModalAction ScriptedPrompter::PressCancel() {
  return [](QDialog& dialog) { Find<QAbstractButton>(dialog, "Btn_Cancel").click(); };
}

ScriptedPrompter::ModalAction ScriptedPrompter::PressEscape() {
  return [](QDialog& dialog) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
  };
}

ScriptedPrompter::ModalAction ScriptedPrompter::CloseBox() {
  return [](QDialog& dialog) { dialog.close(); };
}

QStringList ScriptedPrompter::texts(Kind kind) const {
  QStringList result;
  for (const Shown& s : shown)
    if (s.kind == kind) result << s.text;
  return result;
}

}  // namespace zv::test
