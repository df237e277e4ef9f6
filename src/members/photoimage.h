#pragma once

#include <QImage>
#include <QString>

// Reading a member photo for the screen.
namespace members {

// The picture of a file, read by its extension: BMP, ICO and GIF through Qt, JPEG through
// libjpeg. A missing file, another kind (a metafile, say) or an unreadable one gives a null image.
QImage loadPhoto(const QString& file);

} // namespace members
