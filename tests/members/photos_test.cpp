// Member photos: the kinds shown, the copy kept beside the database, and the enlarged window.
#include "members_fixture.h"

#include "board/mainform.h"
#include "members/hyglform.h"
#include "members/hyxxform.h"
#include "members/photoform.h"
#include "members/photoimage.h"
#include "members/photos.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

namespace {

using test::MembersWindowTest;

// A 1 × 1 GIF: Qt reads GIF but does not write it.
const QByteArray kGif = QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b");

// Follows a member photo from the chosen file to the stored copy and back to the screen. picture
// and bytes write source files into a temporary folder, and addWithPhoto feeds one through the
// ChoosePhotoFile hook, the menu handler and the save, so no file chooser opens. The copy is named
// by the hash of its content and the member's row holds a path relative to the data folder, while
// older rows may hold absolute paths. Other tests call members::loadPhoto or the dialog's handlers
// directly.
class PhotoTest : public MembersWindowTest
{
protected:
    // The temporary folder is checked before a test writes into it. QTemporaryDir removes it with
    // its files when the fixture is destroyed.
    void SetUp() override
    {
        MembersWindowTest::SetUp();
        g = f->hyglForm;
        d = f->hyxxForm;
        ASSERT_TRUE(pictures.isValid());
        ASSERT_TRUE(g->PrepareWindow());
    }
    // Saves a one-colour picture of the given size. The format is passed apart from the name, so
    // content and extension need not agree. A failed save is reported, but the path is returned
    // all the same.
    QString picture(const QString& name, int width, int height, const char* format)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString file = pictures.filePath(name);
        EXPECT_TRUE(image.save(file, format)) << name.toStdString();
        return file;
    }
    // Writes content as it is, for kinds Qt cannot write and for files that are not what their
    // name says. The destructor of out closes and flushes the file before the caller can read it.
    QString bytes(const QString& name, const QByteArray& content)
    {
        const QString file = pictures.filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return file;
    }
    static QByteArray contentOf(const QString& file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
    // A real JPEG of 500 × 228 from the source tree, so the sources must be present where the test
    // runs.
    QByteArray splash()
    {
        QFile in(QStringLiteral(LANYUE_SOURCE_DIR "/src/app/splash.jpg"));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
    // Adds a member whose photo is chosen from file through the dialog's menu.
    void addWithPhoto(const QString& number, const QString& file)
    {
        // Captures file by value because the hook stays on the dialog after this method has
        // returned.
        d->ChoosePhotoFile = [file](QWidget*) { return file; };
        ui::ModalScript script([&](QDialog*) {
            d->Edit1->setText(number);
            d->N1Click();
            EXPECT_FALSE(d->Image1->pixmap().isNull());
            d->BitBtn3Click();
            return d->result();
        });
        g->SpeedButton1Click();
    }
    // Where the copies are expected. The database stores the path relative to data, so it begins
    // with photos/.
    QString photosFolder() const { return QDir(folder()).filePath("data/photos"); }
    // Source pictures live apart from folder(), so removing an original cannot touch the copy.
    QTemporaryDir pictures;
    ThyglForm* g = nullptr;
    ThyxxForm* d = nullptr;
};

TEST_F(PhotoTest, EachShownKindIsReadByItsExtensionAndAMetafileShowsNothing)
{
    const QByteArray jpeg = splash();
    // The extension alone picks the reader and its case is ignored: a.jpg and a.JPEG both load,
    // while a BMP named bmp.jpg is read as a JPEG and gives nothing. A missing file also gives a
    // null image.
    struct Case
    {
        QString file;
        QSize size; // empty: nothing shown
    } cases[] = {
        {picture("a.bmp", 30, 20, "BMP"), QSize(30, 20)},
        {picture("a.ico", 16, 16, "ICO"), QSize(16, 16)},
        {bytes("a.gif", kGif), QSize(1, 1)},
        {bytes("a.jpg", jpeg), QSize(500, 228)},
        {bytes("a.JPEG", jpeg), QSize(500, 228)},
        {bytes("a.wmf", QByteArray("\xd7\xcd\xc6\x9a", 4) + QByteArray(40, '\0')), QSize()},
        {bytes("bmp.jpg", contentOf(picture("b.bmp", 4, 4, "BMP"))), QSize()}, // read as what it claims to be
        {pictures.filePath("missing.bmp"), QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QImage image = members::loadPhoto(c.file);
        // A null QImage reports 0 × 0, but a default QSize is -1 × -1; without the mapping the two
        // would not compare equal.
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.size);
    }
    EXPECT_FALSE(members::isShownPhotoKind("x.wmf"));
    EXPECT_FALSE(members::isShownPhotoKind("x.emf"));
}

TEST_F(PhotoTest, TheChosenFileIsCopiedUnderTheHashOfItsContent)
{
    const QByteArray jpeg = splash();
    const QString original = bytes("会员照片.JPG", jpeg);
    // The number holds path characters. A copy named after it would land outside the photos
    // folder; one named by its hash cannot.
    addWithPhoto("../A/1", original);
    const QString name = QString::fromLatin1(QCryptographicHash::hash(jpeg, QCryptographicHash::Sha256).toHex());
    // The extension is lowered, from .JPG to .jpg.
    EXPECT_EQ(member("../A/1", "照片").toString(), "photos/" + name + ".jpg");
    QFile copy(QDir(photosFolder()).filePath(name + ".jpg"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), jpeg);
    const QFileDevice::Permissions mode = QFileInfo(photosFolder()).permissions();
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Qt may also report the current user's rights as separate bits; the mask leaves only owner,
    // group and others to compare.
    EXPECT_EQ(mode & (owner | others), owner) << "mode 0700";
    EXPECT_EQ(QDir(photosFolder()).entryList(QDir::Files).size(), 1);

    // The same picture for a second member: the copy is there already and is not written again.
    const QDateTime written = QFileInfo(copy).lastModified();
    // File name and member both differ; the equal content alone leads to the equal path.
    addWithPhoto("B2", bytes("again.jpg", jpeg));
    EXPECT_EQ(member("B2", "照片").toString(), member("../A/1", "照片").toString());
    EXPECT_EQ(QFileInfo(copy).lastModified(), written);

    // The original may go: the member keeps his photo.
    QFile::remove(original);
    select(zorvexDMForm->ADODS_hyxx, "会员编号", "../A/1");
    // Loads the picture through the stored relative path. With the original deleted it can only
    // come from the copy.
    ASSERT_TRUE(d->PrepareEdit(zorvexDMForm->ADODS_hyxx));
    EXPECT_FALSE(d->Image1->pixmap().isNull());
}

TEST_F(PhotoTest, AFailedCopyStopsTheSave)
{
    QFile blocker(photosFolder()); // a file where the folder should be
    // Opening for writing creates the file, and no folder can be made under a name that is taken.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    addWithPhoto("F1", picture("f.bmp", 8, 8, "BMP"));
    const QList<ui::ShownMessage> shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    // The copy has to succeed before the row is written; otherwise the member would point to a
    // photo that does not exist.
    EXPECT_EQ(count("会员信息"), 0);
}

TEST_F(PhotoTest, OlderAbsolutePathsStillShowAndAMissingOneIsKept)
{
    const QString old = picture("old.bmp", 12, 10, "BMP");
    addMember("O1", "旧照片", {{"照片", old}});
    addMember("O2", "无照片", {{"照片", "/no/such/file.bmp"}});
    g->ReopenMembers();
    select(zorvexDMForm->ADODS_hyxx, "会员编号", "O1");
    ASSERT_TRUE(d->PrepareEdit(zorvexDMForm->ADODS_hyxx));
    EXPECT_EQ(d->MemberPhotoPath, old);
    EXPECT_EQ(d->Image1->pixmap().size(), QSize(12, 10));
    select(zorvexDMForm->ADODS_hyxx, "会员编号", "O2");
    // The photo cannot be shown, yet the save has to write the old path back unchanged instead of
    // clearing it.
    ui::ModalScript script([&](QDialog*) {
        EXPECT_TRUE(d->Image1->pixmap().isNull());
        d->BitBtn3Click();
        return d->result();
    });
    g->SpeedButton2Click();
    EXPECT_EQ(member("O2", "照片").toString(), "/no/such/file.bmp");
    EXPECT_FALSE(QDir(photosFolder()).exists()) << "nothing chosen, nothing copied";
}

TEST_F(PhotoTest, TheEnlargedPhotoTakesThePicturesSizeCentredOnTheMainWindow)
{
    // The places below follow from this size. A picture of 200 × 100 lands at (800 - 200) / 2 =
    // 300 and (600 - 100) / 2 = 250. At a width of 900 the same sum gives -50, which is held at 0,
    // and a height of 700 is treated likewise.
    f->mainForm->resize(800, 600);
    ASSERT_TRUE(d->PrepareNew());
    struct Case
    {
        QSize picture;
        QPoint place;
    } cases[] = {
        {QSize(200, 100), QPoint(300, 250)}, {QSize(900, 300), QPoint(0, 150)}, {QSize(100, 700), QPoint(350, 0)}};
    TphotoForm* window = f->photoForm;
    for (const Case& c : cases) {
        // Each round overwrites the same file, so the window must read it again and not keep the
        // previous picture.
        d->MemberPhotoPath = picture("big.bmp", c.picture.width(), c.picture.height(), "BMP");
        QSize size;
        QPoint place;
        ui::ModalScript script([&](QDialog* shown) {
            EXPECT_EQ(shown, window);
            size = window->size();
            place = window->pos();
            return int(QDialog::Accepted);
        });
        d->N2Click();
        EXPECT_EQ(size, c.picture);
        EXPECT_EQ(place, c.place);
        EXPECT_EQ(window->Image1->pixmap().size(), c.picture);
    }
    // A double-click enlarges a photo that is set and chooses one otherwise.
    int asked = 0;
    // An empty name is what a cancelled choice gives; asked counts how often the dialog turned to
    // the chooser.
    d->ChoosePhotoFile = [&](QWidget*) {
        ++asked;
        return QString();
    };
    ui::ModalScript script([](QDialog*) { return int(QDialog::Accepted); });
    // The last picture of the loop is still set, so this click enlarges it and does not ask for a
    // file.
    d->Image1DblClick();
    EXPECT_EQ(script.shown(), QStringList({"photoForm"}));
    EXPECT_EQ(asked, 0);
    d->N3Click();
    EXPECT_TRUE(d->MemberPhotoPath.isEmpty());
    d->Image1DblClick();
    EXPECT_EQ(asked, 1);
    d->N2Click();
    expectHint("该会员照片不存在！");
    // A path is set, but its kind is not shown, and the message is the same as for no path at all.
    d->MemberPhotoPath = bytes("m.wmf", QByteArray(44, '\1'));
    d->N2Click();
    expectHint("该会员照片不存在！");
}

} // namespace
