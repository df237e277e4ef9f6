/*
 * Backs up a scratch database through app::BackupDatabase and checks the copy's name and content,
 * its replacement on the same day, the pruning of old copies and the quiet end when the folder
 * cannot be made. The call leaves the connection closed, so a test that goes on to a second backup
 * calls reopen() in between.
 */
#include "support/dbtest.h"

#include "app/backup.h"
#include "data/clock.h"

#include <QDir>
#include <QFile>

using test::DbTest;

namespace {

class BackupTest : public DbTest
{
protected:
    QString backupDir() const { return folder() + "/wnbak"; }
    // Makes the folder first, since opening a file does not create its directory. The file is
    // flushed and closed when f goes out of scope.
    void touch(const QString& name)
    {
        QDir().mkpath(backupDir());
        QFile f(backupDir() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
};

TEST_F(BackupTest, CopiesTheClosedDatabaseUnderTheDaysName)
{
    // Two digits each for year, month and day: 2024-05-17 gives 240517.
    EXPECT_EQ(app::backupFileName(QDate(2024, 5, 17)), "qz240517.vrb");
    const QDate today = QDateTime::currentDateTimeUtc().date();
    app::BackupDatabase(dm(), databaseFile(), backupDir(), today);
    EXPECT_FALSE(dm().mainADOC.isOpen());
    const QString copy = backupDir() + "/" + app::backupFileName(today);
    ASSERT_TRUE(QFile::exists(copy));
    QFile a(copy), b(databaseFile());
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    // The copy opens with the key: it is a whole database.
    data::Connection c;
    EXPECT_NO_THROW(c.open(copy, test::kTestKey));
    c.close();

    // A second exit the same day replaces the copy.
    reopen();
    exec("update [用户信息] set [用户名称]='later'");
    app::BackupDatabase(dm(), databaseFile(), backupDir(), today);
    c.open(copy, test::kTestKey);
    data::Query q(c, "select [用户名称] from [用户信息]");
    q.open();
    EXPECT_EQ(q.text("用户名称"), "later");
    EXPECT_EQ(QDir(backupDir()).entryList({"*.vrb"}, QDir::Files).size(), 1);
}

TEST_F(BackupTest, PrunesCopiesCreatedMoreThanFifteenDaysBefore)
{
    // Files made now carry today's creation date; moving "today" forward ages them.
    touch("qz000101.vrb");
    touch("notes.txt");
    // Read back from the file system instead of taken from the clock, so the 15 and 16 day limits
    // hold even when the run crosses midnight.
    const QDate created = app::creationDate(backupDir() + "/qz000101.vrb");
    ASSERT_TRUE(created.isValid());

    app::BackupDatabase(dm(), databaseFile(), backupDir(), created.addDays(15));
    EXPECT_TRUE(QFile::exists(backupDir() + "/qz000101.vrb")) << "15 days old stays";

    reopen();
    app::BackupDatabase(dm(), databaseFile(), backupDir(), created.addDays(16));
    EXPECT_FALSE(QFile::exists(backupDir() + "/qz000101.vrb")) << "16 days old goes";
    EXPECT_TRUE(QFile::exists(backupDir() + "/notes.txt")) << "other files are never touched";
}

TEST_F(BackupTest, AFolderThatCannotBeMadeIsSilent)
{
    // A plain file stands where a parent directory is needed, so "/file/sub" cannot be created.
    QFile blocker(folder() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_NO_THROW(app::BackupDatabase(dm(), databaseFile(), folder() + "/file/sub", core::today()));
    EXPECT_TRUE(QFile::exists(databaseFile()));
}

} // namespace
