/*
 * Grants a reduction on the current bill and shows live what it leaves to pay. prepare() puts the
 * base amount into Label8, and that label is then the store from which later calculations read the
 * base. Switching the mode resets the value box, and typing in it recomputes the two result
 * labels. Confirming checks the password, then the value, then its limits, before the figures go
 * to the cashier window. The live display and the confirmation both call
 * checkout::signBillFigures, so they follow the same arithmetic.
 */
#include "checkout/jdyhform.h"

#include "admin/catalogue.h"
#include "admin/numbertext.h"
#include "app/forms.h"
#include "checkout/syjzform.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "data/password.h"
#include "data/query.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kRateRefusal = QStringLiteral("不是有效的打折比例，如：0.8为\n八折，打折比例不能大于1！");

// Each caption ends in a single full-width colon, which typedValue() cuts off to name the box in
// an error. A changed or added caption has to keep that ending.
QString valueCaption(checkout::SignBillMode mode)
{
    switch (mode) {
    case checkout::SignBillMode::Rate:
        return QStringLiteral("签单打折比例：");
    case checkout::SignBillMode::FinalAmount:
        return QStringLiteral("最终收取金额：");
    case checkout::SignBillMode::Amount:
        break;
    }
    return QStringLiteral("签单扣减金额：");
}

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TjdyhForm::TjdyhForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jdyhForm"));
    setWindowTitle(QStringLiteral("签单优惠"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    Edit1 = admin::passwordBox(this, QStringLiteral("Edit1"));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    Label8 = namedLabel(this, "Label8", QStringLiteral("0.00"));
    RadioButton1 = admin::radioButton(this, QStringLiteral("RadioButton1"), QStringLiteral("按金额签单优惠"));
    RadioButton2 = admin::radioButton(this, QStringLiteral("RadioButton2"), QStringLiteral("按折扣签单优惠"));
    RadioButton3 = admin::radioButton(this, QStringLiteral("RadioButton3"), QStringLiteral("直接输入最终金额"));
    Label6 = namedLabel(this, "Label6", valueCaption(checkout::SignBillMode::Amount));
    Edit3 = admin::numberBox(this, QStringLiteral("Edit3"), QString(), true);
    Label11 = namedLabel(this, "Label11", QStringLiteral("注：0.8即为8折，0为免费！"));
    Label9 = namedLabel(this, "Label9", QStringLiteral("0.00"));
    Label10 = namedLabel(this, "Label10", QStringLiteral("0.00"));

    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("切换签单员工："), this), row, 0);
    grid->addWidget(ComboBox1, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("输入密码："), this), row, 0);
    grid->addWidget(Edit1, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("签单优惠说明："), this), row, 0);
    grid->addWidget(Edit2, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("当前顾客消费金额："), this), row, 0);
    grid->addWidget(Label8, row++, 1);
    auto* modes = new QVBoxLayout;
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3})
        modes->addWidget(b);
    grid->addLayout(modes, row++, 0, 1, 2);
    grid->addWidget(Label6, row, 0);
    grid->addWidget(Edit3, row++, 1);
    grid->addWidget(Label11, row++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("签单优惠后实际金额："), this), row, 0);
    grid->addWidget(Label9, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("实际优惠："), this), row, 0);
    grid->addWidget(Label10, row++, 1);
    layout->addLayout(grid);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));

    connect(RadioButton1, &QRadioButton::clicked, this, &TjdyhForm::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TjdyhForm::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TjdyhForm::RadioButton3Click);
    connect(Edit3, &QLineEdit::textChanged, this, &TjdyhForm::Edit3Change);
    ui::EnterAsTab::install(this);
    // The mode slots hang on clicked, which setChecked() does not emit. modeChanged() therefore
    // does not run here, and the note of the rate mode is hidden by hand.
    RadioButton1->setChecked(true);
    Label11->hide();
}

void TjdyhForm::prepare(double base, const QString& currentOperator)
{
    admin::fillList(ComboBox1, QStringLiteral("select [操作人员] from [操作人员]"));
    const int current = ComboBox1->findText(currentOperator);
    // findText() gives -1 for a name that is not in the list; the choice then stays where
    // fillList() left it.
    if (current >= 0)
        ComboBox1->setCurrentIndex(current);
    Edit1->clear();
    Edit2->clear();
    RadioButton1->setChecked(true);
    Label8->setText(core::formatMoney(base));
    // Called by hand because setChecked() emits no clicked signal. It has to follow the line that
    // sets Label8, whose text it copies into Label9.
    modeChanged();
}

checkout::SignBillMode TjdyhForm::mode() const
{
    if (RadioButton2->isChecked())
        return checkout::SignBillMode::Rate;
    if (RadioButton3->isChecked())
        return checkout::SignBillMode::FinalAmount;
    return checkout::SignBillMode::Amount;
}

double TjdyhForm::typedValue() const
{
    // An empty box counts as 0 instead of raising the conversion error, and 0 is a real value
    // here: the note of the rate mode gives it as free of charge.
    if (Edit3->text().trimmed().isEmpty())
        return 0;
    // A conversion error names the box by the caption it has in this mode.
    QString caption = valueCaption(mode());
    caption.chop(1);
    return admin::decimalFromText(Edit3->text(), caption);
}

double TjdyhForm::base() const
{
    return Label8->text().toDouble();
}

void TjdyhForm::modeChanged()
{
    const checkout::SignBillMode m = mode();
    Label6->setText(valueCaption(m));
    Label11->setVisible(m == checkout::SignBillMode::Rate);
    // With signals blocked, clear() does not run Edit3Change(), which would take the empty box as
    // 0 and compute figures for a value nobody typed.
    Edit3->blockSignals(true);
    Edit3->clear();
    Edit3->blockSignals(false);
    // The labels start from the untouched bill: a base of 100.00 shows 100.00 to pay and a
    // discount of 0.00.
    Label9->setText(Label8->text());
    Label10->setText(QStringLiteral("0.00"));
}

void TjdyhForm::RadioButton1Click()
{
    modeChanged();
}

void TjdyhForm::RadioButton2Click()
{
    modeChanged();
}

void TjdyhForm::RadioButton3Click()
{
    modeChanged();
}

void TjdyhForm::Edit3Change()
{
    // While a value is being typed ("." on its way to ".5") the figures wait; the confirmation
    // reports a value that is no number.
    double value = 0;
    try {
        value = typedValue();
    } catch (const std::exception&) {
        return;
    }
    const checkout::SignBillFigures f = checkout::signBillFigures(mode(), base(), value);
    Label9->setText(core::formatMoney(f.toPay));
    Label10->setText(core::formatMoney(f.discount));
}

// The checks run in a fixed order and each failure returns with the window still open, so a grant
// is passed on only after the password and the value have both been accepted.
void TjdyhForm::BitBtn1Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    const QString signer = ComboBox1->currentText();
    bool found = false;
    bool matches = false;
    if (!ui::guarded([&] {
            // The name is bound as a parameter, so a quote character in it cannot break the SQL
            // text. The two flags are declared outside the lambda because they are needed after
            // the query object is gone.
            data::Query q(dm.mainADOC, QStringLiteral("select [操作密码] from [操作人员] where [操作人员]=:czry"));
            q.bind(QStringLiteral("czry"), signer);
            q.open();
            found = q.hasRow();
            // The signer's password exactly as typed.
            matches = found && data::verifyPassword(q.text(QStringLiteral("操作密码")), Edit1->text());
        }))
        return;
    if (!found)
        return;
    if (!matches) {
        ui::warning(QStringLiteral("签单密码不正确！"));
        Edit1->clear();
        Edit1->setFocus();
        return;
    }
    double value = 0;
    if (!ui::guarded([&] { value = typedValue(); }))
        return;
    const checkout::SignBillMode m = mode();
    const qint64 b = core::toCents(base());
    // Both sides are compared in whole cents, so the binary fractions of the doubles cannot push
    // an equal amount over the limit. With a base of 88.80, a value of 88.80 passes and 88.81 is
    // refused.
    if (m == checkout::SignBillMode::Amount && core::toCents(value) > b) {
        ui::warning(QStringLiteral("签单金额最多不能超过") + Label8->text() + QStringLiteral("！"));
        Edit3->setFocus();
        return;
    }
    // A rate of exactly 1 passes and leaves the price as it is; a larger one is refused, for
    // example 8 typed where 0.8 was meant.
    if (m == checkout::SignBillMode::Rate && value > 1) {
        ui::warning(kRateRefusal);
        Edit3->setFocus();
        return;
    }
    // A final amount above the base is a question and not a refusal. Typing 120.00 on a base of
    // 100.00 means a discount of -20.00, which the operator can still accept. The question appears
    // only in that case, because && stops earlier otherwise.
    if (m == checkout::SignBillMode::FinalAmount && core::toCents(value) > b &&
        !ui::confirm(QStringLiteral("实际优惠金额是负数，确定优惠吗？")))
        return;
    // The figures are computed afresh from the value just checked, not read back from the result
    // labels.
    if (TsyjzForm* cashier = app::forms().syjzForm)
        cashier->grantSignBill(signer, checkout::signBillFigures(m, base(), value));
    accept();
}

void TjdyhForm::BitBtn2Click()
{
    reject();
}
