/*
 * Checks the settings file and the provisioning of a new installation, with temporary directories
 * in place of real ones. The settings functions take a file path and read or write one key in it,
 * while inputMethodName() without a path gives the value of the running program. The tests follow
 * two rules through these calls: a written file ends up with mode 0600, and keys that a call does
 * not concern survive it. Provisioning joins both parts, as the password left in the settings file
 * must open the database it made.
 */
#include "app/provisioning.h"
#include "app/settings.h"
#include "data/connection.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Gives the mode bits, or -1 when stat fails, so that a missing file fails a comparison instead of
// matching by chance.
int fileMode(const QString& file)
{
    struct stat st;
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

void writeFile(const QString& file, const QByteArray& content, QFileDevice::Permissions mode)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();
    // The mode is set explicitly after writing, because a new file's mode is otherwise cut down by
    // the umask and the test needs exactly this one.
    ASSERT_TRUE(QFile::setPermissions(file, mode));
}

const QFileDevice::Permissions k0644 =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Restores the process's umask when the test ends.
class Umask
{
public:
    // umask() sets the new mask and returns the old one, which is kept for the destructor. The
    // mask belongs to the whole process, so leaving it changed would affect later tests.
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

TEST(SettingsFile, WrittenFilesAreOwnerOnlyWhateverTheUmask)
{
    // With mask 0 nothing is taken away, so 0600 has to come from the code itself. Mask 077 strips
    // group and others anyway and shows that the owner's bits stay.
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(077)}) {
        // The trace prints the mask in decimal: 022 appears as 18 and 077 as 63.
        SCOPED_TRACE(mask);
        const Umask scoped(mask);
        QTemporaryDir dir;
        const QString created = dir.filePath("lanyue.INI");
        ASSERT_FALSE(app::ensureDatabasePassword(created).isEmpty());
        EXPECT_EQ(fileMode(created), 0600);
        const QString input = dir.filePath("input.INI");
        app::setInputMethodName(input, "ibus");
        EXPECT_EQ(fileMode(input), 0600);
        EXPECT_EQ(app::inputMethodName(input), "ibus");
        // A file that already exists keeps its mode when it is merely rewritten, so this case
        // needs more than a restrictive creation mode.
        const QString readable = dir.filePath("readable.INI");
        writeFile(readable, "[qzms]\nInput=fcitx\n", k0644);
        app::setInputMethodName(readable, "ibus");
        EXPECT_EQ(fileMode(readable), 0600) << "rewriting a readable file closes it";
    }
}

TEST(Provisioning, LeavesTheSettingsFilePrivateAndKeyedToTheDatabase)
{
    struct Case
    {
        const char* what;
        const char* content;    // null: no settings file yet
        QByteArray expectedKey; // empty: a generated one
    };
    // The three cases start from no file, a file with a password to keep, and a file that lacks
    // one. Both existing files begin as 0644, so the private mode is the work of the call.
    const Case cases[] = {
        {"no settings file", nullptr, {}},
        {"a readable file holding the password", "[qzms]\nDbPassword=given-key\nInput=ibus\n", "given-key"},
        {"a readable file without the password", "[qzms]\nInput=ibus\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString settings = dir.filePath("lanyue.INI");
        // The data directory does not exist yet in the new temporary directory; provisioning has
        // to make it.
        const QString database = dir.filePath("data/qz.vrd");
        if (c.content)
            writeFile(settings, c.content, k0644);
        app::provisionInstallation(database, settings, "8888");
        EXPECT_EQ(fileMode(settings), 0600);
        const QByteArray key = app::databasePassword(settings);
        if (!c.expectedKey.isEmpty()) {
            EXPECT_EQ(key, c.expectedKey) << "an existing password is kept";
        } else {
            // A generated key is different in each run, so its length is checked and not its
            // value.
            EXPECT_GE(key.size(), 24);
        }
        if (c.content) {
            EXPECT_EQ(app::inputMethodName(settings), "ibus") << "other keys survive";
        }
        data::Connection connection;
        EXPECT_NO_THROW(connection.open(database, key)) << "the database opens with the password in the file";
    }
}

TEST(Provisioning, RefusesAnExistingDatabaseAndLeavesTheSettingsAlone)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("lanyue.INI");
    const QString database = dir.filePath("data/qz.vrd");
    app::provisionInstallation(database, settings, "8888");
    // Reads the whole database through a file of its own, closed again before the second call. The
    // bytes are compared afterwards to show that the refused call wrote nothing into it.
    const QByteArray before = [&] {
        QFile in(database);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    const QString other = dir.filePath("other.INI");
    EXPECT_THROW(app::provisionInstallation(database, other, "8888"), data::Error);
    // The refusal has to come before the settings are written, or a file would remain with a
    // password that fits no database.
    EXPECT_FALSE(QFile::exists(other));
    QFile in(database);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), before);
}

TEST(SettingsFile, DatabasePasswordIsGeneratedOnceAndKeptPrivate)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("lanyue.INI");
    // Creates the file without a password, so that the next call has to add one to existing
    // content.
    app::setInputMethodName(file, "ibus");
    const QByteArray first = app::ensureDatabasePassword(file);
    EXPECT_GE(first.size(), 24);
    EXPECT_EQ(app::ensureDatabasePassword(file), first) << "an existing password is kept";
    EXPECT_EQ(app::databasePassword(file), first);
    // Only the bits of group and others are kept by the mask; the owner's may be set without
    // failing the comparison.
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
    // Read with plain QSettings, so a wrong section or key name cannot hide behind a reader and a
    // writer that agree with each other.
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
    // The blanks around the name show that the window trims the choice before storing it.
    window.ComboBox1->addItem(" fcitx ");
    window.ComboBox1->setCurrentIndex(window.ComboBox1->count() - 1);
    // The call returns a reference to the running program's value. It is set to something other
    // than the choice, so an unwanted change would show.
    app::inputMethodName() = "ibus";
    window.BitBtn1Click();
    EXPECT_EQ(app::inputMethodName(window.settingsFile), "fcitx") << "trimmed";
    EXPECT_EQ(app::inputMethodName(), "ibus") << "the running program is not changed";

    window.ComboBox1->setCurrentIndex(0);
    window.BitBtn2Click();
    EXPECT_EQ(app::inputMethodName(window.settingsFile), "fcitx") << "取消 writes nothing";
    // That value outlives the window, so it is emptied for the tests that run after this one in
    // the same process.
    app::inputMethodName().clear();
}

} // namespace
