#pragma once

#include <QDate>
#include <QString>

class TzorvexDMForm;

namespace app {

// The copy made on leaving the system: closes the connection, copies the database file to
// folder/qz<yymmdd>.vrb (a copy of the same day is replaced) and deletes the .vrb copies created
// more than 15 days before today. Reports nothing; every failure is silent.
void BackupDatabase(TzorvexDMForm& dm, const QString& databaseFile, const QString& folder, const QDate& today);

// File name of the day's copy, e.g. qz240517.vrb.
QString backupFileName(const QDate& day);
// The file's creation date in universal time (birth time, or the modification time where the
// file system keeps no birth time).
QDate creationDate(const QString& file);

} // namespace app
