/*
 * Lists the reservations of the shared dataset ADODS_ydbj and works on its current row. Searching
 * and the day menu items set the dataset's filter and refresh it, and the printed report reads the
 * same dataset. Deleting, cancelling and restoring follow one course: confirm, run the database
 * action, mark the board item if the returned ItemChange asks for it, then refresh the list.
 * ReopenList opens the dataset; row actions do nothing while it is closed or empty, and done
 * clears the filter and closes it.
 */
#include "reception/ydglform.h"

#include "app/forms.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "reception/entryboxes.h"
#include "reception/linenames.h"
#include "reception/reservations.h"
#include "reception/sjcxform.h"
#include "reception/statements.h"
#include "reception/ydbjreportform.h"
#include "reception/yddjlrform.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"
#include "ui/panels.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace reception;

TydglForm::TydglForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ydglForm"));
    setWindowTitle(QStringLiteral("预订管理"));
    TzorvexDMForm& dm = *zorvexDMForm;
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("房间号/姓名："), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bar->addWidget(Edit1);
    // Creates a button, appends it to the bar and connects it, so the order of the calls below is
    // the order from left to right.
    auto button = [&](const char* name, const QString& text, void (TydglForm::*handler)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setAutoRaise(true);
        bar->addWidget(b);
        connect(b, &QToolButton::clicked, this, handler);
        return b;
    };
    SpeedButton4 = button("SpeedButton4", QStringLiteral("查询"), &TydglForm::SpeedButton4Click);
    SpeedButton5 = button("SpeedButton5", QStringLiteral("过滤"), &TydglForm::SpeedButton5Click);
    SpeedButton6 = button("SpeedButton6", QStringLiteral("刷新"), &TydglForm::SpeedButton6Click);
    bar->addSpacing(12);
    SpeedButton1 = button("SpeedButton1", QStringLiteral("添加预订"), &TydglForm::SpeedButton1Click);
    SpeedButton2 = button("SpeedButton2", QStringLiteral("修改"), &TydglForm::SpeedButton2Click);
    SpeedButton3 = button("SpeedButton3", QStringLiteral("删除"), &TydglForm::SpeedButton3Click);
    SpeedButton8 = button("SpeedButton8", QStringLiteral("取消/还原"), &TydglForm::SpeedButton8Click);
    SpeedButton7 = button("SpeedButton7", QStringLiteral("打印"), &TydglForm::SpeedButton7Click);
    bar->addStretch();
    layout->addLayout(bar);
    Panel2 = ui::listPanel(this, QStringLiteral("宾客预订信息"));
    layout->addWidget(Panel2);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ui::bindGrid(DBGrid1, &dm.ADODS_ydbj);
    PaintGridCell* look = applyGridLook(DBGrid1);
    look->setSelectedText(QColor(50, 50, 50));
    // Waiting reservations in blue, cancelled ones in grey.
    look->setRowTextColour([](const QModelIndex& index) {
        // The row being painted need not be the current one, so the status is read by row and
        // column index. Without a status column the result is an invalid QColor; a status other
        // than waiting gives grey.
        const data::Dataset& list = zorvexDMForm->ADODS_ydbj;
        const int column = list.columnIndex(QStringLiteral("预订状态"));
        if (column < 0)
            return QColor();
        return list.value(index.row(), column).toString() == kReservationWaiting ? QColor(0, 0, 255)
                                                                                 : QColor(128, 128, 128);
    });
    connect(DBGrid1, &QTableView::doubleClicked, this, &TydglForm::DBGrid1DblClick);
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    auto item = [this](QMenu* menu, const char* name, const QString& caption, void (TydglForm::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    N1 = item(PopupMenu1, "N1", QStringLiteral("今天预订到达的宾客"), &TydglForm::N1Click);
    N2 = item(PopupMenu1, "N2", QStringLiteral("明天预订到达的宾客"), &TydglForm::N2Click);
    N3 = item(PopupMenu1, "N3", QStringLiteral("预订时间范围在......"), &TydglForm::N3Click);
    N4 = item(PopupMenu2, "N4", QStringLiteral("取消"), &TydglForm::N4Click);
    N5 = item(PopupMenu2, "N5", QStringLiteral("还原"), &TydglForm::N5Click);
    resize(960, 520);
}

// Closes and opens the dataset so the query runs anew, then sets the widths again. They go by
// position, so a change in the order of the dataset's columns needs the same change here.
void TydglForm::ReopenList()
{
    data::Dataset& list = zorvexDMForm->ADODS_ydbj;
    list.close();
    list.open();
    ui::setColumnWidths(DBGrid1, {0, 80, 80, 80, 80, 80, 120, 120, 80, 120, 120, 120, 120, 200});
}

// Guards the actions that read the current row; the open check comes first, so a closed dataset is
// not asked for a row.
bool TydglForm::hasRows() const
{
    const data::Dataset& list = zorvexDMForm->ADODS_ydbj;
    return list.isOpen() && list.hasRow();
}

// The filter is dropped even while the list is closed; only the refresh needs it open.
void TydglForm::showAll()
{
    data::Dataset& list = zorvexDMForm->ADODS_ydbj;
    list.clearFilter();
    if (list.isOpen())
        ui::guarded([&] { list.refresh(); });
}

// No room is handed over, so the entry window starts with an empty room list. It is shown only if
// it could be prepared.
void TydglForm::SpeedButton1Click()
{
    TyddjlrForm* entry = app::forms().yddjlrForm;
    if (entry->PrepareNew(std::nullopt))
        ui::showModal(entry);
}

// PrepareEdit copies the current row of the list into the entry window, which is why a row must
// exist before it is called.
void TydglForm::SpeedButton2Click()
{
    if (!hasRows())
        return;
    TyddjlrForm* entry = app::forms().yddjlrForm;
    if (entry->PrepareEdit(zorvexDMForm->ADODS_ydbj))
        ui::showModal(entry);
}

void TydglForm::DBGrid1DblClick()
{
    SpeedButton2Click();
}

void TydglForm::SpeedButton3Click()
{
    if (!hasRows())
        return;
    if (!ui::confirm(QStringLiteral("删除后将不能恢复，真的要删除？")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    // The key is read before the action and the refresh, while the confirmed row is still current.
    const qint64 id = dm.ADODS_ydbj.integer(QStringLiteral("编号"));
    ItemChange change;
    if (!ui::runAction(dm.mainADOC, [&] { change = DeleteReservation(dm, id); }))
        return;
    // The board item becomes free only when the deletion reports it freed; removing a reservation
    // does not by itself mean that.
    if (change.freed)
        app::forms().mainForm->SetBoardItemState(change.number, kFree);
    ui::guarded([&] { dm.ADODS_ydbj.refresh(); });
}

// Each search starts by removing the old filter, so it also replaces a day filter, and a blank
// search box brings all rows back. Other text is looked for in the room number and the guest name.
void TydglForm::SpeedButton4Click()
{
    data::Dataset& list = zorvexDMForm->ADODS_ydbj;
    list.clearFilter();
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty())
        list.setFilter({containedInEither(QStringLiteral("[房间编号]"), QStringLiteral("[宾客姓名]"), text)});
    if (list.isOpen())
        ui::guarded([&] { list.refresh(); });
}

void TydglForm::SpeedButton5Click()
{
    PopupMenu1->popup(QCursor::pos());
}

void TydglForm::SpeedButton6Click()
{
    showAll();
}

void TydglForm::SpeedButton7Click()
{
    app::forms().ydbjreportForm->QuickRep1Preview();
}

void TydglForm::SpeedButton8Click()
{
    PopupMenu2->popup(QCursor::pos());
}

// Keeps the arrivals of one whole day, from 00:00:00 to 23:59:59 with both ends included. The
// offset is added to the date, so on the last day of a month 1 gives the first of the next. The
// filter replaces a search made before.
void TydglForm::showArrivalsOn(int daysFromToday)
{
    const QString day = core::today().addDays(daysFromToday).toString(QStringLiteral("yyyy-MM-dd"));
    data::Dataset& list = zorvexDMForm->ADODS_ydbj;
    list.setFilter({{QStringLiteral("[预抵时间]"), data::Query::Condition::AtLeast, day + QStringLiteral(" 00:00:00")},
                    {QStringLiteral("[预抵时间]"), data::Query::Condition::AtMost, day + QStringLiteral(" 23:59:59")}});
    if (list.isOpen())
        ui::guarded([&] { list.refresh(); });
}

void TydglForm::N1Click()
{
    showArrivalsOn(0);
}

void TydglForm::N2Click()
{
    showArrivalsOn(1);
}

// Offers the last six hours as the range: at 15:00 the boxes show 09:00 to 15:00. Boxes, caption,
// title and mode are all set before the shared range window is shown, so nothing from an earlier
// use remains in them.
void TydglForm::N3Click()
{
    TsjcxForm* range = app::forms().sjcxForm;
    const QDateTime now = core::now();
    showDateTime(range->DateEdit1, range->MaskEdit1, now.addSecs(-6 * 3600));
    showDateTime(range->DateEdit2, range->MaskEdit2, now);
    range->Label1->setText(QStringLiteral("预订时间："));
    range->setWindowTitle(QStringLiteral("预订时间在...."));
    range->QueryMode = 3;
    ui::showModal(range);
}

void TydglForm::N4Click()
{
    if (!hasRows())
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    // The status is checked before the question, so an already cancelled reservation is refused
    // without asking.
    if (dm.ADODS_ydbj.text(QStringLiteral("预订状态")) == kReservationCancelled) {
        ui::warning(QStringLiteral("只能取消预订状态的记录！"));
        return;
    }
    if (!ui::confirm(QStringLiteral("确认[取消]该预订吗？")))
        return;
    const qint64 id = dm.ADODS_ydbj.integer(QStringLiteral("编号"));
    ItemChange change;
    if (!ui::runAction(dm.mainADOC, [&] { change = CancelReservation(dm, id); }))
        return;
    // Only a number reported as freed changes on the board; otherwise its item keeps its state.
    if (change.freed)
        app::forms().mainForm->SetBoardItemState(change.number, kFree);
    ui::guarded([&] { dm.ADODS_ydbj.refresh(); });
}

// The reverse of N4Click: a waiting reservation is refused, and a restored one marks its board
// item reserved only if RestoreReservation reports so.
void TydglForm::N5Click()
{
    if (!hasRows())
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    if (dm.ADODS_ydbj.text(QStringLiteral("预订状态")) == kReservationWaiting) {
        ui::warning(QStringLiteral("该预订没有取消，不需要还原！"));
        return;
    }
    if (!ui::confirm(QStringLiteral("确认[还原]该预订吗？")))
        return;
    const qint64 id = dm.ADODS_ydbj.integer(QStringLiteral("编号"));
    ItemChange change;
    if (!ui::runAction(dm.mainADOC, [&] { change = RestoreReservation(dm, id); }))
        return;
    if (change.reserved)
        app::forms().mainForm->SetBoardItemState(change.number, kReserved);
    ui::guarded([&] { dm.ADODS_ydbj.refresh(); });
}

// Clearing the filter before closing lets the next opening start with the full list.
void TydglForm::FormClose()
{
    data::Dataset& list = zorvexDMForm->ADODS_ydbj;
    list.clearFilter();
    list.close();
}

// Runs for accept and reject alike, so the shared dataset does not stay open or filtered after the
// window ends.
void TydglForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
