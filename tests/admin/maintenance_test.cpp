// The care of the database file: backups to a folder, restoring one, compaction and cleanup,
// through their windows and the main window's menu, and what each leaves when it fails.
#include "support/dbtest.h"
#include "support/files.h"

#include "admin/backupform.h"
#include "admin/maintenance.h"
#include "admin/operators.h"
#include "admin/restoreform.h"
#include "admin/selctdirectoryform.h"
#include "admin/sjqlform.h"
#include "admin/sjysform.h"
#include "admin/ysgcform.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "app/settings.h"
#include "board/mainform.h"
#include "data/provision.h"
#include "data/schemaupgrade.h"
#include "ui/modal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTreeView>

#include <functional>

using test::DbTest;

namespace {

// Lets two files, or one file at two moments, be compared by content without keeping the bytes.
// The whole file is read into memory. A file that cannot be opened gives an empty array, not an
// error.
QByteArray digest(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Works on a real database file with the forms created, so that each operation can be judged by
// what it leaves on disk, in the tables and on the screen. Tests mark a state of the database, run
// a backup, restore, compaction or cleanup through its window or its function, and then read the
// mark, the files beside the database and the recorded messages. The connection's generation
// number tells whether it was reopened in between.
class MaintenanceTest : public DbTest
{
protected:
    // The operator is set directly because no log-in runs. The entries ask for this operator's
    // rights, so a test of the gates has to replace the name.
    void SetUp() override
    {
        DbTest::SetUp();
        app::forms().createAll();
        main = app::forms().mainForm;
        app::forms().LoginForm->CurrentOperator = QStringLiteral("超级用户");
    }
    // The forms go before the database they work on.
    void TearDown() override
    {
        app::forms().destroyAll();
        DbTest::TearDown();
    }
    QString dataFolder() const { return QFileInfo(databaseFile()).absolutePath(); }
    // Files beside the database other than the database itself.
    QStringList leftovers() const
    {
        QStringList names = QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral("qz.vrd"));
        return names;
    }
    // A type has to exist before tags are added under it, so tests call this ahead of addTag.
    void addType(const QString& name, const QString& nature)
    {
        insert("房间类型", {{"项目名称", name}, {"项目性质", nature}});
    }
    // A marker that tells one state of the database from another.
    void mark(const QString& value)
    {
        data::Query q(dm().mainADOC, "update [用户信息] set [用户名称]=:v");
        q.bind("v", value);
        q.execSQL();
    }
    // Reads through the program's own connection, so after a restore or compaction it also proves
    // that the connection works on the right file.
    QString marker() { return scalar("select [用户名称] from [用户信息]").toString(); }
    // Takes the recorded messages away, so a second call sees only what came later. A failed
    // ASSERT leaves this helper but not the test that called it.
    void expectOneMessage(const QString& text, QMessageBox::Icon icon)
    {
        const QList<ui::ShownMessage> shown = messages().take();
        ASSERT_EQ(shown.size(), 1) << test::texts(shown).join(" | ").toStdString();
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].caption, "提示信息");
        EXPECT_EQ(shown[0].icon, icon);
    }
    TmainForm* main = nullptr;
};

// ---- Entries ----

TEST_F(MaintenanceTest, TheMaintenanceEntriesOpenTheirWindowsBehindTheirGates)
{
    // A new operator is refused every gated function until granted.
    admin::insertOperator(dm().mainADOC, "小李", "x");
    // Replaces the operator from SetUp, so that the entries are tried by someone without rights.
    app::forms().LoginForm->CurrentOperator = "小李";
    // The handler is a member pointer, so one loop can press five different entries. window is the
    // object name of the dialog expected to open.
    struct Entry
    {
        QString name;
        void (TmainForm::*handler)();
        QString function; // empty: no gate
        QString window;
        QString caption;
    };
    const QList<Entry> entries = {
        {"N12", &TmainForm::N12Click, "数据备份", "backupForm", "数据备份"},
        {"N13", &TmainForm::N13Click, "数据恢复", "restoreForm", "数据恢复"},
        {"N14", &TmainForm::N14Click, "数据压缩", "sjysForm", "数据压缩"},
        {"N15", &TmainForm::N15Click, "数据清理", "sjqlForm", "数据清理"},
        {"ToolButton11", &TmainForm::ToolButton11Click, "", "hbdlForm", "换班登录"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name.toStdString());
        // The control is looked up by its object name, which ties the caption the user sees to the
        // handler called below.
        QObject* control = main->findChild<QObject*>(e.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->property("text").toString(), e.caption);
        QStringList shown;
        // Rejects whatever dialog opens and keeps the names of those shown. The names are copied
        // out before the script goes out of scope.
        auto open = [&] {
            ui::ModalScript script([&](QDialog* d) {
                EXPECT_EQ(d->windowTitle(), e.caption);
                return int(QDialog::Rejected);
            });
            (main->*e.handler)();
            shown = script.shown();
        };
        // For a gated entry this first try must be refused with no dialog. For the shift handover,
        // which has no gate, it already opens the window.
        open();
        if (!e.function.isEmpty()) {
            expectOneMessage("对不起，您无权进行" + e.function + "操作！", QMessageBox::Critical);
            EXPECT_TRUE(shown.isEmpty());
            // An update can grant the right only if the row exists, so this relies on
            // insertOperator having written one for each function. The second try then succeeds
            // without a new log-in, so the right is read at each click.
            data::Query grant(dm().mainADOC, "update [工作人员操作权限] set [操作权限]=1 "
                                             "where [操作人员]='小李' and [系统功能名称]=:gnmc");
            grant.bind("gnmc", e.function);
            grant.execSQL();
            open();
        }
        // Holds the result of the last try: the first for the ungated entry, the second for the
        // others.
        EXPECT_EQ(shown, QStringList{e.window});
        EXPECT_TRUE(messages().take().isEmpty());
    }
    // In the maintenance menu after 操作权限, in this order.
    QStringList items;
    // The menu's actions come in display order, so comparing names checks the position as well as
    // the presence.
    for (QAction* a : main->findChild<QMenu*>("N2")->actions())
        items << a->objectName();
    EXPECT_EQ(items.mid(0, 5), (QStringList{"N11", "N12", "N13", "N14", "N15"}));
}

// ---- Backup ----

TEST_F(MaintenanceTest, ABackupToAFolderTwiceLeavesOneCopyTheNewer)
{
    // The first backup goes through the menu and the open window; the second calls the button's
    // handler directly, with the target file already there. Marking the database differently
    // before each one shows which state the copy holds.
    TbackupForm* w = app::forms().backupForm;
    // The local name hides the fixture's folder(), hence the explicit this.
    const QString folder = this->folder() + "/copies";
    QDir().mkpath(folder);
    mark("first");
    {
        // The block ends the script before the results are checked.
        ui::ModalScript script([&](QDialog* d) {
            EXPECT_EQ(d, w);
            EXPECT_EQ(w->Edit1->text(), app::programFolder() + "/backup");
            EXPECT_TRUE(QFileInfo(admin::defaultBackupFolder()).isDir()) << "the preset folder is made";
            w->Edit1->setText(folder);
            w->BitBtn1Click();
            return w->result();
        });
        main->N12Click();
    }
    expectOneMessage("恭喜，您已经备份数据成功！", QMessageBox::Warning);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    const QString copy = folder + "/qz.vrb";
    EXPECT_EQ(digest(copy), digest(databaseFile())) << "a byte copy of the encrypted file";
    EXPECT_TRUE(dm().mainADOC.isOpen());

    mark("second");
    w->Edit1->setText(folder);
    w->BitBtn1Click();
    expectOneMessage("恭喜，您已经备份数据成功！", QMessageBox::Warning);
    // Hidden files count too, so neither a numbered second copy nor a temporary file may remain.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"qz.vrb"});
    // The copy is opened on a connection of its own with the database key, so the mark is read
    // from the copy and not from the running database.
    data::Connection c;
    c.open(copy, test::kTestKey);
    data::Query q(c, "select [用户名称] from [用户信息]");
    q.open();
    EXPECT_EQ(q.text("用户名称"), "second");
}

// Each refusal has to name its own cause, keep the typed path for correction and leave an older
// backup in the folder as it was.
TEST_F(MaintenanceTest, AFailedBackupSaysWhyAndChangesNothing)
{
    TbackupForm* w = app::forms().backupForm;
    // The folder already holds a file under the backup's name. A backup that removed or truncated
    // the old copy before finding out that it cannot write would be caught.
    const QString readOnly = folder() + "/locked";
    QDir().mkpath(readOnly);
    {
        QFile old(readOnly + "/qz.vrb");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the older copy");
    }
    // Opening for writing creates the file, and the temporary object closes it at once. An empty
    // plain file is all the case needs.
    QFile(folder() + "/plain").open(QIODevice::WriteOnly);
    struct Case
    {
        const char* name;
        QString path;
        QString message;
    };
    const QList<Case> cases = {
        {"a folder that does not exist", folder() + "/nowhere",
         "备份路径“" + folder() + "/nowhere”不存在，数据没有备份！"},
        {"a file in place of the folder", folder() + "/plain",
         "备份路径“" + folder() + "/plain”不是文件夹，数据没有备份！"},
        {"a folder that cannot be written", readOnly,
         "备份路径“" + readOnly + "”不能写入，数据没有备份！请检查文件夹的权限。"},
        {"an empty path", "", "备份路径不能为空，数据没有备份！"},
    };
    // Reading and entering stay allowed, so the folder can be seen to exist and be a folder;
    // writing is what fails.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result of a dialog outlives a call, so it is set anew before each case.
        w->setResult(QDialog::Rejected);
        w->Edit1->setText(c.path);
        {
            // Kept in a block of its own so that it covers the click and ends before the checks.
            test::ObeyFilePermissions obey;
            w->BitBtn1Click();
        }
        expectOneMessage(c.message, QMessageBox::Critical);
        EXPECT_EQ(w->result(), QDialog::Rejected) << "the window stays open";
        EXPECT_EQ(w->Edit1->text(), c.path);
    }
    // Writing is allowed again before the checks, so the folder can also be removed later.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(QDir(readOnly).entryList(QDir::Files | QDir::Hidden), QStringList{"qz.vrb"});
    QFile old(readOnly + "/qz.vrb");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the older copy");
    EXPECT_FALSE(QFileInfo::exists(folder() + "/nowhere"));
    EXPECT_TRUE(dm().mainADOC.isOpen());
}

TEST_F(MaintenanceTest, TheFolderChooserPutsTheChosenFolderIntoTheBackupWindow)
{
    TbackupForm* w = app::forms().backupForm;
    TselctdirectoryForm* chooser = app::forms().selctdirectoryForm;
    const QString chosen = folder() + "/chosen";
    QDir().mkpath(chosen);
    // The box starts on a folder that exists, which the chooser must pick up as its own starting
    // point.
    w->Edit1->setText(folder());
    ui::ModalScript script([&](QDialog* d) {
        EXPECT_EQ(d, chooser);
        EXPECT_EQ(chooser->selectedFolder(), folder()) << "the tree opens on the folder in the box";
        chooser->SelectFolder(chosen);
        chooser->BitBtn1Click();
        return chooser->result();
    });
    w->BitBtn2Click();
    EXPECT_EQ(w->Edit1->text(), chosen);

    // 取消 changes nothing.
    ui::ModalScript cancel([&](QDialog*) {
        // Selects a different folder before cancelling. If cancel passed the selection on, the box
        // would change and the last check would fail.
        chooser->SelectFolder(folder());
        chooser->BitBtn2Click();
        return chooser->result();
    });
    w->BitBtn2Click();
    EXPECT_EQ(w->Edit1->text(), chosen);
}

// ---- Restore ----

TEST_F(MaintenanceTest, RestoringAGoodCopyBringsBackTheBoardAndTheOpenBills)
{
    // The backup is taken with A01 occupied and its bill open. The database is then changed in
    // each place the checks look at, so a value that was merely left alone cannot pass for a
    // restored one.
    addType("普通", "男");
    addTag("A01", "普通", "男", "占用");
    addTag("A02", "普通", "男");
    insert("顾客开单", {{"手牌号", "A01"}, {"帐单号", "KD202601150001"}, {"押金金额", 50}, {"结帐标志", 0}});
    mark("at the backup");
    const QString folder = this->folder() + "/copies";
    QDir().mkpath(folder);
    // Returns the path of the file it wrote, which is then typed into the restore window.
    const QString copy = admin::backupDatabase(dm().mainADOC, folder);

    // Later the bill was settled, the tag freed, a reminder shown.
    exec("delete from [顾客开单]; update [手牌房间] set [状态]='可供'");
    insert("即时提醒", {{"序号", 1}, {"提醒时间", "10:00:00"}, {"提醒内容", "到钟"}});
    mark("after the backup");
    // The board is rebuilt so that it really shows the later state. The ASSERT below confirms that
    // A01 is drawn as free before the restore.
    main->RebuildBoard();
    // Old text is put on the screen to show that a restore clears what belonged to the replaced
    // data.
    main->Label11->setText("x");
    main->Panel12->setText("A01手牌  消费清单");
    ASSERT_EQ(TmainForm::boardItemPicture(main->BoardViews[0]->item(0)), 0);

    TrestoreForm* w = app::forms().restoreForm;
    {
        ui::ModalScript script([&](QDialog* d) {
            EXPECT_EQ(d, w);
            EXPECT_EQ(w->Edit1->text(), app::programFolder() + "/backup");
            w->Edit1->setText(copy);
            w->BitBtn1Click();
            return w->result();
        });
        main->N13Click();
    }
    expectOneMessage("恭喜，您已经恢复数据成功！", QMessageBox::Warning);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_TRUE(dm().mainADOC.isOpen());
    // The copy's content is taken over, not its location: the program goes on working on its own
    // file.
    EXPECT_EQ(dm().mainADOC.path(), databaseFile());
    EXPECT_EQ(marker(), "at the backup");
    EXPECT_EQ(count("顾客开单", "[手牌号]='A01' and [结帐标志]=0"), 1) << "the open bill is back";
    ASSERT_EQ(main->BoardViewCount, 1);
    EXPECT_EQ(TmainForm::boardItemPicture(main->BoardViews[0]->item(0)), 1) << "A01 is occupied again";
    // The board counts follow the restored rows: A01 is occupied and A02 is free.
    EXPECT_EQ(main->Label23->text(), "1");
    EXPECT_EQ(main->Label24->text(), "1");
    // A selection from before would refer to an item of the old board, so none may remain.
    EXPECT_EQ(main->SelectedBoardItem, nullptr);
    EXPECT_EQ(count("即时提醒"), 0);
    // The reminder written after the backup is gone, yet its dataset has to be open again for the
    // running program.
    EXPECT_TRUE(dm().ADODS_jstx.isOpen());
    EXPECT_TRUE(main->Label11->text().isEmpty());
    EXPECT_TRUE(main->Panel12->text().isEmpty());
    EXPECT_EQ(data::schemaVersion(dm().mainADOC), data::latestSchemaVersion());
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(", ").toStdString();
}

// Each bad file has to be recognised before the connection is closed or the database touched. The
// unchanged generation, digest and mark check these from three sides, and the folder must hold no
// working copy afterwards.
TEST_F(MaintenanceTest, ARestoreOfAFileThatIsNoGoodCopyLeavesTheDatabaseOpenAndUntouched)
{
    addType("普通", "男");
    addTag("A01", "普通", "男", "占用");
    main->RebuildBoard();
    const QString copies = folder() + "/copies";
    QDir().mkpath(copies);
    // One good copy serves twice: half of it becomes the truncated file, and the whole of it is
    // used at the end, where the target is at fault and not the copy.
    const QString good = admin::backupDatabase(dm().mainADOC, copies);
    mark("the database now");

    const QString text = copies + "/text.vrb";
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    const QString truncated = copies + "/truncated.vrb";
    {
        QFile source(good);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QFile f(truncated);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(source.read(source.size() / 2));
    }
    const QString otherKey = copies + "/otherkey.vrb";
    // Built by the program's own provisioning, so the key is what sets it apart.
    data::provisionDatabase(otherKey, "another key", "1234");
    const QString foreign = copies + "/foreign.vrb";
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(foreign.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The key has to be given before the first statement, since it decides how the new file's
        // pages are encrypted. The result opens under the right key but holds a foreign table, so
        // a check of the key alone would accept it.
        sqlite3_key(db, test::kTestKey.constData(), test::kTestKey.size());
        sqlite3_exec(db, "create table notes(x); insert into notes values (1);", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    const QString notOurs = "”不是本系统的数据备份，或者不是用本系统的数据库密码加密的，数据没有恢复！";
    struct Case
    {
        const char* name;
        QString box;
        // The truncated copy may be found out either as damaged or as not readable at all, so two
        // texts are allowed for it.
        QStringList accepted; // the message is one of these
        QMessageBox::Icon icon = QMessageBox::Critical;
    };
    // Two blanks count as empty. A folder is told apart from a missing file, because the box
    // starts out holding a folder.
    const QList<Case> cases = {
        {"an empty box", "  ", {"还原文件名称不能为空！"}},
        {"the preset folder, not a file", copies, {"“" + copies + "”是文件夹，不是备份文件，数据没有恢复！"}},
        {"a file that does not exist",
         copies + "/none.vrb",
         {"恢复文件“" + copies + "/none.vrb”不存在，数据没有恢复！"}},
        {"a file that is no database", text, {"“" + text + notOurs}},
        {"a truncated copy",
         truncated,
         {"“" + truncated + "”已经损坏或不完整，数据没有恢复！", "“" + truncated + notOurs}},
        {"a database under another key", otherKey, {"“" + otherKey + notOurs}},
        {"another program's database under the same key", foreign, {"“" + foreign + notOurs}},
    };
    TrestoreForm* w = app::forms().restoreForm;
    // Taken once before the loop: a single reopening in any case would show in that case and all
    // later ones.
    const quint64 generation = dm().mainADOC.generation();
    // Read after the last mark, so it stands for exactly the state that must survive.
    const QByteArray before = digest(databaseFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->Label11->setText("shown");
        w->setResult(QDialog::Rejected);
        w->Edit1->setText(c.box);
        w->BitBtn1Click();
        const QList<ui::ShownMessage> shown = messages().take();
        ASSERT_EQ(shown.size(), 1);
        // The actual text is printed on failure, since the list alone would not show what came up.
        EXPECT_TRUE(c.accepted.contains(shown[0].text)) << shown[0].text.toStdString();
        EXPECT_EQ(shown[0].icon, c.icon);
        EXPECT_EQ(w->result(), QDialog::Rejected) << "the window stays open for another choice";
        EXPECT_EQ(dm().mainADOC.generation(), generation) << "the connection was never closed";
        EXPECT_EQ(digest(databaseFile()), before);
        EXPECT_EQ(marker(), "the database now");
        EXPECT_EQ(main->Label11->text(), "shown") << "nothing on screen changed";
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(", ").toStdString();
    }

    // A copy that is good but the file is in use elsewhere: put back later, nothing lost now.
    test::OtherWorkstation other(databaseFile());
    // begin immediate takes the write lock at once, and the insert stays uncommitted while the
    // restore is tried.
    ASSERT_EQ(other.exec("begin immediate; insert into [班次] ([班次]) values ('夜班')"), SQLITE_OK);
    try {
        // The function is called directly rather than through the window, so the error itself can
        // be caught. Coming back without an exception is the failure.
        admin::restoreDatabase(dm(), good, 200);
        ADD_FAILURE() << "restored under another workstation's write";
    } catch (const data::Error& e) {
        EXPECT_EQ(e.message(), "恢复失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。");
    }
    EXPECT_EQ(dm().mainADOC.generation(), generation);
    // The other side must still be able to commit. Its row is then counted through the program's
    // connection, which shows that its work was not overwritten.
    ASSERT_EQ(other.exec("commit"), SQLITE_OK);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(", ").toStdString();
    EXPECT_EQ(count("班次", "[班次]='夜班'"), 1);
    EXPECT_EQ(marker(), "the database now");
}

TEST_F(MaintenanceTest, TheFileChooserStartsInTheBackupFolderAndKeepsTheBoxWhenCancelled)
{
    TrestoreForm* w = app::forms().restoreForm;
    const QString copies = folder() + "/copies";
    QDir().mkpath(copies);
    const QString copy = admin::backupDatabase(dm().mainADOC, copies);
    // A text that is no path stands in the box, so both an unwanted change on cancel and the
    // replacement on accept are visible.
    w->Edit1->setText("typed");
    {
        ui::ModalScript script([&](QDialog* d) {
            EXPECT_EQ(d, w->OpenDialog1);
            // Both sides go through QDir, so different spellings of the same folder compare equal.
            EXPECT_EQ(QDir(w->OpenDialog1->directory()).absolutePath(),
                      QDir(admin::defaultBackupFolder()).absolutePath());
            EXPECT_EQ(w->OpenDialog1->nameFilters(), QStringList{"*.vrb"});
            return int(QDialog::Rejected);
        });
        w->BitBtn2Click();
    }
    EXPECT_EQ(w->Edit1->text(), "typed");
    {
        ui::ModalScript script([&](QDialog*) {
            // The file is selected in the dialog before it is accepted, and the box then has to
            // receive the full path.
            w->OpenDialog1->selectFile(copy);
            return int(QDialog::Accepted);
        });
        w->BitBtn2Click();
    }
    EXPECT_EQ(w->Edit1->text(), copy);
}

// ---- Compaction ----

TEST_F(MaintenanceTest, CompactionShrinksTheFileKeepsEveryRowAndReconnects)
{
    // Prepares rows to be kept, free space to be given back, a reminder and screen text to be
    // cleared, and a stale working file in the way. One compaction then has to deal with all of
    // these together.
    addType("普通", "男");
    addTag("A01", "普通", "男", "占用");
    main->RebuildBoard();
    // Pages that are freed again: what compaction gives back.
    exec("with recursive n(i) as (select 1 union all select i+1 from n where i<300) "
         "insert into [技师] ([编号],[描述]) select i, hex(randomblob(200)) from n");
    // Of the 300 rows one stays. Each description was 400 characters, so about 120,000 characters
    // are freed; deleting alone leaves their pages in the file.
    exec("delete from [技师] where [编号]<>'7'");
    // The number given to this row is remembered. A compaction that copied the rows but lost the
    // counter would not continue with the next one.
    const qint64 idBefore = insert("兑换商品记录", {{"会员编号", "M1"}});
    mark("kept");
    insert("即时提醒", {{"序号", 1}, {"提醒时间", "10:00:00"}, {"提醒内容", "到钟"}});
    main->Label11->setText("x");
    {
        // What a failed attempt left behind goes first.
        QFile stale(dataFolder() + "/qz1.vrd");
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("half a file");
    }
    // Measured after the deletion, so the later drop in size comes from the compaction.
    const qint64 sizeBefore = QFileInfo(databaseFile()).size();
    const quint64 generation = dm().mainADOC.generation();

    TsjysForm* w = app::forms().sjysForm;
    {
        ui::ModalScript script([&](QDialog* d) {
            EXPECT_EQ(d, w);
            w->BitBtn1Click();
            return w->result();
        });
        main->N14Click();
    }
    expectOneMessage("恭喜，您已经压缩数据成功！", QMessageBox::Warning);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // The progress window is hidden again, but its title and text keep the last values set, which
    // shows that it was prepared for this operation.
    EXPECT_FALSE(app::forms().ysgcForm->isVisible());
    EXPECT_EQ(app::forms().ysgcForm->windowTitle(), "压缩数据");
    EXPECT_EQ(app::forms().ysgcForm->Panel1->text(), "正在压缩，请稍候......");
    EXPECT_LT(QFileInfo(databaseFile()).size(), sizeBefore);
    EXPECT_TRUE(dm().mainADOC.isOpen());
    EXPECT_NE(dm().mainADOC.generation(), generation) << "the program works on the compacted file";
    // This covers the stale qz1.vrd as well as anything the compaction made itself.
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(", ").toStdString();

    EXPECT_EQ(marker(), "kept");
    EXPECT_EQ(count("技师"), 1);
    EXPECT_EQ(data::schemaVersion(dm().mainADOC), data::latestSchemaVersion());
    EXPECT_EQ(insert("兑换商品记录", {{"会员编号", "M2"}}), idBefore + 1) << "autonumbers go on";
    EXPECT_EQ(count("即时提醒"), 0);
    EXPECT_TRUE(main->Label11->text().isEmpty());
    // The file still opens under the database key alone.
    dm().closeDatabase();
    // A separate connection, opened after the program let go of the file, shows that the key was
    // carried over to the compacted file and that another key is still refused.
    data::Connection c;
    EXPECT_NO_THROW(c.open(databaseFile(), test::kTestKey));
    EXPECT_THROW(c.open(databaseFile(), "another key"), data::Error);
    // Connects the program again, so the tear-down finds the database as it does after the other
    // tests.
    dm().openDatabase(databaseFile(), test::kTestKey);
}

TEST_F(MaintenanceTest, CompactionLeavesAFileInUseElsewhereAloneAndStaysConnected)
{
    mark("before");
    // Read before the other workstation locks: closing a file drops this process's locks on it.
    const QByteArray before = digest(databaseFile());
    test::OtherWorkstation other(databaseFile());
    // The lock is held by an open transaction with a row not yet committed, which a compaction
    // must neither wait out nor lose.
    ASSERT_EQ(other.exec("begin immediate; insert into [班次] ([班次]) values ('夜班')"), SQLITE_OK);
    const quint64 generation = dm().mainADOC.generation();
    try {
        admin::compactDatabase(dm(), 200);
        ADD_FAILURE() << "compacted under another workstation's write";
    } catch (const data::Error& e) {
        EXPECT_EQ(e.message(), "压缩失败,可能是其它程序也打开了此数据库，请退出其它程序后再试。");
        // The wording is fixed by the line above; this one ties it to the function that other code
        // can compare with.
        EXPECT_EQ(e.message(), admin::compactionBusyText());
    }
    EXPECT_EQ(dm().mainADOC.generation(), generation) << "connected all along";
    // Unchanged bytes, no working file and the same generation together mean that the attempt
    // ended before it replaced anything.
    EXPECT_EQ(digest(databaseFile()), before);
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "/qz1.vrd"));
    EXPECT_EQ(marker(), "before");
    // The other workstation's work goes through once it commits.
    ASSERT_EQ(other.exec("commit"), SQLITE_OK);
    // The row is read through the connection that stayed open, so that connection sees the other
    // side's commit.
    EXPECT_EQ(count("班次", "[班次]='夜班'"), 1);
}

// ---- Cleanup ----

class CleanupTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        addType("普通", "男");
        addType("豪华", "包间");
        addTag("A01", "普通", "男", "占用");
        addTag("A02", "普通", "男", "停用");
        addTag("A03", "普通", "男", "预订");
        addTag("V1", "豪华", "包间", "占用");
        // Ties the room to a tag with two guests, so the cleanup has a link and a head count to
        // reset besides the state.
        exec("update [手牌房间] set [来宾手牌]='A01',[人数]=2 where [编号]='V1'");
        insert("技师", {{"编号", "1"}, {"姓名", "张"}, {"当前状态", "忙"}, {"当前服务对象", "A01"}});
        // One row in every table, so that what is kept shows.
        data::Query tables(dm().mainADOC, "select name from sqlite_master where type='table' and "
                                          "name not like 'sqlite%' order by name");
        // The names come from the database itself, so a table added later is covered without
        // changing the test. Names beginning with sqlite are SQLite's internal tables and are left
        // out.
        tables.open();
        for (; !tables.eof(); tables.next()) {
            const QString table = tables.text("name");
            all << table;
            // Tables that already have rows keep them as they are. An empty one gets a row of
            // defaults, so its columns must allow that.
            if (count(table) == 0)
                exec("insert into [" + table + "] default values");
        }
        // Comes last, so the board starts from the states written above.
        main->RebuildBoard();
    }
    // A map by table name, so two snapshots can be compared as a whole or table by table.
    QMap<QString, qint64> counts()
    {
        QMap<QString, qint64> rows;
        for (const QString& table : all)
            rows[table] = count(table);
        return rows;
    }
    QStringList all;
};

TEST_F(CleanupTest, EmptiesTheBusinessRecordsFreesEveryItemAndKeepsEverythingElse)
{
    // Taken before the cleanup, since the tables that are kept are compared with their own earlier
    // counts.
    const QMap<QString, qint64> before = counts();
    QStringList emptied = admin::cleanupTables();
    emptied << "即时提醒";
    // Fourteen tables come from the program's list and the reminders make fifteen. The number is
    // fixed here so that a change to the list has to be made knowingly in the test as well.
    ASSERT_EQ(emptied.size(), 15);
    TsjqlForm* w = app::forms().sjqlForm;
    {
        ui::ModalScript script([&](QDialog* d) {
            EXPECT_EQ(d, w);
            w->BitBtn1Click();
            return w->result();
        });
        main->N15Click();
    }
    expectOneMessage("数据清理完毕！", QMessageBox::Warning);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FALSE(app::forms().ysgcForm->isVisible());
    EXPECT_EQ(app::forms().ysgcForm->windowTitle(), "清理数据");

    const QMap<QString, qint64> after = counts();
    for (const QString& table : all) {
        SCOPED_TRACE(table.toStdString());
        // One line checks both directions: listed tables must be empty, and the others must have
        // exactly as many rows as before.
        EXPECT_EQ(after[table], emptied.contains(table) ? 0 : before[table]);
    }
    // Compares the items that were reset with the total, so a single item left in its old state,
    // such as the out-of-service A02, fails the check.
    EXPECT_EQ(count("手牌房间", "[状态]='可供' and [来宾手牌]='' and [人数]=0"), count("手牌房间"))
        << "out-of-service items included";
    EXPECT_EQ(count("技师", "[当前状态]='闲' and [当前服务对象]=''"), count("技师"));

    // The board follows without a rebuild.
    ASSERT_EQ(main->BoardViewCount, 1);
    for (int r = 0; r < main->BoardViews[0]->count(); ++r)
        EXPECT_EQ(TmainForm::boardItemPicture(main->BoardViews[0]->item(r)), 0);
    EXPECT_EQ(main->Label1->text(), "手牌信息");
    // The board shows tags, so the room V1 is not among them: three tags in total, none occupied,
    // all three free.
    EXPECT_EQ(main->Label22->text(), "3");
    EXPECT_EQ(main->Label23->text(), "0");
    EXPECT_EQ(main->Label24->text(), "3");
    EXPECT_EQ(main->Label25->text(), "0");
    EXPECT_EQ(main->Label26->text(), "0");

    // Run again, in room mode: the tables are already empty, every room shows free.
    main->Image1MouseDown(300);
    // Makes the room occupied again, so that the second run has something to free and the picture
    // really has to change.
    exec("update [手牌房间] set [状态]='占用' where [编号]='V1'");
    main->RebuildBoard();
    w->BitBtn1Click();
    expectOneMessage("数据清理完毕！", QMessageBox::Warning);
    EXPECT_EQ(main->Label1->text(), "房间信息");
    EXPECT_EQ(TmainForm::boardItemPicture(main->BoardViews[0]->item(0)), 0);
    EXPECT_EQ(main->Label24->text(), main->Label22->text());
}

// The cleanup has to be one transaction. The trigger makes it fail after real deletions, and each
// table, the item states, the technician and the board must then look as if it had not been
// started.
TEST_F(CleanupTest, ACleanupStoppedHalfWayLeavesEveryTableAsItWas)
{
    // The tenth table refuses: nine are emptied by then.
    exec("create trigger stop_cleanup before delete on [结帐单] begin select raise(abort, 'stopped'); end");
    // A trigger is no table, so the list of names stays valid. SQLite's abort undoes just the
    // statement that failed; the nine tables emptied before it come back only if the whole
    // transaction is rolled back.
    const QMap<QString, qint64> before = counts();
    const qint64 freeBefore = count("手牌房间", "[状态]='可供'");
    TsjqlForm* w = app::forms().sjqlForm;
    // Set beforehand, so a later Rejected means that the handler did not accept the window.
    w->setResult(QDialog::Rejected);
    w->BitBtn1Click();
    const QList<ui::ShownMessage> shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_FALSE(app::forms().ysgcForm->isVisible());
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(count("手牌房间", "[状态]='可供'"), freeBefore);
    // The technician is still busy, so the resetting of states was undone or not reached.
    EXPECT_EQ(count("技师", "[当前状态]='忙'"), 1);
    EXPECT_EQ(main->Label23->text(), "1") << "the board shows what is still stored";
    // Removed so that deletions from the table work again after this test.
    exec("drop trigger stop_cleanup");
}

} // namespace
