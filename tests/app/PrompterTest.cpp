// The real boxes that do not wait, as the program shows them while a transfer runs: they return at
// once, and a question's answer comes when the user gives it, or never once it is withdrawn.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <vector>

#include "shell/Prompter.h"

namespace zv::test {
namespace {

QMessageBox* OpenBox(const QWidget& parent) {
  for (QMessageBox* box : parent.findChildren<QMessageBox*>()) {
    if (box->isVisible()) return box;
  }
  return nullptr;
}

TEST(QtPrompter, AQuestionWithoutWaitingIsAnsweredLaterOrWithdrawn) {
  QWidget window;
  window.show();
  QtPrompter prompter(&window);
  std::vector<bool> answers;
  const auto note = [&answers](bool ok) { answers.push_back(ok); };

  for (QMessageBox::StandardButton pressed : {QMessageBox::Ok, QMessageBox::Cancel}) {
    const std::unique_ptr<Prompter::Question> question = prompter.ask("Close anyway?", note);
    QMessageBox* box = OpenBox(window);
    ASSERT_NE(box, nullptr) << "the question shows as ask returns";
    EXPECT_EQ(box->text(), "Close anyway?");
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Cancel));
    box->button(pressed)->click();
  }
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));

  // Withdrawn: the box goes and no answer ever comes.
  auto withdrawn = prompter.ask("Close anyway?", note);
  ASSERT_NE(OpenBox(window), nullptr);
  withdrawn.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenBox(window), nullptr);
  EXPECT_EQ(answers.size(), 2u);
}

TEST(QtPrompter, ABoxWithoutWaitingShowsAndGoesWhenClosed) {
  QWidget window;
  window.show();
  QtPrompter prompter(&window);
  prompter.show(Prompter::Box::Caution, "Invalid number.");
  QMessageBox* box = OpenBox(window);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Invalid number.");
  EXPECT_EQ(box->icon(), QMessageBox::Warning);
  box->button(QMessageBox::Ok)->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.findChildren<QMessageBox*>().isEmpty()) << "a closed box is let go";
}

}  // namespace
}  // namespace zv::test
