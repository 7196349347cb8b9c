#include "shell/Prompter.h"

#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

namespace zv {

bool QtPrompter::confirm(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok | QMessageBox::Cancel, parent_);
  return box.exec() == QMessageBox::Ok;
}

bool QtPrompter::confirmDefaultCancel(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok | QMessageBox::Cancel, parent_);
  box.setDefaultButton(QMessageBox::Cancel);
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
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

QString QtPrompter::chooseMenuItem(const QStringList& items, const QPoint& globalPos) {
  QMenu menu(parent_);
  for (const QString& item : items) menu.addAction(item);
  QAction* chosen = menu.exec(globalPos);
  return chosen ? chosen->text() : QString();
}

void QtPrompter::runModal(QDialog& dialog) { dialog.exec(); }

}  // namespace zv
