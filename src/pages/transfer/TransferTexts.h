#pragma once
// Texts and rows of the transfer page that do not depend on its widgets: the dump choosers' rows,
// the progress text, and the messages that say where a transfer stopped.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "device/Link.h"
#include "shell/RecordNames.h"

namespace zv::transfer {

// Rows of "Dump Area" (Dcb_Dump1) before admin mode, and the row admin mode appends.
QStringList DumpAreaRows();
inline constexpr const char* kAdminDumpRow = "Admin";

// True for the area rows that take a record range: 1 Presets, 2 Songs, 3 Setlist.
bool DumpAreaHasRange(int areaRow);
// Rows of "From" and "To" for an area row; empty for rows without a range.
QStringList DumpRangeRows(int areaRow);

// "p %".
QString PercentText(int percent);

// Caution texts of a bulk load or dump that stopped at a missing answer. The dump's names the
// record whose answer was missing, which went out whole but may be incomplete on the unit, and
// says which records before it were sent and from which record on nothing was sent.
QString LoadStoppedText(const device::BulkOutcome& outcome);
QString DumpStoppedText(const device::BulkOutcome& outcome);

// Caution text of a firmware update that stopped at a missing acknowledgement.
QString FirmwareFailedText(const device::FirmwareOutcome& outcome, std::int64_t firmwareLine);

// Caution texts of the data file commands.
QString DataFileWrongLengthText(const QString& fileName, std::int64_t actualBytes);
QString DataFileUnreadableText(const QString& fileName, const QString& reason);
// `existed`: a file of that name was there before the save, and is left as it was.
QString DataFileNotSavedText(const QString& fileName, const QString& reason, bool existed);
QString FirmwareFileUnreadableText(const QString& fileName, const QString& reason);
// Caution text of a firmware file that was read whole but holds too few or too many lines for an
// update (`firmwareLine`: the index of its last line, -1 without a complete line).
QString FirmwareFileUnusableText(const QString& fileName, std::int64_t firmwareLine);

}  // namespace zv::transfer
