/*
 * Shows guest registrations in a grid and narrows them by tag or name, presence, today's arrivals
 * or a period. The grid, the filters and the printed report share one dataset, ADODS_lbxx, so
 * whatever ShowSelection last put there is also what gets printed. The two period entries only
 * prepare and open the range dialog. Closing the window clears the filter and closes the dataset.
 */
#include "reception/lbxxcxform.h"

#include "app/forms.h"
#include "app/gate.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "reception/entryboxes.h"
#include "reception/lbxxreportform.h"
#include "reception/sjcxform.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"
#include "ui/panels.h"

#include <QCursor>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace reception;

// The two local helpers take a member function as handler, so creating a button or menu entry and
// connecting it happen in one place.
TlbxxcxForm::TlbxxcxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("lbxxcxForm"));
    setWindowTitle(QStringLiteral("来宾信息查询"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("手牌号/宾客姓名："), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bar->addWidget(Edit1);
    auto button = [&](const char* name, const QString& text, void (TlbxxcxForm::*handler)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a dialog are auto-default, so without this Return in Edit1 would press
        // one of them.
        b->setAutoDefault(false);
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    BitBtn1 = button("BitBtn1", QStringLiteral("查询"), &TlbxxcxForm::BitBtn1Click);
    BitBtn2 = button("BitBtn2", QStringLiteral("刷新"), &TlbxxcxForm::BitBtn2Click);
    BitBtn3 = button("BitBtn3", QStringLiteral("过滤"), &TlbxxcxForm::BitBtn3Click);
    BitBtn5 = button("BitBtn5", QStringLiteral("打印"), &TlbxxcxForm::BitBtn5Click);
    bar->addStretch();
    layout->addLayout(bar);
    Panel2 = ui::listPanel(this, QStringLiteral("在场宾客信息"));
    layout->addWidget(Panel2);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid is bound once to the address of the shared dataset. Later selections reopen that
    // same dataset and never need to bind again.
    ui::bindGrid(DBGrid1, &zorvexDMForm->ADODS_lbxx)
        ->setMoneyColumns({QStringLiteral("押金"), QStringLiteral("消费金额")});
    applyGridLook(DBGrid1);
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [this](const char* name, const QString& caption, void (TlbxxcxForm::*handler)()) {
        QAction* a = PopupMenu1->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    N1 = item("N1", QStringLiteral("在场宾客"), &TlbxxcxForm::N1Click);
    N2 = item("N2", QStringLiteral("今日来宾"), &TlbxxcxForm::N2Click);
    N3 = item("N3", QStringLiteral("进店时间...."), &TlbxxcxForm::N3Click);
    N4 = item("N4", QStringLiteral("离店时间...."), &TlbxxcxForm::N4Click);
    resize(960, 540);
}

// Page size and filter are set before the open, so that they apply to it. If the open fails,
// Panel2 keeps its former title.
void TlbxxcxForm::ShowSelection(const Selection& selection, const QString& title)
{
    data::Dataset& guests = zorvexDMForm->ADODS_lbxx;
    // A million registrations: the grid reads a page at a time.
    guests.setPageSize(data::Query::kDefaultPageSize);
    guests.setFilter(selection);
    if (!ui::guarded([&] { guests.open(); }))
        return;
    Panel2->setText(title);
}

// Blank input counts as no condition and lists every registration, as 刷新 does.
void TlbxxcxForm::BitBtn1Click()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        ShowSelection({}, QStringLiteral("所有来宾信息"));
    else
        ShowSelection(guestsMatching(text), QStringLiteral("手牌/宾客为 ") + text + QStringLiteral(" 宾客信息"));
}

// Drops the current selection instead of running it again; the text in Edit1 is left as it is.
void TlbxxcxForm::BitBtn2Click()
{
    ShowSelection({}, QStringLiteral("所有来宾信息"));
}

// popup returns at once, so the choice arrives later through the triggered signal of the menu
// entry.
void TlbxxcxForm::BitBtn3Click()
{
    PopupMenu1->popup(QCursor::pos());
}

// No selection is passed, because the report reads the SQL and filter of the shared dataset
// itself.
void TlbxxcxForm::BitBtn5Click()
{
    app::forms().lbxxreportForm->QuickRep1Preview();
}

void TlbxxcxForm::N1Click()
{
    ShowSelection(guestsInHouse(), QStringLiteral("在店宾客信息"));
}

// The day is taken at each click, so a window left open past midnight selects the new day.
void TlbxxcxForm::N2Click()
{
    ShowSelection(guestsArrivedOn(core::today()), QStringLiteral("今日来宾信息"));
}

// The range dialog is shared, so its dates, times, captions and mode are all set anew before each
// showing; otherwise values from the last use would remain. The default period is the whole of
// today, 00:00:00 to 23:59:59. Mode 1 stands for arrival and 2 for departure.
void TlbxxcxForm::askPeriod(const QString& caption, const QString& title, int mode)
{
    TsjcxForm* range = app::forms().sjcxForm;
    const QDate today = core::today();
    range->DateEdit1->setDate(today);
    range->DateEdit2->setDate(today);
    range->MaskEdit1->setText(QStringLiteral("00:00:00"));
    range->MaskEdit2->setText(QStringLiteral("23:59:59"));
    range->Label1->setText(caption);
    range->setWindowTitle(title);
    range->QueryMode = mode;
    ui::showModal(range);
}

void TlbxxcxForm::N3Click()
{
    askPeriod(QStringLiteral("进店时间："), QStringLiteral("进店时间在...."), 1);
}

void TlbxxcxForm::N4Click()
{
    askPeriod(QStringLiteral("离店时间："), QStringLiteral("离店时间在...."), 2);
}

// The dataset outlives this window, so the filter is cleared as well; left in place, it would
// still hold at the next use.
void TlbxxcxForm::FormClose()
{
    data::Dataset& guests = zorvexDMForm->ADODS_lbxx;
    guests.clearFilter();
    guests.close();
}

// Accepting, rejecting and closing by the title bar all pass through done, which makes it the one
// place to release the dataset.
void TlbxxcxForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

namespace reception {

// The permission is checked before any data is read. The window is reused, so the list is loaded
// anew before it is shown.
void OpenGuestInformationQuery()
{
    if (!CheckFunctionPermission(QStringLiteral("来宾信息查询")))
        return;
    TlbxxcxForm* window = app::forms().lbxxcxForm;
    window->ShowSelection(guestsInHouse(), QStringLiteral("在店宾客信息"));
    ui::setColumnWidths(window->DBGrid1, {70, 70, 70, 70, 120, 120, 70, 90, 200, 0});
    // Text from an earlier search would otherwise stand above a list it did not produce.
    window->Edit1->clear();
    ui::showModal(window);
}

} // namespace reception
