#pragma once

#include <QByteArray>

namespace app {

// A decoded JPEG picture: 8-bit RGB, rows top to bottom, 3 bytes a pixel.
struct RgbPicture
{
    int width = 0;
    int height = 0;
    QByteArray pixels;
    bool isNull() const { return width == 0 || height == 0; }
};

// Decodes a JPEG file's bytes with libjpeg; a null picture when the data is not a readable JPEG.
RgbPicture decodeJpeg(const QByteArray& data);

} // namespace app
