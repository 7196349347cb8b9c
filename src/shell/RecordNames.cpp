/*
 * Turns an area and a record number of the image into the name the user sees. Records are counted
 * from one, with zero padding.
 */
#include "shell/RecordNames.h"

#include "model/ImageAreas.h"

namespace zv {

namespace {
// Pads with leading zeros to at least `digits` places in base 10: Number(5, 3) is "005" and
// Number(1234, 3) stays "1234".
QString Number(std::int64_t n, int digits) { return QString("%1").arg(n, digits, 10, QChar('0')); }
}  // namespace

QString RecordInWords(int area, std::int64_t record) {
  // An unknown area, a negative record or one past LastRecord gives an empty string.
  if (!IsArea(area) || record < 0 || record > LastRecord(area)) return {};
  switch (area) {
    // Record 900 is named "Global Pst"; record 10 becomes "Preset 011".
    case AreaPst: return record == 900 ? QString("Global Pst") : "Preset " + Number(record + 1, 3);
    case AreaSng: return "Song " + Number(record + 1, 3);
    case AreaSet: return "Setlist " + Number(record + 1, 2);
    // Twelve switches to a page: record 14 gives page 14/12+1 = 2 and switch 14%12+1 = 3, so
    // "Switch Pg.2 Sw.03".
    case AreaSw: return QString("Switch Pg.%1 Sw.%2").arg(record / 12 + 1).arg(Number(record % 12 + 1, 2));
    case AreaPgTtl: return "Page Titles";
    case AreaSys: return QString("SysEx row %1").arg(record + 1);
    case AreaDevTtl: return "Device Titles";
    case AreaDevInfo: return "Device List";
    case AreaGlb: return "Global Record";
    default: return "Service Block";
  }
}

}  // namespace zv
