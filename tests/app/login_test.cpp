/*
 * Runs the way into the program and out of it against a scratch database: the operator list, the
 * password check, the permission gate, start-up from a settings file and the end of the message
 * loop. The fixture adds its operators before it makes the forms, because the list is filled while
 * they are made. Message boxes are recorded, so a test queues an answer before the call that asks
 * and takes the record afterwards. Tests that call startUp destroy the fixture's forms first and,
 * where the global may have changed, point zorvexDMForm back at the fixture's data module.
 */
#include "support/dbtest.h"

#include "admin/userinfoform.h"
#include "app/forms.h"
#include "app/gate.h"
#include "app/loginform.h"
#include "app/permission.h"
#include "app/splashform.h"
#include "app/startup.h"
#include "board/mainform.h"
#include "data/password.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <sys/stat.h>

using test::DbTest;

namespace {

class LoginTest : public DbTest
{
protected:
    // The rows must be in place before createAll(): the log-in window reads its operators and the
    // company name is used in titles later on. One operator gets a hashed password and the other a
    // readable one, so both forms of comparison can be tested.
    void SetUp() override
    {
        DbTest::SetUp();
        exec("update [用户信息] set [用户名称]='澜岳浴场'");
        addOperator("收银员", data::hashPassword("abc"));
        addOperator("老王", "plain1");
        app::forms().createAll();
        login = app::forms().LoginForm;
    }
    // The forms go before the base class takes down the database they were built on.
    void TearDown() override
    {
        app::forms().destroyAll();
        DbTest::TearDown();
    }
    // The second argument goes into the table as it is, so the caller decides whether it is a hash
    // or plain text.
    void addOperator(const QString& name, const QString& stored)
    {
        insert("操作人员", {{"操作人员", name}, {"操作密码", stored}});
    }
    // Setting the index from code does not emit QComboBox::activated, so the handler that a user's
    // choice would reach is called directly.
    void pick(const QString& name)
    {
        const int i = login->ComboBox1->findText(name);
        ASSERT_GE(i, 0);
        login->ComboBox1->setCurrentIndex(i);
        login->ComboBox1Click(i);
    }
    // Writes a row whose 操作权限 is 0. The gate treats a missing row as permission, so a refusal
    // needs such a row.
    void deny(const QString& op, const QString& function)
    {
        insert("工作人员操作权限",
               {{"操作人员", op}, {"系统功能类别", "x"}, {"系统功能名称", function}, {"操作权限", 0}});
    }
    // Borrowed from app::forms(). It dangles after destroyAll() until it is read again from there.
    TLoginForm* login = nullptr;
};

TEST_F(LoginTest, ListsEveryOperatorAndStandsOnTheFirst)
{
    // The two operators added in SetUp plus 超级用户, which the base fixture's database already holds.
    EXPECT_EQ(login->ComboBox1->count(), 3);
    EXPECT_EQ(login->ComboBox1->itemText(0), "超级用户");
    EXPECT_EQ(login->CurrentOperator, "超级用户");
    EXPECT_EQ(login->windowTitle(), "欢迎使用澜岳休闲洗浴管理系统");
}

TEST_F(LoginTest, SuccessfulLogInShowsTheMainWindowWithTitleAndStatus)
{
    pick("收银员");
    login->Edit1->setText("abc");
    login->BitBtn1Click();
    TmainForm* main = app::forms().mainForm;
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isMaximized() || main->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(login->isVisible());
    EXPECT_EQ(main->windowTitle(), "澜岳休闲洗浴管理系统7.1版     用户名称：澜岳浴场");
    EXPECT_EQ(main->statusPanel(0), " 操作人员：收银员");
    EXPECT_EQ(main->statusPanel(1), " 本软件使用单位：澜岳浴场");
    EXPECT_EQ(app::forms().userinfoForm->CompanyName, "澜岳浴场");
    EXPECT_EQ(login->CurrentOperator, "收银员");
}

TEST_F(LoginTest, WrongPasswordsAreRefused)
{
    struct Case
    {
        const char* op;
        const char* typed;
    };
    // Another letter case, a leading blank, another case against a readable stored password, and
    // an empty entry: the comparison neither trims nor folds case.
    for (const Case& c :
         {Case{"收银员", "ABC"}, Case{"收银员", " abc"}, Case{"老王", "PLAIN1"}, Case{"超级用户", ""}}) {
        pick(c.op);
        login->Edit1->setText(c.typed);
        login->BitBtn1Click();
        // Taking the messages also empties the record, which is why the count is 1 again in each
        // round.
        const auto shown = messages().take();
        ASSERT_EQ(shown.size(), 1) << c.op << "/" << c.typed;
        EXPECT_EQ(shown[0].text, "您输入的密码不对，不能登录！");
        EXPECT_EQ(shown[0].caption, "提示信息");
        EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(login->Edit1->text().isEmpty());
        EXPECT_FALSE(app::forms().mainForm->isVisible());
    }
    // The same operator was refused with PLAIN1 above, so this shows that the exact spelling is
    // what counts.
    pick("老王");
    login->Edit1->setText("plain1");
    login->BitBtn1Click();
    EXPECT_TRUE(app::forms().mainForm->isVisible()) << "a readable stored password is compared as text";
}

TEST_F(LoginTest, RemovedOperatorIsNotFound)
{
    pick("老王");
    // The row goes after the list was filled, so the name can still be picked but the log-in no
    // longer finds it in the table.
    exec("delete from [操作人员] where [操作人员]='老王'");
    login->Edit1->setText("plain1");
    login->BitBtn1Click();
    EXPECT_EQ(test::texts(messages().take()), QStringList{"查无此人！"});
    EXPECT_EQ(login->ComboBox1->currentIndex(), -1);
}

TEST_F(LoginTest, EscNeitherClosesTheWindowNorEndsTheProgram)
{
    login->show();
    QSignalSpy closed(login, &TLoginForm::closed);
    // A line edit passes Esc on to its parent, and a QDialog answers it with reject() by default.
    // The test holds the window to ignoring it.
    QTest::keyClick(login->Edit1, Qt::Key_Escape);
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(dm().mainADOC.isOpen());

    login->Edit1->setText("abc");
    EXPECT_EQ(login->Edit1->displayText(), "***") << "the password shows one * per character";
}

TEST_F(LoginTest, EmptyOperatorTableAnswersNotFound)
{
    exec("delete from [操作人员]");
    // The list was filled when the form was made, so it has to be loaded again to see the emptied
    // table.
    login->FormCreate();
    EXPECT_EQ(login->ComboBox1->count(), 0);
    EXPECT_TRUE(login->CurrentOperator.isEmpty());
    login->BitBtn1Click();
    EXPECT_EQ(test::texts(messages().take()), QStringList{"查无此人！"});
}

TEST_F(LoginTest, EmptyCompanyNameLeavesTheTitleEndingInTheLabel)
{
    exec("update [用户信息] set [用户名称]=''");
    pick("超级用户");
    login->Edit1->setText(test::kAdminPassword);
    login->BitBtn1Click();
    EXPECT_TRUE(app::forms().mainForm->windowTitle().endsWith("用户名称："));
}

TEST_F(LoginTest, GateLetsTheSuperUserAndMissingRowsThrough)
{
    // The super user has a refusing row here and passes all the same, so the row is not what
    // decides for that name.
    deny("超级用户", "顾客开单");
    login->CurrentOperator = "超级用户";
    EXPECT_TRUE(CheckFunctionPermission("顾客开单"));
    login->CurrentOperator = "收银员";
    EXPECT_TRUE(CheckFunctionPermission("顾客开单")) << "no row lets the operator through";
    // The values follow the table's column order: operator, category, function, permission. The 1
    // grants what deny() would refuse with 0.
    exec("insert into [工作人员操作权限] values ('收银员','x','顾客开单',1)");
    EXPECT_TRUE(CheckFunctionPermission("顾客开单"));
    EXPECT_TRUE(messages().take().isEmpty());
}

TEST_F(LoginTest, GateRefusesWithTheFunctionsOwnText)
{
    struct Case
    {
        const char* function;
        const char* text;
    };
    // The texts do not follow one pattern: some end in 操作, some do not, and 操作权限 is answered with
    // 操作权限设置. A text built from the function's name alone would fail some of these.
    const Case cases[] = {
        {"顾客开单", "对不起，您无权进行顾客开单操作！"}, {"预订管理", "对不起，您无权进行预订管理！"},
        {"技师管理", "对不起，您无权进行技师管理！"},     {"系统设置", "对不起，您无权进行系统设置！"},
        {"代金券管理", "对不起，您无权进行代金券管理！"}, {"操作权限", "对不起，您无权进行操作权限设置！"},
        {"数据备份", "对不起，您无权进行数据备份操作！"}};
    login->CurrentOperator = "收银员";
    for (const Case& c : cases) {
        deny("收银员", c.function);
        EXPECT_FALSE(CheckFunctionPermission(c.function)) << c.function;
        const auto shown = messages().take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(shown[0].caption, "提示信息");
        EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    }
}

TEST_F(LoginTest, CancelInTheExitQuestionKeepsEverythingOpen)
{
    TmainForm* main = app::forms().mainForm;
    main->show();
    // The answer is queued before the click because the question is asked and answered inside the
    // call.
    messages().answer(QMessageBox::Cancel);
    main->N7Click();
    const auto shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "您确定退出本系统吗？");
    EXPECT_EQ(shown[0].icon, QMessageBox::Question);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(dm().mainADOC.isOpen());

    messages().answer(QMessageBox::Cancel);
    // close() returns false when the close event is ignored, so the window's own close button is
    // held back by Cancel as well as the menu entry.
    EXPECT_FALSE(main->close());
    messages().take();
    EXPECT_TRUE(main->isVisible());
}

TEST_F(LoginTest, StartUpWithoutADatabaseShowsTheErrorAndCreatesNothing)
{
    // With the fixture's forms gone, a null LoginForm afterwards proves that startUp made none.
    app::forms().destroyAll();
    const QString missing = folder() + "/nothing/qz.vrd";
    EXPECT_FALSE(app::startUp(missing, settingsFile(), false));
    const auto shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(shown[0].text.contains("找不到数据库文件"));
    EXPECT_EQ(app::forms().LoginForm, nullptr);
    EXPECT_FALSE(QFile::exists(missing));
    // Points the global back at the fixture's data module, whatever startUp left in it, before
    // tear-down.
    zorvexDMForm = &dm();
}

TEST_F(LoginTest, StartUpWithAWrongPasswordEndsToo)
{
    app::forms().destroyAll();
    {
        // The inner block matters: QSettings writes its changes out at the latest when it is
        // destroyed, and startUp has to find the wrong password on disk.
        QSettings s(settingsFile(), QSettings::IniFormat);
        s.setValue("qzms/DbPassword", "wrong");
    }
    EXPECT_FALSE(app::startUp(databaseFile(), settingsFile(), false));
    EXPECT_EQ(messages().take().size(), 1);
    EXPECT_EQ(app::forms().LoginForm, nullptr);
    zorvexDMForm = &dm();
}

TEST_F(LoginTest, EveryWayOutOfTheLogInWindowEndsTheProgramAtOnce)
{
    struct Way
    {
        const char* name;
        std::function<void(TLoginForm*)> leave;
    };
    const Way ways[] = {
        {"the title bar's close button", [](TLoginForm* w) { w->windowHandle()->close(); }},
        {"关闭系统", [](TLoginForm* w) { QTest::mouseClick(w->BitBtn2, Qt::LeftButton); }},
        {"reject", [](TLoginForm* w) { static_cast<QDialog*>(w)->reject(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        app::forms().destroyAll();
        // Leaving closes the connection, so the round before ended without one, and the forms need
        // it open to load their lists.
        if (!dm().mainADOC.isOpen())
            reopen();
        app::forms().createAll();
        login = app::forms().LoginForm;
        QSignalSpy closed(login, &TLoginForm::closed);

        // A zero timer fires once the event loop runs, so the window is left from inside
        // runMessageLoop(). With login as the context object, the call is dropped if the window is
        // destroyed first.
        QTimer::singleShot(0, login, [&] { way.leave(login); });
        // Fails the test rather than hanging it when the loop does not end.
        bool stuck = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            stuck = true;
            // 99 differs from the 0 expected below, so a forced end cannot pass for a normal one.
            QCoreApplication::exit(99);
        });
        watchdog.start(5000);
        const int code = app::runMessageLoop();
        watchdog.stop();

        EXPECT_FALSE(stuck) << "the message loop did not end";
        EXPECT_EQ(code, 0);
        // Exactly one signal: a way out that passes through both reject() and the close event must
        // not report the closing twice.
        EXPECT_EQ(closed.count(), 1);
        EXPECT_FALSE(login->isVisible());
        EXPECT_FALSE(dm().mainADOC.isOpen()) << "leaving closes the connection";
    }
}

// Returns the permission bits, with the set-id and sticky bits, or -1 if stat fails. No mode
// equals -1, so a missing file cannot match an expected mode.
int fileMode(const QString& file)
{
    struct stat st;
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

TEST_F(LoginTest, StartUpSaysWhatIsWrongWithTheSettingsFile)
{
    app::forms().destroyAll();
    const QString file = folder() + "/case.INI";
    struct Case
    {
        const char* content; // null: no file
        QString text;
    };
    // No file, a file without the key, and the key with an empty value, bare and quoted. The last
    // two must give the same text, since both read as an empty password.
    const Case cases[] = {
        {nullptr, "找不到设置文件 " + file + "，无法取得数据库密码。请先用 lanyue-initdb 建立数据库和设置文件。"},
        {"[qzms]\nInput=ibus\n", "设置文件中没有数据库密码（qzms/DbPassword）：" + file},
        {"[qzms]\nDbPassword=\n", "设置文件中的数据库密码（qzms/DbPassword）是空的：" + file},
        {"[qzms]\nDbPassword=\"\"\n", "设置文件中的数据库密码（qzms/DbPassword）是空的：" + file},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Removes what the previous round wrote, so that the case without content really has no
        // file.
        QFile::remove(file);
        if (c.content) {
            // The file is closed at the end of this block, so its content is on disk before
            // startUp reads it.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.content);
        }
        EXPECT_FALSE(app::startUp(databaseFile(), file, false));
        const auto shown = messages().take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].caption, "提示信息");
        EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
        EXPECT_EQ(app::forms().LoginForm, nullptr);
        EXPECT_EQ(zorvexDMForm, &dm()) << "no data module is made and no key is tried";
        EXPECT_EQ(QFile::exists(file), c.content != nullptr) << "reading creates no file";
    }
}

TEST_F(LoginTest, StartUpMakesAReadableSettingsFilePrivate)
{
    app::forms().destroyAll();
    ASSERT_TRUE(QFile::setPermissions(settingsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // Makes sure the file starts out readable by others; otherwise the 0600 below would prove
    // nothing about startUp.
    ASSERT_EQ(fileMode(settingsFile()), 0644);
    ASSERT_TRUE(app::startUp(databaseFile(), settingsFile(), false));
    EXPECT_EQ(fileMode(settingsFile()), 0600);
    // Here startUp succeeded, so what it made is taken down before the global goes back to the
    // fixture's module.
    app::shutDown();
    zorvexDMForm = &dm();
}

} // namespace

namespace {

TEST_F(LoginTest, PicturesOfTheLogInAndTheSplash)
{
    QDir().mkpath(LANYUE_PICTURE_DIR);
    login->show();
    EXPECT_TRUE(login->grab().save(LANYUE_PICTURE_DIR "/login.png"));
    TsplashForm splash;
    splash.show();
    const QImage picture = splash.grab().toImage();
    EXPECT_TRUE(picture.save(LANYUE_PICTURE_DIR "/splash.png"));
    // The picture is decoded, not the plain fallback colour.
    EXPECT_NE(picture.pixelColor(250, 60), QColor(20, 90, 140));
}

} // namespace

namespace {

TEST_F(LoginTest, InputMethodMarksTheListedTextBoxesOnly)
{
    app::ApplyInputMethod("fcitx");
    auto* company = app::forms().userinfoForm->findChild<QLineEdit*>("Edit5");
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->property("inputMethod").toString(), "fcitx");
    // An invalid QVariant means that the property was not set at all, which is more than being
    // empty.
    EXPECT_FALSE(login->Edit1->property("inputMethod").isValid()) << "no window of the shell takes it";
    app::ApplyInputMethod(QString());
    EXPECT_EQ(company->property("inputMethod").toString(), "");
}

} // namespace
