#pragma once

#include <QString>
#include <QStringList>

class TzorvexDMForm;

namespace data {
class Connection;
}

// The care of the database file: a backup to a chosen folder, putting a backup back, compacting
// the file and emptying the business records. No windows: the maintenance windows call these and
// show the data::Error they throw, whose message says what went wrong and that nothing changed.
namespace admin {

inline const QString kManualBackupName = QStringLiteral("qz.vrb");
inline const QString kCompactFileName = QStringLiteral("qz1.vrd");
// How long restore and compaction wait for other workstations to let go of the file.
inline constexpr int kExclusiveWaitMs = 3000;

// "backup" beside the program, where both windows start.
QString defaultBackupFolder();

// Copies the database file to folder/qz.vrb, replacing an older copy there. The copy is taken
// while no other workstation can write and nothing of this program's is pending, so it is a whole
// file under the database key. Returns the copy's path.
QString backupDatabase(data::Connection& connection, const QString& folder);

// Puts the backup named by source in place of the database and reopens the data module on it.
// The backup is copied beside the database and proven first (it opens with the database key,
// passes quick_check and takes this program's schema); then, while no other connection can use
// the file, it is renamed over the database. On any failure the database and the connection stay
// as they were.
void restoreDatabase(TzorvexDMForm& dm, const QString& source, int waitMs = kExclusiveWaitMs);

// Rewrites the database into qz1.vrd beside it under the same key, proves the copy and renames it
// over the database, then reopens the data module on it. A file another connection is using is
// left alone (the error's code is SQLITE_BUSY); on any failure the database and the connection
// stay as they were.
void compactDatabase(TzorvexDMForm& dm, int waitMs = kExclusiveWaitMs);
QString compactionBusyText();

// The business tables the cleanup empties, in its order.
const QStringList& cleanupTables();
// Empties the business records, frees every hand tag, room and technician and empties the
// reminder list, all in one transaction (joining the caller's).
void cleanUpBusinessRecords(data::Connection& connection);

} // namespace admin
