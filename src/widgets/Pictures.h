#pragma once
// The application's pictures, made on first use and kept. They come from one resource of ready
// pixels that the build packs from the PNG files of src/pictures (tools/picturepack), so making a
// picture copies its pixels and decodes nothing.

#include <QPixmap>
#include <QString>

namespace zv::ui {

// The picture of "<name>.png"; a null pixmap when there is no such picture.
// A picture that was made is kept and returned again without making it anew.
QPixmap Picture(const QString& name);

// How often a picture has been made (tests check the once-per-run rule).
int PictureReads(const QString& name);

}  // namespace zv::ui
