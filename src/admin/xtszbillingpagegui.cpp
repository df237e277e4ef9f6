// The settings window's page "消费、计费设置": checkout rules, hourly tariffs and whole-day billing.
#include "admin/catalogue.h"
#include "admin/jflxform.h"
#include "admin/numbertext.h"
#include "admin/settingsrows.h"
#include "admin/xtszform.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using admin::CheckoutSettings;

// The boxes of the checkout rules and the columns they show, for loading and saving alike.
struct CheckoutFlag
{
    // Both fields are pointers to members: the table refers to no particular window or record, and
    // the code applies them with this->* and s.*.
    QCheckBox* TxtszForm::*box;
    bool CheckoutSettings::*value;
};
// Loading and saving both walk this table, so a rule added here is shown and stored by the same
// entry. The tick for a short day, CheckBox20, is not here because it belongs to the whole-day
// settings.
const CheckoutFlag kFlags[] = {
    {&TxtszForm::CheckBox6, &CheckoutSettings::roundDown},
    {&TxtszForm::CheckBox7, &CheckoutSettings::roundHalf},
    {&TxtszForm::CheckBox8, &CheckoutSettings::wholeBill},
    {&TxtszForm::CheckBox9, &CheckoutSettings::bySpend},
    {&TxtszForm::CheckBox10, &CheckoutSettings::spendMembers},
    {&TxtszForm::CheckBox11, &CheckoutSettings::spendNonMembers},
    {&TxtszForm::CheckBox12, &CheckoutSettings::reduction},
    {&TxtszForm::CheckBox13, &CheckoutSettings::reductionMembers},
    {&TxtszForm::CheckBox14, &CheckoutSettings::reductionNonMembers},
    {&TxtszForm::CheckBox15, &CheckoutSettings::scheme},
    {&TxtszForm::CheckBox18, &CheckoutSettings::anyDiscount},
};
// The same pairing for the rules' numbers: an edit box and the double it shows.
struct CheckoutNumber
{
    QLineEdit* TxtszForm::*box;
    double CheckoutSettings::*value;
};
// BitBtn38Click also names these five boxes when it puts 0 into empty ones, so a box added here
// has to be added to its lists too.
const CheckoutNumber kNumbers[] = {
    {&TxtszForm::Edit4, &CheckoutSettings::wholeBillRate},   {&TxtszForm::Edit5, &CheckoutSettings::spendThreshold},
    {&TxtszForm::Edit6, &CheckoutSettings::spendRate},       {&TxtszForm::Edit7, &CheckoutSettings::reductionThreshold},
    {&TxtszForm::Edit8, &CheckoutSettings::reductionAmount},
};

// A line of the rules: its widgets from left to right, the rest of the width left empty.
QHBoxLayout* ruleLine(std::initializer_list<QWidget*> widgets, bool stretch = true)
{
    auto* line = new QHBoxLayout;
    for (QWidget* w : widgets)
        line->addWidget(w);
    // Without the stretch the widgets share the whole width; the two longest lines, rules 2 and 3,
    // ask for that.
    if (stretch)
        line->addStretch();
    return line;
}

// A QSpinBox ends at 99 by default and setValue() cuts a larger number to the limit, so without
// the wide range a stored 120 minutes would load as 99 and be saved back as 99.
QSpinBox* spinBox(QWidget* parent, const QString& name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // Minutes of grace and hours to whole-day billing: never below 0.
    box->setRange(0, 1000000);
    return box;
}

} // namespace

// Creates the page's widgets first and connects them last. The constructor has to call this before
// it fills its grid table, because that table copies the DBGrid10 pointer set here.
void TxtszForm::buildPage4()
{
    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("消费、计费设置"));
    auto* v = new QVBoxLayout(page);

    auto* rules = new QGroupBox(page);
    auto* g = new QVBoxLayout(rules);
    const auto label = [rules](const QString& text) { return new QLabel(text, rules); };
    CheckBox6 = admin::checkBox(rules, QStringLiteral("CheckBox6"), QStringLiteral("结帐时自动将应收金额取整"));
    CheckBox7 = admin::checkBox(rules, QStringLiteral("CheckBox7"), QStringLiteral("结帐时自动将应收金额四舍五入"));
    BitBtn38 = admin::button(rules, QStringLiteral("BitBtn38"), QStringLiteral("保存"));
    QHBoxLayout* round = ruleLine({CheckBox6, CheckBox7});
    // Added after the line's stretch, so the save button sits at the right edge, apart from the
    // two rounding boxes.
    round->addWidget(BitBtn38);
    g->addLayout(round);

    CheckBox8 = admin::checkBox(rules, QStringLiteral("CheckBox8"), QStringLiteral("启用全场打折"));
    Edit4 = admin::numberBox(rules, QStringLiteral("Edit4"), QStringLiteral("打折比率"), true);
    g->addLayout(ruleLine({label(QStringLiteral("1.")), CheckBox8, label(QStringLiteral("打折比率：")), Edit4}));

    CheckBox9 = admin::checkBox(rules, QStringLiteral("CheckBox9"), QStringLiteral("消费"));
    Edit5 = admin::numberBox(rules, QStringLiteral("Edit5"), QStringLiteral("打折消费金额"), true);
    Edit6 = admin::numberBox(rules, QStringLiteral("Edit6"), QStringLiteral("消费打折比率"), true);
    CheckBox10 = admin::checkBox(rules, QStringLiteral("CheckBox10"), QStringLiteral("此方案仅作用于会员"));
    CheckBox11 = admin::checkBox(rules, QStringLiteral("CheckBox11"), QStringLiteral("此方案仅作用于非会员"));
    g->addLayout(ruleLine({label(QStringLiteral("2.")), CheckBox9, Edit5, label(QStringLiteral("元以上打")), Edit6,
                           label(QStringLiteral("折")), CheckBox10, CheckBox11},
                          false));

    CheckBox12 = admin::checkBox(rules, QStringLiteral("CheckBox12"), QStringLiteral("消费"));
    Edit7 = admin::numberBox(rules, QStringLiteral("Edit7"), QStringLiteral("优惠消费金额"), true);
    Edit8 = admin::numberBox(rules, QStringLiteral("Edit8"), QStringLiteral("优惠金额"), true);
    CheckBox13 = admin::checkBox(rules, QStringLiteral("CheckBox13"), QStringLiteral("此方案仅作用于会员"));
    CheckBox14 = admin::checkBox(rules, QStringLiteral("CheckBox14"), QStringLiteral("此方案仅作用于非会员"));
    g->addLayout(ruleLine({label(QStringLiteral("3.")), CheckBox12, Edit7, label(QStringLiteral("元以上优惠")), Edit8,
                           label(QStringLiteral("元")), CheckBox13, CheckBox14},
                          false));

    // The box has no caption of its own; the button to its right carries the words of the rule.
    CheckBox15 = admin::checkBox(rules, QStringLiteral("CheckBox15"), QString());
    SpeedButton1 =
        admin::button(rules, QStringLiteral("SpeedButton1"), QStringLiteral("设置按消费金额对个别项目打折的方案"));
    CheckBox18 = admin::checkBox(rules, QStringLiteral("CheckBox18"), QStringLiteral("任意打折"));
    g->addLayout(
        ruleLine({label(QStringLiteral("4.")), CheckBox15, SpeedButton1, label(QStringLiteral("5.")), CheckBox18}));
    v->addWidget(rules);

    PageControl3 = new QTabWidget(page);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    auto* hourly = new QWidget;
    PageControl3->addTab(hourly, QStringLiteral("钟点计费"));
    DBGrid10 = makeGrid(hourly, QStringLiteral("DBGrid10"));
    // Each entry gives the address of the button's member, its object name, its caption and its
    // slot; gridWithButtons creates the button, stores it and connects it.
    gridWithButtons(new QHBoxLayout(hourly), DBGrid10,
                    {{&BitBtn32, QStringLiteral("BitBtn32"), QStringLiteral("添加类型"), &TxtszForm::BitBtn32Click},
                     {&BitBtn33, QStringLiteral("BitBtn33"), QStringLiteral("修改类型"), &TxtszForm::BitBtn33Click},
                     {&BitBtn34, QStringLiteral("BitBtn34"), QStringLiteral("删除类型"), &TxtszForm::BitBtn34Click},
                     {&BitBtn35, QStringLiteral("BitBtn35"), QStringLiteral("关闭"), &TxtszForm::BitBtn35Click}});

    auto* allDay = new QWidget;
    PageControl3->addTab(allDay, QStringLiteral("全天计费"));
    auto* a = new QVBoxLayout(allDay);
    MaskEdit2 = admin::timeBox(allDay, QStringLiteral("MaskEdit2"), QStringLiteral("00:00:00"));
    MaskEdit3 = admin::timeBox(allDay, QStringLiteral("MaskEdit3"), QStringLiteral("00:00:00"));
    MaskEdit4 = admin::timeBox(allDay, QStringLiteral("MaskEdit4"), QStringLiteral("00:00:00"));
    MaskEdit5 = admin::timeBox(allDay, QStringLiteral("MaskEdit5"), QStringLiteral("00:00:00"));
    RxSpinEdit1 = spinBox(allDay, QStringLiteral("RxSpinEdit1"));
    RxSpinEdit2 = spinBox(allDay, QStringLiteral("RxSpinEdit2"));
    CheckBox20 = admin::checkBox(allDay, QStringLiteral("CheckBox20"), QStringLiteral("开房不足一天的按一天计费"));
    BitBtn36 = admin::button(allDay, QStringLiteral("BitBtn36"), QStringLiteral("保存"));
    // Builds one sentence of the page with its input in the middle: the words before, the widget,
    // the words after.
    const auto row = [&](const QString& before, QWidget* w, const QString& after) {
        a->addLayout(ruleLine({new QLabel(before, allDay), w, new QLabel(after, allDay)}));
    };
    row(QStringLiteral("客人开房时间在"), MaskEdit2, QStringLiteral("之后按新的一天开始计费"));
    row(QStringLiteral("客人开房时间在"), MaskEdit3, QStringLiteral("之后计价天数自动追加半天"));
    row(QStringLiteral("客人开房时间在"), MaskEdit4, QStringLiteral("之后计价天数自动追加一天"));
    row(QStringLiteral("以上时限可以再宽限"), RxSpinEdit1, QStringLiteral("分钟"));
    a->addWidget(CheckBox20);
    // 0 hours is the value that turns this rule off, as the note below tells the user, so the spin
    // box's lower limit must stay at 0.
    row(QStringLiteral("1.钟点房超过"), RxSpinEdit2, QStringLiteral("小时自动转为全天房，并按全天房计费"));
    a->addWidget(new QLabel(QStringLiteral("注：0小时视为不启用此功能"), allDay));
    row(QStringLiteral("2.钟点房在"), MaskEdit5, QStringLiteral("点后自动转为全天房，并按全天房计费"));
    a->addWidget(new QLabel(QStringLiteral("注：00:00:00点视为不启用此功能"), allDay));
    a->addWidget(BitBtn36, 0, Qt::AlignRight);
    v->addWidget(PageControl3, 1);

    buildSchemePanel(page);

    // toggled also fires when code changes a box, so unticking a mode through clearModes()
    // disables its number boxes as well. CheckBox15 needs no such slot here, having no number box
    // on its line.
    connect(CheckBox8, &QCheckBox::toggled, this, &TxtszForm::CheckBox8Click);
    connect(CheckBox9, &QCheckBox::toggled, this, &TxtszForm::CheckBox9Click);
    connect(CheckBox12, &QCheckBox::toggled, this, &TxtszForm::CheckBox12Click);
    // "pressed" comes before the box toggles, as the mouse-down did.
    const QList<QPair<QCheckBox*, void (TxtszForm::*)()>> pressed = {
        {CheckBox6, &TxtszForm::CheckBox6MouseDown},   {CheckBox7, &TxtszForm::CheckBox7MouseDown},
        {CheckBox8, &TxtszForm::CheckBox8MouseDown},   {CheckBox9, &TxtszForm::CheckBox9MouseDown},
        {CheckBox12, &TxtszForm::CheckBox12MouseDown}, {CheckBox15, &TxtszForm::CheckBox15MouseDown},
        {CheckBox10, &TxtszForm::CheckBox10MouseDown}, {CheckBox11, &TxtszForm::CheckBox11MouseDown},
        {CheckBox13, &TxtszForm::CheckBox13MouseDown}, {CheckBox14, &TxtszForm::CheckBox14MouseDown}};
    // Unlike toggled, pressed comes only from the user and not from setChecked(). Loading
    // therefore shows the stored ticks without one clearing another, and unticking a partner does
    // not start its slot in turn.
    for (const auto& [box, slot] : pressed)
        connect(box, &QCheckBox::pressed, this, slot);
    connect(BitBtn38, &QPushButton::clicked, this, &TxtszForm::BitBtn38Click);
    connect(BitBtn36, &QPushButton::clicked, this, &TxtszForm::BitBtn36Click);
}

// ---- Checkout rules ----

void TxtszForm::loadCheckoutSettings()
{
    const CheckoutSettings s = admin::readCheckoutSettings(zorvexDMForm->mainADOC);
    // A tick that changes here runs the toggled slots, which enable or disable number boxes; the
    // code below sets those states anew, so the ticks have to come first.
    for (const CheckoutFlag& flag : kFlags)
        (this->*flag.box)->setChecked(s.*flag.value);
    // toggled is silent when a box already has the loaded state, so the slots alone can't be
    // relied on. Every number box starts disabled and the chosen mode opens its own.
    for (const CheckoutNumber& number : kNumbers) {
        (this->*number.box)->setText(admin::plainNumber(s.*number.value));
        (this->*number.box)->setEnabled(false);
    }
    // At most one mode gets its boxes enabled, in the order whole bill, spend, reduction. If the
    // stored rules had both the whole-bill and the spend flag set, both boxes would be ticked but
    // only Edit4 would accept input.
    if (CheckBox8->isChecked())
        Edit4->setEnabled(true);
    else if (CheckBox9->isChecked()) {
        Edit5->setEnabled(true);
        Edit6->setEnabled(true);
    } else if (CheckBox12->isChecked()) {
        Edit7->setEnabled(true);
        Edit8->setEnabled(true);
    }
}

void TxtszForm::CheckBox8Click()
{
    // Follows the new state of the tick, whether the user or clearModes() changed it.
    Edit4->setEnabled(CheckBox8->isChecked());
}

void TxtszForm::CheckBox9Click()
{
    Edit5->setEnabled(CheckBox9->isChecked());
    Edit6->setEnabled(CheckBox9->isChecked());
}

void TxtszForm::CheckBox12Click()
{
    Edit7->setEnabled(CheckBox12->isChecked());
    Edit8->setEnabled(CheckBox12->isChecked());
}

// Rounding down and rounding half up exclude each other. The partner is cleared while this box is
// still unchanged; the button then toggles itself on release, so pressing a ticked box ends with
// both off.
void TxtszForm::CheckBox6MouseDown()
{
    CheckBox7->setChecked(false);
}

void TxtszForm::CheckBox7MouseDown()
{
    CheckBox6->setChecked(false);
}

// Keeps the four discount modes exclusive. The pressed box is left out because it toggles itself
// on release; clearing it here would turn an untick into a tick. With CheckBox9 on, pressing
// CheckBox8 unticks 9, whose toggled slot disables Edit5 and Edit6; the release then ticks 8 and
// enables Edit4.
void TxtszForm::clearModes(QCheckBox* pressed)
{
    for (QCheckBox* mode : {CheckBox8, CheckBox9, CheckBox12, CheckBox15})
        if (mode != pressed)
            mode->setChecked(false);
}

void TxtszForm::CheckBox8MouseDown()
{
    clearModes(CheckBox8);
}

void TxtszForm::CheckBox9MouseDown()
{
    clearModes(CheckBox9);
}

void TxtszForm::CheckBox12MouseDown()
{
    clearModes(CheckBox12);
}

void TxtszForm::CheckBox15MouseDown()
{
    clearModes(CheckBox15);
}

// Members only and non-members only exclude each other within the spend rule; both may be off.
// CheckBox13 and CheckBox14 do the same for the reduction rule.
void TxtszForm::CheckBox10MouseDown()
{
    CheckBox11->setChecked(false);
}

void TxtszForm::CheckBox11MouseDown()
{
    CheckBox10->setChecked(false);
}

void TxtszForm::CheckBox13MouseDown()
{
    CheckBox14->setChecked(false);
}

void TxtszForm::CheckBox14MouseDown()
{
    CheckBox13->setChecked(false);
}

// Saves in three steps: read all boxes into s, let refusedRate() judge the rates, then write. A
// failure in the first two leaves the database untouched.
void TxtszForm::BitBtn38Click()
{
    CheckoutSettings s;
    for (const CheckoutFlag& flag : kFlags)
        s.*flag.value = (this->*flag.box)->isChecked();
    // Every box is read before anything is checked or written: a text that is no number ends
    // the save with the conversion error. Empty boxes are 0, and show it once the save is decided.
    if (!ui::guarded([&] {
            for (const CheckoutNumber& number : kNumbers)
                s.*number.value = admin::numberOf(this->*number.box);
        }))
        return;
    // Judges the values already read, so an empty rate box is checked as 0.
    const admin::RefusedRate refused = admin::refusedRate(s);
    if (refused != admin::RefusedRate::None) {
        // The refused save still turns empty boxes into 0, so the window shows the values that
        // were judged.
        admin::fillEmpty({Edit4, Edit5, Edit6, Edit7, Edit8}, QStringLiteral("0"));
        // A refusal other than WholeBill concerns the spend rate, so the message then goes to
        // Edit6 with s.spendRate.
        const bool whole = refused == admin::RefusedRate::WholeBill;
        admin::ratioRefused(whole ? Edit4 : Edit6, whole ? s.wholeBillRate : s.spendRate);
        return;
    }
    const QString zero = QStringLiteral("0");
    // The zeros are passed on as defaults, which saveSettings() puts into empty boxes only after
    // the write has succeeded.
    saveSettings([&](data::Connection& connection) { admin::saveCheckoutSettings(connection, s); },
                 {{Edit4, zero}, {Edit5, zero}, {Edit6, zero}, {Edit7, zero}, {Edit8, zero}});
}

// ---- Hourly tariffs ----

void TxtszForm::BitBtn32Click()
{
    openNew(app::forms().jflxForm);
}

void TxtszForm::BitBtn33Click()
{
    // Also runs on a double click in the grid; openEdit() does nothing when no row is selected.
    openEdit(DBGrid10, app::forms().jflxForm);
}

void TxtszForm::BitBtn34Click()
{
    // The dataset named here has to be the one bound to DBGrid10, because the selection is tested
    // through the grid but the row is removed through the dataset.
    deleteSelected(DBGrid10, zorvexDMForm->ADODS_zdjf, QStringLiteral("确定删除该类型信息吗？"));
}

// ---- Whole-day billing ----

void TxtszForm::loadAllDaySettings()
{
    // Reads the stored values afresh on each load, so edits left unsaved at the last closing are
    // overwritten.
    const admin::AllDaySettings s = admin::readAllDaySettings(zorvexDMForm->mainADOC);
    MaskEdit2->setText(s.dayStart);
    MaskEdit3->setText(s.halfDayAfter);
    MaskEdit4->setText(s.wholeDayAfter);
    MaskEdit5->setText(s.timeToWholeDay);
    RxSpinEdit1->setValue(s.graceMinutes);
    RxSpinEdit2->setValue(s.hoursToWholeDay);
    CheckBox20->setChecked(s.shortIsDay);
}

void TxtszForm::BitBtn36Click()
{
    // The values follow the member order of AllDaySettings, not the order on the page: MaskEdit5,
    // the hour when hourly rooms turn into whole-day ones, comes last.
    const admin::AllDaySettings s{admin::timeOf(MaskEdit2), admin::timeOf(MaskEdit3), admin::timeOf(MaskEdit4),
                                  RxSpinEdit1->value(),     CheckBox20->isChecked(),  RxSpinEdit2->value(),
                                  admin::timeOf(MaskEdit5)};
    const int invalid = admin::firstInvalidTime(s);
    // A negative result means that all the times are valid.
    if (invalid >= 0) {
        // The index counts the four times only and skips the numbers between them in the record: 2
        // leads to MaskEdit4 and 3 to MaskEdit5. The order of this list must match that count.
        QLineEdit* const boxes[] = {MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5};
        admin::refuse(boxes[invalid], QStringLiteral("请输入有效的服务时间！"), QMessageBox::Warning);
        return;
    }
    // No defaults are passed, since no box here is filled in after the save.
    saveSettings([&](data::Connection& connection) { admin::saveAllDaySettings(connection, s); });
}
