/*
 * Derives input method names from the file names of Qt's platform input context plugins.
 */
#include "app/inputmethod.h"

#include <QDir>
#include <QLibraryInfo>

namespace app {

QStringList installedInputMethods()
{
    QStringList names;
    const QDir dir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforminputcontexts"));
    const QStringList files = dir.entryList({QStringLiteral("lib*platforminputcontextplugin.so")}, QDir::Files);
    for (QString file : files) {
        // Cuts prefix and suffix: libibusplatforminputcontextplugin.so becomes ibus. A file with
        // nothing between them is skipped.
        file.remove(0, 3);
        file.chop(int(qstrlen("platforminputcontextplugin.so")));
        if (!file.isEmpty() && !names.contains(file))
            names << file;
    }
    names.sort();
    return names;
}

} // namespace app
