#include "ScriptedPrompter.h"

namespace zv::test {

void ScriptedPrompter::record(Kind kind, const QString& text) {
  shown.push_back({kind, text});
  if (whileOpen) whileOpen(shown.back());
}

bool ScriptedPrompter::confirm(const QString& text) {
  record(Kind::Confirm, text);
  if (confirmAnswers.empty()) return true;
  const bool answer = confirmAnswers.front();
  confirmAnswers.pop_front();
  return answer;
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

QStringList ScriptedPrompter::texts(Kind kind) const {
  QStringList result;
  for (const Shown& s : shown)
    if (s.kind == kind) result << s.text;
  return result;
}

}  // namespace zv::test
