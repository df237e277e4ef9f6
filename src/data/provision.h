#pragma once

#include "data/error.h"

#include <QByteArray>
#include <QString>

namespace data {

// The schema and required rows of a new database, as shipped with the program.
QString schemaSql();

// Creates a new encrypted database file at path from the schema, with the super user's first
// password. Refuses (data::Error) when the file exists already; leaves no file behind on failure.
void provisionDatabase(const QString& path, const QByteArray& key, const QString& adminPassword);

} // namespace data
