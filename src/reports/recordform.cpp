/*
 * Builds the dialog that books one income or one expense, the kind being fixed at construction in
 * m_income. prepare() belongs before each showing: it fills both pick lists, empties the inputs
 * and stores the finance window's range of days. A save checks the amount, books the record
 * together with the rebuild of the summary for that range, then lets the finance window show the
 * result. The type-list button opens the type window on the dataset of the same kind.
 */
#include "reports/recordform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "reports/cwzhglform.h"
#include "reports/fyxmform.h"
#include "reports/period.h"
#include "reports/rebuilds.h"
#include "ui/enterastab.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace reports {

namespace {
// Reads one column of a query through the shared ADODS_list, which is closed before and after. A
// caller must not be in the middle of reading that dataset, because its SQL and position are
// replaced here.
QStringList namesOf(const QString& sql, const QString& column)
{
    data::Dataset& list = zorvexDMForm->ADODS_list;
    list.close();
    list.setSQL(sql);
    list.open();
    QStringList names;
    for (; !list.eof(); list.next())
        names << list.text(column);
    list.close();
    return names;
}
} // namespace

RecordDialog::RecordDialog(bool income, const QString& instanceName, QWidget* parent)
    : QDialog(parent), m_income(income)
{
    setObjectName(instanceName);
    setWindowTitle(income ? QStringLiteral("增加收入") : QStringLiteral("增加费用"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("名称："), this), 0, 0);
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    grid->addWidget(ComboBox1, 0, 1);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // A click on this button leaves the focus in the input being edited, and the tab chain below
    // passes it by.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(SpeedButton1, 0, 2);
    grid->addWidget(new QLabel(income ? QStringLiteral("收入金额：") : QStringLiteral("费用金额："), this), 1, 0);
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    // An amount typed with a sign is booked by its size: the kind of the record gives the sign.
    CurrencyEdit1->setMinimum(-99999999.99);
    grid->addWidget(CurrencyEdit1, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("经办人："), this), 2, 0);
    ComboBox2 = admin::listBox(this, QStringLiteral("ComboBox2"));
    grid->addWidget(ComboBox2, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("备注："), this), 3, 0);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    grid->addWidget(Edit1, 3, 1, 1, 2);
    BitBtn2 = admin::button(this, QStringLiteral("BitBtn2"), QStringLiteral("保存"));
    BitBtn3 = admin::button(this, QStringLiteral("BitBtn3"), QStringLiteral("退出"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(BitBtn2);
    row->addWidget(BitBtn3);
    grid->addLayout(row, 4, 0, 1, 3);
    setTabOrder(ComboBox1, CurrencyEdit1);
    setTabOrder(CurrencyEdit1, ComboBox2);
    setTabOrder(ComboBox2, Edit1);
    setTabOrder(Edit1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    connect(BitBtn2, &QPushButton::clicked, this, &RecordDialog::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &RecordDialog::BitBtn3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &RecordDialog::SpeedButton1Click);
    ui::EnterAsTab::install(this);
}

// Touches only the name box, unlike prepare(), so an amount and a remark already typed survive.
// The earlier choice of name is not kept.
void RecordDialog::fillNames(const QStringList& names)
{
    ComboBox1->clear();
    ComboBox1->addItems(names);
    // With no names the index is -1, meaning no choice, and currentText() is then empty.
    ComboBox1->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void RecordDialog::prepare(const QString& statStart, const QString& statEnd)
{
    // The query runs in rowid order, so the preselected first name is the one with the lowest
    // rowid.
    fillNames(namesOf(m_income ? QStringLiteral("select [类型名称] from [收入项目] order by rowid")
                               : QStringLiteral("select [类型名称] from [费用项目] order by rowid"),
                      QStringLiteral("类型名称")));
    const QStringList operators =
        namesOf(QStringLiteral("select [操作人员] from [操作人员] order by rowid"), QStringLiteral("操作人员"));
    ComboBox2->clear();
    ComboBox2->addItems(operators);
    ComboBox2->setCurrentIndex(operators.isEmpty() ? -1 : 0);
    Edit1->clear();
    CurrencyEdit1->setValue(0);
    StatStartDate = statStart;
    StatEndDate = statEnd;
}

void RecordDialog::BitBtn2Click()
{
    const double amount = CurrencyEdit1->value();
    // Compared in whole cents rather than as a double, so an amount that comes to no cents counts
    // as zero. Only zero is refused: -50 goes on to be booked.
    if (core::toCents(amount) == 0) {
        admin::refuse(CurrencyEdit1, QStringLiteral("金额不能为零！"), QMessageBox::Critical);
        return;
    }
    IncomeExpenseRecord record;
    record.income = m_income;
    record.name = ComboBox1->currentText();
    record.amount = core::roundMoney(amount);
    record.handler = ComboBox2->currentText();
    // The operator stays empty when there is no login form to ask.
    record.operatorName = app::forms().LoginForm ? app::forms().LoginForm->CurrentOperator : QString();
    record.remark = Edit1->text().trimmed();
    TzorvexDMForm& dm = *zorvexDMForm;
    // The range was kept as the date boxes' texts. dayBound() makes each a date, or leaves a text
    // that reads as none unchanged.
    const QVariant start = dayBound(StatStartDate);
    const QVariant end = dayBound(StatEndDate);
    // When the save fails the dialog stays open with its inputs intact, so the user can correct
    // them and try again.
    if (!ui::runAction(dm.mainADOC, [&] { SaveIncomeExpenseRecord(dm, record, start, end); }))
        return;
    // Comes after the successful save and uses the same bounds as the rebuild, so the finance
    // window shows the range the work table now holds. That window may not exist, hence the test.
    if (TcwzhglForm* finance = app::forms().cwzhglForm)
        finance->showSummary(start, end);
    accept();
}

void RecordDialog::BitBtn3Click()
{
    reject();
}

void RecordDialog::SpeedButton1Click()
{
    TfyxmForm* types = app::forms().fyxmForm;
    TzorvexDMForm& dm = *zorvexDMForm;
    const bool opened = ui::guarded([&] {
        // The source is switched before DS_fyxm is closed and reopened, so that the grid is laid
        // out over freshly read types of the right kind.
        types->setSource(m_income ? &dm.ADODS_srxm : &dm.ADODS_fyxm);
        types->DS_fyxm->close();
        types->DS_fyxm->open();
        types->layOutGrid();
    });
    // If the types could not be read, the window is not shown and its boxes keep their contents.
    if (!opened)
        return;
    types->Edit1->clear();
    types->Edit2->clear();
    // ItemKind must agree with the dataset chosen above: 2 goes with the income types and 1 with
    // the expense types.
    types->ItemKind = m_income ? 2 : 1;
    ui::showModal(types);
}

} // namespace reports
