// The board of the main window: its tabs and items, the information panel, the quick find and
// the state filters.
#include "board/mainform.h"

#include "board/boardpictures.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QCursor>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>

namespace {

// Decides which board a type belongs to, and is also the suffix that turns a room number into its
// consumption item name in showRoomInformation.
const QString kRoomNature = QStringLiteral("包间");
// Bound as both bill and tag number to open the consumption grid without rows; it must never equal
// a real number.
const QString kNoMatch = QStringLiteral("XXXYYYZZZ");
// The position in this list is the picture index, the index into BoardCounts::byPicture and the
// index the filter handlers use. Reordering it means changing writeCounters and
// board::statePicture as well.
const QStringList kStates = {QStringLiteral("可供"), QStringLiteral("占用"), QStringLiteral("预订"),
                             QStringLiteral("停用")};
// The index is kept beside the icon because it cannot be read back from a QIcon.
constexpr int kPictureRole = Qt::UserRole + 1;

// The pictures are drawn once; every item shares them.
const QIcon& stateIcon(int index)
{
    // Filled at the first call, not at program start. The returned references stay valid because
    // both statics live until exit.
    static const QList<QIcon> icons = [] {
        QList<QIcon> list;
        for (int i = 0; i < 4; ++i)
            list.append(QIcon(board::statePicture(i)));
        return list;
    }();
    static const QIcon none;
    return index >= 0 && index < icons.size() ? icons[index] : none;
}

void setItemPicture(QListWidgetItem* item, int index)
{
    // An index outside 0 to 3 becomes -1: the item stays on the board with an empty icon.
    if (index < 0 || index > 3)
        index = -1;
    item->setIcon(stateIcon(index));
    item->setData(kPictureRole, index);
}

} // namespace

int TmainForm::statePicture(const QString& state)
{
    // The match is exact: 占用 gives 1, and an unknown or empty state gives -1.
    return kStates.indexOf(state);
}

int TmainForm::boardItemPicture(const QListWidgetItem* item)
{
    // A null item, or one that never had a picture set, gives -1 like an unknown state.
    const QVariant v = item ? item->data(kPictureRole) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

bool TmainForm::natureMatchesMode(const QString& nature) const
{
    // Mode 1 takes every nature except 包间 and mode 2 takes just 包间; with any other mode value
    // nothing matches.
    return (BoardMode == 1 && nature != kRoomNature) || (BoardMode == 2 && nature == kRoomNature);
}

QString TmainForm::boardTabCaption(const QString& name, const QString& nature) const
{
    return BoardMode == 1 ? name + QLatin1Char('(') + nature + QLatin1Char(')') : name;
}

QString TmainForm::boardTabName(int i) const
{
    // QList::value returns a default entry for an index out of range, so the name is then empty.
    return m_tabTypes.value(i).name;
}

QString TmainForm::boardTabNature(int i) const
{
    return m_tabTypes.value(i).nature;
}

// Adds one empty view and keeps the tab, BoardViews, m_tabTypes and BoardViewCount in step. The
// other methods use one index i for all of them, so a tab must not be added or removed elsewhere.
// The caller checks kMaxBoardViews.
QListWidget* TmainForm::appendBoardTab(const QString& caption, const QString& name, const QString& nature)
{
    auto* view = new QListWidget;
    view->setObjectName(QStringLiteral("ListView%1").arg(BoardViewCount + 1));
    view->setViewMode(QListView::IconMode);
    view->setIconSize(QSize(board::kStatePictureSize, board::kStatePictureSize));
    view->setGridSize(QSize(76, 80));
    view->setMovement(QListView::Static);
    view->setResizeMode(QListView::Adjust);
    view->setWrapping(true);
    view->setUniformItemSizes(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is fixed by the mode at creation, so a change of mode needs new tabs, which
    // RebuildBoard makes.
    QMenu* menu = BoardMode == 1 ? PopupMenu1 : PopupMenu2;
    view->setProperty("popupMenu", QVariant::fromValue(static_cast<QObject*>(menu)));
    connect(view, &QWidget::customContextMenuRequested, this, [view](const QPoint& at) {
        auto* popup = qobject_cast<QMenu*>(view->property("popupMenu").value<QObject*>());
        if (popup && !popup->isEmpty())
            popup->popup(view->viewport()->mapToGlobal(at));
    });
    // Mouse events of an item view arrive at its viewport, so the filter sits there. The boardView
    // property leads eventFilter back to the list.
    view->viewport()->installEventFilter(this);
    view->viewport()->setProperty("boardView", QVariant::fromValue(static_cast<QObject*>(view)));
    PageControl1->addTab(view, caption);
    BoardViews.append(view);
    m_tabTypes.append({name, nature});
    ++BoardViewCount;
    return view;
}

// Appends the items of one type to the view without clearing it; callers that refill a view clear
// it first. An empty state loads every row. Non-null counts are added to, so one object can total
// several tabs.
void TmainForm::loadBoardItems(QListWidget* view, const QString& name, const QString& nature, const QString& state,
                               BoardCounts* counts)
{
    data::Query& rows = zorvexDMForm->ADOQ_spfjmcxzxx;
    // The query is shared by all tabs: it is closed before the new parameters are bound and again
    // when the rows are in the view.
    rows.close();
    rows.bind(QStringLiteral("mc"), name);
    rows.bind(QStringLiteral("xz"), nature);
    rows.open();
    const int numberColumn = rows.columnIndex(QStringLiteral("编号"));
    const int stateColumn = rows.columnIndex(QStringLiteral("状态"));
    view->setUpdatesEnabled(false);
    for (int r = 0; r < rows.recordCount(); ++r) {
        const QString rowState = rows.value(r, stateColumn).toString();
        if (!state.isEmpty() && rowState != state)
            continue;
        auto* item = new QListWidgetItem(rows.value(r, numberColumn).toString());
        const int picture = statePicture(rowState);
        setItemPicture(item, picture);
        view->addItem(item);
        if (counts) {
            // A row with an unknown state counts in the total but under no picture: five rows with
            // one such state give a total of 5 and four counters adding up to 4.
            ++counts->total;
            if (picture >= 0)
                ++counts->byPicture[picture];
        }
    }
    view->setUpdatesEnabled(true);
    rows.close();
}

void TmainForm::writeCounters(const BoardCounts& counts)
{
    // The labels do not follow the picture order: 占用 (1) comes before 可供 (0).
    Label22->setText(QString::number(counts.total));
    Label23->setText(QString::number(counts.byPicture[1]));
    Label24->setText(QString::number(counts.byPicture[0]));
    Label25->setText(QString::number(counts.byPicture[2]));
    Label26->setText(QString::number(counts.byPicture[3]));
}

// Discards all tabs and builds those of the current BoardMode from the database, with counters and
// title. Pointers to views or items held from before are invalid afterwards.
void TmainForm::RebuildBoard()
{
    // The item is about to be deleted with its view, so the pointer is dropped first.
    SelectedBoardItem = nullptr;
    // Removing the pages frees their views and items with them.
    while (PageControl1->count() > 0) {
        QWidget* page = PageControl1->widget(0);
        // removeTab just detaches the page and does not delete it, which is why the pointer was
        // fetched beforehand.
        PageControl1->removeTab(0);
        delete page;
    }
    BoardViews.clear();
    m_tabTypes.clear();
    BoardViewCount = 0;

    BoardCounts counts;
    data::Dataset& types = BoardMode == 1 ? zorvexDMForm->ADODS_fjlxfbjxx : zorvexDMForm->ADODS_fjlxbjxx;
    types.close();
    types.open();
    // Copied first: loading items must not depend on the type dataset staying where it is.
    QList<BoardTabType> list;
    for (; !types.eof(); types.next())
        list.append({types.text(QStringLiteral("项目名称")), types.text(QStringLiteral("项目性质"))});
    types.close();
    for (const BoardTabType& type : list) {
        // Types beyond the limit get no tab, and their items are missing from the counters too.
        if (BoardViewCount >= kMaxBoardViews)
            break;
        QListWidget* view = appendBoardTab(boardTabCaption(type.name, type.nature), type.name, type.nature);
        loadBoardItems(view, type.name, type.nature, QString(), &counts);
    }
    writeCounters(counts);
    Label1->setText(modeResetCaption());
}

// Adds a tab without items or a change to the counters. A type of the other mode, or one past the
// tab limit, is ignored. The caption is trimmed, while name and nature are stored as given.
void TmainForm::AddBoardTab(const QString& name, const QString& nature)
{
    if (!natureMatchesMode(nature) || BoardViewCount >= kMaxBoardViews)
        return;
    const QString caption =
        BoardMode == 1 ? name.trimmed() + QLatin1Char('(') + nature.trimmed() + QLatin1Char(')') : name.trimmed();
    appendBoardTab(caption, name, nature);
}

// Reloads the first tab with this caption. The caption is separate from the name and nature used
// for the query, so a tab can be found under its old caption. No match changes nothing, and the
// counters are left alone.
void TmainForm::RefreshBoardTab(const QString& caption, const QString& name, const QString& nature)
{
    if (!natureMatchesMode(nature))
        return;
    for (int i = 0; i < BoardViewCount; ++i) {
        if (PageControl1->tabText(i) != caption)
            continue;
        // clear() deletes the items, so a selection in this view would dangle; one in another tab
        // stays valid.
        if (SelectedBoardItem && SelectedBoardItem->listWidget() == BoardViews[i])
            SelectedBoardItem = nullptr;
        BoardViews[i]->clear();
        loadBoardItems(BoardViews[i], name, nature, QString(), nullptr);
        return;
    }
}

void TmainForm::RefreshBoardTab(const QString& name, const QString& nature)
{
    RefreshBoardTab(boardTabCaption(name, nature), name, nature);
}

// Changes just the picture; counters and database are untouched. The search stops at the first
// match within a view but goes on through the other tabs.
void TmainForm::SetBoardItemState(const QString& number, int picture)
{
    for (int i = 0; i < BoardViewCount; ++i) {
        QListWidget* view = BoardViews[i];
        for (int r = 0; r < view->count(); ++r) {
            if (view->item(r)->text() == number) {
                setItemPicture(view->item(r), picture);
                break;
            }
        }
    }
}

void TmainForm::SetEveryBoardItemPicture(int picture)
{
    for (int i = 0; i < BoardViewCount; ++i) {
        QListWidget* view = BoardViews[i];
        for (int r = 0; r < view->count(); ++r)
            setItemPicture(view->item(r), picture);
    }
}

void TmainForm::SetBoardItemState(const QString& number, const QString& state)
{
    // An unknown state gives -1 and so blanks the item's picture.
    SetBoardItemState(number, statePicture(state));
}

// Refills the existing tabs and rewrites the counters. Unlike RebuildBoard it does not read the
// types again, so tabs and captions stay as they are.
void TmainForm::ReloadBoardItems()
{
    SelectedBoardItem = nullptr;
    BoardCounts counts;
    for (int i = 0; i < BoardViewCount; ++i) {
        BoardViews[i]->clear();
        loadBoardItems(BoardViews[i], m_tabTypes[i].name, m_tabTypes[i].nature, QString(), &counts);
    }
    writeCounters(counts);
}

// Reloads every tab with the items in one state; an empty state brings all back. The counters keep
// describing the whole board, as no counts are passed. Items filtered out are gone from the views,
// so the quick find cannot find them until they are loaded again.
void TmainForm::showBoardFiltered(const QString& state)
{
    ui::guarded([&] {
        SelectedBoardItem = nullptr;
        clearInformationPanel();
        Label1->setText(modeResetCaption());
        for (int i = 0; i < BoardViewCount; ++i) {
            BoardViews[i]->clear();
            loadBoardItems(BoardViews[i], m_tabTypes[i].name, m_tabTypes[i].nature, state, nullptr);
        }
    });
}

void TmainForm::N48Click()
{
    showBoardFiltered(kStates[0]);
}

void TmainForm::N49Click()
{
    showBoardFiltered(kStates[1]);
}

void TmainForm::N50Click()
{
    showBoardFiltered(kStates[2]);
}

void TmainForm::N51Click()
{
    showBoardFiltered(kStates[3]);
}

void TmainForm::N53Click()
{
    showBoardFiltered(QString());
}

void TmainForm::SpeedButton1Click()
{
    N53Click();
}

void TmainForm::SpeedButton2Click()
{
    PopupMenu3->popup(QCursor::pos());
}

void TmainForm::Image1MouseDown(int X)
{
    ui::guarded([&] {
        // The mode is set before the rebuild, which chooses its type dataset by it. If the banner
        // were 300 wide, X 149 would give mode 1 and X 150 mode 2.
        BoardMode = X < board::kBannerWidth / 2 ? 1 : 2;
        applyModeCaptions();
        clearInformationPanel();
        RebuildBoard();
    });
}

// ---- Information panel ----

void TmainForm::openConsumptionGrid(const QString& bill, const QString& tag)
{
    data::Query& lines = zorvexDMForm->ADOQ_xfxm;
    // Bill and tag are both bound while the query is closed; they take effect at the open.
    lines.close();
    lines.bind(QStringLiteral("zdh"), bill);
    lines.bind(QStringLiteral("sph"), tag);
    lines.open();
    ui::setColumnWidths(DBGrid1, {110, 80, 80, 80, 80, 140, 80, 80, 100});
}

// Empties the lines and the grid but leaves Label1 to the callers. It runs a query and so can
// fail, hence the guarded blocks around its calls.
void TmainForm::clearInformationPanel()
{
    for (QLabel* line : {Label11, Label12, Label13, Label14, Label15, Panel12})
        line->clear();
    openConsumptionGrid(kNoMatch, kNoMatch);
}

// Looks up the type's billing method, then that method's tariff. A unit of 60 and a price of 30
// give 60分钟30元. Without a type row or method the result is 不计费; a method without a tariff row is
// shown by its own name.
QString TmainForm::billingText(const QString& name, const QString& nature)
{
    data::Query& type = zorvexDMForm->ADOQ_fjlxxx;
    type.close();
    type.bind(QStringLiteral("xmmc"), name);
    type.bind(QStringLiteral("xmxz"), nature);
    type.open();
    const QString method = type.hasRow() ? type.text(QStringLiteral("计费方式")) : QString();
    type.close();
    if (method.isEmpty())
        return QStringLiteral("不计费");
    data::Query tariff(
        zorvexDMForm->mainADOC,
        QStringLiteral("select [计费单位(分钟)],[单位价格(元)] from [钟点计费] where [包厢计费类型]=:jffs"));
    tariff.bind(QStringLiteral("jffs"), method);
    tariff.open();
    if (!tariff.hasRow())
        return method;
    // The 'g' format drops trailing zeros: 30.00 prints as 30 and 12.50 as 12.5.
    return QString::number(tariff.integer(QStringLiteral("计费单位(分钟)"))) + QStringLiteral("分钟") +
           QString::number(tariff.real(QStringLiteral("单位价格(元)")), 'g', 15) + QStringLiteral("元");
}

QString TmainForm::elapsedText(const QDateTime& from, const QDateTime& to)
{
    // Whole minutes, rounded down, whichever time comes first: 10:00:00 to 12:05:59 is 7559
    // seconds, so 125 minutes, shown as 2小时5分.
    const qint64 minutes = qAbs(from.secsTo(to)) / 60;
    return QString::number(minutes / 60) + QStringLiteral("小时") + QString::number(minutes % 60) +
           QStringLiteral("分");
}

// Fills the panel for one hand tag and expects it to be cleared already, since without an open
// bill most lines are not written. fromFind chooses the source of Label15: the amount recorded on
// the bill for the quick find, or the sum of unsettled consumption for a click.
void TmainForm::showHandTagInformation(const QString& no, bool fromFind)
{
    data::Query& tag = zorvexDMForm->ADOQ_spfjbhxx;
    tag.close();
    tag.bind(QStringLiteral("bh"), no);
    tag.open();
    const QString name = tag.text(QStringLiteral("名称"));
    const QString nature = tag.text(QStringLiteral("性质"));
    tag.close();
    Label1->setText(name + QLatin1Char('(') + nature + QLatin1Char(')') + no);
    Label11->setText(billingText(name, nature));

    data::Query& bill = zorvexDMForm->ADOQ_gkkdsph;
    bill.close();
    bill.bind(QStringLiteral("sph"), no);
    bill.open();
    if (bill.hasRow()) {
        const QDateTime arrived = bill.dateTime(QStringLiteral("进店时间"));
        Panel12->setText(no + QStringLiteral("手牌  消费清单"));
        Label12->setText(arrived.toString(QStringLiteral("MM-dd HH:mm")));
        Label13->setText(arrived.isValid() ? elapsedText(arrived, core::now()) : QString());
        Label14->setText(QStringLiteral("￥") + core::formatMoney(bill.real(QStringLiteral("押金金额"))));
        if (fromFind)
            Label15->setText(QStringLiteral("￥") + core::formatMoney(bill.real(QStringLiteral("消费金额"))));
        // The number is copied out before the query closes, because the grid is opened after that.
        const QString billNo = bill.text(QStringLiteral("帐单号"));
        bill.close();
        openConsumptionGrid(billNo, no);
    }
    bill.close();
    if (fromFind)
        return;
    data::Query due(zorvexDMForm->mainADOC,
                    QStringLiteral("select sum([消费金额]) from [顾客消费] where [手牌号]=:sph and [结帐标志]=0"));
    due.bind(QStringLiteral("sph"), no);
    due.open();
    // A sum over no rows is null in SQL and converts to 0, so a tag that owes nothing shows a zero
    // amount.
    Label15->setText(QStringLiteral("￥") + core::formatMoney(due.field(0).toDouble()));
}

// Goes from the room to its open consumption line, from there to the guest's tag, and by that tag
// to the bill. Where a step finds nothing, the later lines keep the blanks of the cleared panel.
void TmainForm::showRoomInformation(const QString& no)
{
    data::Query& room = zorvexDMForm->ADOQ_spfjbhxx;
    room.close();
    room.bind(QStringLiteral("bh"), no);
    room.open();
    const QString name = room.text(QStringLiteral("名称"));
    const QString nature = room.text(QStringLiteral("性质"));
    room.close();
    Label1->setText(name + no);
    Label11->setText(billingText(name, nature));

    data::Query& line = zorvexDMForm->ADOQ_gkxfxmxx;
    line.close();
    // Rooms are charged under number plus nature: room 201 is looked up as 201包间.
    line.bind(QStringLiteral("xfxm"), no + kRoomNature);
    line.open();
    if (!line.hasRow()) {
        line.close();
        return;
    }
    // A room let go and opened again has two open lines: the newest charges the guests now.
    line.setRow(line.recordCount() - 1);
    const QString billNo = line.text(QStringLiteral("帐单号"));
    const QString guestTag = line.text(QStringLiteral("手牌号"));
    line.close();

    // The query is run a second time for the occupancy fields; the parameter is bound after the
    // close above.
    room.bind(QStringLiteral("bh"), no);
    room.open();
    const QString state = room.text(QStringLiteral("状态"));
    const QString persons = room.text(QStringLiteral("人数"));
    const QString guests = room.text(QStringLiteral("来宾手牌"));
    room.close();
    // A room in state 可供 shows no guests or bill, even though an open line was found.
    if (state == kStates[0])
        return;
    // In room mode this label holds the number of persons, and Label14 below the amount consumed;
    // for a hand tag they hold the consumption and the deposit.
    Label15->setText(persons);
    Panel12->setText(no + QStringLiteral("包间  消费清单    ") + guests);

    data::Query& bill = zorvexDMForm->ADOQ_gkkdsph;
    bill.close();
    bill.bind(QStringLiteral("sph"), guestTag);
    bill.open();
    if (bill.hasRow()) {
        const QDateTime arrived = bill.dateTime(QStringLiteral("进店时间"));
        Label12->setText(arrived.toString(QStringLiteral("MM-dd HH:mm")));
        Label13->setText(arrived.isValid() ? elapsedText(arrived, core::now()) : QString());
        Label14->setText(QStringLiteral("￥") + core::formatMoney(bill.real(QStringLiteral("消费金额"))));
        bill.close();
        // The bill number comes from the room's consumption line, while the bill row supplied just
        // the time and amount.
        openConsumptionGrid(billNo, guestTag);
    }
    bill.close();
}

void TmainForm::showBoardItemInformation(const QString& no)
{
    if (BoardMode == 1)
        showHandTagInformation(no, false);
    else
        showRoomInformation(no);
}

// Clears the panel and the selection before looking at the view, so a click beside the items, or a
// null view, leaves an empty panel. SelectedBoardItem is set before the queries run and stays set
// if they fail.
void TmainForm::NewListViewClick(QListWidget* view)
{
    ui::guarded([&] {
        clearInformationPanel();
        Label1->setText(modeResetCaption());
        SelectedBoardItem = nullptr;
        const QList<QListWidgetItem*> selected = view ? view->selectedItems() : QList<QListWidgetItem*>();
        if (selected.isEmpty())
            return;
        SelectedBoardItem = selected.first();
        showBoardItemInformation(SelectedBoardItem->text());
    });
}

// Looks for the exact number in the loaded items, tab by tab, and takes the first match. A find
// never queries the database for the number itself.
void TmainForm::Edit1KeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const QString wanted = Edit1->text().trimmed();
    if (wanted.isEmpty())
        return;
    SelectedBoardItem = nullptr;
    // The second condition ends the outer loop once the inner one has found the item.
    for (int i = 0; i < BoardViewCount && !SelectedBoardItem; ++i) {
        QListWidget* view = BoardViews[i];
        for (int r = 0; r < view->count(); ++r) {
            QListWidgetItem* item = view->item(r);
            if (item->text() != wanted)
                continue;
            // The tab is brought to the front first, as a view on a hidden page cannot take the
            // focus.
            PageControl1->setCurrentIndex(i);
            view->setFocus();
            view->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
            view->scrollToItem(item);
            Edit1->clear();
            SelectedBoardItem = item;
            break;
        }
    }
    if (!SelectedBoardItem) {
        ui::message(QStringLiteral("没有发现此手牌，请确认输入是否正确！"), ui::kHintCaption, QMessageBox::Warning);
        Edit1->setFocus();
        return;
    }
    const QString no = SelectedBoardItem->text();
    Edit1->clear();
    Label1->setText(modeResetCaption());
    ui::guarded([&] {
        clearInformationPanel();
        if (BoardMode == 1)
            showHandTagInformation(no, true);
        else
            showRoomInformation(no);
    });
}

// Turns mouse events on the viewports into board clicks: the press settles the selection and the
// release reads it. Qt sends press, release, double-click, release, so a double click also runs
// NewListViewClick before and after NewListViewDblClick.
bool TmainForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        // A single-selection view keeps its selection when the press lands on no item; the board
        // goes by the item under the press, so a press beside the items selects nothing.
        auto* view = qobject_cast<QListWidget*>(watched->property("boardView").value<QObject*>());
        auto* press = static_cast<QMouseEvent*>(event);
        // The filter sits on the viewport, so the event position is already in the coordinates
        // itemAt expects.
        if (view && press->button() == Qt::LeftButton && !view->itemAt(press->position().toPoint()))
            view->selectionModel()->clear();
    }
    if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
        // Objects without the boardView property give a null view and are skipped.
        auto* view = qobject_cast<QListWidget*>(watched->property("boardView").value<QObject*>());
        if (view && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (type == QEvent::MouseButtonRelease)
                NewListViewClick(view);
            else
                NewListViewDblClick(view);
        }
    }
    // Board events are passed on as well, so the view still does its own selecting and scrolling.
    return QMainWindow::eventFilter(watched, event);
}
