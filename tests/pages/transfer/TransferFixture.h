#pragma once
// The editor's window with its transfer page brought up by the page button, and helpers to make
// data and firmware files.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "file/DataFile.h"
#include "model/ImageAreas.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/transfer/Ctn_Trn.h"
#include "support_ui/WindowFixture.h"
#include "widgets/Look.h"

namespace zv::test {

using Kind = ScriptedPrompter::Kind;
using Bytes = std::vector<std::uint8_t>;

class TransferFixture : public WindowFixture {
 public:
  TransferFixture() : page_(&PageOf<Ctn_Trn>()) { main->Btn_MainTrn->click(); }

  Ctn_Trn& page() { return *page_; }
  QString Percent() { return main->Lbl_percent->text(); }
  int Progress() { return main->ProgressBar1->value(); }
  bool TimerRunning() { return main->Tmr_Connect->isActive(); }

  // The user's choice of preset `row` in the preset page's list (the unit's log starts empty after
  // it, as its recall may go out).
  void SelectPreset(int row) {
    PageOf<Ctn_Pst>().Lbx_PstPst->selectRow(row);
    unit.clearLog();
    ASSERT_EQ(PageOf<Ctn_Pst>().state().RowPst, row);
  }

  // The double-click on the area beside the unit logo that reveals the login box.
  void OpenLoginBox() { QTest::mouseDClick(main->Cvs_sec, Qt::LeftButton); }

  // Transfer boxes and page buttons usable.
  bool PageUnblocked() {
    return page().Rr_Trans1->isEnabled() && page().Rr_Trans2->isEnabled() && page().Rr_Trans3->isEnabled() &&
           main->Rr_Btn->isEnabled();
  }
  bool PageBlocked() {
    return !page().Rr_Trans1->isEnabled() && !page().Rr_Trans2->isEnabled() && !page().Rr_Trans3->isEnabled() &&
           !main->Rr_Btn->isEnabled();
  }

  static bool Lit(const ui::BevelButton* b) {
    return b->backgroundColor() == ui::Color(ui::kLit) && b->textColor() == ui::Color(ui::kWhite);
  }
  static bool Dark(const ui::BevelButton* b) {
    return b->backgroundColor() == ui::Color(ui::kBlack) && b->textColor() == ui::Color(ui::kDarkText);
  }

  QString Path(const QString& name) const { return dir.filePath(name); }

  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  static QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // A data file of `image` as the editor's writer makes it, stamped with the given version.
  static QByteArray DataFileBytes(const DeviceImage& image, int stampMajor = 3, int stampMinor = 71) {
    auto source = std::make_unique<Module1>();
    source->image() = image;
    source->Version = {stampMajor, stampMinor, 0};
    file::FileMake(*source);
    return QByteArray(reinterpret_cast<const char*>(source->BufferOut.data()), static_cast<qsizetype>(file::kFileSize));
  }

  // A firmware line of `size` bytes (0xF7 included) that is never the end line and never looks
  // like a progress message.
  static Bytes FirmwareLine(std::size_t size, std::uint8_t seed = 0) {
    Bytes line;
    for (std::size_t i = 0; i + 1 < size; ++i) {
      auto b = static_cast<std::uint8_t>(0x10 + (seed + i * 7) % 0x60);
      if (i == 9) b = 0x20;
      line.push_back(b);
    }
    line.push_back(0xF7);
    return line;
  }
  static Bytes EndLine() {
    Bytes line = FirmwareLine(11);
    line[8] = 0x30;
    line[9] = 0x31;
    return line;
  }
  // `count` ordinary lines, then the end line when asked.
  static QByteArray FirmwareFile(std::size_t count, bool withEnd = false, std::size_t size = 11) {
    QByteArray bytes;
    for (std::size_t i = 0; i < count; ++i) {
      const Bytes line = FirmwareLine(size, static_cast<std::uint8_t>(i));
      bytes.append(reinterpret_cast<const char*>(line.data()), static_cast<qsizetype>(line.size()));
    }
    if (withEnd) {
      const Bytes end = EndLine();
      bytes.append(reinterpret_cast<const char*>(end.data()), static_cast<qsizetype>(end.size()));
    }
    return bytes;
  }

  // Reads a firmware file through the page's OPEN with the unit in update mode.
  void OpenFirmware(const QByteArray& bytes, const QString& name = "fw.zvf") {
    Connect(1);
    WriteFile(Path(name), bytes);
    prompter.fileAnswers.push_back(Path(name));
    page().Btn_TransOpenF->click();
  }

  // Runs a real transfer of `kind` to its end and `during` once inside it, at its first pause or
  // turn, as a user's act while it runs: the write of preset 1, LOAD, DUMP of all data, or UPDATE
  // of a short firmware file (the unit in update mode for that one, else in normal mode).
  void DuringTransfer(TransferKind kind, const std::function<void()>& during) {
    if (kind == TransferKind::Firmware) {
      OpenFirmware(FirmwareFile(20, true));
    } else {
      Connect(2);
    }
    bool done = false;
    const auto once = [&] {
      if (done) return;
      done = true;
      during();
    };
    time.onPause = [&](int) { once(); };
    time.onYield = [&](int) { once(); };
    switch (kind) {
      case TransferKind::Record: main->DeviceWrite(AreaPst, 0); break;
      case TransferKind::BulkLoad: page().Btn_TransLoad->click(); break;
      case TransferKind::Dump: page().Btn_TransDump->click(); break;
      case TransferKind::Firmware: page().Btn_TransUpdate->click(); break;
      case TransferKind::Local: break;
    }
    time.onPause = nullptr;
    time.onYield = nullptr;
    EXPECT_TRUE(done) << "the transfer never yielded";
  }

  QTemporaryDir dir;

 private:
  Ctn_Trn* page_;
};

}  // namespace zv::test
