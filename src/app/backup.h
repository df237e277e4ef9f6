#pragma once

#include <QDate>
#include <QString>

class TzorvexDMForm;

namespace app {

// The copy made on leaving the system: closes the connection, copies the database file to
// folder/qz<yymmdd>.vrb (a copy of the same day is replaced) and deletes the .vrb copies created
// more than 15 days before today. Reports nothing; every failure is silent.
void BackupDatabase(TzorvexDMForm& dm, const QString& databaseFile, const QString& folder, const QDate& today);

// How a file copy ended: the step that failed, with the system's error number.
struct CopyResult
{
    enum Step
    {
        Done,
        ReadSource,   // the source could not be opened or read
        CreateTarget, // no file could be made beside the target
        Write,        // writing or flushing the copy failed (a full disk)
        Rename        // the finished copy could not take the target's name
    };
    Step failed = Done;
    int error = 0;
    bool ok() const { return failed == Done; }
};
// Copies source to target through a file beside the target (target + ".part"), flushed to disk
// and then renamed over the target: the target is always either the old file or the whole copy.
// The copy gets the source's permission bits.
CopyResult copyFileReplacing(const QString& source, const QString& target);
// The same from a file open for reading, which is left open: closing a descriptor of a database
// file drops every lock this process holds on it, so the caller closes it once its own
// connection holds none.
CopyResult copyFileReplacing(int source, const QString& target);

// File name of the day's copy, e.g. qz240517.vrb.
QString backupFileName(const QDate& day);
// The file's creation date in universal time (birth time, or the modification time where the
// file system keeps no birth time).
QDate creationDate(const QString& file);

} // namespace app
