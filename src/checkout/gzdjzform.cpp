/*
 * Lists the charged bills above the lines of one of them and starts their settlement. Both grids
 * show datasets shared through the data module, and the list leads: opening it opens the first
 * bill's lines, and a click opens those of the current bill. A search is a filter kept on the
 * list's dataset, so it outlasts a reopening until something clears it. Settling passes the
 * permission check, reloads the bill into the scratch table and only then shows the cashier
 * window.
 */
#include "checkout/gzdjzform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "app/gate.h"
#include "checkout/chargedbills.h"
#include "checkout/gzdreportform.h"
#include "checkout/showbill.h"
#include "checkout/syjzform.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "reception/search.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"
#include "ui/panels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Widths go by column position, so a change in the columns of either statement needs the matching
// change here.
const QList<int> kListWidths = {70, 70, 90, 70, 60, 60, 60, 60, 70, 70};
const QList<int> kLineWidths = {100, 80, 120, 60, 60, 60, 80, 120, 120, 80, 80};

QToolButton* speedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setMinimumWidth(60);
    return button;
}

// Opens the lines of one bill; kNoBill opens them empty.
void openLines(const QString& number)
{
    data::Query& lines = zorvexDMForm->ADOQ_jzqdcx;
    lines.close();
    lines.bind(QStringLiteral("zdh"), number.isEmpty() ? checkout::kNoBill : number);
    lines.open();
}

// The list from its first row, under the search it has, with the lines of the first bill.
void openList()
{
    data::Dataset& list = zorvexDMForm->ADODS_gzd;
    list.close();
    // Put back to the default before opening, so that a page size changed earlier does not carry
    // over into this reading.
    list.setPageSize(data::Query::kDefaultPageSize);
    list.open();
    // An empty list passes an empty number, which openLines turns into kNoBill; the lines of the
    // bill shown before are thus cleared.
    openLines(list.hasRow() ? list.text(QStringLiteral("帐单号")) : QString());
}

} // namespace

// Builds and connects the widgets without opening any data. The data module must already exist,
// because the grids are bound to its datasets here.
TgzdjzForm::TgzdjzForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("gzdjzForm"));
    setWindowTitle(QStringLiteral("挂帐单结帐"));
    resize(820, 560);

    Label1 = new QLabel(QStringLiteral("宾客编号/姓名："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    SpeedButton1 = speedButton(this, "SpeedButton1", QStringLiteral("查询"));
    SpeedButton2 = speedButton(this, "SpeedButton2", QStringLiteral("结帐"));
    SpeedButton3 = speedButton(this, "SpeedButton3", QStringLiteral("刷新"));
    SpeedButton4 = speedButton(this, "SpeedButton4", QStringLiteral("打印"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TgzdjzForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TgzdjzForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TgzdjzForm::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TgzdjzForm::SpeedButton4Click);
    auto* search = new QHBoxLayout;
    search->addWidget(Label1);
    search->addWidget(Edit1, 1);
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        search->addWidget(b);

    TzorvexDMForm& dm = *zorvexDMForm;
    Panel3 = ui::titlePanel(this, "Panel3", QStringLiteral("会员挂帐单"));
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ui::bindGrid(DBGrid1, &dm.ADODS_gzd)
        ->setMoneyColumns({QStringLiteral("已收押金"), QStringLiteral("消费金额"), QStringLiteral("优惠金额"),
                           QStringLiteral("实收金额")});
    applyGridLook(DBGrid1);
    // The widths are set again at each reopening, not once at construction, when the list has not
    // been opened by this window.
    connect(&dm.ADODS_gzd, &data::Query::reopened, this, [this] { ui::setColumnWidths(DBGrid1, kListWidths); });
    connect(DBGrid1, &QTableView::clicked, this, &TgzdjzForm::DBGrid1CellClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TgzdjzForm::DBGrid1DblClick);

    Panel1 = ui::titlePanel(this, "Panel1", QStringLiteral("消费明细"));
    DBGrid2 = new QTableView(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    ui::bindGrid(DBGrid2, &dm.ADOQ_jzqdcx)->setMoneyColumns({QStringLiteral("应收金额")});
    applyGridLook(DBGrid2);
    connect(&dm.ADOQ_jzqdcx, &data::Query::reopened, this, [this] { ui::setColumnWidths(DBGrid2, kLineWidths); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(Panel3);
    layout->addWidget(DBGrid1, 3);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid2, 2);
}

// Works from the dataset's current row, not from the grid's index; a failed read is handled by the
// guard and does not leave the slot.
void TgzdjzForm::ShowCurrentLines()
{
    const data::Dataset& list = zorvexDMForm->ADODS_gzd;
    ui::guarded([&] { openLines(list.hasRow() ? list.text(QStringLiteral("帐单号")) : QString()); });
}

void TgzdjzForm::ReopenLists()
{
    ui::guarded(openList);
}

void TgzdjzForm::DBGrid1CellClick()
{
    ShowCurrentLines();
}

// Takes the button's path, so a double click meets the same permission check.
void TgzdjzForm::DBGrid1DblClick()
{
    SpeedButton2Click();
}

void TgzdjzForm::SpeedButton1Click()
{
    data::Dataset& list = zorvexDMForm->ADODS_gzd;
    // The former search goes first: with an empty box no new filter is set and the whole list
    // returns.
    list.clearFilter();
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty())
        list.setFilter({reception::eitherContains(QStringLiteral("[会员编号]"), QStringLiteral("[会员姓名]"), text)});
    ReopenLists();
}

void TgzdjzForm::SpeedButton2Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    data::Dataset& list = dm.ADODS_gzd;
    if (!list.isOpen() || !list.hasRow())
        return;
    // Whoever opened the window, settling a charged bill is the function 已挂帐单结帐.
    if (!CheckFunctionPermission(checkout::kSettleChargedFunction))
        return;
    // Taken as values before the cashier window opens, because a settlement there reopens this
    // list and moves its current row.
    const checkout::ChargedListRow row = checkout::chargedRowOf(list);
    checkout::ChargedBill bill;
    // When the reload fails the cashier window is not shown, so it never opens on a half-filled
    // bill.
    if (!ui::runAction(dm.mainADOC, [&] { bill = checkout::ReloadChargedBill(dm, row); }))
        return;
    // A bill settled there leaves the list, before its receipt shows.
    QMetaObject::Connection settled;
    // Connected for this one call only. Left in place, the connections would add up and a later
    // settlement would read the list once for each earlier one.
    if (TsyjzForm* cashier = app::forms().syjzForm)
        settled = connect(cashier, &TsyjzForm::chargedBillSettled, this, &TgzdjzForm::ReopenLists);
    showChargedBill(bill);
    // Without a cashier form the handle is still empty, and disconnecting it does nothing.
    disconnect(settled);
}

void TgzdjzForm::SpeedButton3Click()
{
    // The search is a condition of the statement: dropping it reads the list again.
    zorvexDMForm->ADODS_gzd.clearFilter();
    ReopenLists();
}

void TgzdjzForm::SpeedButton4Click()
{
    TgzdreportForm* report = app::forms().gzdreportForm;
    if (report)
        report->QuickRep1Preview();
}

// The dataset is shared, so the search is removed along with closing it; otherwise the next
// opening elsewhere would inherit the filter.
void TgzdjzForm::FormClose()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    dm.ADODS_gzd.clearFilter();
    dm.ADODS_gzd.close();
    dm.ADOQ_jzqdcx.close();
}

// QDialog brings accept, reject and the frame's close button through done, which makes this the
// one place where the datasets are released.
void TgzdjzForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

namespace checkout {

void OpenChargedBillsWindow()
{
    TgzdjzForm* window = app::forms().gzdjzForm;
    if (!window)
        return;
    // The filter and, further down, the search box are cleared together, so the box does not show
    // a search the list lacks. The reading comes before the window: if it fails, nothing opens.
    zorvexDMForm->ADODS_gzd.clearFilter();
    if (!ui::guarded(openList))
        return;
    window->Edit1->clear();
    ui::showModal(window);
}

} // namespace checkout
