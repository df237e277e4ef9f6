#include "support/dbtest.h"

#include "data/clock.h"
#include "data/provision.h"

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

void DbTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    ASSERT_TRUE(QFile::copy(templateFile(), databaseFile()));
    QFile::setPermissions(databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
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
    if (m_messages) {
        const QStringList left = texts(m_messages->take());
        EXPECT_TRUE(left.isEmpty()) << "messages shown that the test did not check: "
                                    << left.join(QStringLiteral(" | ")).toStdString();
    }
    m_messages.reset();
    if (zorvexDMForm == m_dm.get())
        zorvexDMForm = nullptr;
    m_dm.reset();
    core::setNow({});
}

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

qint64 DbTest::count(const QString& table, const QString& where)
{
    return scalar(QStringLiteral("select count(*) from [%1]%2")
                      .arg(table, where.isEmpty() ? QString() : QStringLiteral(" where ") + where))
        .toLongLong();
}

QStringList texts(const QList<ui::ShownMessage>& shown)
{
    QStringList out;
    for (const auto& m : shown)
        out << m.text;
    return out;
}

} // namespace test
