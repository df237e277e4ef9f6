#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The input methods this machine can offer: the platform input contexts Qt can load.
QStringList installedInputMethods();

} // namespace app
