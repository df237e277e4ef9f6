/*
 * Checks the file and its extension, then decodes JPEG with the program's own decoder and other
 * kinds with Qt's reader. Failures come back as a null image, so callers test for that.
 */
#include "members/photoimage.h"

#include "app/jpeg.h"
#include "members/photos.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace members {

QImage loadPhoto(const QString& file)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || !isShownPhotoKind(file))
        return {};
    const QString kind = info.suffix().toLower();
    if (kind == QLatin1String("jpg") || kind == QLatin1String("jpeg")) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return {};
        const app::RgbPicture picture = app::decodeJpeg(in.readAll());
        if (picture.isNull())
            return {};
        // This image merely borrows the decoder's bytes, hence the copy on return. The row length
        // is given because Qt otherwise assumes rows padded to four bytes: 5 pixels take 15 bytes
        // here, not 16.
        const QImage rows(reinterpret_cast<const uchar*>(picture.pixels.constData()), picture.width, picture.height,
                          picture.width * 3, QImage::Format_RGB888);
        return rows.copy();
    }
    QImageReader reader(file, kind.toLatin1());
    // Keeps the reader to the format named by the extension instead of probing the content.
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

} // namespace members
