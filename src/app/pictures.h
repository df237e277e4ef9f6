#pragma once

#include <QImage>
#include <QString>

namespace app {

// One of the program's own JPEG pictures (":/app/<name>"), decoded with libjpeg; a null image
// when it cannot be read.
QImage picture(const QString& name);

} // namespace app
