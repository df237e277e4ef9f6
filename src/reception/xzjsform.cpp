/*
 * Lets the user pick a technician from the data module's shared list ADOQ_xzfws, together with the
 * kind of order and an optional reminder. The caller sets the service fields, calls ResetControls
 * and OpenOnDutyList, shows the window and afterwards reads Confirmed and Choice. BitBtn1Click
 * stores something just in ReassignMode, through ReassignService; otherwise it leaves the choice
 * for the caller to write. When the dialog ends, done clears the filter and closes the list.
 */
#include "reception/xzjsform.h"

#include "admin/catalogue.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "reception/linenames.h"
#include "reception/search.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

TxzjsForm::TxzjsForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xzjsForm"));
    setWindowTitle(QStringLiteral("选择技师"));

    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("服务项目："), this), 0, 0);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    top->addWidget(Label5, 0, 1, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("技师编号/姓名："), this), 1, 0);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    top->addWidget(Edit1, 1, 1, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("计时提醒："), this), 2, 0);
    Edit2 = admin::numberBox(this, QStringLiteral("Edit2"), QStringLiteral("计时提醒"), false);
    top->addWidget(Edit2, 2, 1);
    top->addWidget(new QLabel(QStringLiteral("分钟"), this), 2, 2);
    CheckBox1 = new QCheckBox(QStringLiteral("到时停止计费并将技师置为空闲状态"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    top->addWidget(CheckBox1, 3, 0, 1, 4);
    RadioButton1 = new QRadioButton(QStringLiteral("轮单"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("点单"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    top->addWidget(RadioButton1, 4, 0);
    top->addWidget(RadioButton2, 4, 1);
    outer->addLayout(top);

    Panel3 = new QLabel(QStringLiteral("服务生列表"), this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAlignment(Qt::AlignCenter);
    outer->addWidget(Panel3);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    outer->addWidget(DBGrid1);
    outer->addLayout(admin::okCancelRow(this, admin::Spare::Both));

    TzorvexDMForm& dm = *zorvexDMForm;
    ui::bindGrid(DBGrid1, &dm.ADOQ_xzfws);
    PaintGridCell* look = applyGridLook(DBGrid1);
    // A technician off work in grey, a busy one in red.
    data::Query* list = &dm.ADOQ_xzfws;
    look->setRowTextColour([list](const QModelIndex& index) {
        // The column is looked up by name at painting time. If it is missing, the state is empty
        // and the row is drawn black.
        const int column = list->columnIndex(QStringLiteral("当前状态"));
        const QString state = column < 0 ? QString() : list->value(index.row(), column).toString();
        if (state == reception::kTechOff)
            return QColor(128, 128, 128);
        if (state == reception::kTechBusy)
            return QColor(Qt::red);
        return QColor(Qt::black);
    });
    // The layout survives every reopening, a search's too.
    connect(list, &data::Query::reopened, this, [this] { ui::setColumnWidths(DBGrid1, {80, 80, 60, 80, 100}); });
    connect(Edit1, &QLineEdit::textChanged, this, &TxzjsForm::Edit1Change);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TxzjsForm::BitBtn1Click);
    FormCreate();
}

void TxzjsForm::FormCreate()
{
    // Resets the request that the caller fills in; ResetControls leaves these fields alone.
    Confirmed = false;
    ReassignMode = false;
    HandTagNo.clear();
    ItemCategory.clear();
    ItemCode.clear();
    BillNo.clear();
    BillingMode.clear();
    Quantity = 0;
    UnitPrice = 0;
}

void TxzjsForm::ResetControls(const QString& item)
{
    // If there was a search text, clearing it fires textChanged, and Edit1Change then drops the
    // filter and refreshes the list if it is open.
    Edit1->clear();
    Edit2->setText(QStringLiteral("0"));
    RadioButton1->setChecked(true);
    RadioButton2->setChecked(false);
    CheckBox1->setChecked(false);
    Label5->setText(item);
    Choice = {};
}

void TxzjsForm::OpenOnDutyList()
{
    data::Query& list = zorvexDMForm->ADOQ_xzfws;
    ui::guarded([&] {
        list.close();
        list.clearFilter();
        // The clock is read once, so that both parameters hold the same moment.
        const QString now = data::timeText(core::now().time());
        list.bind(QStringLiteral("time1"), now);
        list.bind(QStringLiteral("time2"), now);
        list.open();
    });
}

void TxzjsForm::Edit1Change()
{
    data::Query& list = zorvexDMForm->ADOQ_xzfws;
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty())
        list.clearFilter();
    else
        list.setFilter({reception::eitherContains(QStringLiteral("[编号]"), QStringLiteral("[姓名]"), text)});
    // While the list is closed the filter is just stored; typing does not open it.
    if (list.isOpen())
        ui::guarded([&] { list.refresh(); });
}

void TxzjsForm::BitBtn1Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    data::Query& list = dm.ADOQ_xzfws;
    if (!list.isOpen() || list.isEmpty() || !list.hasRow())
        return;
    const QString technician = list.text(QStringLiteral("编号"));
    bool selectable = false;
    // The state is checked against the stored row, since the list may have aged while the window
    // was open. A failed check and a refusal both keep the window open.
    if (!ui::guarded([&] { selectable = reception::TechnicianSelectable(dm, technician, HandTagNo); }))
        return;
    if (!selectable) {
        ui::message(reception::kTechnicianRefused, ui::kHintCaption, QMessageBox::Warning);
        return;
    }
    // An emptied box counts as 0, and 0 minutes means no reminder even with CheckBox1 ticked.
    if (Edit2->text().isEmpty())
        Edit2->setText(QStringLiteral("0"));

    reception::ServiceChoice choice;
    choice.technician = technician;
    choice.requested = RadioButton2->isChecked();
    // The minutes are read before anything is written: a number too large is refused here.
    if (CheckBox1->isChecked()) {
        if (!ui::guarded([&] { choice.reminderMinutes = admin::integerOf(Edit2); }))
            return;
        choice.minutesText = Edit2->text().trimmed();
    }

    if (ReassignMode) {
        // Label5 serves as the line's name here, so ResetControls must have been given the room
        // number + "包间".
        reception::Reassignment reassignment{Label5->text(), ItemCategory, ItemCode};
        reception::ReassignResult result;
        if (!ui::runAction(dm.mainADOC, [&] { result = reception::ReassignService(dm, reassignment, choice); }))
            return;
        // Without an open line of the room nothing was assigned.
        Confirmed = result.line != 0;
    } else {
        // Nothing has been written at this point; Confirmed tells the caller that Choice holds a
        // technician to store with the service.
        Confirmed = true;
    }
    // Set after the writing, so a failed reassignment leaves the earlier Choice. The window closes
    // as accepted even when no open line was found, so Confirmed and not the dialog result tells
    // whether a technician was assigned.
    Choice = choice;
    list.clearFilter();
    list.close();
    accept();
}

void TxzjsForm::BitBtn2Click()
{
    Confirmed = false;
    reject();
}

void TxzjsForm::FormClose()
{
    data::Query& list = zorvexDMForm->ADOQ_xzfws;
    list.clearFilter();
    list.close();
}

void TxzjsForm::done(int result)
{
    // Runs for OK, cancel and the close button alike; after OK the list is already closed and this
    // repeats it.
    FormClose();
    QDialog::done(result);
}
