/*
 * Collects the details of vouchers and either issues a whole range of numbers or changes one
 * existing voucher. The caller must run PrepareNew or PrepareEdit before showing the dialog, since
 * these set IsNew, which decides what BitBtn1Click checks and writes. The same dialog object
 * serves both uses, so each of them resets what the other left behind. After a successful write
 * the voucher list is refreshed and the dialog closes; after a refusal or an error it stays open
 * with the entries kept.
 */
#include "members/ffdjqform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "members/djqglform.h"
#include "members/vouchers.h"
#include "reception/entryboxes.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TffdjqForm::TffdjqForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ffdjqForm"));
    setWindowTitle(QStringLiteral("发放代金券"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Edit1 = admin::numberBox(this, QStringLiteral("Edit1"), QStringLiteral("代金券编号"), false);
    Edit2 = admin::numberBox(this, QStringLiteral("Edit2"), QStringLiteral("代金券编号"), false);
    auto* range = new QHBoxLayout;
    range->addWidget(Edit1, 1);
    range->addWidget(new QLabel(QStringLiteral("至"), this));
    range->addWidget(Edit2, 1);
    grid->addWidget(new QLabel(QStringLiteral("代金券编号："), this), 0, 0);
    grid->addLayout(range, 0, 1);
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    grid->addWidget(new QLabel(QStringLiteral("代金券面值："), this), 1, 0);
    grid->addWidget(CurrencyEdit1, 1, 1);
    DateEdit1 = reception::dateBox(this, QStringLiteral("DateEdit1"));
    MaskEdit1 = reception::timeBox(this, QStringLiteral("MaskEdit1"));
    auto* when = new QHBoxLayout;
    when->addWidget(DateEdit1, 1);
    when->addWidget(MaskEdit1);
    grid->addWidget(new QLabel(QStringLiteral("发放时间："), this), 2, 0);
    grid->addLayout(when, 2, 1);
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    grid->addWidget(new QLabel(QStringLiteral("有效状态："), this), 3, 0);
    grid->addWidget(ComboBox1, 3, 1);
    Edit3 = admin::textBox(this, QStringLiteral("Edit3"));
    grid->addWidget(new QLabel(QStringLiteral("说明："), this), 4, 0);
    grid->addWidget(Edit3, 4, 1);
    layout->addLayout(grid);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    ui::EnterAsTab::install(this);
    resize(340, 220);
    // Runs last because it fills ComboBox1, which has to exist by then.
    FormCreate();
}

void TffdjqForm::FormCreate()
{
    IsNew = false;
    VoucherId = 0;
    // Emptied first, so that running this slot again does not list the two states twice.
    ComboBox1->clear();
    ComboBox1->addItems({members::kVoucherValid, members::kVoucherInvalid});
}

void TffdjqForm::PrepareNew()
{
    for (QLineEdit* box : {Edit1, Edit2, Edit3})
        box->clear();
    // PrepareEdit locks this box, so a new range has to unlock it.
    Edit1->setEnabled(true);
    ComboBox1->setCurrentIndex(ComboBox1->findText(members::kVoucherValid));
    CurrencyEdit1->setValue(0);
    reception::showDateTime(DateEdit1, MaskEdit1, core::now());
    IsNew = true;
}

void TffdjqForm::PrepareEdit(const data::Query& voucher)
{
    Edit1->setText(voucher.text(QStringLiteral("代金券编号")));
    Edit1->setEnabled(false);
    // The second number belongs to a range only; an edit neither checks nor saves it.
    Edit2->clear();
    Edit3->setText(voucher.text(QStringLiteral("说明")));
    // A stored state other than the two offered gives index -1 and leaves the box with no choice
    // made.
    ComboBox1->setCurrentIndex(ComboBox1->findText(voucher.text(QStringLiteral("是否有效"))));
    CurrencyEdit1->setValue(voucher.real(QStringLiteral("票面金额")));
    const QDateTime issued = voucher.dateTime(QStringLiteral("发放时间"));
    // A voucher without a valid issue time shows the present moment, and saving the edit then
    // stores that time.
    reception::showDateTime(DateEdit1, MaskEdit1, issued.isValid() ? issued : core::now());
    // The mode and key change only after every other field has been read, so a read that fails
    // earlier leaves the previous target in place.
    IsNew = false;
    VoucherId = voucher.integer(QStringLiteral("编号"));
}

void TffdjqForm::BitBtn1Click()
{
    qint64 first = 0;
    qint64 last = 0;
    // Numbers are checked for a new range only; an edit finds its row by VoucherId and leaves
    // first and last at 0.
    if (IsNew) {
        if (admin::missing(Edit1, Edit1->text().trimmed(), QStringLiteral("代金券起始编号不能为空！")) ||
            admin::missing(Edit2, Edit2->text().trimmed(), QStringLiteral("代金券终止编号不能为空！")))
            return;
        if (!ui::guarded([&] {
                first = admin::integerOf(Edit1);
                last = admin::integerOf(Edit2);
            }))
            return;
        // Equal numbers pass: 100 to 100 issues one voucher, 100 to 109 issues ten, and 109 to 100
        // is refused.
        if (last < first) {
            admin::refuse(Edit1, QStringLiteral("代金券起始编号不能大于终止编号！"), QMessageBox::Warning);
            return;
        }
    }
    // The test is made in whole cents, so it does not depend on comparing a floating-point value
    // with zero.
    if (core::toCents(CurrencyEdit1->value()) == 0) {
        admin::refuse(CurrencyEdit1, QStringLiteral("票面金额不能为零！"), QMessageBox::Critical);
        return;
    }
    members::VoucherEntry entry;
    entry.faceValue = CurrencyEdit1->value();
    entry.state = ComboBox1->currentText().trimmed();
    entry.note = Edit3->text().trimmed();
    if (!ui::guarded([&] { entry.issued = reception::readDateTime(DateEdit1, MaskEdit1); }))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    bool written = false;
    if (IsNew) {
        // A blank note is stored as "*" when issuing, whereas an edit saves it blank.
        if (entry.note.isEmpty())
            entry.note = QStringLiteral("*");
        written = ui::runAction(dm.mainADOC, [&] { members::IssueVoucherRange(dm, first, last, entry); });
    } else {
        written = ui::runAction(dm.mainADOC, [&] { members::UpdateVoucher(dm, VoucherId, entry); });
    }
    if (!written)
        return;
    // The list is read again before this dialog closes, so the user returns to a grid that already
    // shows the change.
    app::forms().djqglForm->ReopenList();
    accept();
}

void TffdjqForm::BitBtn2Click()
{
    reject();
}
