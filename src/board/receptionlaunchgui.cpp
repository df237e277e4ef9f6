// The main window's ways into bill opening: the board double-click, the tool button and menu
// item 顾客开单, the pop-up items 顾客开单 and 开房间, and the windows they prepare.
#include "board/mainform.h"
#include "reception/deskroutes.h"
#include "reception/xzjsform.h"

#include "app/forms.h"
#include "app/gate.h"
#include "board/boardpictures.h"
#include "data/datamodule.h"
#include "reception/billrows.h"
#include "reception/bookings.h"
#include "reception/kfjform.h"
#include "reception/lbdjform.h"
#include "reception/linenames.h"
#include "reception/roomopening.h"
#include "reception/xzydbkform.h"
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
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString kOpenBillFunction = QStringLiteral("顾客开单");

// The double-click, the tool button and both pop-up items ask this one permission, so they cannot
// drift apart. It is asked before any booking is offered or window prepared.
bool mayOpenBills()
{
    return CheckFunctionPermission(kOpenBillFunction);
}

void hint(const QString& text)
{
    ui::message(text, ui::kHintCaption, QMessageBox::Warning);
}

// The shortest decimal text of a number: no trailing zeros, no group separators.
QString shortNumber(double value)
{
    // Fifteen significant digits drop the noise of binary fractions: 128.50 becomes 128.5, and 0.1
    // + 0.2 becomes 0.3.
    return QString::number(value, 'g', 15);
}

} // namespace

void TmainForm::createReceptionEntries()
{
    // The status window, the room list and the attendant change lead into these windows.
    reception::DeskRoutes& routes = reception::deskRoutes();
    // The routes are kept outside this window while the lambdas hold this, so they must not be
    // called once the main window is gone.
    routes.registration = [this](const QString& tag, const QString& typeName, const QString& typeNature) {
        PrepareRegistrationWindow(tag, typeName, typeNature);
    };
    routes.roomOpening = [this](const reception::RoomOpening& room) {
        PrepareRoomOpeningWindow(room.room, room.typeName, room.typeNature, room.state, room.guestTags,
                                 room.guestCount);
    };
    routes.offerBookings = [this](const QString& number) { OfferBookingsOfItem(number); };
    routes.attendantChange = [](const reception::AttendantChange& change) {
        TxzjsForm* chooser = app::forms().xzjsForm;
        if (!chooser)
            return;
        // The chooser is a shared window, so what an earlier use left in it is reset and
        // overwritten before it is shown. Confirmed in particular must start false, or an old
        // answer could pass for a new one. ReassignMode marks this use as a change of attendant on
        // an existing bill.
        chooser->ResetControls(reception::roomLine(change.room));
        chooser->OpenOnDutyList();
        chooser->BillNo = change.bill;
        chooser->Quantity = change.quantity;
        chooser->UnitPrice = change.unitPrice;
        chooser->Confirmed = false;
        chooser->HandTagNo = change.tag;
        chooser->ItemCategory = change.roomType;
        chooser->ItemCode = change.room;
        chooser->ReassignMode = true;
        ui::showModal(chooser);
    };

    ToolButton1 = addToolButton("ToolButton1", QStringLiteral("顾客开单"), QIcon(board::statePicture(1)),
                                &TmainForm::ToolButton1Click);

    // 来宾登记 is the first menu of the bar.
    N4 = new QMenu(QStringLiteral("来宾登记"), menuBar());
    N4->setObjectName(QStringLiteral("N4"));
    // N4 has the bar as its parent but is not yet one of its actions, so the list holds only the
    // other menus. With an empty bar the null position makes insertMenu append.
    const QList<QAction*> menus = menuBar()->actions();
    menuBar()->insertMenu(menus.isEmpty() ? nullptr : menus.first(), N4);
    N16 = N4->addAction(QStringLiteral("顾客开单"));
    N16->setObjectName(QStringLiteral("N16"));
    connect(N16, &QAction::triggered, this, &TmainForm::N16Click);

    // Puts an entry at the top of a pop-up menu that may already have items. A parent alone does
    // not place an action in a menu, so it is inserted explicitly, before the present first item
    // or at the end of an empty menu.
    auto first = [this](QMenu* menu, const QString& name, const QString& caption, void (TmainForm::*handler)()) {
        auto* action = new QAction(caption, menu);
        action->setObjectName(name);
        const QList<QAction*> items = menu->actions();
        menu->insertAction(items.isEmpty() ? nullptr : items.first(), action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    N25 = first(PopupMenu1, QStringLiteral("N25"), QStringLiteral("顾客开单"), &TmainForm::N25Click);
    N35 = first(PopupMenu2, QStringLiteral("N35"), QStringLiteral("开房间"), &TmainForm::N35Click);
}

// Chooses the window by board mode and by the state of the item. In mode 1 a free or reserved item
// leads to registration and an occupied one to adding consumption; in mode 2 the item is opened as
// a room, even when it is occupied.
void TmainForm::NewListViewDblClick(QListWidget* view)
{
    const QList<QListWidgetItem*> selected = view ? view->selectedItems() : QList<QListWidgetItem*>();
    if (selected.isEmpty() || (BoardMode != 1 && BoardMode != 2))
        return;
    SelectedBoardItem = selected.first();
    const QString number = SelectedBoardItem->text();
    reception::BoardItemRow row;
    // The state is read from the database at the moment of the click, because the picture on the
    // board may be behind. If reading fails, nothing opens.
    if (!ui::guarded([&] { row = reception::readBoardItem(*zorvexDMForm, number); }))
        return;

    if (BoardMode == 1) {
        if (row.state == reception::kFree) {
            if (mayOpenBills())
                PrepareRegistrationWindow(number, row.name, row.nature);
        } else if (row.state == reception::kOccupied) {
            // No permission to open bills is asked here, since the bill already exists.
            PrepareAddConsumptionWindow(number);
        } else if (row.state == reception::kReserved) {
            if (mayOpenBills() && OfferBookingsOfItem(number))
                PrepareRegistrationWindow(number, row.name, row.nature);
        } else if (row.state == reception::kOutOfService) {
            OpenStatusWindow(number);
        }
        return;
    }

    if (row.state == reception::kOutOfService) {
        OpenStatusWindow(number); // and nothing follows it
        return;
    }
    if (!mayOpenBills())
        return;
    // The permission comes first, so an operator without it is not shown the bookings. A false
    // answer means that they could not be loaded, and the room is then not opened.
    if (row.state == reception::kReserved && !OfferBookingsOfItem(number))
        return;
    PrepareRoomOpeningWindow(number, row.name, row.nature, row.state, row.guestTags, row.guestCount);
}

void TmainForm::ToolButton1Click()
{
    if (mayOpenBills())
        PrepareRegistrationWindow();
}

void TmainForm::N16Click()
{
    // Goes through the button's handler, so menu and button keep the same permission check.
    ToolButton1Click();
}

void TmainForm::N25Click()
{
    if (!mayOpenBills())
        return;
    if (!SelectedBoardItem) {
        hint(QStringLiteral("请选择手牌后开单！"));
        return;
    }
    const QString number = SelectedBoardItem->text();
    reception::BoardItemRow row;
    if (!ui::guarded([&] { row = reception::readBoardItem(*zorvexDMForm, number); }))
        return;
    // An empty state is refused as well, since nothing is then known about the item. An occupied
    // item is refused here but accepted in N35Click, because a bill is opened once while a room
    // can take further guests.
    if (row.state.isEmpty() || row.state == reception::kOccupied || row.state == reception::kOutOfService) {
        hint(QStringLiteral("不能对该手牌进行此项操作！"));
        return;
    }
    if (row.state == reception::kReserved && !OfferBookingsOfItem(number))
        return;
    PrepareRegistrationWindow(number, row.name, row.nature);
}

void TmainForm::N35Click()
{
    if (!mayOpenBills())
        return;
    if (!SelectedBoardItem) {
        hint(QStringLiteral("请选择手牌后开房间！"));
        return;
    }
    const QString number = SelectedBoardItem->text();
    reception::BoardItemRow row;
    if (!ui::guarded([&] { row = reception::readBoardItem(*zorvexDMForm, number); }))
        return;
    if (row.state.isEmpty() || row.state == reception::kOutOfService) {
        hint(QStringLiteral("不能对该手牌进行此项操作！"));
        return;
    }
    if (row.state == reception::kReserved && !OfferBookingsOfItem(number))
        return;
    // The nature is passed as the room nature and not as the row's own, so the window looks up its
    // prices and limits among the room types.
    PrepareRoomOpeningWindow(number, row.name, reception::kRoomNature, row.state, row.guestTags, row.guestCount);
}

// Fills the left tree with the free tags under their types and the right tree with the tags about
// to be billed, then shows the window. An empty tag opens it with nothing pending; otherwise that
// one tag starts on the right.
void TmainForm::PrepareRegistrationWindow(const QString& tag, const QString& typeName, const QString& typeNature)
{
    TlbdjForm* window = app::forms().lbdjForm;
    if (!window)
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    QTreeWidget* freeTags = window->TreeView1;
    QTreeWidget* pending = window->TreeView2;
    freeTags->clear();
    pending->clear();
    // Painting is held back while many nodes are added. ui::guarded reports failure by its result,
    // so the line that switches painting on again is reached in both cases.
    freeTags->setUpdatesEnabled(false);
    const bool filled = ui::guarded([&] {
        data::Dataset& types = dm.ADODS_fjlxfbjxx;
        types.close();
        types.open();
        // The types are copied out and their dataset closed before the tag query runs for each of
        // them. A type without free tags still gets its node, only without children.
        QList<QPair<QString, QString>> list;
        for (; !types.eof(); types.next())
            list.append({types.text(QStringLiteral("项目名称")), types.text(QStringLiteral("项目性质"))});
        types.close();
        data::Query tags(dm.mainADOC, QStringLiteral("select [编号] from [手牌房间] where [名称]=:mc and [性质]=:xz "
                                                     "and [状态]=:zt order by [编号]"));
        QList<QTreeWidgetItem*> nodes;
        for (const auto& [name, nature] : list) {
            auto* typeNode = new QTreeWidgetItem(QStringList{TlbdjForm::typeText(name, nature)});
            typeNode->setIcon(0, TlbdjForm::nodeIcon());
            tags.bind(QStringLiteral("mc"), name);
            tags.bind(QStringLiteral("xz"), nature);
            tags.bind(QStringLiteral("zt"), reception::kFree);
            tags.open();
            QList<QTreeWidgetItem*> children;
            for (int r = 0; r < tags.recordCount(); ++r) {
                auto* node = new QTreeWidgetItem(QStringList{tags.value(r, 0).toString()});
                node->setIcon(0, TlbdjForm::nodeIcon());
                children.append(node);
            }
            tags.close();
            typeNode->addChildren(children);
            nodes.append(typeNode);
        }
        freeTags->addTopLevelItems(nodes);
    });
    freeTags->setUpdatesEnabled(true);
    if (!filled)
        return;

    if (!tag.isEmpty()) {
        // The tree holds only free tags, so a reserved tag that is being opened is not found here
        // and nothing is removed.
        for (QTreeWidgetItem* node : treeNodes(freeTags)) {
            if (node->text(0) != tag)
                continue;
            // The neighbour is made current before the node is deleted, so the list stays scrolled
            // to where the tag was. The next node is preferred and the previous one serves at the
            // end of the tree.
            QTreeWidgetItem* next = nextInTree(node);
            QTreeWidgetItem* shown = next ? next : previousInTree(node);
            if (shown) {
                freeTags->setCurrentItem(shown);
                freeTags->scrollToItem(shown);
            }
            delete node;
            // The list still holds the pointer just deleted, so the loop must end here.
            break;
        }
    }
    // TreeView2 was cleared above, which deletes its items, so a pointer left from an earlier
    // showing must not be kept.
    window->PendingRoot = nullptr;
    if (!tag.isEmpty()) {
        auto* typeNode = new QTreeWidgetItem(QStringList{TlbdjForm::typeText(typeName, typeNature)});
        typeNode->setIcon(0, TlbdjForm::nodeIcon());
        auto* tagNode = new QTreeWidgetItem(QStringList{tag});
        tagNode->setIcon(0, TlbdjForm::nodeIcon());
        typeNode->addChild(tagNode);
        pending->addTopLevelItem(typeNode);
        typeNode->setExpanded(true);
        window->Edit2->setText(tag);
        window->Panel4->setText(QStringLiteral("预备开单手牌：共1个"));
        // The count, the caption and the right tree must agree: one tag here, none in the other
        // branch.
        window->PendingTagCount = 1;
    } else {
        window->Edit2->clear();
        window->Panel4->setText(QStringLiteral("预备开单手牌"));
        window->PendingTagCount = 0;
    }
    window->Edit1->clear();
    window->Edit3->clear();
    window->CurrencyEdit1->setValue(0);
    ui::showModal(window);
}

void TmainForm::PrepareRoomOpeningWindow(const QString& room, const QString& typeName, const QString& typeNature,
                                         const QString& state, const QString& guestTags, int guestCount)
{
    TkfjForm* window = app::forms().kfjForm;
    if (!window)
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    // A room that is not occupied starts without guests, whatever leaving it kept.
    const bool keeps = reception::roomKeepsGuests(state);
    const QString guests = keeps ? guestTags : QString();
    const int count = keeps ? guestCount : 0;
    const bool filled = ui::guarded([&] {
        // The order is fixed: no charge first, then the hourly types in table order, then the
        // whole day. Index 0 is therefore no charge, which remains the choice when the room type
        // names no billing.
        window->ComboBox1->clear();
        window->ComboBox1->addItem(reception::kNoCharge);
        data::Dataset& list = dm.ADODS_list;
        list.close();
        list.setSQL(QStringLiteral("select [包厢计费类型] from [钟点计费] order by rowid"));
        list.open();
        for (; !list.eof(); list.next())
            window->ComboBox1->addItem(list.text(QStringLiteral("包厢计费类型")));
        list.close();
        window->ComboBox1->addItem(reception::kWholeDay);
        window->ComboBox1->setCurrentIndex(0);

        window->Label11->setText(room);
        window->Label12->clear();
        window->Label13->setText(QString::number(count));
        window->Label14->clear();
        window->Label15->clear();
        window->Label16->clear();
        window->Edit1->clear();
        window->Edit2->clear();
        window->Edit3->clear();
        window->CurrencyEdit1->setValue(0);

        data::Query& type = dm.ADOQ_fjlxxx;
        type.close();
        type.bind(QStringLiteral("xmmc"), typeName);
        type.bind(QStringLiteral("xmxz"), typeNature);
        type.open();
        // If the type is not found, the labels cleared above stay blank, so figures of a room
        // opened earlier are not shown for this one.
        if (type.hasRow()) {
            window->Label12->setText(QString::number(type.integer(QStringLiteral("容纳人数"))));
            window->Label14->setText(shortNumber(type.real(QStringLiteral("最低消费"))));
            window->Label15->setText(shortNumber(type.real(QStringLiteral("全天房价"))));
            window->Label16->setText(shortNumber(type.real(QStringLiteral("超员费"))));
            const QString billing = type.text(QStringLiteral("计费方式"));
            // findText gives -1 for a billing name that is not in the list, and the box then shows
            // no choice at all.
            if (!billing.isEmpty())
                window->ComboBox1->setCurrentIndex(window->ComboBox1->findText(billing, Qt::MatchExactly));
        }
        type.close();

        window->ListBox1->clear();
        // Every item that is not a room is offered, whatever its state.
        data::Query tags(dm.mainADOC,
                         QStringLiteral("select [编号] from [手牌房间] where [性质]<>:bj order by [编号]"));
        tags.bind(QStringLiteral("bj"), reception::kRoomNature);
        tags.open();
        QStringList numbers;
        for (int r = 0; r < tags.recordCount(); ++r)
            numbers.append(tags.value(r, 0).toString());
        tags.close();
        window->ListBox1->addItems(numbers);

        // The table serves as the working list of one opening, so it starts empty each time. The
        // dataset is closed before the delete and opened after it, so that the grid does not go on
        // showing rows that are gone.
        dm.ADODS_kfspq.close();
        dm.mainADOC.exec(QStringLiteral("delete from [开房手牌区]"));
        dm.ADODS_kfspq.open();
        ui::setColumnWidths(window->DBGrid1, {40, 120});
    });
    if (!filled)
        return;
    // Handed over only after everything was filled. The state is passed on unchanged, while the
    // guests are those left after the check above.
    window->RoomState = state;
    window->RoomGuestTags = guests;
    window->RoomGuestCount = count;
    ui::showModal(window);
}

// The result tells the caller whether to go on, not whether a booking was taken. It is false only
// when the bookings could not be prepared or loaded; a missing window and any way of closing the
// shown one give true.
bool TmainForm::OfferBookingsOfItem(const QString& number)
{
    TxzydbkForm* window = app::forms().xzydbkForm;
    if (!window)
        return true;
    TzorvexDMForm& dm = *zorvexDMForm;
    // Closed before the choice is refilled and opened again afterwards, so the grid shows the
    // bookings of this item and not those of the last one.
    dm.ADODS_xzydbk.close();
    if (!ui::runAction(dm.mainADOC, [&] { reception::fillBookingChoice(dm, number); }))
        return false;
    if (!ui::guarded([&] {
            dm.ADODS_xzydbk.open();
            dm.ADODS_xzydbk.first();
            ui::setColumnWidths(window->DBGrid1, {110, 70, 120, 100, 0});
        }))
        return false;
    ui::showModal(window);
    return true;
}
