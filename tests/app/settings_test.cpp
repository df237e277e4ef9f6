#include "app/settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

TEST(SettingsFile, DatabasePasswordIsGeneratedOnceAndKeptPrivate)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("lanyue.INI");
    app::setInputMethodName(file, "ibus");
    const QByteArray first = app::ensureDatabasePassword(file);
    EXPECT_GE(first.size(), 24);
    EXPECT_EQ(app::ensureDatabasePassword(file), first) << "an existing password is kept";
    EXPECT_EQ(app::databasePassword(file), first);
    EXPECT_EQ(QFile::permissions(file) &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(app::inputMethodName(file), "ibus") << "other keys survive";

    QTemporaryDir other;
    EXPECT_NE(app::ensureDatabasePassword(other.filePath("lanyue.INI")), first) << "each installation has its own";
}

TEST(SettingsFile, MissingFileOrKeyReadsEmpty)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("none.INI");
    EXPECT_TRUE(app::inputMethodName(file).isEmpty());
    EXPECT_TRUE(app::databasePassword(file).isEmpty());
    EXPECT_TRUE(app::backupFolder(file).endsWith("/wnbak"));
    EXPECT_FALSE(QFile::exists(file)) << "reading creates no file";
}

TEST(SettingsFile, InputMethodIsStoredUnderItsSectionAndKey)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("lanyue.INI");
    app::setInputMethodName(file, "fcitx");
    QSettings raw(file, QSettings::IniFormat);
    EXPECT_EQ(raw.value("qzms/Input").toString(), "fcitx");
}

} // namespace

#include "app/forms.h"
#include "app/srfform.h"

#include <QComboBox>

namespace {

TEST(InputMethodWindow, WritesTheChoiceForTheNextStartOnly)
{
    QTemporaryDir dir;
    TsrfForm window;
    window.settingsFile = dir.filePath("lanyue.INI");
    EXPECT_EQ(window.ComboBox1->currentIndex(), -1) << "nothing preselected";
    window.ComboBox1->addItem(" fcitx ");
    window.ComboBox1->setCurrentIndex(window.ComboBox1->count() - 1);
    app::inputMethodName() = "ibus";
    window.BitBtn1Click();
    EXPECT_EQ(app::inputMethodName(window.settingsFile), "fcitx") << "trimmed";
    EXPECT_EQ(app::inputMethodName(), "ibus") << "the running program is not changed";

    window.ComboBox1->setCurrentIndex(0);
    window.BitBtn2Click();
    EXPECT_EQ(app::inputMethodName(window.settingsFile), "fcitx") << "取消 writes nothing";
    app::inputMethodName().clear();
}

} // namespace
