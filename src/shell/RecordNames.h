#pragma once

#include <QString>
#include <cstdint>

namespace zv {

// A record in words, e.g. "Preset 011", "Global Pst", "Song 300", "Setlist 05",
// "Switch Pg.1 Sw.03", "SysEx row 2", "Page Titles". Empty outside the image.
QString RecordInWords(int area, std::int64_t record);

}  // namespace zv
