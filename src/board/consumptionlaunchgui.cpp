// The main window's launchers of the add-consumption window: the tool button and pop-up item
// 增加消费, and the window they (and the board's double-click) prepare.
#include "app/forms.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "reception/billrows.h"
#include "reception/linenames.h"
#include "reception/zjxfform.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// A glass with a plus beside it.
QPixmap addConsumptionPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 90, 30), 1.5));
    p.setBrush(QColor(240, 180, 60));
    // The outline narrows from 16 wide at the rim to 10 at the base.
    p.drawPolygon(QPolygonF({QPointF(4, 6), QPointF(20, 6), QPointF(17, 28), QPointF(7, 28)}));
    p.setPen(QPen(QColor(40, 140, 60), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25, 12), QPointF(25, 24));
    p.drawLine(QPointF(19, 18), QPointF(31, 18));
    return pixmap;
}

} // namespace

// Needs PopupMenu1, and N25 already in it if 增加消费 is to stand behind that item.
void TmainForm::createConsumptionEntries()
{
    ToolButton4 = addToolButton("ToolButton4", QStringLiteral("增加消费"), QIcon(addConsumptionPicture()),
                                &TmainForm::ToolButton4Click);

    // Right after 顾客开单 of the hand-tag pop-up.
    N26 = new QAction(QStringLiteral("增加消费"), PopupMenu1);
    N26->setObjectName(QStringLiteral("N26"));
    // N26 has the menu as its parent but is not in its action list yet, so the positions are those
    // of the older items.
    const QList<QAction*> items = PopupMenu1->actions();
    const qsizetype at = items.indexOf(N25);
    // With N25 first of three items, N26 goes before the second. If N25 is last or absent, the
    // null pointer makes insertAction append.
    PopupMenu1->insertAction(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, N26);
    connect(N26, &QAction::triggered, this, &TmainForm::N26Click);
}

// Checks the board mode, then the selection, then the occupied state, and stops with a hint at the
// first that fails. The state is read from the database, not taken from the board's picture.
void TmainForm::ToolButton4Click()
{
    // Consumption is booked on a guest's tag, never on a room.
    if (BoardMode == 2) {
        ui::warning(QStringLiteral("不能向包间直接添加消费，请找到\r此宾客的手牌后添加消费！"));
        return;
    }
    if (!SelectedBoardItem) {
        ui::warning(QStringLiteral("请选择手牌后增加消费！"));
        return;
    }
    const QString tag = SelectedBoardItem->text();
    reception::BoardItemRow row;
    if (!ui::guarded([&] { row = reception::readBoardItem(*zorvexDMForm, tag); }))
        return;
    if (row.state != reception::kOccupied) {
        ui::warning(QStringLiteral("不能对处于非占用状态的手牌进行此项操作！"));
        return;
    }
    PrepareAddConsumptionWindow(tag);
}

// Shares the tool button's handler, so its checks hold for the menu item too.
void TmainForm::N26Click()
{
    ToolButton4Click();
}

// Resets the shared window for one tag and shows it modally. It checks neither the board mode nor
// the tag's state, so a caller must have done that. Each database step that fails ends the method
// before the window appears.
void TmainForm::PrepareAddConsumptionWindow(const QString& tag)
{
    TzjxfForm* window = app::forms().zjxfForm;
    if (!window)
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    // The window outlives its openings, so the item picked last time must be forgotten before a
    // new tag is served.
    window->ItemCode.clear();
    window->ItemName.clear();
    window->UnitPrice = 0;
    window->OpenGoodsGrid();
    window->LoadGoodsTree();

    QString bill;
    if (!ui::guarded([&] {
            // This shared query is closed before its parameter is bound and again after reading,
            // so no caller finds it open on another tag.
            data::Query& open = dm.ADOQ_gkkdsph;
            open.close();
            open.bind(QStringLiteral("sph"), tag);
            open.open();
            // Without a row for the tag the bill number stays empty and the window still opens.
            bill = open.hasRow() ? open.text(QStringLiteral("帐单号")) : QString();
            open.close();
        }))
        return;
    // Bill and tag are set before ReopenLines, so the window holds no value of the previous tag
    // when its lines are read again.
    window->BillNo = bill;
    window->HandTagNo = tag;
    window->ReopenLines();

    window->Edit1->clear();
    window->Edit2->setText(QStringLiteral("1"));
    window->Label3->setText(tag);
    window->Panel4->setText(tag + QStringLiteral("  消费清单"));
    // Each opening starts an empty pick list: the slip shows what is booked from now on.
    dm.ADODS_xzxf.close();
    // The delete has no condition: it empties the whole table, whichever tag its rows were booked
    // for.
    if (!ui::runAction(dm.mainADOC,
                       [&] { data::Query(dm.mainADOC, QStringLiteral("delete from [新增消费]")).execSQL(); }))
        return;
    window->PageControl1->setCurrentIndex(0);
    ui::showModal(window);
}
