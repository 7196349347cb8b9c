// Keys typed into the program's own file dialogs all arrive. The dialog's name field has a completer
// whose list shows and hides as the user types; on a slow event loop, keys the window system
// addressed to the list arrive after it has hidden. They belong to the name field, and the file
// chosen is the one whose name was typed.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "file/DataFile.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/Activation.h"
#include "support_ui/WindowFixture.h"

namespace zv::test {
namespace {

class FileDialogKeys : public WindowFixture {
 public:
  FileDialogKeys() : WindowFixture(RealDialogs{}) {
    EXPECT_TRUE(ActivateWindow(*main));
    main->Btn_MainTrn->click();
    // Three data files whose names the completer offers once "image-1" is typed; each holds its
    // own byte, so the image tells which was opened.
    for (const auto& [name, mark] : {std::pair{"image-1.zvd", 0x11}, {"image-14.zvd", 0x14}, {"image-140.zvd", 0x40}}) {
      WriteDataFile(dir.filePath(name), static_cast<Byte>(mark));
    }
  }

  static QByteArray FileOf(const DeviceImage& image) {
    auto source = std::make_unique<Module1>();
    source->image() = image;
    source->Version = {3, 71, 0};
    file::FileMake(*source);
    return QByteArray(reinterpret_cast<const char*>(source->BufferOut.data()), static_cast<qsizetype>(file::kFileSize));
  }
  void WriteDataFile(const QString& path, Byte mark) {
    auto image = std::make_unique<DeviceImage>(m().image());
    image->DataPst[7][20] = mark;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(FileOf(*image)), static_cast<qint64>(file::kFileSize));
  }
  static QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Clicks `button` and, in the file dialog it opens, types `typed` into the name field as the user
  // does, then `queued` as keys that reach the completer's list only after "typed" has been taken,
  // then Return. Whatever else is open meanwhile or after (a box, the dialog still) is closed and
  // noted, so that the test never waits on a window.
  void ChooseFile(ui::BevelButton* button, const QString& typed, const QString& queued) {
    QPointer<QFileDialog> typedIn;
    bool opened = false;
    bool typing = false;
    QTimer user;
    user.setInterval(0);
    QObject::connect(&user, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || (typing && modal == typedIn)) return;
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (dialog && !typedIn) {
        typedIn = dialog;
        opened = true;
        typing = true;
        QTimer::singleShot(0, dialog, [&, dialog] {
          TypeName(*dialog, typed, queued);
          typing = false;
        });
        return;
      }
      const auto* box = qobject_cast<QMessageBox*>(modal);
      left << QString(modal->metaObject()->className()) + (box ? ": " + box->text() : QString());
      modal->close();
    });
    user.start();
    button->click();
    user.stop();
    EXPECT_TRUE(opened) << "a file dialog opened";
  }

  void TypeName(QFileDialog& dialog, const QString& typed, const QString& queued) {
    ASSERT_TRUE(ActivateWindow(dialog));
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), name) << "the name field takes the keys";
    QWindow* window = dialog.windowHandle();
    for (QChar c : typed) QTest::keyClick(window, c.toLatin1());
    QAbstractItemView* list = name->completer()->popup();
    for (QChar c : queued) {
      const int key = c == '\x1b' ? Qt::Key_Escape : 0;
      const QString text = key ? QString() : QString(c);
      QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
      QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    }
    QCoreApplication::processEvents();
    fieldText = name->text();
    // A list shown again for the whole name takes the first Return, as it takes the user's.
    QPointer<QFileDialog> open(&dialog);
    for (int i = 0; i < 2 && open && open->isVisible(); ++i) QTest::keyClick(window, Qt::Key_Return);
  }

  QTemporaryDir dir;
  QString fieldText;
  QStringList left;  // windows still open after Return, closed by the test
};

TEST_F(FileDialogKeys, SaveTakesTheWholeNameTyped) {
  const QByteArray image1 = Read(dir.filePath("image-1.zvd"));
  m().DataPst[7][20] = 0x15;
  // "5" matches no name: the list hides, and ".zvd" was already on its way to it.
  ChooseFile(main->Ctn_Trn1->Btn_TransSave, dir.filePath("image-1"), "5.zvd");
  EXPECT_EQ(fieldText.toStdString(), dir.filePath("image-15.zvd").toStdString());
  EXPECT_TRUE(left.isEmpty()) << left.join(" / ").toStdString();
  EXPECT_EQ(Read(dir.filePath("image-15.zvd")), FileOf(m().image())) << "saved under the name typed";
  EXPECT_EQ(Read(dir.filePath("image-1.zvd")), image1);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
  EXPECT_EQ(main->Status().toStdString(), "Data file saved successfully.");
}

TEST_F(FileDialogKeys, OpenTakesTheWholeNameTyped) {
  // Escape closes the list the user no longer wants; "4.zvd" follows it.
  ChooseFile(main->Ctn_Trn1->Btn_TransOpen, dir.filePath("image-1"),
             "\x1b"
             "4.zvd");
  EXPECT_EQ(fieldText.toStdString(), dir.filePath("image-14.zvd").toStdString());
  EXPECT_TRUE(left.isEmpty()) << left.join(" / ").toStdString();
  EXPECT_EQ(m().DataPst[7][20], 0x14) << "the file opened is the one typed";
  EXPECT_EQ(main->Status().toStdString(), "Data file opened successfully.");
}

}  // namespace
}  // namespace zv::test
