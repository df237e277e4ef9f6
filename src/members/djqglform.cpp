/*
 * Shows the vouchers in a grid bound to the shared dataset ADODS_djq and lets the user search,
 * issue, edit and delete them. PrepareList fills the dataset before the dialog is shown, and
 * closing the dialog empties it again through done(). Issuing and editing are handed to the
 * ffdjqForm dialog, which calls ReopenList here after a successful write, while deletion runs here
 * and refreshes the list itself. The filter lives in the dataset, so a refresh keeps the period
 * last searched.
 */
#include "members/djqglform.h"

#include "app/forms.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "members/ffdjqform.h"
#include "print/paintgridcell.h"
#include "reception/entryboxes.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"
#include "ui/panels.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TdjqglForm::TdjqglForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("djqglForm"));
    setWindowTitle(QStringLiteral("代金券管理"));
    TzorvexDMForm& dm = *zorvexDMForm;
    dm.ADODS_djq.setPageSize(data::Query::kDefaultPageSize);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    // The boxes are passed as references to pointers, so each call stores the widgets it creates
    // in the form's own members.
    auto period = [&](const QString& caption, QDateEdit*& date, QLineEdit*& time, const char* dateName,
                      const char* timeName) {
        bar->addWidget(new QLabel(caption, this));
        date = reception::dateBox(this, QLatin1String(dateName));
        time = reception::timeBox(this, QLatin1String(timeName));
        bar->addWidget(date);
        bar->addWidget(time);
    };
    period(QStringLiteral("发放时间  起："), DateEdit1, MaskEdit1, "DateEdit1", "MaskEdit1");
    period(QStringLiteral("发放时间  止："), DateEdit2, MaskEdit2, "DateEdit2", "MaskEdit2");
    auto button = [&](const char* name, const QString& text, void (TdjqglForm::*handler)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setAutoRaise(true);
        bar->addWidget(b);
        connect(b, &QToolButton::clicked, this, handler);
        return b;
    };
    SpeedButton4 = button("SpeedButton4", QStringLiteral("查询"), &TdjqglForm::SpeedButton4Click);
    bar->addSpacing(12);
    SpeedButton1 = button("SpeedButton1", QStringLiteral("发放"), &TdjqglForm::SpeedButton1Click);
    SpeedButton2 = button("SpeedButton2", QStringLiteral("修改"), &TdjqglForm::SpeedButton2Click);
    SpeedButton3 = button("SpeedButton3", QStringLiteral("删除"), &TdjqglForm::SpeedButton3Click);
    bar->addStretch();
    layout->addLayout(bar);
    Panel2 = ui::listPanel(this, QStringLiteral("代金券发放信息"));
    layout->addWidget(Panel2);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ui::bindGrid(DBGrid1, &dm.ADODS_djq)->setMoneyColumns({QStringLiteral("票面金额")});
    applyGridLook(DBGrid1);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TdjqglForm::DBGrid1DblClick);
    layout->addWidget(DBGrid1, 1);
    resize(760, 480);
}

void TdjqglForm::layOutGrid()
{
    ui::setColumnWidths(DBGrid1, {0, 100, 100, 160, 100, 200});
}

bool TdjqglForm::PrepareList()
{
    const QDate today = core::today();
    DateEdit1->setDate(today);
    DateEdit2->setDate(today);
    MaskEdit1->setText(QStringLiteral("00:00:00"));
    MaskEdit2->setText(QStringLiteral("23:59:59"));
    data::Dataset& list = zorvexDMForm->ADODS_djq;
    // The old filter goes before the read, so the first list holds every voucher although the
    // boxes show today; the period counts only once 查询 is pressed.
    list.clearFilter();
    if (!ui::guarded([&] {
            list.close();
            list.open();
        }))
        return false;
    layOutGrid();
    return true;
}

void TdjqglForm::ReopenList()
{
    data::Dataset& list = zorvexDMForm->ADODS_djq;
    ui::guarded([&] {
        // The dataset may be closed here, after a failed open or once FormClose has run, and then
        // it has to be opened instead of refreshed.
        if (list.isOpen())
            list.refresh();
        else
            list.open();
    });
    layOutGrid();
}

bool TdjqglForm::hasRows() const
{
    const data::Dataset& list = zorvexDMForm->ADODS_djq;
    return list.isOpen() && list.hasRow();
}

void TdjqglForm::SpeedButton1Click()
{
    TffdjqForm* entry = app::forms().ffdjqForm;
    // No refresh follows the dialog: its OK handler has already called ReopenList if anything was
    // written.
    entry->PrepareNew();
    ui::showModal(entry);
}

void TdjqglForm::SpeedButton2Click()
{
    if (!hasRows())
        return;
    TffdjqForm* entry = app::forms().ffdjqForm;
    // The entry form is filled from the grid's current row; if reading a field fails, the dialog
    // is not shown with half of its values.
    if (!ui::guarded([&] { entry->PrepareEdit(zorvexDMForm->ADODS_djq); }))
        return;
    ui::showModal(entry);
}

void TdjqglForm::DBGrid1DblClick()
{
    SpeedButton2Click();
}

void TdjqglForm::SpeedButton3Click()
{
    if (!hasRows())
        return;
    if (!ui::confirm(QStringLiteral("确定删除该代金券信息吗？"), QStringLiteral("删除")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    // The row is deleted by 编号, the key that editing uses too, and not by the printed 代金券编号. It is
    // taken from the current row before the delete starts.
    const qint64 id = dm.ADODS_djq.integer(QStringLiteral("编号"));
    if (!ui::runAction(dm.mainADOC, [&] {
            data::Query remove(dm.mainADOC, QStringLiteral("delete from [代金券] where [编号]=:bh"));
            remove.bind(QStringLiteral("bh"), id);
            remove.execSQL();
        }))
        return;
    ReopenList();
}

void TdjqglForm::SpeedButton4Click()
{
    QDateTime from;
    QDateTime to;
    // Both ends are read before the filter is touched, so an unreadable date or time leaves the
    // present list and its filter alone.
    if (!ui::guarded([&] {
            from = reception::readDateTime(DateEdit1, MaskEdit1);
            to = reception::readDateTime(DateEdit2, MaskEdit2);
        }))
        return;
    data::Dataset& list = zorvexDMForm->ADODS_djq;
    // Both bounds are inclusive: with the boxes at 00:00:00 and 23:59:59 of one day, a voucher
    // issued at exactly either time is still listed.
    list.setFilter({{QStringLiteral("[发放时间]"), data::Query::Condition::AtLeast, from},
                    {QStringLiteral("[发放时间]"), data::Query::Condition::AtMost, to}});
    ReopenList();
}

void TdjqglForm::FormClose()
{
    data::Dataset& list = zorvexDMForm->ADODS_djq;
    list.clearFilter();
    list.close();
}

void TdjqglForm::done(int result)
{
    // QDialog sends accept, reject and the window's close button through done(), so the shared
    // dataset is unfiltered and closed however the dialog ends.
    FormClose();
    QDialog::done(result);
}
