/*
 * Enters new reservations or edits one. PrepareNew or PrepareEdit has to run before the window is
 * shown, and the IsNew they set decides how BitBtn1Click saves. For new reservations the rooms are
 * gathered as rows of the working table 临时预订单 and saved together with one set of guest details; an
 * edit saves the details under ReservationId. Both grids read shared datasets of zorvexDMForm,
 * which the prepare methods open and done closes. After a save the board items are marked and an
 * open reservation list is reloaded.
 */
#include "reception/yddjlrform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "reception/entryboxes.h"
#include "reception/linenames.h"
#include "reception/statements.h"
#include "reception/ydglform.h"
#include "ui/datasetmodel.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace reception;

namespace {

// Passed as a room number to start the bookings grid before a room is chosen; it is meant to match
// no reservation.
const QString kNoMatch = QStringLiteral("XXXYYYZZZ");
// Stands in for guest details left blank when the window is confirmed.
const QString kNotGiven = QStringLiteral("无");

QTableView* grid(QWidget* parent, const QString& name, data::Query* query)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    ui::bindGrid(view, query);
    // The selected cell keeps the green fill but with dark text.
    applyGridLook(view)->setSelectedText(QColor(50, 50, 50));
    return view;
}

} // namespace

TyddjlrForm::TyddjlrForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("yddjlrForm"));
    setWindowTitle(QStringLiteral("预订登记"));
    TzorvexDMForm& dm = *zorvexDMForm;
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    // One caption and box pair takes two grid columns: c = 0 uses columns 0 and 1, c = 1 uses
    // columns 2 and 3.
    auto row = [&](int r, int c, const QString& caption, QWidget* box) {
        form->addWidget(new QLabel(caption, this), r, c * 2);
        form->addWidget(box, r, c * 2 + 1);
    };
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    Edit3 = admin::textBox(this, QStringLiteral("Edit3"));
    Edit4 = admin::textBox(this, QStringLiteral("Edit4"));
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    ComboBox2 = admin::listBox(this, QStringLiteral("ComboBox2"));
    row(0, 0, QStringLiteral("会员编号："), Edit1);
    row(0, 1, QStringLiteral("宾客姓名："), Edit2);
    row(1, 0, QStringLiteral("联系电话："), Edit3);
    row(1, 1, QStringLiteral("公司名称："), Edit4);
    row(2, 0, QStringLiteral("房间类型："), ComboBox1);
    row(2, 1, QStringLiteral("房间编号："), ComboBox2);
    // The date and time pointers are taken by reference, so the boxes made here end up in the
    // members named in the call.
    auto timeRow = [&](int r, int c, const QString& caption, QDateEdit*& date, QLineEdit*& time, const char* dateName,
                       const char* timeName) {
        date = dateBox(this, QLatin1String(dateName));
        time = timeBox(this, QLatin1String(timeName));
        auto* pair = new QWidget(this);
        auto* h = new QHBoxLayout(pair);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(date, 1);
        h->addWidget(time);
        row(r, c, caption, pair);
    };
    timeRow(3, 0, QStringLiteral("预抵时间："), DateEdit1, MaskEdit1, "DateEdit1", "MaskEdit1");
    timeRow(3, 1, QStringLiteral("保留时间："), DateEdit2, MaskEdit2, "DateEdit2", "MaskEdit2");
    timeRow(4, 0, QStringLiteral("预离时间："), DateEdit3, MaskEdit3, "DateEdit3", "MaskEdit3");
    Edit5 = admin::textBox(this, QStringLiteral("Edit5"));
    row(4, 1, QStringLiteral("预订单号："), Edit5);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedHeight(48);
    form->addWidget(new QLabel(QStringLiteral("备    注："), this), 5, 0);
    // Spanning three columns carries the remark from column 1 to column 3, the right edge of the
    // second pair.
    form->addWidget(Memo1, 5, 1, 1, 3);
    layout->addLayout(form);

    auto* add = new QHBoxLayout;
    Label14 = new QLabel(QStringLiteral("点击右边的按钮添加预订"), this);
    Label14->setObjectName(QStringLiteral("Label14"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("↓"));
    SpeedButton1->setToolTip(QStringLiteral("添加到预订列表"));
    add->addStretch();
    add->addWidget(Label14);
    add->addWidget(SpeedButton1);
    layout->addLayout(add);

    auto* grids = new QHBoxLayout;
    GroupBox1 = new QGroupBox(QStringLiteral("已预订的宾客"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    DBGrid1 = grid(GroupBox1, QStringLiteral("DBGrid1"), &dm.ADOQ_bjydbk);
    (new QVBoxLayout(GroupBox1))->addWidget(DBGrid1);
    GroupBox2 = new QGroupBox(QStringLiteral("本次预订的房间"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    DBGrid2 = grid(GroupBox2, QStringLiteral("DBGrid2"), &dm.ADODS_tmpydd);
    (new QVBoxLayout(GroupBox2))->addWidget(DBGrid2);
    grids->addWidget(GroupBox1, 3);
    grids->addWidget(GroupBox2, 2);
    layout->addLayout(grids, 1);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    resize(640, 480);

    // The activated signal comes only from a choice by the user, so filling or clearing the lists
    // in code does not run these handlers.
    connect(ComboBox1, &QComboBox::activated, this, &TyddjlrForm::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TyddjlrForm::ComboBox2Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &TyddjlrForm::SpeedButton1Click);
    connect(DateEdit1, &QDateEdit::editingFinished, this, &TyddjlrForm::DateEdit1Exit);
    connect(MaskEdit1, &QLineEdit::editingFinished, this, &TyddjlrForm::MaskEdit1Exit);
    connect(Edit1, &QLineEdit::editingFinished, this, &TyddjlrForm::Edit1Exit);
    // Enter moves on out of the remark too.
    ui::EnterAsTab::install(this);
    FormCreate();
}

void TyddjlrForm::FormCreate()
{
    IsNew = false;
    ReservationId = 0;
}

// Fills the type list with name and nature joined by typeText, the form fillNumbers splits again,
// so selected must have that form too. A null selected leaves no type chosen, and so does a text
// that is not in the list.
void TyddjlrForm::fillTypes(const QString& selected)
{
    data::Dataset& list = zorvexDMForm->ADODS_list;
    list.close();
    list.setSQL(QStringLiteral("select [项目名称],[项目性质] from [房间类型] order by rowid"));
    list.open();
    ComboBox1->clear();
    for (; !list.eof(); list.next())
        ComboBox1->addItem(typeText(list.text(QStringLiteral("项目名称")), list.text(QStringLiteral("项目性质"))));
    list.close();
    ComboBox1->setCurrentIndex(selected.isNull() ? -1 : ComboBox1->findText(selected, Qt::MatchExactly));
}

// Lists the numbers belonging to the type now chosen in ComboBox1, so the type has to be set
// first. Without a type the list stays empty. A null or unlisted selected leaves no number chosen.
void TyddjlrForm::fillNumbers(const QString& selected)
{
    ComboBox2->clear();
    const QString type = ComboBox1->currentText().trimmed();
    if (!type.isEmpty()) {
        const ItemType t = splitTypeText(type);
        data::Query& items = zorvexDMForm->ADOQ_spfjmcxzxx;
        // Closed before the new values are bound, so that the query runs again for this type.
        items.close();
        items.bind(QStringLiteral("mc"), t.name);
        items.bind(QStringLiteral("xz"), t.nature);
        items.open();
        for (; !items.eof(); items.next())
            ComboBox2->addItem(items.text(QStringLiteral("编号")));
        items.close();
    }
    ComboBox2->setCurrentIndex(selected.isNull() ? -1 : ComboBox2->findText(selected, Qt::MatchExactly));
}

// Loads the bookings grid with the reservations of one number that are still waiting. Errors are
// left to the callers, which run this inside guarded or runAction.
void TyddjlrForm::showBookingsOf(const QString& number)
{
    data::Query& bookings = zorvexDMForm->ADOQ_bjydbk;
    bookings.close();
    bookings.bind(QStringLiteral("cdbh"), number);
    bookings.bind(QStringLiteral("ydzt"), kReservationWaiting);
    bookings.open();
    ui::setColumnWidths(DBGrid1, {60, 120, 120});
}

// Empties the working table and leaves its dataset closed; both prepare methods reopen it once
// their action has succeeded.
void TyddjlrForm::clearThisReservation()
{
    zorvexDMForm->ADODS_tmpydd.close();
    execute(zorvexDMForm->mainADOC, QStringLiteral("delete from [临时预订单]"));
}

// The loading and clearing run as one action, and the mode is switched to new only after that
// action and the reopening have succeeded. On false the caller should not show the window, since
// its boxes may be partly filled.
bool TyddjlrForm::PrepareNew(const std::optional<ReservedItem>& item)
{
    TzorvexDMForm& dm = *zorvexDMForm;
    const bool done = ui::runAction(dm.mainADOC, [&] {
        fillTypes(QString());
        ComboBox2->clear();
        for (QComboBox* list : {ComboBox1, ComboBox2})
            list->setEnabled(true);
        for (QLineEdit* box : {Edit1, Edit2, Edit3, Edit4, Edit5})
            box->clear();
        Memo1->clear();
        // One reading of the clock serves all three presets: at 14:00 the arrival is 15:00, the
        // hold 16:00 and the departure 17:00.
        const QDateTime now = core::now();
        showDateTime(DateEdit1, MaskEdit1, now.addSecs(3600));
        showDateTime(DateEdit2, MaskEdit2, now.addSecs(2 * 3600));
        showDateTime(DateEdit3, MaskEdit3, now.addSecs(3 * 3600));
        showBookingsOf(kNoMatch);
        clearThisReservation();
        if (item)
            execute(dm.mainADOC, QStringLiteral("insert into [临时预订单] ([预订类型],[预订房间]) values (:lx,:fj)"),
                    {{QStringLiteral("lx"), item->type}, {QStringLiteral("fj"), item->number}});
    });
    // The dataset is reopened after the delete and the optional insert, so the grid starts with
    // exactly that one room or with none.
    if (!done || !ui::guarded([&] { dm.ADODS_tmpydd.open(); }))
        return false;
    ui::setColumnWidths(DBGrid2, {110, 110});
    IsNew = true;
    SpeedButton1->setEnabled(true);
    GroupBox1->setTitle(QStringLiteral("已预订的宾客"));
    return true;
}

// Copies the current list row into the boxes. The reservation's type is selected before its
// number, because fillNumbers reads the type from ComboBox1. As in PrepareNew, the mode changes
// only when everything has succeeded.
bool TyddjlrForm::PrepareEdit(const data::Query& r)
{
    TzorvexDMForm& dm = *zorvexDMForm;
    const QString number = r.text(QStringLiteral("房间编号"));
    const bool done = ui::runAction(dm.mainADOC, [&] {
        fillTypes(r.text(QStringLiteral("房间类型")));
        fillNumbers(number);
        Edit1->setText(r.text(QStringLiteral("会员编号")));
        Edit2->setText(r.text(QStringLiteral("宾客姓名")));
        Edit3->setText(r.text(QStringLiteral("联系电话")));
        Edit4->setText(r.text(QStringLiteral("公司名称")));
        Edit5->setText(r.text(QStringLiteral("预订单号")));
        Memo1->setPlainText(r.text(QStringLiteral("备注")));
        showDateTime(DateEdit1, MaskEdit1, r.dateTime(QStringLiteral("预抵时间")));
        showDateTime(DateEdit2, MaskEdit2, r.dateTime(QStringLiteral("保留时间")));
        showDateTime(DateEdit3, MaskEdit3, r.dateTime(QStringLiteral("预离时间")));
        showBookingsOf(number);
        // An edit does not use the working table; emptying it keeps rooms from an earlier entry
        // out of the second grid.
        clearThisReservation();
    });
    if (!done || !ui::guarded([&] { dm.ADODS_tmpydd.open(); }))
        return false;
    ui::setColumnWidths(DBGrid2, {110, 110});
    // An edit keeps the reservation's type and item: the lists only show them.
    for (QComboBox* list : {ComboBox1, ComboBox2})
        list->setEnabled(false);
    // An edit is saved to one record, so adding rooms is switched off; PrepareNew switches it on
    // again.
    SpeedButton1->setEnabled(false);
    GroupBox1->setTitle(QStringLiteral("已预订 ") + number + QStringLiteral(" 的宾客"));
    IsNew = false;
    // This is the record's own key, which UpdateReservation is given later, not the order number
    // shown in Edit5.
    ReservationId = r.integer(QStringLiteral("编号"));
    return true;
}

// Passing a null number leaves nothing chosen, so a number of the previous type cannot stay
// selected under the new one.
void TyddjlrForm::ComboBox1Change()
{
    ui::guarded([&] { fillNumbers(QString()); });
}

void TyddjlrForm::ComboBox2Change()
{
    const QString number = ComboBox2->currentText();
    if (number.isEmpty())
        return;
    GroupBox1->setTitle(QStringLiteral("已预订 ") + number + QStringLiteral(" 的宾客"));
    ui::guarded([&] { showBookingsOf(number); });
}

// Adds the chosen room to the working table; no reservation is made until BitBtn1Click. A room
// already in the table is refused, while an overlap with another booking only asks whether to go
// on.
void TyddjlrForm::SpeedButton1Click()
{
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        admin::refuse(ComboBox1, QStringLiteral("请选择预订房间类型！"), QMessageBox::Warning);
        return;
    }
    if (ComboBox2->currentText().trimmed().isEmpty()) {
        admin::refuse(ComboBox2, QStringLiteral("请选择预订房间编号！"), QMessageBox::Warning);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    const QString type = ComboBox1->currentText().trimmed();
    const QString number = ComboBox2->currentText().trimmed();
    // The database checks only set these flags; the messages and the question follow once the
    // guarded block has ended.
    bool added = false;
    bool overlaps = false;
    QDateTime arrival;
    if (!ui::guarded([&] {
            added = lookup(dm.mainADOC, QStringLiteral("select count(*) from [临时预订单] where [预订房间]=:fj"),
                           {{QStringLiteral("fj"), number}})
                        .toLongLong() > 0;
            // A room already added is refused whatever its time, so the arrival is not read for
            // it.
            if (added)
                return;
            arrival = readDateTime(DateEdit1, MaskEdit1);
            overlaps = ArrivalOverlaps(dm, number, arrival);
        }))
        return;
    if (added) {
        ui::error(QStringLiteral("此房间已添加！"));
        return;
    }
    if (overlaps && !ui::confirm(QStringLiteral("此时间段已有人预订！还要预订此时间段吗？")))
        return;
    ui::runAction(dm.mainADOC, [&] {
        execute(dm.mainADOC, QStringLiteral("insert into [临时预订单] ([预订类型],[预订房间]) values (:lx,:fj)"),
                {{QStringLiteral("lx"), type}, {QStringLiteral("fj"), number}});
    });
    // The insert goes past the dataset, so it is closed and opened again to bring the new row into
    // the grid.
    ui::guarded([&] {
        dm.ADODS_tmpydd.close();
        dm.ADODS_tmpydd.open();
    });
    ui::setColumnWidths(DBGrid2, {110, 110});
}

// Presets the hold one hour and the departure two hours after the arrival, the same spacing as in
// PrepareNew: an arrival at 18:00 gives 19:00 and 20:00. It runs each time editing of the arrival
// date or time finishes, and replaces what the later boxes held.
void TyddjlrForm::DateEdit1Exit()
{
    // Until the arrival reads as a moment there is nothing to preset from.
    const QDateTime arrival =
        QDateTime::fromString(dateTimeText(DateEdit1, MaskEdit1), QLatin1String(data::kDateTimeFormat));
    if (!arrival.isValid())
        return;
    showDateTime(DateEdit2, MaskEdit2, arrival.addSecs(3600));
    showDateTime(DateEdit3, MaskEdit3, arrival.addSecs(2 * 3600));
}

void TyddjlrForm::MaskEdit1Exit()
{
    DateEdit1Exit();
}

// Looks up the member and takes over name and phone. A blank or unknown number leaves both boxes
// as they are, so a guest who is not a member can be typed in by hand.
void TyddjlrForm::Edit1Exit()
{
    const QString member = Edit1->text().trimmed();
    if (member.isEmpty())
        return;
    ui::guarded([&] {
        data::Query q(zorvexDMForm->mainADOC,
                      QStringLiteral("select [会员姓名],[电话] from [会员信息] where [会员编号]=:hybh"));
        q.bind(QStringLiteral("hybh"), member);
        q.open();
        if (!q.hasRow())
            return;
        Edit2->setText(q.text(QStringLiteral("会员姓名")));
        Edit3->setText(q.text(QStringLiteral("电话")));
    });
}

// Collects the text fields only. The three times are left to BitBtn1Click, because reading them
// can fail and is done there under guarded.
ReservationDetails TyddjlrForm::details() const
{
    ReservationDetails d;
    d.member = Edit1->text().trimmed();
    d.guest = Edit2->text().trimmed();
    d.phone = Edit3->text().trimmed();
    d.company = Edit4->text().trimmed();
    d.number = Edit5->text().trimmed();
    d.remark = Memo1->toPlainText().trimmed();
    return d;
}

// Checks and completes the boxes, reads the times, then saves either all rooms of the working
// table or the one edited record. Each failure returns with the window still open, and the board
// and list are touched only after a successful save.
void TyddjlrForm::BitBtn1Click()
{
    // The phone has to be checked before the blanks are filled, otherwise an empty phone would
    // become 无 and pass.
    if (Edit3->text().trimmed().isEmpty()) {
        admin::refuse(Edit3, QStringLiteral("请输入联系电话！"), QMessageBox::Warning);
        return;
    }
    // The filler goes into the boxes themselves, so it must be there before details() reads them.
    for (QLineEdit* box : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
        if (box->text().trimmed().isEmpty())
            box->setText(kNotGiven);
    }
    if (Memo1->toPlainText().trimmed().isEmpty())
        Memo1->setPlainText(kNotGiven);
    ReservationDetails d = details();
    // If one of the three times cannot be read, the save ends here, before anything is written.
    if (!ui::guarded([&] {
            d.arrival = readDateTime(DateEdit1, MaskEdit1);
            d.hold = readDateTime(DateEdit2, MaskEdit2);
            d.departure = readDateTime(DateEdit3, MaskEdit3);
        }))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    // Stays empty for an edit, so the board loop below then changes nothing.
    QStringList reserved;
    if (IsNew) {
        if (ComboBox1->currentText().trimmed().isEmpty()) {
            admin::refuse(ComboBox1, QStringLiteral("请选择预订房间类型！"), QMessageBox::Warning);
            return;
        }
        if (ComboBox2->currentText().trimmed().isEmpty()) {
            admin::refuse(ComboBox2, QStringLiteral("请选择预订房间编号！"), QMessageBox::Warning);
            return;
        }
        // The rooms saved come from the working table in rowid order, not from the combo boxes,
        // which are only checked for a choice. With two rooms added, both are passed with the same
        // details d.
        QList<ReservedItem> items;
        if (!ui::guarded([&] {
                data::Query rows(dm.mainADOC,
                                 QStringLiteral("select [预订类型],[预订房间] from [临时预订单] order by rowid"));
                rows.open();
                for (; !rows.eof(); rows.next())
                    items.append({rows.text(QStringLiteral("预订类型")), rows.text(QStringLiteral("预订房间"))});
            }))
            return;
        if (items.isEmpty()) {
            ui::warning(QStringLiteral("请先选择房间再预订！"));
            return;
        }
        if (!ui::runAction(dm.mainADOC, [&] { reserved = SaveReservations(dm, items, d, core::now()); }))
            return;
    } else if (!ui::runAction(dm.mainADOC, [&] { UpdateReservation(dm, ReservationId, d, core::now()); })) {
        return;
    }
    TmainForm* board = app::forms().mainForm;
    for (const QString& number : reserved)
        board->SetBoardItemState(number, kReserved);
    // The list may be closed while this window is used, and then it is left closed.
    if (TydglForm* list = app::forms().ydglForm; list && dm.ADODS_ydbj.isOpen())
        list->ReopenList();
    accept();
}

void TyddjlrForm::BitBtn2Click()
{
    reject();
}

void TyddjlrForm::FormClose()
{
    zorvexDMForm->ADOQ_bjydbk.close();
    zorvexDMForm->ADODS_tmpydd.close();
}

// Accepting and rejecting a QDialog both end here, so the datasets are closed whichever way the
// window goes.
void TyddjlrForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
