/*
 * Edits one room tariff: two opening windows with a fee each, then a price per unit of minutes
 * with a smallest slice and an optional cap. prepareNew or prepareEdit fills the boxes and sets
 * IsNew before the dialog is shown; BitBtn1Click checks the entries and writes an insert or an
 * update by that flag. The tariff's name is the key and is locked while editing. The opening
 * windows may be typed in either order, but the row keeps the longer one first, so they can come
 * back swapped.
 */
#include "admin/jflxform.h"

#include "data/datamodule.h"
#include "data/money.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// These two texts are stored in the tariff's row as well as shown on the radio buttons. If the
// first were reworded, prepareEdit would no longer recognise it in saved rows and would choose the
// whole unit.
const QString kShortestSlice = QStringLiteral("按最小计费单位计费");
const QString kWholeUnit = QStringLiteral("按一个计费单位计费");
} // namespace

TjflxForm::TjflxForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("jflxForm"));
    setWindowTitle(QStringLiteral("包厢计费类型"));
    auto* outer = new QVBoxLayout(this);
    auto* windows = new QGridLayout;
    auto label = [this](QGridLayout* grid, const char* text, int row, int column) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), this), row, column);
    };
    Edit1 = admin::numberBox(this, QStringLiteral("Edit1"), QStringLiteral("开单时间1"), false);
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    Edit2 = admin::numberBox(this, QStringLiteral("Edit2"), QStringLiteral("开单时间2"), false);
    CurrencyEdit2 = admin::moneyBox(this, QStringLiteral("CurrencyEdit2"));
    // The two opening windows, one line each: "n.开单点单后" [minutes] "分钟内按" [fee] "元收取".
    const std::pair<QLineEdit*, QDoubleSpinBox*> openings[] = {{Edit1, CurrencyEdit1}, {Edit2, CurrencyEdit2}};
    for (int row = 0; row < 2; ++row) {
        windows->addWidget(new QLabel(QStringLiteral("%1.开单点单后").arg(row + 1), this), row, 0);
        windows->addWidget(openings[row].first, row, 1);
        label(windows, "分钟内按", row, 2);
        windows->addWidget(openings[row].second, row, 3);
        label(windows, "元收取", row, 4);
    }
    outer->addLayout(windows);

    GroupBox1 = new QGroupBox(QStringLiteral("开单点单1分钟后的计费方式"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);
    Edit3 = admin::textBox(GroupBox1, QStringLiteral("Edit3"));
    Edit4 = admin::numberBox(GroupBox1, QStringLiteral("Edit4"), QStringLiteral("计费单位"), false);
    CurrencyEdit3 = admin::moneyBox(GroupBox1, QStringLiteral("CurrencyEdit3"));
    Edit5 = admin::numberBox(GroupBox1, QStringLiteral("Edit5"), QStringLiteral("最小计费单位"), false);
    CurrencyEdit4 = admin::moneyBox(GroupBox1, QStringLiteral("CurrencyEdit4"));
    label(grid, "计费类型：", 0, 0);
    grid->addWidget(Edit3, 0, 1);
    label(grid, "计费单位：", 1, 0);
    grid->addWidget(Edit4, 1, 1);
    label(grid, "分钟", 1, 2);
    label(grid, "单位价格：", 2, 0);
    grid->addWidget(CurrencyEdit3, 2, 1);
    label(grid, "最小计费单位：", 3, 0);
    grid->addWidget(Edit5, 3, 1);
    label(grid, "分钟", 3, 2);
    label(grid, "最高消费：", 4, 0);
    grid->addWidget(CurrencyEdit4, 4, 1);
    label(grid, "元封顶", 4, 2);
    label(grid, "（注：0元为不封顶）", 5, 1);
    GroupBox2 = new QGroupBox(QStringLiteral("不足一个计费单位的部分"), GroupBox1);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* radios = new QHBoxLayout(GroupBox2);
    RadioButton1 = admin::radioButton(GroupBox2, QStringLiteral("RadioButton1"), kShortestSlice);
    RadioButton2 = admin::radioButton(GroupBox2, QStringLiteral("RadioButton2"), kWholeUnit);
    RadioButton2->setChecked(true);
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    grid->addWidget(GroupBox2, 6, 0, 1, 3);
    outer->addWidget(GroupBox1);

    outer->addLayout(admin::okCancelRow(this, admin::Spare::Left));

    for (QLineEdit* box : {Edit1, Edit2, Edit4, Edit5}) {
        // Set before the signal is connected, so the starting values do not run the handlers.
        box->setText(QStringLiteral("1"));
        // box is captured by value: the loop variable is gone by the time the signal comes.
        connect(box, &QLineEdit::textChanged, this, [this, box] { keepAtLeastOne(box); });
    }
    // Connected after keepAtLeastOne, and slots run in the order of connection. An emptied box is
    // thus already back at 1 when the title is worked out.
    connect(Edit1, &QLineEdit::textChanged, this, &TjflxForm::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TjflxForm::Edit1Change);
    ui::EnterAsTab::install(this);
}

// Puts 1 in place of an empty text or a single 0. Its own setText fires the signal again, but the
// second pass finds "1" and stops. Other spellings of zero, such as "00", pass through here.
void TjflxForm::keepAtLeastOne(QLineEdit* box)
{
    const QString text = box->text();
    if (text.isEmpty() || text == QLatin1String("0"))
        box->setText(QStringLiteral("1"));
}

// Normal charging starts after the longer of the two windows, whichever line it is on: with 10 and
// 30 minutes the title says 30. A text that is no number counts as 0.
void TjflxForm::Edit1Change()
{
    const int longer = qMax(Edit1->text().toInt(), Edit2->text().toInt());
    GroupBox1->setTitle(QStringLiteral("开单点单%1分钟后的计费方式").arg(longer));
}

// Puts every entry back to its starting value, since the dialog may still hold the tariff edited
// before, and unlocks the name that prepareEdit locks.
void TjflxForm::prepareNew()
{
    for (QLineEdit* e : {Edit1, Edit2, Edit4, Edit5})
        e->setText(QStringLiteral("1"));
    Edit3->clear();
    Edit3->setEnabled(true);
    for (QDoubleSpinBox* m : {CurrencyEdit1, CurrencyEdit2, CurrencyEdit3, CurrencyEdit4})
        m->setValue(0);
    RadioButton1->setChecked(false);
    // The two buttons share a parent and exclude each other, so checking this one is what clears
    // the other.
    RadioButton2->setChecked(true);
    GroupBox1->setTitle(QStringLiteral("开单点单1分钟后的计费方式"));
    IsNew = true;
}

// Fills the boxes from the grid's row and then from a query by name for the fees and the second
// window. The name is locked because the update finds its row by it.
bool TjflxForm::prepareEdit(const data::Query& row)
{
    const QString tariff = row.text(QStringLiteral("包厢计费类型"));
    Edit3->setText(tariff);
    Edit3->setEnabled(false);
    Edit4->setText(QString::number(row.integer(QStringLiteral("计费单位(分钟)"))));
    Edit5->setText(QString::number(row.integer(QStringLiteral("计费时间片(分钟)"))));
    CurrencyEdit3->setValue(row.real(QStringLiteral("单位价格(元)")));
    CurrencyEdit4->setValue(row.real(QStringLiteral("最高消费")));
    // Any other stored text, an empty one included, counts as charging the whole unit.
    const bool smallest = row.text(QStringLiteral("不足计费单位的计费方法")) == kShortestSlice;
    RadioButton1->setChecked(smallest);
    RadioButton2->setChecked(!smallest);
    Edit1->setText(QString::number(row.integer(QStringLiteral("进店后多久开始计费(分钟)"))));
    // Starting values for what the query below supplies; they stand if it finds no row.
    Edit2->setText(QStringLiteral("1"));
    CurrencyEdit1->setValue(0);
    CurrencyEdit2->setValue(0);
    // The shorter opening window is not in the grid: read from the tariff's own row.
    data::Query fees(zorvexDMForm->mainADOC,
                     QStringLiteral("select [开单时间2],[费用1],[费用2] from [钟点计费] where [包厢计费类型]=:lx"));
    fees.bind(QStringLiteral("lx"), tariff);
    fees.open();
    if (fees.hasRow()) {
        Edit2->setText(QString::number(fees.integer(QStringLiteral("开单时间2"))));
        CurrencyEdit1->setValue(fees.real(QStringLiteral("费用1")));
        CurrencyEdit2->setValue(fees.real(QStringLiteral("费用2")));
    }
    IsNew = false;
    return true;
}

// Checks the name first, then the numbers, and asks the database about a duplicate last. Each
// refusal leaves the dialog open with nothing written.
void TjflxForm::BitBtn1Click()
{
    const QString name = Edit3->text().trimmed();
    if (admin::missing(Edit3, name, QStringLiteral("计费类型名称不能为空！")))
        return;
    int first = 0, second = 0, unit = 0, slice = 0;
    // The four texts are converted together, so one that cannot be read ends the save before the
    // zeros set above could be taken for entries.
    if (!ui::guarded([&] {
            first = admin::integerOf(Edit1);
            second = admin::integerOf(Edit2);
            unit = admin::integerOf(Edit4);
            slice = admin::integerOf(Edit5);
        }))
        return;
    // The time charge divides by both lengths; "00" or a stored 0 would slip past the boxes.
    if (unit == 0) {
        admin::refuse(Edit4, QStringLiteral("计费单位不能为0！"), QMessageBox::Warning);
        return;
    }
    if (slice == 0) {
        admin::refuse(Edit5, QStringLiteral("计费时间片不能为0！"), QMessageBox::Warning);
        return;
    }
    // A slice as long as the unit is allowed: for a unit of 60 minutes, 15 and 60 pass and 61 is
    // refused.
    if (slice > unit) {
        admin::refuse(Edit5, QStringLiteral("最小计费单位不能大于基本计费单位！"), QMessageBox::Warning);
        return;
    }
    // Asked for a new tariff only, since an existing one would find its own row.
    if (IsNew && admin::keyTaken(Edit3, QStringLiteral("select count(*) from [钟点计费] where [包厢计费类型]=:v"), name,
                                 QStringLiteral("该计费类型名称已存在！")))
        return;
    // The longer opening window is stored first, whichever line it was typed on.
    const bool firstLonger = first > second;
    const double fee1 = core::roundMoney(CurrencyEdit1->value());
    const double fee2 = core::roundMoney(CurrencyEdit2->value());
    const QVariantMap values{{"lx", name},
                             {"dw", unit},
                             {"dj", core::roundMoney(CurrencyEdit3->value())},
                             {"sjp", slice},
                             {"ksjf", firstLonger ? first : second},
                             {"zgxf", core::roundMoney(CurrencyEdit4->value())},
                             {"ff", RadioButton1->isChecked() ? kShortestSlice : kWholeUnit},
                             {"fy1", firstLonger ? fee1 : fee2},
                             {"kdsj2", firstLonger ? second : first},
                             {"fy2", firstLonger ? fee2 : fee1}};
    admin::saveAndClose(this, {&zorvexDMForm->ADODS_zdjf}, [&] {
        // Both statements take the same values. The update uses lx only to find the row, so the
        // name itself stays as it was.
        admin::change(IsNew ? QStringLiteral("insert into [钟点计费] ([包厢计费类型],[计费单位(分钟)],[单位价格(元)],"
                                             "[计费时间片(分钟)],[进店后多久开始计费(分钟)],[最高消费],"
                                             "[不足计费单位的计费方法],[费用1],[开单时间2],[费用2]) values "
                                             "(:lx,:dw,:dj,:sjp,:ksjf,:zgxf,:ff,:fy1,:kdsj2,:fy2)")
                            : QStringLiteral("update [钟点计费] set [计费单位(分钟)]=:dw,[单位价格(元)]=:dj,"
                                             "[计费时间片(分钟)]=:sjp,[进店后多久开始计费(分钟)]=:ksjf,"
                                             "[最高消费]=:zgxf,[不足计费单位的计费方法]=:ff,[费用1]=:fy1,"
                                             "[开单时间2]=:kdsj2,[费用2]=:fy2 where [包厢计费类型]=:lx"),
                      values);
    });
}

// Leaves without writing; the entries are overwritten by the next prepareNew or prepareEdit.
void TjflxForm::BitBtn2Click()
{
    reject();
}
