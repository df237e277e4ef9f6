/*
 * Builds a fixed-size dialog of eleven buttons from two tables and leads each click to a window
 * held in app::forms(). All handlers but one go through openTarget, which asks for the permission,
 * lets the target prepare itself and then shows it modally, stopping at the first step that fails.
 * Because the permission is looked up by the button's text, changing a caption also changes which
 * permission is asked for.
 */
#include "stock/spglform.h"

#include "admin/xtszform.h"
#include "app/forms.h"
#include "app/gate.h"
#include "stock/bsbyform.h"
#include "stock/cbfxform.h"
#include "stock/cgjhform.h"
#include "stock/cgthform.h"
#include "stock/ckszform.h"
#include "stock/djcxform.h"
#include "stock/dqkccxform.h"
#include "stock/ghsxxform.h"
#include "stock/kcbjform.h"
#include "stock/kcdbform.h"
#include "stock/stockpictures.h"
#include "ui/modal.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Each control's caption is its permission's function name; a refused operator gets no window.
bool allowed(const QAbstractButton* control)
{
    return CheckFunctionPermission(control->text());
}

// The order matters: the permission comes first, so a refused operator sets off no preparation,
// and a prepare method that returns false keeps its window from showing. Window is deduced from
// both the pointer and the method, so the two must name the same class unless the caller states
// it.
template <class Window> void openTarget(const QAbstractButton* control, Window* window, bool (Window::*prepare)())
{
    if (!allowed(control))
        return;
    if (!(window->*prepare)())
        return;
    ui::showModal(window);
}

} // namespace

TspglForm::TspglForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("spglForm"));
    setWindowTitle(QStringLiteral("商品管理"));
    // The MSWindows hint has an effect on Windows only; setFixedSize below holds the size on every
    // platform.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(518, 356);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(stockui::hubPicture());
    // The picture spans x 147 to 372 and so fits between the button columns, which cover 40 to 140
    // and 376 to 476.
    Image1->setGeometry(147, 50, 225, 176);

    QFont captionFont = font();
    captionFont.setBold(true);
    // Each row holds the address of a member pointer, so the loop can create the button, store it
    // in its member and connect its handler. The click handlers read those members, so a new
    // button needs its row here.
    const struct
    {
        QPushButton** member;
        const char* name;
        const char* caption;
        void (TspglForm::*click)();
    } buttons[] = {
        {&BitBtn1, "BitBtn1", "采购进货", &TspglForm::BitBtn1Click},
        {&BitBtn2, "BitBtn2", "采购退货", &TspglForm::BitBtn2Click},
        {&BitBtn3, "BitBtn3", "库存调拨", &TspglForm::BitBtn3Click},
        {&BitBtn4, "BitBtn4", "报损报溢", &TspglForm::BitBtn4Click},
        {&BitBtn5, "BitBtn5", "单据查询", &TspglForm::BitBtn5Click},
        {&BitBtn6, "BitBtn6", "库存查询", &TspglForm::BitBtn6Click},
        {&BitBtn7, "BitBtn7", "成本分析", &TspglForm::BitBtn7Click},
        {&BitBtn8, "BitBtn8", "库存报警", &TspglForm::BitBtn8Click},
    };
    int i = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QString::fromUtf8(b.name));
        // Push buttons in a dialog are auto-default, which would let Enter trigger one of them;
        // this turns that off.
        button->setAutoDefault(false);
        button->setFont(captionFont);
        button->setStyleSheet(QStringLiteral("color: navy;"));
        // The first four go left, the rest right, 50 pixels apart. Index 5 gives x 376 and y 56 +
        // 50 * 1 = 106.
        button->setGeometry(i < 4 ? 40 : 376, 56 + 50 * (i % 4), 100, 26);
        connect(button, &QPushButton::clicked, this, b.click);
        *b.member = button;
        ++i;
    }

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFlat(true);
    GroupBox1->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    GroupBox1->setGeometry(20, 262, 478, 80);
    auto* row = new QHBoxLayout(GroupBox1);
    const struct
    {
        QToolButton** member;
        const char* name;
        const char* caption;
        void (TspglForm::*click)();
    } shortcuts[] = {
        {&SpeedButton1, "SpeedButton1", "商品设置", &TspglForm::SpeedButton1Click},
        {&SpeedButton2, "SpeedButton2", "供货商信息", &TspglForm::SpeedButton2Click},
        {&SpeedButton3, "SpeedButton3", "仓库设置", &TspglForm::SpeedButton3Click},
    };
    // The counter starts over because it now numbers the icons instead of the button positions.
    i = 0;
    for (const auto& s : shortcuts) {
        auto* button = new QToolButton(GroupBox1);
        button->setObjectName(QString::fromUtf8(s.name));
        button->setText(QString::fromUtf8(s.caption));
        // The icon is chosen by position, so the rows above must stay in the order of
        // shortcutIcon's cases: tag, van, store.
        button->setIcon(QIcon(stockui::shortcutIcon(i++)));
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setFont(captionFont);
        button->setStyleSheet(QStringLiteral("color: blue;"));
        row->addWidget(button);
        connect(button, &QToolButton::clicked, this, s.click);
        *s.member = button;
    }
    // Each call places its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
    setTabOrder(BitBtn4, BitBtn5);
    setTabOrder(BitBtn5, BitBtn6);
    setTabOrder(BitBtn6, BitBtn7);
    setTabOrder(BitBtn7, BitBtn8);
    setTabOrder(BitBtn8, SpeedButton1);
}

void TspglForm::BitBtn1Click()
{
    // The template argument is stated so that the form pointer converts to its DocumentWindow
    // base; deduction would see the form's own class in one argument and DocumentWindow in the
    // other. The next three handlers do the same.
    openTarget<stock::DocumentWindow>(BitBtn1, app::forms().cgjhForm, &stock::DocumentWindow::PrepareNewDocument);
}

void TspglForm::BitBtn2Click()
{
    openTarget<stock::DocumentWindow>(BitBtn2, app::forms().cgthForm, &stock::DocumentWindow::PrepareNewDocument);
}

void TspglForm::BitBtn3Click()
{
    openTarget<stock::DocumentWindow>(BitBtn3, app::forms().kcdbForm, &stock::DocumentWindow::PrepareNewDocument);
}

void TspglForm::BitBtn4Click()
{
    openTarget<stock::DocumentWindow>(BitBtn4, app::forms().bsbyForm, &stock::DocumentWindow::PrepareNewDocument);
}

void TspglForm::BitBtn5Click()
{
    // PrepareQuery belongs to the form's own class, so Window can be deduced here.
    openTarget(BitBtn5, app::forms().djcxForm, &TdjcxForm::PrepareQuery);
}

void TspglForm::BitBtn6Click()
{
    openTarget(BitBtn6, app::forms().dqkccxForm, &TdqkccxForm::PrepareStock);
}

void TspglForm::BitBtn7Click()
{
    openTarget(BitBtn7, app::forms().cbfxForm, &TcbfxForm::PrepareCostAnalysis);
}

void TspglForm::BitBtn8Click()
{
    openTarget(BitBtn8, app::forms().kcbjForm, &TkcbjForm::PrepareAlarm);
}

void TspglForm::SpeedButton1Click()
{
    // This handler cannot use openTarget, since LoadSettingsWindow takes a page number and is no
    // prepare method. It therefore asks for the permission itself.
    if (!allowed(SpeedButton1))
        return;
    app::forms().xtszForm->LoadSettingsWindow(1); // the page "商品项目设置"
}

void TspglForm::SpeedButton2Click()
{
    openTarget(SpeedButton2, app::forms().ghsxxForm, &TghsxxForm::PrepareSuppliers);
}

void TspglForm::SpeedButton3Click()
{
    openTarget(SpeedButton3, app::forms().ckszForm, &TckszForm::PrepareStores);
}
