#pragma once

#include "data/datamodule.h"
#include "ui/message.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTemporaryDir>

#include <memory>

class TVornPreview;

namespace test {

inline const QByteArray kTestKey = "test-database-key";
inline const QString kAdminPassword = QStringLiteral("8888");

// A freshly provisioned database for each test: the template is made once per test binary and
// copied. The data module is open on it (also as the global zorvexDMForm), the clock is fixed at
// 2026-01-15 10:00:00, and message boxes are scripted: every message shown must be taken by the
// test (messages().take()), or the test fails.
class DbTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    TzorvexDMForm& dm() { return *m_dm; }
    void exec(const QString& sql);
    // One value of a lookup: the first column of the first row (null when no row).
    QVariant scalar(const QString& sql);
    qint64 count(const QString& table, const QString& where = {});
    // Registrations KD000000 … numbered in order, a minute apart from 2026-01-01 08:00, on tags
    // 000 … 299, every tenth unsettled; with notes, every seventh without one (else the default). For
    // lists that page.
    void addRegistrations(int count, bool withNotes = false);
    // Inserts one row: column names go in brackets, values are bound as parameters. Returns the
    // new rowid.
    qint64 insert(const QString& table, const QVariantMap& columns);
    // A hand tag or room of the board; a null area leaves the column null.
    qint64 addTag(const QString& number, const QString& type, const QString& nature,
                  const QString& state = QStringLiteral("可供"), const QVariant& area = {});
    // A room reminder due at `due` ("yyyy-MM-dd hh:mm:ss").
    void addRoomReminder(const QString& due, const QString& content, int fired = 0);
    ui::MessageScript& messages() { return *m_messages; }
    // Exactly one message: its text, caption "提示信息" and icon.
    void expectHint(const QString& text, QMessageBox::Icon icon = QMessageBox::Warning);
    // The report previews on screen, and closing them all.
    QList<TVornPreview*> previews();
    void closePreviews();
    QString folder() const { return m_dir.path(); }
    QString databaseFile() const { return m_dir.filePath(QStringLiteral("data/qz.vrd")); }
    QString settingsFile() const { return m_dir.filePath(QStringLiteral("lanyue.INI")); }
    // Closes and reopens the data module on the same file.
    void reopen();

    // The template database of this binary (provisioned with kTestKey and kAdminPassword).
    static QString templateFile();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TzorvexDMForm> m_dm;
    std::unique_ptr<ui::MessageScript> m_messages;
};

// Texts of the messages, for comparing in one go.
QStringList texts(const QList<ui::ShownMessage>& shown);

} // namespace test
