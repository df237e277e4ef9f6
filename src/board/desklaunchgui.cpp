// The main window's launchers of the front desk that neither open nor settle a bill: tag and
// room swaps, registration changes, reservations, the technician board, the bill merge, the
// consumption detail and the guests of the rooms, the attendant change and letting a room go.
#include "board/mainform.h"

#include "app/forms.h"
#include "app/gate.h"
#include "board/boardcounters.h"
#include "data/datamodule.h"
#include "reception/billmerge.h"
#include "reception/btjsform.h"
#include "reception/deskroutes.h"
#include "reception/jsglform.h"
#include "reception/linenames.h"
#include "reception/reservations.h"
#include "reception/statements.h"
#include "reception/tagchanges.h"
#include "reception/thspform.h"
#include "reception/xfmxform.h"
#include "reception/xgdjform.h"
#include "reception/yddjlrform.h"
#include "reception/ydglform.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace reception;

namespace {

// Builds the front desk's menu entries and prepares the windows behind them. Several items only
// forward to another handler, so a change to N17Click, N18Click, N19Click, N22Click or
// ToolButton2Click reaches every entry that shares it. A typical handler checks the permission or
// the selection, fills a shared window from the database and shows it modally; a failed read
// returns before the window appears. N36Click and N40Click open no window themselves: one changes
// the database and the board, the other passes its data to a route.
const QString kNotOccupied = QStringLiteral("不能对处于非占用状态的手牌进行此项操作！");
// Bound by N38Click as both bill and tag number so that the consumption query finds no line. It
// must never equal a real number.
const QString kNoMatch = QStringLiteral("XXXYYYZZZ");

// The [手牌房间] row of a board item; empty texts when there is none.
struct ItemRow
{
    // The type name of the item, as matched against [名称] when N29Click groups the tags.
    QString name;
    // Tells rooms from tags: kRoomNature marks a room, another value some kind of tag.
    QString nature;
    QString state;
};

// Returns false only when the read itself fails. A number without a row is no failure: it returns
// true with empty texts, so the caller has to judge by the state.
bool readItem(const QString& number, ItemRow& item)
{
    return ui::guarded([&] {
        data::Query& row = zorvexDMForm->ADOQ_spfjbhxx;
        // The query is shared, so it is closed before the new number is bound and closed again at
        // the end.
        row.close();
        row.bind(QStringLiteral("bh"), number);
        row.open();
        item.name = row.text(QStringLiteral("名称"));
        item.nature = row.text(QStringLiteral("性质"));
        item.state = row.text(QStringLiteral("状态"));
        row.close();
    });
}

// The selected item's number and row, after the selection and state checks every launcher makes
// in this order; false when a hint was shown (or reading failed).
bool selectedItem(TmainForm* form, const QString& selectHint, bool mustBeOccupied, QString& number, ItemRow& item)
{
    // The selection comes first because the item's text is the key for the read that follows.
    if (!form->SelectedBoardItem) {
        ui::warning(selectHint);
        return false;
    }
    // The outputs may already be filled when a later check fails, so callers use them only after
    // true.
    number = form->SelectedBoardItem->text();
    if (!readItem(number, item))
        return false;
    // A missing row has an empty state and so fails here too. With mustBeOccupied false it passes.
    if (mustBeOccupied && item.state != kOccupied) {
        ui::warning(kNotOccupied);
        return false;
    }
    return true;
}

// Kind 0 gives the calendar; any other value gives the two figures.
QPixmap toolPicture(int kind)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (kind == 0) { // 预订管理: a calendar page
        p.setPen(QPen(QColor(40, 90, 160), 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(4, 6, 24, 22), 3, 3);
        p.fillRect(QRectF(5, 7, 22, 6), QColor(60, 120, 200));
        p.setPen(QPen(QColor(40, 90, 160), 1.5));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(8 + c * 6, 16 + r * 5, 3, 3));
    } else { // 技师管理: two figures
        for (int i = 0; i < 2; ++i) {
            const QColor colour = i == 0 ? QColor(60, 150, 90) : QColor(50, 110, 190);
            p.setPen(QPen(colour.darker(140), 1.5));
            p.setBrush(colour);
            // The second figure is drawn over the first, 11 to the right and 2 lower: the bodies
            // span x 3 to 20 and 14 to 31, overlapping by 6.
            const double x = i == 0 ? 3 : 14;
            p.drawEllipse(QRectF(x + 4, 4 + i * 2, 9, 9));
            p.drawRoundedRect(QRectF(x, 15 + i * 2, 17, 13), 6, 6);
        }
    }
    return pixmap;
}

} // namespace

// Needs the menu bar, both pop-up menus and, to find its place, the N2 menu. Entries appear in the
// order of the calls below, so moving a line moves its item.
void TmainForm::createDeskLaunchers()
{
    auto item = [this](QMenu* menu, const char* name, const QString& caption, void (TmainForm::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // 来宾登记 and 收银结算 stand before 系统维护.
    QAction* before = nullptr;
    // If N2 is not found, before stays null and insertMenu appends the menus at the end of the
    // bar.
    if (auto* maintenance = menuBar()->findChild<QMenu*>(QStringLiteral("N2")))
        before = maintenance->menuAction();
    // The bill-opening entries made 来宾登记 already; the rest of the front desk joins it.
    GuestMenu = N4;
    if (!GuestMenu) {
        GuestMenu = new QMenu(QStringLiteral("来宾登记"), menuBar());
        GuestMenu->setObjectName(QStringLiteral("N4"));
        menuBar()->insertMenu(before, GuestMenu);
    }
    // Made without a check for an existing menu, so this has to run before createChooserEntries,
    // which reuses CashierMenu when it is set.
    CashierMenu = new QMenu(QStringLiteral("收银结算"), menuBar());
    CashierMenu->setObjectName(QStringLiteral("CashierMenu"));
    menuBar()->insertMenu(before, CashierMenu);
    N17 = item(GuestMenu, "N17", QStringLiteral("更换房间"), &TmainForm::N17Click);
    N18 = item(GuestMenu, "N18", QStringLiteral("修改登记"), &TmainForm::N18Click);
    N19 = item(GuestMenu, "N19", QStringLiteral("手牌状态"), &TmainForm::N19Click);
    N20 = item(GuestMenu, "N20", QStringLiteral("预订管理"), &TmainForm::N20Click);
    // createChooserEntries looks for N22 in this menu to put 已挂帐单结帐 right behind it.
    N22 = item(CashierMenu, "N22", QStringLiteral("合并帐单"), &TmainForm::N22Click);

    PopupMenu1->addSeparator();
    N28 = item(PopupMenu1, "N28", QStringLiteral("宾客预订"), &TmainForm::N28Click);
    N30 = item(PopupMenu1, "N30", QStringLiteral("修改登记"), &TmainForm::N30Click);
    N31 = item(PopupMenu1, "N31", QStringLiteral("更换手牌"), &TmainForm::N31Click);
    N32 = item(PopupMenu1, "N32", QStringLiteral("手牌状态"), &TmainForm::N32Click);
    PopupMenu1->addSeparator();
    N29 = item(PopupMenu1, "N29", QStringLiteral("消费明细"), &TmainForm::N29Click);
    N33 = item(PopupMenu1, "N33", QStringLiteral("合并帐单"), &TmainForm::N33Click);

    N36 = item(PopupMenu2, "N36", QStringLiteral("退房间"), &TmainForm::N36Click);
    N37 = item(PopupMenu2, "N37", QStringLiteral("换房间"), &TmainForm::N37Click);
    N38 = item(PopupMenu2, "N38", QStringLiteral("房内宾客"), &TmainForm::N38Click);
    PopupMenu2->addSeparator();
    N39 = item(PopupMenu2, "N39", QStringLiteral("改变房态"), &TmainForm::N39Click);
    N40 = item(PopupMenu2, "N40", QStringLiteral("换服务生"), &TmainForm::N40Click);
    N41 = item(PopupMenu2, "N41", QStringLiteral("预订房间"), &TmainForm::N41Click);

    ToolButton2 =
        addToolButton("ToolButton2", QStringLiteral("预订管理"), QIcon(toolPicture(0)), &TmainForm::ToolButton2Click);
    ToolButton12 =
        addToolButton("ToolButton12", QStringLiteral("技师管理"), QIcon(toolPicture(1)), &TmainForm::ToolButton12Click);
}

// ---- Tag status, swaps, registration changes ----

void TmainForm::N17Click()
{
    // The permission is asked before anything is read or any hint is given.
    if (!CheckFunctionPermission(QStringLiteral("更换房间")))
        return;
    QString number;
    ItemRow row;
    if (!selectedItem(this, QStringLiteral("请选择手牌后进行调整！"), true, number, row))
        return;
    TthspForm* window = app::forms().thspForm;
    if (!ui::guarded([&] {
            // A tag is swapped for a free tag of any tag type, a room only for a free room.
            data::Query free(zorvexDMForm->mainADOC,
                             row.nature == kRoomNature
                                 ? QStringLiteral("select [编号] from [手牌房间] where [性质]=:xz and [状态]=:zt "
                                                  "order by [编号]")
                                 : QStringLiteral("select [编号] from [手牌房间] where [性质]<>:xz and [状态]=:zt "
                                                  "order by [编号]"));
            // Both statements use the same two parameters; only = or <> differs. A room is
            // therefore offered free rooms, and a tag everything free that is not a room.
            free.bind(QStringLiteral("xz"), kRoomNature);
            free.bind(QStringLiteral("zt"), kFree);
            free.open();
            window->ComboBox1->clear();
            for (; !free.eof(); free.next())
                window->ComboBox1->addItem(free.text(QStringLiteral("编号")));
        }))
        return;
    window->Label3->setText(number);
    // A combo box selects its first entry by itself when it is filled. Setting -1 undoes that, so
    // no target is chosen until the user picks one.
    window->ComboBox1->setCurrentIndex(-1);
    // Tells the window whether the swap concerns a tag or a room, since both use it.
    window->TypeNature = row.nature;
    ui::showModal(window);
}

// Loads the deposit and remark of the tag's bill into the window. The bill is looked up by tag
// number, which is why the room board is turned away before the selection is examined.
void TmainForm::N18Click()
{
    if (!CheckFunctionPermission(QStringLiteral("修改登记")))
        return;
    if (BoardMode == 2) {
        ui::warning(QStringLiteral("不能对包间直接修改，请找到此包间\n所属宾客的手牌后进行操作！"));
        return;
    }
    QString number;
    ItemRow row;
    if (!selectedItem(this, QStringLiteral("请选择手牌后修改登记！"), true, number, row))
        return;
    TxgdjForm* window = app::forms().xgdjForm;
    window->Label1->setText(number);
    // Cleared before the read, so a tag without a bill row shows blanks and zeros instead of the
    // previous guest's values.
    window->Edit1->clear();
    window->CurrencyEdit1->setValue(0);
    window->CurrencyEdit2->setValue(0);
    if (!ui::guarded([&] {
            data::Query& bill = zorvexDMForm->ADOQ_gkkdsph;
            bill.close();
            bill.bind(QStringLiteral("sph"), number);
            bill.open();
            if (bill.hasRow()) {
                window->CurrencyEdit1->setValue(bill.real(QStringLiteral("押金金额")));
                window->Edit1->setText(bill.text(QStringLiteral("备注")));
            }
            bill.close();
        }))
        return;
    ui::showModal(window);
}

// Works for an item in any state, since changing the state is its purpose; hence only the
// selection is checked here, not occupancy.
void TmainForm::N19Click()
{
    if (!CheckFunctionPermission(QStringLiteral("手牌状态")))
        return;
    if (!SelectedBoardItem) {
        ui::warning(QStringLiteral("请选定手牌调整状态！"));
        return;
    }
    fillStatusWindow(SelectedBoardItem->text());
}

void TmainForm::N30Click()
{
    N18Click();
}

// The tag pop-up's swap; N17Click offers tags because the selected item's nature is no room.
void TmainForm::N31Click()
{
    N17Click();
}

void TmainForm::N32Click()
{
    N19Click();
}

// The same handler serves rooms: the nature read for the selected item switches the list to free
// rooms.
void TmainForm::N37Click()
{
    N17Click();
}

// Changing a room's state takes the same path as a tag's, including the permission 手牌状态.
void TmainForm::N39Click()
{
    N19Click();
}

// ---- Reservations ----

namespace {
// Shared by the room and the tag pop-up, which differ only in the hint shown when nothing is
// selected.
void enterReservation(TmainForm* form, const QString& selectHint)
{
    if (!CheckFunctionPermission(QStringLiteral("预订管理")))
        return;
    QString number;
    ItemRow row;
    // A reservation can be entered for an item in any state.
    if (!selectedItem(form, selectHint, false, number, row))
        return;
    TyddjlrForm* entry = app::forms().yddjlrForm;
    // The item goes in as its type text and number. If PrepareNew returns false, the entry window
    // is not shown.
    if (entry->PrepareNew(ReservedItem{typeText(row.name, row.nature), number}))
        ui::showModal(entry);
}
} // namespace

void TmainForm::N41Click()
{
    enterReservation(this, QStringLiteral("请选择包间后进行预订！"));
}

void TmainForm::N28Click()
{
    enterReservation(this, QStringLiteral("请选择手牌后进行预订！"));
}

// Opens the reservation list with an empty search field. The list is read before the window is
// shown, so a failed read keeps it closed.
void TmainForm::ToolButton2Click()
{
    if (!CheckFunctionPermission(QStringLiteral("预订管理")))
        return;
    TydglForm* window = app::forms().ydglForm;
    window->Edit1->clear();
    if (!ui::guarded([&] { window->ReopenList(); }))
        return;
    ui::showModal(window);
}

void TmainForm::N20Click()
{
    ToolButton2Click();
}

// ---- Technicians and the bill merge ----

void TmainForm::ToolButton12Click()
{
    if (!CheckFunctionPermission(QStringLiteral("技师管理")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    TjsglForm* window = app::forms().jsglForm;
    if (!ui::guarded([&] {
            // A general list dataset whose statement is replaced here; it is closed first for the
            // new SQL and closed again after use.
            data::Dataset& shifts = dm.ADODS_list;
            shifts.close();
            shifts.setSQL(QStringLiteral("select [班次] from [班次] order by rowid"));
            shifts.open();
            window->ComboBox1->clear();
            // Stands at index 0 ahead of the real shifts and is selected below. That agrees with
            // the cleared filter: all shifts chosen, all technicians listed.
            window->ComboBox1->addItem(QStringLiteral("所有班次"));
            for (; !shifts.eof(); shifts.next())
                window->ComboBox1->addItem(shifts.text(QStringLiteral("班次")));
            shifts.close();
            window->ComboBox1->setCurrentIndex(0);
            window->Edit1->clear();
            dm.ADODS_jsgl.close();
            // A filter left by an earlier opening would otherwise hide technicians while the box
            // says 所有班次.
            dm.ADODS_jsgl.clearFilter();
            dm.ADODS_jsgl.open();
        }))
        return;
    // The widths go by column position, so a column added or moved in the grid needs its place
    // changed in this list as well.
    ui::setColumnWidths(window->DBGrid1, {50, 60, 60, 40, 65, 65, 60, 60, 180, 100, 120, 150});
    window->FillIcons();
    window->PageControl1->setCurrentIndex(0);
    ui::showModal(window);
}

// Prepares the bill merge in two stages: FillMergeCandidates writes the candidates, then both
// lists are opened on them. Opening them earlier would show the rows of the previous merge.
void TmainForm::N22Click()
{
    if (!CheckFunctionPermission(QStringLiteral("合并帐单")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    TbtjsForm* window = app::forms().btjsForm;
    window->Edit1->clear();
    window->Edit2->clear();
    if (!ui::runAction(dm.mainADOC, [&] { FillMergeCandidates(dm); }))
        return;
    if (!ui::guarded([&] {
            // Closing and opening makes the dataset read the fresh candidates; a filter from the
            // last use goes in between.
            dm.ADODS_hbq1.close();
            dm.ADODS_hbq1.clearFilter();
            dm.ADODS_hbq1.open();
            dm.ADODS_hbq2.close();
            dm.ADODS_hbq2.open();
        }))
        return;
    window->ShowAreas();
    ui::showModal(window);
}

void TmainForm::N33Click()
{
    N22Click();
}

// ---- Consumption detail, guests of the rooms, attendant, leaving a room ----

void TmainForm::N29Click()
{
    QString tag;
    ItemRow row;
    if (!selectedItem(this, QStringLiteral("请选择手牌后查看消费明细！"), true, tag, row))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    TxfmxForm* window = app::forms().xfmxForm;
    qint64 open = 0;
    // One guarded block covers the count and the whole tree, so an error at any type leaves the
    // window unopened rather than showing half a tree.
    if (!ui::guarded([&] {
            // Counts rows of unsettled tags, not bills: three tags on one bill count as 3.
            open = lookup(dm.mainADOC, QStringLiteral("select count([手牌号]) from [顾客开单] where [结帐标志]=0"))
                       .toLongLong();
            window->TreeView1->clear();
            data::Dataset& types = dm.ADODS_fjlxfbjxx;
            types.close();
            types.open();
            // Types are copied out and their dataset closed before the tags are read, so the
            // shared dataset is not held open through the loop.
            QList<QPair<QString, QString>> list;
            for (; !types.eof(); types.next())
                list.append({types.text(QStringLiteral("项目名称")), types.text(QStringLiteral("项目性质"))});
            types.close();
            data::Query tags(dm.mainADOC, QStringLiteral("select [编号] from [手牌房间] where [名称]=:mc and "
                                                         "[性质]=:xz and [状态]=:zt order by [编号]"));
            for (const auto& [name, nature] : list) {
                // The caption carries the nature too, because the query below matches both: types
                // of the same name but different nature stay apart. A type with no occupied item
                // still gets its node.
                auto* node =
                    new QTreeWidgetItem(window->TreeView1, {name + QLatin1Char('(') + nature + QLatin1Char(')')});
                tags.bind(QStringLiteral("mc"), name);
                tags.bind(QStringLiteral("xz"), nature);
                tags.bind(QStringLiteral("zt"), kOccupied);
                tags.open();
                for (; !tags.eof(); tags.next())
                    new QTreeWidgetItem(node, {tags.text(QStringLiteral("编号"))});
            }
        }))
        return;
    window->TreeView1->expandAll();
    // Can find the tag only once the tree is filled.
    window->SelectNode(tag);
    // Loads the selected tag's lines; if that fails the window stays closed, although its tree is
    // already built.
    if (!window->LoadTagConsumption(tag))
        return;
    window->Edit1->setText(tag);
    window->Panel4->setText(QStringLiteral("在店宾客人数：") + QString::number(open) + QStringLiteral("个"));
    ui::showModal(window);
}

// Shows the occupied rooms with the tags on their bills, in the window that N29Click also uses.
// Each of the two must therefore set every label and field that the other fills, or old texts
// would remain.
void TmainForm::N38Click()
{
    QString room;
    ItemRow row;
    if (!selectedItem(this, QStringLiteral("请选择手牌后查看消费明细！"), true, room, row))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    TxfmxForm* window = app::forms().xfmxForm;
    qint64 occupied = 0;
    // Turned false inside the lambda when a room has no open line. The return there ends only the
    // lambda, without an error, so guarded alone could not tell the caller to stop.
    bool complete = true;
    if (!ui::guarded([&] {
            occupied = lookup(dm.mainADOC, QStringLiteral("select count([编号]) from [手牌房间] where [性质]='包间' "
                                                          "and [状态]='占用'"))
                           .toLongLong();
            window->TreeView1->clear();
            data::Query& rooms = dm.ADOQ_spfjxzzt;
            rooms.close();
            rooms.bind(QStringLiteral("xz"), kRoomNature);
            rooms.bind(QStringLiteral("zt"), kOccupied);
            rooms.open();
            // The numbers are collected and the shared query closed first, so the calls made for
            // each room cannot disturb the walk through it.
            QStringList numbers;
            for (; !rooms.eof(); rooms.next())
                numbers << rooms.text(QStringLiteral("编号"));
            rooms.close();
            // Goes by bill, not by the tag on the room line: if tags 101 and 102 share the room's
            // bill, both appear under the room.
            data::Query tags(dm.mainADOC,
                             QStringLiteral("select [手牌号] from [顾客开单] where [帐单号]=:zdh and [结帐标志]=0 "
                                            "order by rowid"));
            for (const QString& number : numbers) {
                auto* node = new QTreeWidgetItem(window->TreeView1, {number});
                const RoomLine line = OpenRoomLine(dm, number);
                if (!line.found()) {
                    complete = false;
                    return;
                }
                tags.bind(QStringLiteral("zdh"), line.bill);
                tags.open();
                for (; !tags.eof(); tags.next())
                    new QTreeWidgetItem(node, {tags.text(QStringLiteral("手牌号"))});
            }
        }))
        return;
    if (!complete)
        return;
    window->TreeView1->expandAll();
    window->SelectNode(room);
    if (!ui::guarded([&] {
            data::Query& lines = dm.ADOQ_xfmx;
            lines.close();
            // Opens the line list empty, since a room rather than a tag is selected. The total and
            // room labels below are set to match.
            lines.bind(QStringLiteral("zdh"), kNoMatch);
            lines.bind(QStringLiteral("sph"), kNoMatch);
            lines.open();
        }))
        return;
    window->LayOutLines();
    window->Edit1->clear();
    window->Panel4->setText(QStringLiteral("在店宾客人数：") + QString::number(occupied) + QStringLiteral("个"));
    window->Label2->setText(QStringLiteral("消费合计：￥0.00"));
    window->Label3->setText(QStringLiteral("所在包间：无"));
    ui::showModal(window);
}

// Collects the room's open line into an AttendantChange and hands it to the registered route. The
// room must be occupied, as the bill, tag, quantity and price come from that line.
void TmainForm::N40Click()
{
    QString room;
    ItemRow row;
    if (!selectedItem(this, QStringLiteral("请选择手牌后换服务生！"), true, room, row))
        return;
    AttendantChange change;
    change.room = room;
    change.roomType = row.name;
    if (!ui::guarded([&] {
            const RoomLine line = OpenRoomLine(*zorvexDMForm, room);
            change.bill = line.bill;
            change.tag = line.tag;
            change.quantity = line.quantity;
            change.unitPrice = line.unitPrice;
        }))
        return;
    // The route is optional: with none registered, the click ends here without effect.
    if (deskRoutes().attendantChange)
        deskRoutes().attendantChange(change);
}

// Ends the use of an occupied room. The user confirms after the checks and before any change, and
// the counters and the board follow only once the database action has succeeded, so a failure
// leaves the display as it was.
void TmainForm::N36Click()
{
    QString room;
    ItemRow row;
    if (!selectedItem(this, QStringLiteral("请选择手牌后退房间！"), true, room, row))
        return;
    if (!ui::confirm(QStringLiteral("真的要停止此项目的消费吗？")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    if (!ui::runAction(dm.mainADOC, [&] { LetRoomGo(dm, room); }))
        return;
    // One room moves from one counter to the other, so their sum stays: 12 and 30 become 11 and
    // 31.
    board::moveCounter(Label23, -1);
    board::moveCounter(Label24, 1);
    // Rooms are on the board only in mode 2; in another mode there is no item of this room to
    // update.
    if (BoardMode == 2)
        SetBoardItemState(room, kFree);
}
