#pragma once

#include <QString>

namespace app {

// What lanyue-initdb does: creates a new database file keyed with the settings file's password,
// generating one and writing it there when the file has none; the settings file ends up private
// (mode 0600) either way. Throws data::Error; an existing database file is refused untouched.
void provisionInstallation(const QString& databaseFile, const QString& settingsFile, const QString& adminPassword);

} // namespace app
