#pragma once
// Pictures of the application's resources, loaded by name on first use and kept.

#include <QPixmap>
#include <QString>

namespace zv::ui {

// The picture "<name>.png" of the resource folder; a null pixmap when it cannot be read.
// A picture that was read is kept and returned again without reading the file.
QPixmap Picture(const QString& name);

// How often a file has been read (tests check the once-per-run rule).
int PictureReads(const QString& name);

}  // namespace zv::ui
