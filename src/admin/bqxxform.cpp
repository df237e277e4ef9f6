#include "admin/bqxxform.h"

#include "admin/catalogue.h"
#include "app/pictures.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Makes a label look like a link: underlined, red, with a hand cursor. It does not react to clicks
// by itself; the form's event filter does that. The text is also the target that gets opened, so
// changing the wording changes the address.
QLabel* linkLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(p);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// A narrow string in UTF-8, converted with fromUtf8 where it is shown. The adjacent pieces join
// into one text, and the \n\n pairs separate the clauses.
const char* const kTerms = "澜岳休闲洗浴管理系统 7.1 使用条款\n\n"
                           "一、本软件的著作权归澜岳休闲洗浴管理系统开发组所有，受著作权法保护。\n\n"
                           "二、使用单位可在其经营场所内安装和使用本软件，并可为备份目的复制本软件；"
                           "未经许可，不得出租、转让或以其他方式向第三方提供本软件。\n\n"
                           "三、不得对本软件进行反向工程、反编译或反汇编，不得删除或修改本软件中的版权信息。\n\n"
                           "四、使用单位应妥善保管数据库口令和操作密码，定期备份营业数据。"
                           "因操作不当、硬件故障或口令泄露造成的数据损失，开发组不承担责任。\n\n"
                           "五、本软件按现状提供。开发组将尽力修正已发现的错误，但不保证本软件适合任何特定用途。\n\n"
                           "六、安装或使用本软件即表示接受以上条款。";

} // namespace

TbqxxForm::TbqxxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bqxxForm"));
    setWindowTitle(QStringLiteral("版权信息"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The picture is stretched to the label's size without keeping its proportions.
    Image1->setScaledContents(true);
    Image1->setFixedHeight(150);
    const QImage about = app::picture(QStringLiteral("about.jpg"));
    // Without the picture the label stays empty, but its fixed height of 150 is still taken up, so
    // the rest of the window does not move.
    if (!about.isNull())
        Image1->setPixmap(QPixmap::fromImage(about));
    layout->addWidget(Image1);

    auto* maker = new QLabel(QStringLiteral("澜岳休闲洗浴管理系统 7.1\n"
                                            "制作：澜岳休闲洗浴管理系统开发组\n"
                                            "地址：见随软件提供的服务卡\n"
                                            "电话：见随软件提供的服务卡"),
                             this);
    maker->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(maker);
    auto* notice = new QLabel(QStringLiteral("本软件受著作权法保护，版权所有，侵权必究。"), this);
    notice->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(notice);

    Memo1 = admin::noteBox(this, QString::fromUtf8(kTerms));
    // The stretch of 1 gives the terms the height that the other rows leave over.
    layout->addWidget(Memo1, 1);

    auto* links = new QGridLayout;
    Label9 = linkLabel(this, QStringLiteral("Label9"), QStringLiteral("https://www.lanyue.example/"));
    Label10 = linkLabel(this, QStringLiteral("Label10"), QStringLiteral("service@lanyue.example"));
    Label12 = linkLabel(this, QStringLiteral("Label12"), QStringLiteral("support@lanyue.example"));
    Label5 = linkLabel(this, QStringLiteral("Label5"), QStringLiteral("sales@lanyue.example"));
    Label6 = linkLabel(this, QStringLiteral("Label6"), QStringLiteral("feedback@lanyue.example"));
    links->addWidget(new QLabel(QStringLiteral("网址："), this), 0, 0);
    links->addWidget(Label9, 0, 1);
    links->addWidget(new QLabel(QStringLiteral("邮箱："), this), 1, 0);
    links->addWidget(Label10, 1, 1);
    links->addWidget(Label12, 1, 2);
    links->addWidget(Label5, 2, 1);
    links->addWidget(Label6, 2, 2);
    layout->addLayout(links);

    // A QLabel has no clicked signal, so the mouse events are caught here. A new link needs an
    // entry in this list and a branch in eventFilter().
    for (QLabel* link : {Label9, Label10, Label12, Label5, Label6})
        link->installEventFilter(this);
    setFixedSize(600, 500);
}

bool TbqxxForm::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first because the cast to QMouseEvent is valid only for mouse events.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label9)
            Label9Click();
        else if (watched == Label10)
            Label10Click();
        else if (watched == Label12)
            Label12Click();
        else if (watched == Label5)
            Label5Click();
        else if (watched == Label6)
            Label6Click();
    }
    // The event is passed on and not swallowed, so the label still gets its own handling after the
    // link has been opened.
    return QDialog::eventFilter(watched, event);
}

void TbqxxForm::Label9Click()
{
    // The label holds a complete web address with its scheme, so it is used unchanged.
    QDesktopServices::openUrl(QUrl(Label9->text()));
}

// Shared by the four mail links, whose labels hold a bare address. The mailto: scheme put in front
// makes the desktop hand it to its mail program.
void TbqxxForm::mailTo(const QLabel* link)
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + link->text()));
}

void TbqxxForm::Label10Click()
{
    mailTo(Label10);
}

void TbqxxForm::Label12Click()
{
    mailTo(Label12);
}

void TbqxxForm::Label5Click()
{
    mailTo(Label5);
}

void TbqxxForm::Label6Click()
{
    mailTo(Label6);
}
