/*
 * Shows the goods twice, as a searchable grid and as a category tree, beside the consumption lines
 * of one hand tag on one bill. A press in either view stores the choice in ItemCode, ItemName and
 * UnitPrice; BitBtn7Click turns that choice and the quantity box into an addition, writes it and
 * reloads the lines. Returning, giving and transferring start from the line selected in DBGrid2
 * instead. The datasets belong to the shared data module, so whoever opens the dialog sets BillNo
 * and HandTagNo and loads the views, and closing it releases them again.
 */
#include "reception/zjxfform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "print/paintgridcell.h"
#include "reception/consumption.h"
#include "reception/gktcform.h"
#include "reception/linechanges.h"
#include "reception/search.h"
#include "reception/xfdjreportform.h"
#include "reception/xfzdform.h"
#include "reception/xzjsform.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QLabel* titleBar(QWidget* parent, const QString& name, const QString& text)
{
    auto* bar = new QLabel(text, parent);
    bar->setObjectName(name);
    bar->setAlignment(Qt::AlignCenter);
    bar->setFrameShape(QFrame::Panel);
    return bar;
}

// The login form is asked at the moment of each booking or gift, so the name is the one current
// then. Without a login form the result is an empty name, not an error.
QString currentOperator()
{
    const TLoginForm* login = app::forms().LoginForm;
    return login ? login->CurrentOperator : QString();
}

} // namespace

// The data module has to exist before this runs, because its datasets are bound to the grids here
// without a test. Binding happens once; later openings only reload the datasets, and the reopened
// signals put the column widths back.
TzjxfForm::TzjxfForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("zjxfForm"));
    setWindowTitle(QStringLiteral("增加消费"));

    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    Panel3 = titleBar(this, QStringLiteral("Panel3"), QStringLiteral("项 目 清 单"));
    left->addWidget(Panel3);
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("项目搜索："), this), 0, 0);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    boxes->addWidget(Edit1, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("消费数量："), this), 1, 0);
    Edit2 = admin::numberBox(this, QStringLiteral("Edit2"), QStringLiteral("消费数量"), true);
    boxes->addWidget(Edit2, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("消费手牌："), this), 2, 0);
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    boxes->addWidget(Label3, 2, 1);
    BitBtn7 = admin::button(this, QStringLiteral("BitBtn7"), QStringLiteral("加单"));
    boxes->addWidget(BitBtn7, 1, 2, 2, 1);
    left->addLayout(boxes);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    DBGrid1 = new QTableView(PageControl1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    PageControl1->addTab(DBGrid1, QStringLiteral("消费项目（清单）"));
    TreeView1 = new QTreeWidget(PageControl1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    PageControl1->addTab(TreeView1, QStringLiteral("消费项目（列表）"));
    left->addWidget(PageControl1);
    outer->addLayout(left, 2);

    auto* right = new QVBoxLayout;
    Panel4 = titleBar(this, QStringLiteral("Panel4"), QString());
    right->addWidget(Panel4);
    DBGrid2 = new QTableView(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    right->addWidget(DBGrid2);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = admin::button(this, QStringLiteral("BitBtn1"), QStringLiteral("加单"));
    BitBtn2 = admin::button(this, QStringLiteral("BitBtn2"), QStringLiteral("退单"));
    BitBtn3 = admin::button(this, QStringLiteral("BitBtn3"), QStringLiteral("赠单"));
    BitBtn5 = admin::button(this, QStringLiteral("BitBtn5"), QStringLiteral("转单"));
    BitBtn4 = admin::button(this, QStringLiteral("BitBtn4"), QStringLiteral("打印"));
    BitBtn6 = admin::button(this, QStringLiteral("BitBtn6"), QStringLiteral("退出"));
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn5, BitBtn4, BitBtn6})
        buttons->addWidget(b);
    right->addLayout(buttons);
    outer->addLayout(right, 3);

    TzorvexDMForm& dm = *zorvexDMForm;
    ui::bindGrid(DBGrid1, &dm.ADODS_xmqd)->setMoneyColumns({QStringLiteral("单价")});
    applyGridLook(DBGrid1);
    ui::bindGrid(DBGrid2, &dm.ADOQ_gkxf)->setMoneyColumns({QStringLiteral("单价"), QStringLiteral("金额")});
    PaintGridCell* lines = applyGridLook(DBGrid2);
    lines->setSelectedText(QColor(50, 50, 50));
    // Returns (negative amounts) in red.
    data::Query* gkxf = &dm.ADOQ_gkxf;
    // The function outlives the constructor, so it captures a pointer to the data module's query
    // rather than a local reference. An absent amount column counts as 0 and leaves the row black.
    // The sign is tested in whole cents: -12.50 becomes -1250 and turns red, 0 stays black.
    lines->setRowTextColour([gkxf](const QModelIndex& index) {
        const int column = gkxf->columnIndex(QStringLiteral("金额"));
        const double amount = column < 0 ? 0 : gkxf->value(index.row(), column).toDouble();
        return core::toCents(amount) < 0 ? QColor(Qt::red) : QColor(Qt::black);
    });

    // The grids keep their layout however their datasets are reopened (a search refreshes them).
    connect(&dm.ADODS_xmqd, &data::Query::reopened, this, &TzjxfForm::layoutGoodsGrid);
    connect(&dm.ADOQ_gkxf, &data::Query::reopened, this, &TzjxfForm::layoutLinesGrid);
    connect(Edit1, &QLineEdit::textChanged, this, &TzjxfForm::Edit1Change);
    connect(DBGrid1, &QTableView::clicked, this, &TzjxfForm::DBGrid1CellClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TzjxfForm::DBGrid1DblClick);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &TzjxfForm::TreeView1DblClick);
    // A scroll area receives its mouse presses on the viewport, so a filter on the tree widget
    // itself would miss them.
    TreeView1->viewport()->installEventFilter(this);
    connect(BitBtn7, &QPushButton::clicked, this, &TzjxfForm::BitBtn7Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TzjxfForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TzjxfForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TzjxfForm::BitBtn3Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TzjxfForm::BitBtn5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TzjxfForm::BitBtn4Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TzjxfForm::BitBtn6Click);
    FormCreate();
}

// Leaves no bill, tag or item set. BillNo and HandTagNo must therefore be filled in after
// construction and before ReopenLines, which binds them as they stand.
void TzjxfForm::FormCreate()
{
    BillNo.clear();
    HandTagNo.clear();
    clearChoice();
}

// An empty ItemCode is the mark BitBtn7Click tests for "nothing chosen". Both choosing methods
// call this first, so a press that hits no item drops the earlier choice instead of leaving it to
// be booked.
void TzjxfForm::clearChoice()
{
    ItemCode.clear();
    ItemName.clear();
    UnitPrice = 0;
}

// Takes the choice from the press itself, before the tree handles it. The event is then passed on
// through the base class, so selecting, expanding and double-clicking still work; swallowing it
// here would stop them.
bool TzjxfForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonPress)
        TreeView1MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QDialog::eventFilter(watched, event);
}

// Works in two passes: the categories become nodes and are indexed by name, then each item is hung
// under the nodes of its category. Painting is off meanwhile, and it is switched on again after
// the guarded block, so that a failed read does not leave the tree frozen.
void TzjxfForm::LoadGoodsTree()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    TreeView1->setUpdatesEnabled(false);
    TreeView1->clear();
    auto* root = new QTreeWidgetItem(TreeView1, {QStringLiteral("全部商品")});
    ui::guarded([&] {
        // One name maps to a list of nodes because the category table may repeat a name. With two
        // rows of the same name, each of the two nodes gets its own leaf for every item of that
        // category.
        QHash<QString, QList<QTreeWidgetItem*>> byCategory;
        data::Dataset& categories = dm.ADODS_listsplb;
        categories.close();
        categories.open();
        for (categories.first(); !categories.eof(); categories.next()) {
            const QString name = categories.text(QStringLiteral("商品类别"));
            byCategory[name].append(new QTreeWidgetItem(root, {name}));
        }
        categories.close();
        // One read of all goods in table order, each filed under its category, rather than one
        // query per category.
        data::Query goods(dm.mainADOC, QStringLiteral("select [项目编码],[项目名称],[预设单价],[项目类别] "
                                                      "from [商品信息] order by rowid"));
        goods.open();
        for (goods.first(); !goods.eof(); goods.next()) {
            // An item whose category has no row in the category list is left out of the tree.
            // constFind is used because operator[] on a non-const hash would add an empty entry
            // for each unknown name.
            const auto it = byCategory.constFind(goods.text(QStringLiteral("项目类别")));
            if (it == byCategory.constEnd())
                continue;
            const QString code = goods.text(QStringLiteral("项目编码"));
            const QString name = goods.text(QStringLiteral("项目名称"));
            const double price = goods.real(QStringLiteral("预设单价"));
            const QString caption = code + QLatin1Char(':') + name + QStringLiteral(" ￥") + core::formatMoney(price);
            for (QTreeWidgetItem* category : *it) {
                auto* leaf = new QTreeWidgetItem(category, {caption});
                // The caption is for reading; a name with blanks or colons is chosen from these.
                leaf->setData(0, kCodeRole, code);
                leaf->setData(0, kNameRole, name);
                leaf->setData(0, kPriceRole, price);
            }
        }
    });
    root->setExpanded(true);
    TreeView1->setUpdatesEnabled(true);
}

// Closing first makes the open read the goods afresh. A search filter set earlier stays in force,
// since only Edit1Change and FormClose change it.
void TzjxfForm::OpenGoodsGrid()
{
    data::Dataset& goods = zorvexDMForm->ADODS_xmqd;
    ui::guarded([&] {
        goods.close();
        goods.open();
    });
}

// Widths are matched to columns by position, so a change in the order or number of the query's
// columns has to be followed here. The same holds for the lines grid below.
void TzjxfForm::layoutGoodsGrid()
{
    ui::setColumnWidths(DBGrid1, {50, 0, 90, 50, 50});
}

void TzjxfForm::layoutLinesGrid()
{
    ui::setColumnWidths(DBGrid2, {0, 50, 90, 40, 50, 40, 40, 120, 50, 50});
}

// The query is closed before the two values are bound, so the reopened result belongs to the
// current bill and tag. Additions and gifts call this after their write to bring the new state
// into the grid.
void TzjxfForm::ReopenLines()
{
    data::Query& lines = zorvexDMForm->ADOQ_gkxf;
    ui::guarded([&] {
        lines.close();
        lines.bind(QStringLiteral("zdh"), BillNo);
        lines.bind(QStringLiteral("sph"), HandTagNo);
        lines.open();
    });
}

// Filters the goods by a piece of the code or of the name; blanks around the text are dropped, so
// " 12 " searches for "12" and blanks alone show all goods again. While the dataset is closed only
// the filter is stored, and it takes effect at the next opening.
void TzjxfForm::Edit1Change()
{
    data::Dataset& goods = zorvexDMForm->ADODS_xmqd;
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        goods.clearFilter();
    else
        goods.setFilter({reception::eitherContains(QStringLiteral("[项目编码]"), QStringLiteral("[项目名称]"), text)});
    if (goods.isOpen())
        ui::guarded([&] { goods.refresh(); });
}

// Reads the dataset's current row, not the clicked cell, so the grid has to have moved that row
// first. The choice is emptied before the checks, which is why a click without a usable row leaves
// nothing chosen.
void TzjxfForm::DBGrid1CellClick()
{
    clearChoice();
    TzorvexDMForm& dm = *zorvexDMForm;
    data::Dataset& goods = dm.ADODS_xmqd;
    if (!goods.isOpen() || goods.isEmpty() || !goods.hasRow())
        return;
    ItemCode = goods.text(QStringLiteral("项目编码"));
    ItemName = goods.text(QStringLiteral("项目名称"));
    UnitPrice = goods.real(QStringLiteral("单价"));
    const QString roomType = goods.text(QStringLiteral("项目类别"));
    // The list price is passed in and replaced by the price found for this item and category. If
    // the lookup fails, the assignment does not happen and the list price stays.
    ui::guarded([&] { UnitPrice = reception::ChosenItemPrice(dm, ItemName, roomType, UnitPrice); });
}

void TzjxfForm::ChooseTreeNode(QTreeWidgetItem* node)
{
    clearChoice();
    // Three kinds of node choose nothing: no node at all, a node with children (the root or a
    // filled category), and a childless node without a code, which is a category that has no
    // items.
    if (!node || node->childCount() > 0 || !node->data(0, kCodeRole).isValid())
        return;
    ItemCode = node->data(0, kCodeRole).toString();
    ItemName = node->data(0, kNameRole).toString();
    UnitPrice = node->data(0, kPriceRole).toDouble();
    // The parent's text is the category name, so the lookup gets the same kind of value that
    // DBGrid1CellClick reads from the category column.
    const QString roomType = node->parent() ? node->parent()->text(0) : QString();
    ui::guarded([&] { UnitPrice = reception::ChosenItemPrice(*zorvexDMForm, ItemName, roomType, UnitPrice); });
}

// The position is in viewport coordinates, as itemAt expects. Over empty space itemAt returns
// null, and ChooseTreeNode then clears the choice.
void TzjxfForm::TreeView1MouseDown(const QPoint& position)
{
    ChooseTreeNode(TreeView1->itemAt(position));
}

// The first press of the double click has already stored the item through the event filter, so
// only the booking is left. A double click on a node with children just expands or collapses it;
// an empty category gets through here but is stopped by the empty ItemCode in BitBtn7Click.
void TzjxfForm::TreeView1DblClick()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (node && node->childCount() == 0)
        BitBtn7Click();
}

// The clicked signal of the first click comes before doubleClicked, so DBGrid1CellClick has
// already made the choice that is booked here.
void TzjxfForm::DBGrid1DblClick()
{
    BitBtn7Click();
}

void TzjxfForm::BitBtn1Click()
{
    BitBtn7Click();
}

// Books the chosen item in a fixed order: check the choice and quantity, read the item's facts,
// settle the questions they raise, then write once. Each early return before AddConsumption leaves
// the bill as it was.
void TzjxfForm::BitBtn7Click()
{
    if (ItemCode.isEmpty()) {
        ui::message(reception::kChooseItemFirst, ui::kHintCaption, QMessageBox::Warning);
        return;
    }
    // An empty box is filled with 0 so that the user sees the quantity being used and numberOf
    // gets a number to read.
    if (Edit2->text().isEmpty())
        Edit2->setText(QStringLiteral("0"));
    // Every answer is had before anything is written: a quantity that is no number is refused
    // here, not half-way through the writes.
    double quantity = 0;
    if (!ui::guarded([&] { quantity = admin::numberOf(Edit2); }))
        return;

    TzorvexDMForm& dm = *zorvexDMForm;
    reception::ItemFacts facts;
    if (!ui::guarded([&] { facts = reception::ReadItemFacts(dm, ItemCode, ItemName); }))
        return;
    // A room that another tag occupies is refused before the booking offer and the attendant
    // window, so the user does not answer questions for an addition that cannot go through.
    if (facts.roomItem && !facts.occupyingTag.isEmpty()) {
        ui::message(reception::roomTakenMessage(facts.occupyingTag), ui::kHintCaption, QMessageBox::Warning);
        return;
    }
    // Taking up a reservation is its own action; the addition goes on whatever was chosen.
    if (facts.offersBookings() && app::forms().mainForm)
        app::forms().mainForm->OfferBookingsOfItem(facts.roomNumber);

    reception::Addition addition;
    if (facts.needsAttendant) {
        TxzjsForm* chooser = app::forms().xzjsForm;
        if (!chooser)
            return;
        // The window is shared between uses, so the values of the last use must be replaced before
        // it is shown. Confirmed above all is reset: if it stayed true, closing the window without
        // a choice would count as consent.
        chooser->ResetControls(ItemName);
        chooser->OpenOnDutyList();
        chooser->Confirmed = false;
        chooser->HandTagNo = HandTagNo;
        chooser->ItemCategory = facts.category;
        chooser->ItemCode = ItemCode;
        chooser->BillNo = BillNo;
        chooser->BillingMode = facts.billingMode;
        chooser->Quantity = quantity;
        chooser->UnitPrice = UnitPrice;
        chooser->ReassignMode = false;
        ui::showModal(chooser);
        // Dropping out of the attendant window abandons the whole addition, not just the
        // attendant.
        if (!chooser->Confirmed)
            return;
        addition.service = chooser->Choice;
    }

    addition.bill = BillNo;
    addition.tag = HandTagNo;
    addition.itemCode = ItemCode;
    addition.itemName = ItemName;
    addition.unitPrice = UnitPrice;
    addition.quantity = quantity;
    addition.operatorName = currentOperator();
    reception::AdditionResult result;
    // The result is filled inside the action and is read only when the action succeeded.
    if (!ui::runAction(dm.mainADOC, [&] { result = reception::AddConsumption(dm, addition); }))
        return;

    TmainForm* main = app::forms().mainForm;
    // The board is touched only after the write succeeded, only if the addition occupied a room,
    // and only while the board is in mode 2.
    if (main && main->BoardMode == 2 && !result.occupiedRoom.isEmpty())
        main->SetBoardItemState(result.occupiedRoom, 1);
    ReopenLines();
}

namespace {

// The line selected in the tag's grid; false when the grid shows none.
struct SelectedLine
{
    qint64 id = 0;
    QString tag;
    QString item;
    double unitPrice = 0;
    double quantity = 0;
    double amount = 0;
    QString waiter;
};

// Copies the dataset's current row into plain values, so the handlers keep working with the same
// line while windows are open. On false the struct keeps its defaults and must not be used.
bool selectedLine(SelectedLine& line)
{
    const data::Query& lines = zorvexDMForm->ADOQ_gkxf;
    if (!lines.isOpen() || lines.isEmpty() || !lines.hasRow())
        return false;
    line.id = lines.integer(QStringLiteral("编号"));
    line.tag = lines.text(QStringLiteral("手牌号"));
    line.item = lines.text(QStringLiteral("消费项目"));
    line.unitPrice = lines.real(QStringLiteral("单价"));
    line.quantity = lines.real(QStringLiteral("数量"));
    line.amount = lines.real(QStringLiteral("金额"));
    line.waiter = lines.text(QStringLiteral("服务生"));
    return true;
}

} // namespace

// Only prepares and shows the return window; no line is changed here. The window is shared, so
// each field it works from is set anew, with a proposed quantity of 1.
void TzjxfForm::BitBtn2Click()
{
    SelectedLine line;
    if (!selectedLine(line))
        return;
    if (reception::isUnchangeableLine(line.item)) {
        ui::warning(reception::kCannotReturn);
        return;
    }
    // A return line, or a line of nothing: there is nothing to return.
    if (line.quantity <= 0)
        return;
    TgktcForm* window = app::forms().gktcForm;
    if (!window)
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    window->Edit1->setText(QStringLiteral("1"));
    window->BillNo = BillNo;
    window->HandTagNo = line.tag;
    window->UnitPrice = line.unitPrice;
    window->Waiter = line.waiter;
    window->LineId = line.id;
    window->ItemName = line.item;
    // Both values are read before the window opens, and a failed read keeps it closed. The billing
    // mode goes by line id, whereas the returnable quantity goes by bill, tag and item name, so it
    // need not equal the quantity of the selected line.
    if (!ui::guarded([&] {
            window->BillingMode = reception::BillingModeOfLine(dm, line.id);
            window->ReturnableQty = reception::ReturnableQuantity(dm, BillNo, line.tag, line.item);
        }))
        return;
    window->Label3->setText(QStringLiteral("可退数量：") + core::formatMoney(window->ReturnableQty));
    ui::showModal(window);
}

// Asks for a reason against the gift first, so the user confirms only what can be done. An empty
// refusal text means the gift is allowed; otherwise the error flag picks the icon of the message.
void TzjxfForm::BitBtn3Click()
{
    SelectedLine line;
    if (!selectedLine(line))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    reception::GiftRefusal refusal;
    if (!ui::guarded([&] { refusal = reception::giftRefusal(dm, BillNo, line.tag, line.item, line.quantity); }))
        return;
    if (!refusal.text.isEmpty()) {
        ui::message(refusal.text, ui::kHintCaption, refusal.error ? QMessageBox::Critical : QMessageBox::Warning);
        return;
    }
    if (!ui::confirm(reception::kGiveQuestion))
        return;
    if (!ui::runAction(dm.mainADOC, [&] { reception::GiveLine(dm, line.id, currentOperator()); }))
        return;
    ReopenLines();
}

void TzjxfForm::BitBtn5Click()
{
    SelectedLine line;
    if (!selectedLine(line))
        return;
    if (reception::isUnchangeableLine(line.item)) {
        ui::warning(reception::kCannotTransfer);
        return;
    }
    // A return line is recognised by the suffix in its item name, wherever it stands in the name,
    // so an item whose own name contains that text is refused as well.
    if (line.item.contains(reception::kReturnSuffix)) {
        ui::warning(reception::kReturnedNotTransferable);
        return;
    }
    TxfzdForm* window = app::forms().xfzdForm;
    if (!window)
        return;
    // The targets are filled at each opening because the window is kept between uses. The line
    // itself is passed by id; the labels only show it.
    window->FillTargets();
    window->Label5->setText(line.tag);
    window->Label6->setText(line.item);
    window->Label7->setText(core::formatMoney(line.amount));
    window->BillNo = BillNo;
    window->LineId = line.id;
    ui::showModal(window);
}

// Prints the separate pick list rather than the lines in DBGrid2. It is reopened for each print,
// so bookings made since the last one are included, and an empty list ends in a message instead of
// an empty slip.
void TzjxfForm::BitBtn4Click()
{
    data::Dataset& pickList = zorvexDMForm->ADODS_xzxf;
    if (!ui::guarded([&] {
            pickList.close();
            pickList.open();
        }))
        return;
    if (pickList.isEmpty()) {
        ui::message(reception::kPickListEmpty, ui::kHintCaption, QMessageBox::Warning);
        return;
    }
    TxfdjreportForm* slip = app::forms().xfdjreportForm;
    if (!slip)
        return;
    slip->setRows(pickList);
    slip->HandTagText = HandTagNo;
    slip->TimeText = QStringLiteral("消费时间：") + core::now().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    slip->TitleText = QStringLiteral("顾客新增消费单");
    slip->QuickRep1Preview();
}

// accept() ends in done(), so this button needs no clean-up of its own.
void TzjxfForm::BitBtn6Click()
{
    accept();
}

// The goods dataset outlives the dialog, so a filter left on it would narrow the list the next
// time it is opened.
void TzjxfForm::FormClose()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    dm.ADODS_xmqd.clearFilter();
    dm.ADODS_xmqd.close();
    dm.ADOQ_gkxf.close();
}

// Accepting, rejecting and closing the window of a QDialog all pass through here, which makes it
// the one place where the datasets are released.
void TzjxfForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
