#pragma once

#include <QList>
#include <QString>

namespace data {

class Connection;

// One step from schema version `version - 1` to `version`. Its statements are idempotent
// (CREATE ... IF NOT EXISTS and the like), so a step that ran half-way before a crash, or on a file
// that already has what it adds, runs again safely.
struct SchemaStep
{
    int version;
    QString sql;
};

// The schema version that schema.sql itself creates.
inline constexpr int kBaseSchemaVersion = 1;

// Every step after the base schema, in version order. A new index or table for the files that
// centres already use is one more entry at the end of this list.
const QList<SchemaStep>& schemaSteps();

// The version this program expects: the last step's, or the base version.
int latestSchemaVersion();

// The file's version (PRAGMA user_version); a file made before versions were kept reads 0 and is
// taken as the base schema.
int schemaVersion(Connection& connection);

// Runs the steps the file has not had yet, in one transaction, and records the new version.
// Refuses a file newer than this program. Returns the number of steps run.
int upgradeSchema(Connection& connection);
int upgradeSchema(Connection& connection, const QList<SchemaStep>& steps);

} // namespace data
