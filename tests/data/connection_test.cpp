// Opening files that are not ready for us, waiting for other workstations, the messages a user
// reads when the database refuses, and transactions that outlive their connection.
#include "support/dbtest.h"
#include "support/files.h"

#include "data/query.h"
#include "ui/message.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include <thread>
#include <unistd.h>

using test::DbTest;

namespace {

using test::ObeyFilePermissions;
using test::OtherWorkstation;

// Fixture whose dm() connection already has the test database open. refusalOf works on a separate
// connection, so a refused open leaves dm() as it was.
class ConnectionTest : public DbTest
{
protected:
    // Opens file on a connection of its own and returns the message of the refusal ("" if it opened).
    QString refusalOf(const QString& file, const QByteArray& key = test::kTestKey, int busyMs = 200)
    {
        data::Connection c;
        c.setBusyTimeout(busyMs);
        try {
            c.open(file, key);
            return {};
        } catch (const data::Error& e) {
            return e.message();
        }
    }
};

TEST_F(ConnectionTest, FilesThatAreNotThisSystemsDatabaseAreRefused)
{
    const QString empty = folder() + "/empty.vrd";
    // The unnamed QFile creates the file and closes it when the statement ends, leaving zero
    // bytes.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString text = folder() + "/text.vrd";
    {
        // The block closes f, so its buffered text is on disk before refusalOf reads the file.
        QFile f(text);
        f.open(QIODevice::WriteOnly);
        f.write("not a database at all, just some words that fill more than a header would");
    }
    // A database of another program, under the same key.
    const QString foreign = folder() + "/foreign.vrd";
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(foreign.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The key has to be set before the first statement touches the file. Creating a table
        // makes SQLite write the file out, so the right key decrypts it and the refusal must come
        // from what it holds.
        sqlite3_key(db, test::kTestKey.constData(), test::kTestKey.size());
        sqlite3_exec(db, "create table t(x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    for (const QString& file : {empty, text, foreign})
        EXPECT_TRUE(refusalOf(file).contains("数据库密码不对或文件不是本系统的数据库")) << file.toStdString();
    EXPECT_EQ(QFileInfo(empty).size(), 0) << "the refused file is left as it was";
    EXPECT_TRUE(refusalOf(databaseFile(), "wrong key").contains("数据库密码不对或文件不是本系统的数据库"));
    EXPECT_TRUE(refusalOf(databaseFile(), "").contains("没有数据库密码"));
    EXPECT_TRUE(refusalOf(folder() + "/missing.vrd").contains("找不到数据库文件"));
    EXPECT_FALSE(QFile::exists(folder() + "/missing.vrd"));
    // The same file opens with the right key, so the two key refusals above came from the key
    // alone.
    EXPECT_EQ(refusalOf(databaseFile()), "");
}

TEST_F(ConnectionTest, AFileAnotherWorkstationIsWritingWaitsThenSaysItIsInUse)
{
    OtherWorkstation other(databaseFile());
    // An exclusive lock keeps even readers out: the key check cannot read the file.
    ASSERT_EQ(other.exec("begin exclusive; update [用户信息] set [用户名称]='乙'"), SQLITE_OK);
    // This thread holds the lock through other, so the default 200 ms wait is bound to run out.
    const QString refused = refusalOf(databaseFile());
    EXPECT_TRUE(refused.contains("正在被其他程序或工作站使用")) << refused.toStdString();
    EXPECT_FALSE(refused.contains("密码"));

    // When the other commits within the wait, the file opens.
    std::thread release([&] {
        // refusalOf blocks the main thread, so the commit has to come from a second one; 150 ms
        // falls well inside the 5000 ms wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        other.exec("commit");
    });
    EXPECT_EQ(refusalOf(databaseFile(), test::kTestKey, 5000), "");
    // The thread uses other by reference and must end before other is destroyed.
    release.join();
}

TEST_F(ConnectionTest, AWriteWaitsForAnotherWorkstationsTransaction)
{
    dm().mainADOC.close();
    dm().mainADOC.setBusyTimeout(200);
    dm().openDatabase(databaseFile(), test::kTestKey);
    OtherWorkstation other(databaseFile());
    // An immediate transaction blocks other writers but still admits readers, so dm() can be
    // reopened below while the lock is held.
    ASSERT_EQ(other.exec("begin immediate; insert into [班次] ([班次]) values ('夜班')"), SQLITE_OK);
    auto write = [&] {
        return ui::runAction(dm().mainADOC, [&] { exec("insert into [班次] ([班次]) values ('早班')"); });
    };
    EXPECT_FALSE(write());
    const auto shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "数据库正在被其他程序或工作站使用，请稍后再试！");

    dm().mainADOC.close();
    dm().mainADOC.setBusyTimeout(5000);
    dm().openDatabase(databaseFile(), test::kTestKey);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        other.exec("commit");
    });
    EXPECT_TRUE(write());
    release.join();
    // One row is the other workstation's committed 夜班, the other is 早班 from the second write.
    EXPECT_EQ(count("班次", "[班次] in ('早班','夜班')"), 2);
}

TEST_F(ConnectionTest, AReadOnlyFileOrFolderIsSaidSoAtOpening)
{
    // Permissions are checked when a file is opened, so a handle opened earlier would keep its
    // write access.
    dm().closeDatabase();
    ObeyFilePermissions obey;
    QFile::setPermissions(databaseFile(), QFileDevice::ReadOwner);
    EXPECT_TRUE(refusalOf(databaseFile()).contains("是只读的")) << refusalOf(databaseFile()).toStdString();
    QFile::setPermissions(databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const QString dataFolder = QFileInfo(databaseFile()).absolutePath();
    // Without write permission on the folder SQLite can still open the database, but cannot create
    // its journal beside it.
    QFile::setPermissions(dataFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString refused = refusalOf(databaseFile());
    // The rights come back before dm() reopens the database, which needs them.
    QFile::setPermissions(dataFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(refused.contains("文件夹")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("不能写入"));
    dm().openDatabase(databaseFile(), test::kTestKey);
}

TEST_F(ConnectionTest, UsersReadTheCauseAndTheDatabaseTextStaysInTheDetail)
{
    addTag("A01", "普通", "男");
    struct Case
    {
        const char* name;
        std::function<void()> action;
        QString message;
    };
    const QList<Case> cases = {
        {"a number that exists", [&] { exec("insert into [手牌房间] ([编号]) values ('A01')"); },
         "要保存的编号已经存在，不能重复！"},
        {"a full disk",
         [&] {
             // Capping the file at its present page count makes SQLite report a full disk once
             // free pages run out; 2000 rows of 400 characters are 800,000 characters, meant to
             // exceed them. The cap stays on the connection after the rollback, so a case added
             // later that grows the file would fail too.
             const qint64 pages = scalar("pragma page_count").toLongLong();
             exec(QStringLiteral("pragma max_page_count = %1").arg(pages));
             for (int i = 0; i < 2000; ++i)
                 insert("技师", {{"编号", QString::number(i)}, {"描述", QString(400, QLatin1Char('x'))}});
         },
         "磁盘已满，数据没有保存！"},
        {"a statement that cannot run", [&] { exec("select * from [没有的表]"); }, "数据库语句出错，操作没有完成！"},
    };
    for (const Case& c : cases) {
        try {
            // Without a commit, unwinding destroys t and rolls the action back before the catch
            // block runs.
            data::Transaction t(dm().mainADOC);
            c.action();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const data::Error& e) {
            EXPECT_EQ(e.message(), c.message) << c.name;
            EXPECT_FALSE(e.detail().isEmpty()) << c.name;
            EXPECT_FALSE(e.message().contains("insert")) << c.name;
        }
    }
    EXPECT_EQ(count("技师"), 0) << "the failed action left nothing";
}

TEST_F(ConnectionTest, ATransactionAliveAcrossAReopenDoesNothingMore)
{
    // Held by pointer so that the test can destroy it after the reopen, at a moment of its
    // choosing.
    auto stale = std::make_unique<data::Transaction>(dm().mainADOC);
    exec("insert into [班次] ([班次]) values ('早班')");
    reopen();
    EXPECT_EQ(dm().mainADOC.transactionDepth(), 0);
    EXPECT_THROW(stale->commit(), data::Error);
    // The reopen already reset the depth to 0; the stale destructor must not lower it to -1.
    stale.reset();
    EXPECT_EQ(dm().mainADOC.transactionDepth(), 0);
    EXPECT_EQ(count("班次", "[班次]='早班'"), 0) << "closing rolled the open transaction back";

    // The next action is a real transaction again: its failure takes its first write back.
    const bool done = ui::runAction(dm().mainADOC, [&] {
        exec("insert into [班次] ([班次]) values ('中班')");
        // The missing table makes the action fail after its insert has succeeded, so there is a
        // write to take back.
        exec("select * from [没有的表]");
    });
    EXPECT_FALSE(done);
    messages().take();
    EXPECT_EQ(count("班次", "[班次]='中班'"), 0);

    // A transaction destroyed without commit after a reopen leaves the depth alone too.
    {
        data::Transaction outer(dm().mainADOC);
        // The depth goes from 1 to 0 here, and outer is then destroyed at the end of the block
        // against the new connection.
        reopen();
    }
    EXPECT_EQ(dm().mainADOC.transactionDepth(), 0);
    EXPECT_TRUE(ui::runAction(dm().mainADOC, [&] { exec("insert into [班次] ([班次]) values ('晚班')"); }));
    EXPECT_EQ(count("班次", "[班次]='晚班'"), 1);
}

} // namespace
