/*
 * Loads a picture from the program's resources and decodes it through decodeJpeg().
 */
#include "app/pictures.h"

#include "app/jpeg.h"

#include <QFile>

// Stays outside namespace app because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initPictures()
{
    // Resources of a static library are not registered by themselves.
    Q_INIT_RESOURCE(pictures);
}

namespace app {

QImage picture(const QString& name)
{
    initPictures();
    QFile file(QStringLiteral(":/app/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const RgbPicture decoded = decodeJpeg(file.readAll());
    if (decoded.isNull())
        return {};
    // The QImage only borrows the local pixel buffer, so copy() is needed before returning.
    return QImage(reinterpret_cast<const uchar*>(decoded.pixels.constData()), decoded.width, decoded.height,
                  decoded.width * 3, QImage::Format_RGB888)
        .copy();
}

} // namespace app
