// NEW, OPEN and SAVE of the data file.
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <string>

#include "file/DataFile.h"
#include "pages/transfer/Ctn_Trn.h"
#include "pages/transfer/TransferTexts.h"
#include "shell/StatusTexts.h"
#include "shell/UnitSession.h"

namespace zv {

namespace {

constexpr const char* kNewQuestion = "Start a new edit with default setting.";
constexpr const char* kConverted = "Convert Old format to New format";
constexpr const char* kOpened = "Data file opened successfully.";
constexpr const char* kSaved = "Data file saved successfully.";

// Reads a data file of the right length into the start of `buffer`. Returns an empty text on
// success, else the caution text; `buffer` is left as it was unless the whole file was read.
QString ReadDataFile(const QString& path, std::vector<Byte>& buffer) {
  const QString name = QFileInfo(path).fileName();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return transfer::DataFileUnreadableText(name, f.errorString());
  const qint64 size = f.size();
  if (size != static_cast<qint64>(file::kFileSize)) return transfer::DataFileWrongLengthText(name, size);
  const QByteArray bytes = f.read(static_cast<qint64>(file::kFileSize));
  if (bytes.size() != static_cast<qsizetype>(file::kFileSize)) {
    return transfer::DataFileUnreadableText(name, f.errorString());
  }
  if (buffer.size() < file::kFileSize) buffer.resize(kTransferBufferSize);
  std::copy(bytes.begin(), bytes.end(), buffer.begin());
  return {};
}

// Writes `size` bytes to `f`. A file system that takes only part of them (a full disk) says why
// only when asked for the rest, so the write goes on until all is out or it is refused. Returns
// the reason it stopped, or an empty text when everything was written.
QString WriteWhole(QFileDevice& f, const char* data, qint64 size) {
  for (qint64 done = 0; done < size;) {
    const qint64 n = f.write(data + done, size - done);
    if (n <= 0) return f.errorString();
    done += n;
  }
  return f.flush() ? QString() : f.errorString();
}

}  // namespace

// A record transfer waiting on the unit would merge its record into an image made meanwhile, and
// a file dialog would hold the transfer's waits under it: the commands are refused until it ends.
void Ctn_Trn::Btn_TransNew_Action() {
  const UnitSession session(shell_, TransferKind::Local, status::Refused("NEW"), UnitSession::End::UnblockThenPoll,
                            UnitSession::Poll::Run);
  if (!session.held()) return;
  if (!shell_.prompter().confirm(kNewQuestion)) return;
  shell_.DisplayNew();
}

void Ctn_Trn::Btn_TransOpen_Action() {
  const UnitSession session(shell_, TransferKind::Local, status::Refused("OPEN"));
  if (!session.held()) return;
  Module1& m = shell_.module();
  const QString path = shell_.prompter().openFile(file::kDataFileFilter);
  m.ChkBitError = 0;
  state_.ErrorString.clear();
  bool loaded = false;

  if (!path.isEmpty() && QFileInfo(path).isFile()) {
    const QString problem = ReadDataFile(path, m.BufferIn);
    if (!problem.isEmpty()) {
      m.ChkBitError = 1;
      shell_.prompter().caution(problem);
    } else {
      std::string error;
      file::FileArrange(m, error);
      switch (m.ChkBitError) {
        case 0:
          shell_.DisplayLoad();
          loaded = true;
          break;
        case 1:
          state_.ErrorString = QString::fromStdString(error);
          shell_.prompter().plain(state_.ErrorString);
          break;
        default:
          if (m.Admin != 1 && file::ConvertOldFile(m)) shell_.prompter().plain(kConverted);
          shell_.DisplayLoad();
          loaded = true;
          break;
      }
    }
  }

  if (loaded) shell_.SetStatus(kOpened);
  m.ConnectDeviceOld = 0;
}

void Ctn_Trn::Btn_TransSave_Action() {
  const UnitSession session(shell_, TransferKind::Local, status::Refused("SAVE"));
  if (!session.held()) return;
  Module1& m = shell_.module();
  file::FileMake(m);
  const QString path = shell_.prompter().saveFile(file::kDataFileFilter, file::kDataFileExtension);
  if (!path.isEmpty()) {
    // The old file is replaced only once the new one has been written in full.
    const bool existed = QFileInfo::exists(path);
    QSaveFile f(path);
    const char* image = reinterpret_cast<const char*>(m.BufferOut.data());
    QString reason =
        f.open(QIODevice::WriteOnly) ? WriteWhole(f, image, static_cast<qint64>(file::kFileSize)) : f.errorString();
    if (reason.isEmpty() && !f.commit()) reason = f.errorString();
    if (reason.isEmpty()) {
      shell_.SetStatus(kSaved);
    } else {
      if (f.isOpen()) f.cancelWriting();
      shell_.prompter().caution(transfer::DataFileNotSavedText(QFileInfo(path).fileName(), reason, existed));
    }
  }
  m.ConnectDeviceOld = 0;
}

}  // namespace zv
