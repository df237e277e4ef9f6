/*
 * Gives each test its own working database and the helpers to fill it, query it and check what the
 * program showed. SetUp copies the template, writes the settings, fixes the clock and only then
 * opens the data module; TearDown checks for leftover messages before it releases these. The SQL
 * helpers share the module's one connection, so they need SetUp to have succeeded. Tag and
 * reminder rows go through insert, and count goes through scalar.
 */
#include "support/dbtest.h"

#include "data/clock.h"
#include "data/provision.h"
#include "print/vornpreviewform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace test {

QString DbTest::templateFile()
{
    static QTemporaryDir dir;
    static QString file;
    if (file.isEmpty()) {
        file = dir.filePath(QStringLiteral("template.vrd"));
        data::provisionDatabase(file, kTestKey, kAdminPassword);
    }
    return file;
}

// A failed ASSERT leaves SetUp early; googletest then skips the test body but still calls
// TearDown, which must cope with members that are still null.
void DbTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // QFile::copy creates no folders, so the target folder has to exist first.
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    ASSERT_TRUE(QFile::copy(templateFile(), databaseFile()));
    QFile::setPermissions(databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        // The block ends the QSettings object, which writes the INI file to disk before the data
        // module opens.
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("qzms/DbPassword"), QString::fromLatin1(kTestKey));
        settings.setValue(QStringLiteral("qzms/BackupFolder"), m_dir.filePath(QStringLiteral("wnbak")));
    }
    core::setNow(QDateTime(QDate(2026, 1, 15), QTime(10, 0, 0)));
    m_dm = std::make_unique<TzorvexDMForm>();
    m_dm->openDatabase(databaseFile(), kTestKey);
    zorvexDMForm = m_dm.get();
    m_messages = std::make_unique<ui::MessageScript>();
}

void DbTest::TearDown()
{
    // The script is null when SetUp stopped early.
    if (m_messages) {
        const QStringList left = texts(m_messages->take());
        EXPECT_TRUE(left.isEmpty()) << "messages shown that the test did not check: "
                                    << left.join(QStringLiteral(" | ")).toStdString();
    }
    m_messages.reset();
    // Clear the global before its object is destroyed, but only if it still points at this test's
    // module.
    if (zorvexDMForm == m_dm.get())
        zorvexDMForm = nullptr;
    m_dm.reset();
    core::setNow({});
}

// The module object stays the same, so pointers to it, the clock and the message script remain
// valid.
void DbTest::reopen()
{
    m_dm->closeDatabase();
    m_dm->openDatabase(databaseFile(), kTestKey);
}

void DbTest::exec(const QString& sql)
{
    m_dm->mainADOC.exec(sql);
}

QVariant DbTest::scalar(const QString& sql)
{
    data::Query q(m_dm->mainADOC, sql);
    q.open();
    return q.field(0);
}

void DbTest::addRegistrations(int count, bool withNotes)
{
    // One transaction around the loop spares a commit for each row.
    data::Transaction t(dm().mainADOC);
    // Without notes the column keeps its default.
    data::Query add(dm().mainADOC, withNotes ? "insert into [顾客开单] ([手牌号],[押金金额],[消费金额],[帐单号],"
                                               "[进店时间],[结帐标志],[备注]) values (:sph,0,:je,:zdh,:sj,:bz,:note)"
                                             : "insert into [顾客开单] ([手牌号],[押金金额],[消费金额],[帐单号],"
                                               "[进店时间],[结帐标志]) values (:sph,0,:je,:zdh,:sj,:bz)");
    // For example, i = 301 gives tag 001, amount 12.5 (301 % 97 = 10), bill KD000301, time 13:01
    // and the settled flag 1; 301 is divisible by 7, so its note is null.
    for (int i = 0; i < count; ++i) {
        add.bind("sph", QStringLiteral("%1").arg(i % 300, 3, 10, QLatin1Char('0')));
        add.bind("je", (i % 97) * 1.25);
        add.bind("zdh", QStringLiteral("KD%1").arg(i, 6, 10, QLatin1Char('0')));
        add.bind("sj", QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(60 * i));
        add.bind("bz", i % 10 == 0 ? 0 : 1);
        if (withNotes)
            add.bind("note", i % 7 == 0 ? QVariant() : QVariant(QStringLiteral("备注%1").arg(i)));
        add.execSQL();
    }
    t.commit();
}

// The condition is pasted in as SQL, without the word "where". Both arguments are replaced in one
// pass, so a "%1" inside the condition survives.
qint64 DbTest::count(const QString& table, const QString& where)
{
    return scalar(QStringLiteral("select count(*) from [%1]%2")
                      .arg(table, where.isEmpty() ? QString() : QStringLiteral(" where ") + where))
        .toLongLong();
}

// A QVariantMap iterates in key order, and both loops walk the same map, so :p0 belongs to the
// first name, :p1 to the second.
qint64 DbTest::insert(const QString& table, const QVariantMap& columns)
{
    QStringList names;
    QStringList params;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        names << QStringLiteral("[%1]").arg(it.key());
        params << QStringLiteral(":p%1").arg(params.size());
    }
    // SQL accepts no empty column list, so an empty map needs "default values".
    const QString sql = columns.isEmpty()
                            ? QStringLiteral("insert into [%1] default values").arg(table)
                            : QStringLiteral("insert into [%1] (%2) values (%3)")
                                  .arg(table, names.join(QLatin1Char(',')), params.join(QLatin1Char(',')));
    data::Query q(m_dm->mainADOC, sql);
    int i = 0;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        q.bind(QStringLiteral("p%1").arg(i++), it.value());
    q.execSQL();
    return m_dm->mainADOC.lastInsertRowId();
}

qint64 DbTest::addTag(const QString& number, const QString& type, const QString& nature, const QString& state,
                      const QVariant& area)
{
    QVariantMap row{{"编号", number}, {"名称", type}, {"性质", nature}, {"状态", state}};
    // Tests validity, not emptiness: an empty string is still stored.
    if (area.isValid())
        row.insert(QStringLiteral("所在区域"), area);
    return insert(QStringLiteral("手牌房间"), row);
}

void DbTest::expectHint(const QString& text, QMessageBox::Icon icon)
{
    const QList<ui::ShownMessage> shown = messages().take();
    // The ASSERT guards the indexing below, but it leaves only this helper; the calling test runs
    // on.
    ASSERT_EQ(shown.size(), 1) << texts(shown).join(" | ").toStdString();
    EXPECT_EQ(shown[0].text, text);
    EXPECT_EQ(shown[0].caption, "提示信息");
    EXPECT_EQ(shown[0].icon, icon);
}

QList<TVornPreview*> DbTest::previews()
{
    QList<TVornPreview*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TVornPreview*>(w); p && p->isVisible())
            list.append(p);
    return list;
}

void DbTest::closePreviews()
{
    for (TVornPreview* p : previews())
        p->close();
    // Carries out pending deleteLater calls now instead of waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The time is cut from the due text: "2026-01-15 10:30:00" has 11 characters before "10:30:00".
void DbTest::addRoomReminder(const QString& due, const QString& content, int fired)
{
    insert(QStringLiteral("开房提醒"),
           {{"详细时间", due}, {"提醒时间", due.mid(11)}, {"提醒内容", content}, {"提醒标志", fired}});
}

QStringList texts(const QList<ui::ShownMessage>& shown)
{
    QStringList out;
    for (const auto& m : shown)
        out << m.text;
    return out;
}

} // namespace test
