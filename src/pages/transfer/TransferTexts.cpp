/*
 * Builds the strings of the transfer page from plain arguments, with no widget state: the dump
 * choosers' rows, the progress text, and caution texts for stopped transfers and failed file
 * commands. The dump-stop text combines the stop record and the next record from RecordInWords
 * with the outcome's flags to say what was sent.
 */
#include "pages/transfer/TransferTexts.h"

#include <algorithm>

#include "file/DataFile.h"
#include "file/FirmwareFile.h"
#include "shell/RecordNames.h"

namespace zv::transfer {

namespace {

// Pads with zeros but never cuts: Number(7, 3) gives "007", while Number(1000, 3) gives "1000".
QString Number(std::int64_t n, int digits) { return QString("%1").arg(n, digits, 10, QChar('0')); }

// Rows are numbered from 1 to count, for example "Setlist 01" to "Setlist 64". The extra reserved
// slot leaves room for the "Global Pst" row that case 1 appends.
QStringList NumberedRows(const QString& word, int count, int digits) {
  QStringList rows;
  rows.reserve(count + 1);
  for (int n = 1; n <= count; ++n) rows << word + Number(n, digits);
  return rows;
}

// Where a bulk transfer stopped: the record, or the hold request before any record.
QString StopPlace(const device::BulkOutcome& outcome) {
  const QString record = RecordInWords(outcome.area, outcome.record);
  // An empty name from RecordInWords means no record had been reached.
  if (record.isEmpty()) return "the start of the transfer";
  return record;
}

}  // namespace

// These are rows 0 to 5; a login may append "Admin" as row 6.
QStringList DumpAreaRows() { return {"All Data", "Presets", "Songs", "Setlist", "Switches", "Global"}; }

// Row 0, "All Data", rows 4 and 5, and the Admin row 6 all take no range.
bool DumpAreaHasRange(int areaRow) { return areaRow >= 1 && areaRow <= 3; }

QStringList DumpRangeRows(int areaRow) {
  switch (areaRow) {
    case 1: {
      // Presets get 901 rows: "Preset 001" to "Preset 900", then "Global Pst" at index 900.
      QStringList rows = NumberedRows("Preset ", 900, 3);
      rows << "Global Pst";
      return rows;
    }
    case 2: return NumberedRows("Song ", 900, 3);
    case 3: return NumberedRows("Setlist ", 64, 2);
    default: return {};
  }
}

// PercentText(42) gives "42 %".
QString PercentText(int percent) { return QString::number(percent) + " %"; }

QString LoadStoppedText(const device::BulkOutcome& outcome) {
  const QString why = outcome.unreachable ? "Zandorvik could not be reached" : "Zandorvik gave no complete answer";
  return "Data Load stopped: " + why + " at " + StopPlace(outcome) + ". The data in the editor has not been changed.";
}

// The text is built in parts: where the dump stopped, whether earlier records went out, what
// became of the stop record, then where the unsent records begin. With no stop record, it returns
// at once, since nothing was sent.
QString DumpStoppedText(const device::BulkOutcome& outcome) {
  const QString why = outcome.unreachable ? "Zandorvik could not be reached" : "Zandorvik did not answer";
  QString text = "Data Dump stopped: " + why + " at " + StopPlace(outcome) + ".";
  const QString record = RecordInWords(outcome.area, outcome.record);
  if (record.isEmpty()) return text + " No record has been sent.";
  if (outcome.recordsSent > 0) text += " The records before " + record + " have been sent.";
  const QString next = RecordInWords(outcome.nextArea, outcome.nextRecord);
  if (outcome.unreachable) {
    // The dump stopped at the report that could not be sent: the record went out in part, if at all.
    if (outcome.chunk <= 0) {
      return text + " The records from " + record + " on have not been sent.";
    }
    text += " " + record + " has not been sent whole, and Zandorvik may hold it incomplete.";
  } else {
    // The dump stops only after the whole of the record whose answer was missing has gone out.
    text += " " + record + " has been sent in full, but Zandorvik may hold it incomplete.";
  }
  if (!next.isEmpty()) text += " The records from " + next + " on have not been sent.";
  return text;
}

QString FirmwareFailedText(const device::FirmwareOutcome& outcome, std::int64_t firmwareLine) {
  if (outcome.failedLine < 0) return "Firmware Update failed: the firmware file has no line to send.";
  const QString line = QString("line %1 of %2").arg(outcome.failedLine + 1).arg(firmwareLine + 1);
  if (outcome.unreachable) {
    // A failure on the progress message names the line that came before it, not a line of the
    // file.
    const QString what = outcome.failedOnProgress ? "the progress message after " + line : line;
    return "Firmware Update failed: Zandorvik could not be reached, and " + what + " could not be sent.";
  }
  if (outcome.failedOnProgress) {
    return "Firmware Update failed: Zandorvik did not acknowledge the progress message after " + line + ".";
  }
  return "Firmware Update failed: Zandorvik did not acknowledge " + line + ".";
}

QString DataFileWrongLengthText(const QString& fileName, std::int64_t actualBytes) {
  return QString(
             "\"%1\" is not a data file: a data file has %2 bytes, this file has %3 bytes. "
             "Nothing has been loaded.")
      .arg(fileName)
      .arg(file::kFileSize)
      .arg(actualBytes);
}

QString DataFileUnreadableText(const QString& fileName, const QString& reason) {
  return QString("\"%1\" could not be read (%2). Nothing has been loaded.").arg(fileName, reason);
}

// The last sentence tells whether a file of that name was there and left untouched, or none was
// written.
QString DataFileNotSavedText(const QString& fileName, const QString& reason, bool existed) {
  const QString left = existed ? QString("The existing file of that name has not been changed.")
                               : QString("No file of that name has been written.");
  return QString("The data file \"%1\" could not be saved (%2). %3").arg(fileName, reason, left);
}

QString FirmwareFileUnreadableText(const QString& fileName, const QString& reason) {
  return QString(
             "The firmware file \"%1\" could not be read (%2). The firmware read before is "
             "kept.")
      .arg(fileName, reason);
}

QString FirmwareFileUnusableText(const QString& fileName, std::int64_t firmwareLine) {
  // This turns the last-line index into a count. It is clamped at 0, so -1, and anything lower,
  // reads as having no complete line, while 41 gives "it has 42 lines".
  const std::int64_t lines = std::max<std::int64_t>(firmwareLine + 1, 0);
  const QString has = lines == 0   ? QString("it has no complete line (a line ends with the byte F7)")
                      : lines == 1 ? QString("it has only 1 line")
                                   : QString("it has %1 lines").arg(lines);
  // The usable bounds are indices, so one is added to show them as line counts, like the count
  // above.
  return QString(
             "The firmware file \"%1\" cannot be used for an update: %2. A firmware file has from %3 to %4 lines. "
             "UPDATE stays dark until such a file is opened.")
      .arg(fileName, has)
      .arg(file::kFirmwareMinUsableLine + 1)
      .arg(file::kFirmwareMaxUsableLine + 1);
}

}  // namespace zv::transfer
