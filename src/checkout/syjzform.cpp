/*
 * Runs the cashier's settlement dialog, where the labels, boxes and ticks on screen are themselves
 * the working state of the bill. prepareBill fills them from a built bill; member entry, a
 * sign-bill grant or a line discount then takes the amounts with shownFigures, has them
 * recalculated and writes them back with showFigures. The grid shows ADODS_tmpjzd, a dataset of
 * the shared data module that is reopened after repricing and closed with the dialog. Direct
 * settlement builds a request from the controls, checks it, commits it and ends in
 * finishSettlement, while combined payment is handed to another window.
 */
#include "checkout/syjzform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "app/gate.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "checkout/hymmform.h"
#include "checkout/jdyhform.h"
#include "checkout/jzdreportform.h"
#include "checkout/lhjzform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "members/hyczform.h"
#include "print/paintgridcell.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>
#include <utility>

namespace {

using checkout::kOrdinaryGuest;

// These two captions are more than display text: storedValueMode compares Label14 with
// kCardCaption to decide how the bill is paid. Label14 must therefore be set from these constants
// and nothing else.
const QString kCashCaption = QStringLiteral("宾客支付：");
const QString kCardCaption = QStringLiteral("扣除储值：");
const QString kPointsCaption = QStringLiteral("当前积分：");
const QString kBalanceCaption = QStringLiteral("卡内余额：");
const QString kRateRefusal = QStringLiteral("不是有效的打折比例，如：0.8为\n八折，打折比例不能大于1！");

QString currentOperator()
{
    // Without a login form the operator is an empty string, which then travels on as the cashier
    // of the request.
    const TLoginForm* login = app::forms().LoginForm;
    return login ? login->CurrentOperator : QString();
}

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// An amount box that also shows what a deposit beyond the bill leaves: below zero.
QDoubleSpinBox* amountBox(QWidget* parent, const char* name)
{
    QDoubleSpinBox* box = admin::moneyBox(parent, QLatin1String(name));
    // QDoubleSpinBox clamps setValue to its range, so a bill of 80.00 with a 100.00 deposit needs
    // a negative minimum to show -20.00.
    box->setMinimum(-99999999.99);
    return box;
}

// A label's "0.00" amount.
double amountOf(const QLabel* label)
{
    return core::roundMoney(label->text().trimmed().toDouble());
}

double fromCents(qint64 cents)
{
    return double(cents) / 100.0;
}

} // namespace

// The data module must exist before this window is built, because zorvexDMForm is dereferenced
// here for the grid. Signals are connected after all the controls are created, since their slots
// read several controls at once.
TsyjzForm::TsyjzForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("syjzForm"));
    setWindowTitle(QStringLiteral("收银结帐"));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Fixed captions are owned by the dialog through their parent and need no member; Label8 and
    // Label14 are members because their text changes with the member's card.
    auto caption = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };

    Label17 = namedLabel(this, "Label17");
    Label18 = namedLabel(this, "Label18");
    Label19 = namedLabel(this, "Label19", QStringLiteral("0.00"));
    Label20 = namedLabel(this, "Label20", QStringLiteral("0.00"));
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("请输入会员编号"));
    Edit1->setToolTip(QStringLiteral("请输入会员编号"));
    Label21 = namedLabel(this, "Label21", kOrdinaryGuest);
    Label22 = namedLabel(this, "Label22", checkout::kNoRate);
    Label8 = namedLabel(this, "Label8", kPointsCaption);
    Label23 = namedLabel(this, "Label23", checkout::kNoRate);
    Label24 = namedLabel(this, "Label24", checkout::kNoRate);
    Label25 = namedLabel(this, "Label25", QStringLiteral("0.00"));
    Label26 = namedLabel(this, "Label26", QStringLiteral("0.00"));
    Label27 = namedLabel(this, "Label27", QStringLiteral("0.00"));
    CurrencyEdit1 = amountBox(this, "CurrencyEdit1");
    // Read-only stops typing, not setValue: the amount to collect is moved by code as the bill is
    // repriced or a tick changes.
    CurrencyEdit1->setReadOnly(true);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("优惠"));
    Label14 = namedLabel(this, "Label14", kCashCaption);
    CurrencyEdit2 = amountBox(this, "CurrencyEdit2");
    Label28 = namedLabel(this, "Label28", QStringLiteral("0.00"));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    CheckBox2 = admin::checkBox(this, QStringLiteral("CheckBox2"), QStringLiteral("挂帐"));
    CheckBox3 = admin::checkBox(this, QStringLiteral("CheckBox3"), QStringLiteral("免费"));
    CheckBox4 = admin::checkBox(this, QStringLiteral("CheckBox4"), QStringLiteral("退单"));

    // Rows 0 to 2: four caption and value pairs a row.
    const std::pair<QWidget*, QWidget*> cells[] = {
        {caption("结帐单号："), Label17}, {caption("结帐手牌："), Label18},
        {caption("最低消费："), Label19}, {caption("消费金额："), Label20},
        {caption("会员编号："), Edit1},   {caption("会员姓名："), Label21},
        {caption("会员级别："), Label22}, {Label8, Label23},
        {caption("打折比率："), Label24}, {caption("应收金额："), Label25},
        {caption("已收押金："), Label26}, {caption("优惠金额："), Label27},
    };
    // Each pair takes two neighbouring columns. Index 7, Label8 with Label23, goes to row 7 / 4 =
    // 1 and columns 2 * 3 = 6 and 7.
    for (int i = 0; i < int(std::size(cells)); ++i) {
        grid->addWidget(cells[i].first, i / 4, 2 * (i % 4));
        grid->addWidget(cells[i].second, i / 4, 2 * (i % 4) + 1);
    }
    grid->addWidget(caption("实收金额："), 3, 0);
    auto* collect = new QHBoxLayout;
    collect->addWidget(CurrencyEdit1);
    collect->addWidget(SpeedButton1);
    grid->addLayout(collect, 3, 1);
    grid->addWidget(Label14, 3, 2);
    grid->addWidget(CurrencyEdit2, 3, 3);
    grid->addWidget(caption("找零："), 3, 4);
    grid->addWidget(Label28, 3, 5);
    auto* kinds = new QHBoxLayout;
    for (QCheckBox* box : {CheckBox2, CheckBox3, CheckBox4})
        kinds->addWidget(box);
    grid->addLayout(kinds, 3, 6, 1, 2);
    grid->addWidget(caption("结帐备注："), 4, 0);
    grid->addWidget(Edit2, 4, 1, 1, 7);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    BitBtn1 = admin::button(this, QStringLiteral("BitBtn1"), QStringLiteral("直接结帐"));
    BitBtn2 = admin::button(this, QStringLiteral("BitBtn2"), QStringLiteral("联合结帐"));
    BitBtn3 = admin::button(this, QStringLiteral("BitBtn3"), QStringLiteral("打印清单"));
    BitBtn4 = admin::button(this, QStringLiteral("BitBtn4"), QStringLiteral("取消退出"));
    buttons->addStretch();
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    Panel9 = namedLabel(this, "Panel9", QStringLiteral("结帐区手牌  消费清单  合计**元"));
    Panel9->setAlignment(Qt::AlignCenter);
    Panel9->setFrameShape(QFrame::Panel);
    layout->addWidget(Panel9);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // With this policy the view emits customContextMenuRequested instead of handling the menu
    // itself; the connection below opens PopupMenu1 from it.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(DBGrid1, 1);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("打折"));
    N1->setObjectName(QStringLiteral("N1"));

    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFrameShape(QFrame::Panel);
    auto* panel = new QHBoxLayout(Panel4);
    Label29 = namedLabel(Panel4, "Label29", QStringLiteral("打折比例："));
    Edit3 = admin::numberBox(Panel4, QStringLiteral("Edit3"), QStringLiteral("打折比例"), true);
    BitBtn5 = admin::button(Panel4, QStringLiteral("BitBtn5"), QStringLiteral("确定"));
    BitBtn6 = admin::button(Panel4, QStringLiteral("BitBtn6"), QStringLiteral("取消"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label29, Edit3, BitBtn5, BitBtn6})
        panel->addWidget(w);
    layout->addWidget(Panel4);
    Panel4->hide();

    TzorvexDMForm& dm = *zorvexDMForm;
    ui::bindGrid(DBGrid1, &dm.ADODS_tmpjzd)->setMoneyColumns({QStringLiteral("项目单价"), QStringLiteral("消费金额")});
    applyGridLook(DBGrid1);
    // Tied to the dataset's signal rather than to reopenLines, so the widths are also laid out
    // when other code reopens the lines.
    connect(&dm.ADODS_tmpjzd, &data::Query::reopened, this, &TsyjzForm::layoutLines);

    // QLineEdit has no click signal, and a check box reports its press too late to clear the
    // others before it toggles, so eventFilter watches both kinds of control.
    Edit1->installEventFilter(this);
    for (QCheckBox* box : {CheckBox2, CheckBox3, CheckBox4})
        box->installEventFilter(this);
    connect(CheckBox2, &QCheckBox::toggled, this, &TsyjzForm::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TsyjzForm::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &TsyjzForm::CheckBox4Click);
    // setValue emits valueChanged too, but not when the value stays the same. Methods that must
    // refresh the change in either case therefore call CurrencyEdit1Change themselves.
    connect(CurrencyEdit1, &QDoubleSpinBox::valueChanged, this, &TsyjzForm::CurrencyEdit1Change);
    connect(CurrencyEdit2, &QDoubleSpinBox::valueChanged, this, &TsyjzForm::CurrencyEdit2Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &TsyjzForm::SpeedButton1Click);
    // For a scrolling view the reported point is relative to the viewport, not the widget, so the
    // viewport must do the mapping or the menu would open offset by the headers.
    connect(DBGrid1, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    connect(N1, &QAction::triggered, this, &TsyjzForm::N1Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TsyjzForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TsyjzForm::BitBtn6Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TsyjzForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TsyjzForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TsyjzForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TsyjzForm::BitBtn4Click);
    resize(760, 560);
    FormCreate();
}

// Sets the starting state for a window that has not been given a bill yet; prepareBill resets
// these fields again for each bill, as the same window can be filled repeatedly.
void TsyjzForm::FormCreate()
{
    SignBillOperator.clear();
    GuestBillNo.clear();
    CheckoutTagNo.clear();
    SignBillAmount = 0;
    GoodsDiscountRate = 1.0;
    RoomDiscountRate = 1.0;
    SettlingChargedBill = false;
    CheckoutSource = 0;
}

bool TsyjzForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1) {
        if (event->type() == QEvent::MouseButtonPress)
            Edit1Click();
        else if (event->type() == QEvent::FocusOut) {
            // Leaving the box for another control of this window; not the window losing focus.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // isVisible keeps a focus change during hiding or closing from starting a member
            // lookup and its message boxes.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible())
                Edit1Exit();
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (watched == CheckBox2)
            CheckBox2MouseDown();
        else if (watched == CheckBox3)
            CheckBox3MouseDown();
        else if (watched == CheckBox4)
            CheckBox4MouseDown();
    }
    // The watched events are passed on, so a pressed check box still toggles and a clicked line
    // edit still receives its cursor.
    return QDialog::eventFilter(watched, event);
}

// ---- Filling ----

int TsyjzForm::showBill(const checkout::BuiltBill& bill)
{
    prepareBill(bill);
    return ui::showModal(this);
}

// The order matters. Ticks are cleared before showFigures, which shows 0 to collect while one is
// set; Label18 is filled before it because the grid caption reads that label; and Label14 returns
// to cash first, or CurrencyEdit1Change would copy the amount as a card payment.
void TsyjzForm::prepareBill(const checkout::BuiltBill& bill)
{
    setWindowTitle(QStringLiteral("收银结帐"));
    SignBillOperator.clear();
    SignBillAmount = 0;
    GoodsDiscountRate = 1.0;
    RoomDiscountRate = 1.0;
    SettlingChargedBill = false;
    GuestBillNo = bill.guestBillNo;
    CheckoutTagNo = bill.checkoutTag;
    if (bill.entryTime.isValid())
        EntryTime = bill.entryTime;
    CheckoutSource = bill.checkoutSource;

    for (QCheckBox* box : {CheckBox2, CheckBox3, CheckBox4}) {
        // Unblocked, unticking would run specialToggled and recalculate the amount from the
        // previous bill's labels. As that slot is skipped, the two amount boxes are enabled by
        // hand below.
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
    CheckBox2->setEnabled(true);
    CurrencyEdit1->setEnabled(true);
    CurrencyEdit2->setEnabled(true);
    // A stored-value card on the previous bill may have left this box read-only.
    CurrencyEdit2->setReadOnly(false);
    Label17->setText(bill.number);
    Label18->setText(bill.tagLabel);
    Edit1->setText(kOrdinaryGuest);
    Edit1->setEnabled(true);
    Label21->setText(kOrdinaryGuest);
    Label22->setText(checkout::kNoRate);
    Label8->setText(kPointsCaption);
    Label23->setText(checkout::kNoRate);
    Label14->setText(kCashCaption);
    Label24->setText(bill.figures.rateText());
    Edit2->clear();
    SpeedButton1->setEnabled(true);
    Panel4->hide();
    showFigures(bill.figures);
    CurrencyEdit2->setValue(0);
    // Called outright because the box may already hold 0 and then emits nothing. With 100.00 to
    // collect and nothing paid yet, Label28 reads -100.00.
    CurrencyEdit1Change();
    reopenLines();
}

void TsyjzForm::showCard(const checkout::MemberCard& card)
{
    Label21->setText(card.nameLabel());
    Label22->setText(card.level);
    // A discount card only changes prices: the guest still pays cash and Label23 holds points. Any
    // other card is treated as stored value, with its balance in Label23, where balanceShown reads
    // it back.
    if (card.discountCard()) {
        Label8->setText(kPointsCaption);
        Label23->setText(QString::number(card.points));
        Label14->setText(kCashCaption);
        CurrencyEdit2->setReadOnly(false);
    } else {
        Label8->setText(kBalanceCaption);
        Label23->setText(core::formatMoney(card.balance));
        Label14->setText(kCardCaption);
        CurrencyEdit2->setReadOnly(true);
    }
    // Label14 has just switched the payment mode, so the paid amount must be worked out again; in
    // card mode this copies the amount to collect.
    CurrencyEdit1Change();
}

void TsyjzForm::reopenLines(int row)
{
    data::Dataset& lines = zorvexDMForm->ADODS_tmpjzd;
    ui::guarded([&] {
        lines.close();
        lines.open();
        // Row 0 and rows beyond the new record count are not restored; the grid then selects
        // whichever row the dataset stands on.
        if (row > 0 && row < lines.recordCount())
            lines.setRow(row);
    });
    if (lines.hasRow())
        DBGrid1->selectRow(lines.row());
}

void TsyjzForm::layoutLines()
{
    ui::setColumnWidths(DBGrid1, {0, 60, 100, 60, 60, 60, 60, 60, 120, 60});
}

// ---- The amounts ----

checkout::BillFigures TsyjzForm::shownFigures() const
{
    checkout::BillFigures f;
    f.total = amountOf(Label20);
    f.minimum = amountOf(Label19);
    f.deposit = amountOf(Label26);
    f.discount = amountOf(Label27);
    // Worked out in whole cents so that no binary fraction builds up: 200.00 less 20.00 discount
    // less 50.00 deposit is 20000 - 2000 - 5000 = 13000, or 130.00. The labels are used rather
    // than CurrencyEdit1, which holds 0 while a special state is ticked.
    f.toCollect = fromCents(core::toCents(f.total) - core::toCents(f.discount) - core::toCents(f.deposit));
    const QString rate = Label24->text().trimmed();
    // A missing rate counts as 1.0, the full price, so later calculations need no separate case
    // for guests without a discount.
    f.rate = rate == checkout::kNoRate || rate.isEmpty() ? 1.0 : rate.toDouble();
    return f;
}

// Writes the labels that shownFigures reads back, so the two must agree on which label holds which
// amount. The rate is not written here; callers that change it set Label24 themselves.
void TsyjzForm::showFigures(const checkout::BillFigures& f)
{
    Label19->setText(core::formatMoney(f.minimum));
    Label20->setText(core::formatMoney(f.total));
    Label25->setText(core::formatMoney(f.due()));
    Label26->setText(core::formatMoney(f.deposit));
    Label27->setText(core::formatMoney(f.discount));
    Panel9->setText(checkout::linesCaption(Label18->text(), f.due()));
    CurrencyEdit1->setValue(specialState() == checkout::SpecialState::None ? f.toCollect : 0);
    // Needed when the amount to collect is unchanged, since setValue then emits no signal and the
    // change would not be recalculated.
    CurrencyEdit1Change();
}

bool TsyjzForm::storedValueMode() const
{
    return Label14->text() == kCardCaption;
}

bool TsyjzForm::memberPresent() const
{
    return Label21->text() != kOrdinaryGuest;
}

QString TsyjzForm::memberName() const
{
    QString name = Label21->text();
    // Just the last bracketed part is cut, so "A(B)(C)" becomes "A(B)"; a label that does not end
    // in a bracket is returned whole.
    if (name.endsWith(QLatin1Char(')'))) {
        const int open = name.lastIndexOf(QLatin1Char('('));
        if (open >= 0)
            name.truncate(open);
    }
    return name;
}

double TsyjzForm::balanceShown() const
{
    // Outside stored-value mode Label23 may hold points or the no-rate text, neither of which is
    // money.
    return storedValueMode() ? amountOf(Label23) : 0;
}

checkout::SpecialState TsyjzForm::specialState() const
{
    if (CheckBox2->isChecked())
        return checkout::SpecialState::Charged;
    if (CheckBox3->isChecked())
        return checkout::SpecialState::Free;
    if (CheckBox4->isChecked())
        return checkout::SpecialState::Void;
    return checkout::SpecialState::None;
}

checkout::SettlementRequest TsyjzForm::settlementRequest() const
{
    checkout::SettlementRequest r;
    r.figures = shownFigures();
    // Replaces the amount recomputed from the labels with the one in the box, so a charged, free
    // or void bill is submitted with 0 to collect.
    r.figures.toCollect = core::roundMoney(CurrencyEdit1->value());
    r.mode = storedValueMode() ? checkout::PaymentMode::StoredValue : checkout::PaymentMode::Cash;
    r.special = specialState();
    // Decided by Label21, not by Edit1: the box may hold a number that was typed but never
    // accepted, and such a number must not reach the settlement.
    if (memberPresent()) {
        r.memberNumber = Edit1->text().trimmed();
        r.memberName = memberName();
    }
    r.signBillOperator = SignBillOperator;
    r.signBillAmount = SignBillAmount;
    r.remark = Edit2->text();
    r.cashier = currentOperator();
    r.settlingChargedBill = SettlingChargedBill;
    r.chargedBillNumber = Label17->text();
    r.checkoutSource = CheckoutSource;
    r.guestBillNo = GuestBillNo;
    r.checkoutTag = CheckoutTagNo;
    // The tag label doubles as a flag: the fixed text for several tags marks the request as
    // covering the whole bill.
    r.wholeBill = Label18->text() == checkout::kManyTags;
    r.entryTime = EntryTime;
    return r;
}

void TsyjzForm::CurrencyEdit1Change()
{
    // The card pays exactly what the bill asks, whatever moved the amount to collect.
    if (storedValueMode())
        CurrencyEdit2->setValue(CurrencyEdit1->value());
    // In cash mode nothing has touched CurrencyEdit2, so its signal will not come and the change
    // has to be refreshed from here.
    CurrencyEdit2Change();
}

void TsyjzForm::CurrencyEdit2Change()
{
    // Compared in cents: 100.00 paid against 87.50 to collect gives 10000 - 8750 = 1250, shown as
    // 12.50. A payment that is still short shows as a negative amount.
    const qint64 change = core::toCents(CurrencyEdit2->value()) - core::toCents(CurrencyEdit1->value());
    Label28->setText(core::formatMoney(fromCents(change)));
}

// ---- 挂帐, 免费, 退单 ----

void TsyjzForm::untickOthers(QCheckBox* keep)
{
    for (QCheckBox* box : {CheckBox2, CheckBox3, CheckBox4}) {
        // Each box that really changes emits toggled, so specialToggled runs nested for it before
        // this loop goes on.
        if (box != keep)
            box->setChecked(false);
    }
}

// Ticking sets both amounts to 0 and locks them; clearing the last tick brings the bill's amount
// back. The labels keep the real figures throughout, which makes the way back possible.
void TsyjzForm::specialToggled(QCheckBox* box)
{
    if (box->isChecked()) {
        // Ticked from the keyboard too, at most one of the three stays ticked.
        untickOthers(box);
        CurrencyEdit1->setValue(0);
        CurrencyEdit2->setValue(0);
        CurrencyEdit1->setEnabled(false);
        CurrencyEdit2->setEnabled(false);
        Label28->setText(QStringLiteral("0.00"));
        return;
    }
    // Reached when a tick moves by keyboard from one box to another: the new box unticks the old
    // one, whose signal arrives here while the new one is already set. Carrying on would unlock
    // the amounts again.
    if (specialState() != checkout::SpecialState::None)
        return; // another box took over
    CurrencyEdit1->setEnabled(true);
    CurrencyEdit2->setEnabled(true);
    CurrencyEdit2->setValue(0);
    // The box was set to 0 by the tick, so the amount is derived anew from the labels. Cash
    // entered before the tick is not restored, but in card mode CurrencyEdit1Change fills the paid
    // amount again.
    CurrencyEdit1->setValue(shownFigures().toCollect);
    CurrencyEdit1Change();
}

void TsyjzForm::CheckBox2Click()
{
    specialToggled(CheckBox2);
}

void TsyjzForm::CheckBox3Click()
{
    specialToggled(CheckBox3);
}

void TsyjzForm::CheckBox4Click()
{
    specialToggled(CheckBox4);
}

// Runs on the press, before the box toggles on release. The others are already clear by then, even
// if the mouse is dragged off and this box never gets ticked.
void TsyjzForm::CheckBox2MouseDown()
{
    untickOthers(CheckBox2);
}

void TsyjzForm::CheckBox3MouseDown()
{
    untickOthers(CheckBox3);
}

void TsyjzForm::CheckBox4MouseDown()
{
    untickOthers(CheckBox4);
}

// ---- Member entry ----

void TsyjzForm::Edit1Click()
{
    // Clears the ordinary-guest text so a number can be typed. After a member is accepted the box
    // is disabled and its number must stay, because settlementRequest and offerTopUp read it.
    if (Edit1->isEnabled())
        Edit1->clear();
}

// Works through lookup, password and repricing, and shows the card once all three have succeeded.
// An early return leaves the member labels and figures as they were, so the bill never shows a
// member whose price was not applied.
bool TsyjzForm::Edit1Exit()
{
    if (m_enteringMember || !Edit1->isEnabled())
        return false;
    const QString number = Edit1->text().trimmed();
    if (number.isEmpty() || number == kOrdinaryGuest)
        return false;
    // A message box or the password prompt takes the focus from the box: no second entry.
    const QScopedValueRollback<bool> entering(m_enteringMember, true);
    TzorvexDMForm& dm = *zorvexDMForm;
    checkout::MemberLookup lookup;
    if (!ui::guarded([&] { lookup = checkout::LookUpCheckoutMember(dm, number, core::today()); }))
        return false;
    if (lookup.refusal != checkout::MemberRefusal::None) {
        ui::warning(lookup.message);
        Edit1->clear();
        Edit1->setFocus();
        return false;
    }
    const checkout::MemberCard& card = lookup.card;
    if (!card.password.isEmpty()) {
        ThymmForm* prompt = app::forms().hymmForm;
        if (!prompt)
            return false;
        // The prompt is a shared window, so its previous text and acceptance are reset first.
        // Otherwise closing it without an answer could pass on an earlier bill's approval.
        prompt->Edit1->clear();
        prompt->ExpectedPassword = card.password;
        prompt->PasswordAccepted = false;
        ui::showModal(prompt);
        if (!prompt->PasswordAccepted) {
            // With the ordinary-guest text back in the box, completeMemberEntry finds nothing to
            // enter, so the next attempt to settle proceeds without a member.
            Edit1->setText(kOrdinaryGuest);
            return false;
        }
    }
    // Stays empty when repricing yields no new price; the card is then shown, but rates, lines and
    // figures remain as they are.
    std::optional<checkout::MemberPrice> price;
    const checkout::BillFigures shown = shownFigures();
    // A discount already granted by a signer is passed in, so that repricing can take account of
    // it.
    if (!ui::runAction(dm.mainADOC, [&] { price = checkout::RepriceForMember(dm, card, shown, SignBillAmount); }))
        return false;

    // The member is entered once per bill.
    Edit1->setEnabled(false);
    showCard(card);
    if (price) {
        GoodsDiscountRate = price->goodsRate;
        RoomDiscountRate = price->roomRate;
        reopenLines();
        Label24->setText(price->figures.rateText());
        showFigures(price->figures);
    }
    // A guest paying cash starts from nothing handed over; the card's amount follows the bill.
    if (!storedValueMode())
        CurrencyEdit2->setValue(0);
    CurrencyEdit1Change();
    return true;
}

// Clicking a button need not take the focus from Edit1, so both settlement buttons call this
// first. True also covers having nothing to enter: a member already accepted, an empty box or the
// ordinary guest.
bool TsyjzForm::completeMemberEntry()
{
    const QString typed = Edit1->text().trimmed();
    if (!Edit1->isEnabled() || typed.isEmpty() || typed == kOrdinaryGuest)
        return true;
    return Edit1Exit();
}

// ---- Discounts ----

void TsyjzForm::SpeedButton1Click()
{
    TjdyhForm* window = app::forms().jdyhForm;
    if (!window)
        return;
    // Passes in the amount to collect and the operator. The outcome is not returned by the dialog
    // but arrives through grantSignBill.
    if (!ui::guarded([&] { window->prepare(CurrencyEdit1->value(), currentOperator()); }))
        return;
    ui::showModal(window);
}

// The amount is kept in SignBillAmount as well as in the labels, because a member entered later is
// repriced with it and the settlement request carries it. The button stays disabled until
// prepareBill, which limits a bill to one grant through it.
void TsyjzForm::grantSignBill(const QString& signer, const checkout::SignBillFigures& granted)
{
    SignBillOperator = signer;
    SignBillAmount = granted.discount;
    showFigures(checkout::applySignBill(shownFigures(), granted));
    SpeedButton1->setEnabled(false);
}

void TsyjzForm::N1Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    if (!dm.ADODS_tmpjzd.isOpen() || dm.ADODS_tmpjzd.isEmpty())
        return;
    checkout::CheckoutRules rules;
    // The rules are read on each use, so a changed permission takes effect without reopening the
    // window.
    if (!ui::guarded([&] { rules = checkout::ReadCheckoutRules(dm); }))
        return;
    if (!rules.anyLineDiscount) {
        ui::warning(QStringLiteral("您没有此打折权限！"));
        return;
    }
    Edit3->clear();
    Panel4->show();
    Edit3->setFocus();
}

void TsyjzForm::BitBtn5Click()
{
    // Confirming an empty box counts as cancelling: the panel closes and no line is touched.
    if (Edit3->text().trimmed().isEmpty()) {
        Panel4->hide();
        return;
    }
    double rate = 0;
    if (!ui::guarded([&] { rate = admin::numberOf(Edit3); }))
        return;
    if (rate > 1) {
        ui::warning(kRateRefusal);
        Edit3->setFocus();
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    data::Dataset& lines = dm.ADODS_tmpjzd;
    if (!lines.isOpen() || !lines.hasRow()) {
        Panel4->hide();
        return;
    }
    // The rowid tells the discount which line to change, while the row position serves to select
    // the same place in the grid after reopening.
    const qint64 rowid = lines.rowid();
    const int row = lines.row();
    checkout::BillFigures figures;
    const checkout::BillFigures shown = shownFigures();
    // On failure the panel stays open with the typed rate, so the cashier can try again.
    if (!ui::runAction(dm.mainADOC, [&] { figures = checkout::DiscountScratchLine(dm, rowid, rate, shown); }))
        return;
    reopenLines(row);
    // Updates the amounts but leaves Label24 alone, since the discount applies to one line and not
    // to the rate of the whole bill.
    showFigures(figures);
    Panel4->hide();
}

void TsyjzForm::BitBtn6Click()
{
    Panel4->hide();
}

// ---- Settling ----

void TsyjzForm::BitBtn1Click()
{
    if (!completeMemberEntry())
        return;
    // The permission is asked for just when a charged bill is being settled; an ordinary bill
    // skips the check.
    if (SettlingChargedBill && !CheckFunctionPermission(QStringLiteral("已挂帐单结帐")))
        return;
    if (!ui::confirm(checkout::kConfirmSettle))
        return;
    // Taken after member entry and confirmation, so the checks and the settlement work on the same
    // snapshot of the window.
    const checkout::SettlementRequest request = settlementRequest();
    const checkout::Refusal refusal = checkout::checkDirect(request, CurrencyEdit2->value(), balanceShown());
    switch (refusal) {
    case checkout::Refusal::None:
        break;
    case checkout::Refusal::ChargeNeedsMember:
        ui::warning(checkout::refusalText(refusal));
        Edit1->setFocus();
        return;
    case checkout::Refusal::PaidTooLittle:
        ui::warning(checkout::refusalText(refusal));
        CurrencyEdit2->setFocus();
        return;
    // The remaining refusals lead to the top-up offer. Even after a successful top-up the cashier
    // must start the settlement again, which reads the new balance from Label23.
    default:
        offerTopUp(refusal);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    checkout::SettlementResult result;
    // If the settlement fails, the window stays open with the bill as shown.
    if (!ui::runAction(dm.mainADOC, [&] { result = checkout::SettleBill(dm, request); }))
        return;
    finishSettlement(result);
}

void TsyjzForm::offerTopUp(checkout::Refusal refusal)
{
    if (!ui::confirm(checkout::refusalText(refusal)))
        return;
    ThyczForm* topUp = app::forms().hyczForm;
    if (topUp && topUp->PrepareCheckoutTopUp(Edit1->text(), Label23))
        ui::showModal(topUp);
}

void TsyjzForm::finishSettlement(const checkout::SettlementResult& result)
{
    if (TmainForm* main = app::forms().mainForm) {
        // Restricted to the items belonging to the board's current mode. Each one moves a count
        // from its old state to its new one, so the counters' total stays the same.
        for (const checkout::FreedItem& item : result.freedOnBoard(main->BoardMode)) {
            main->SetBoardItemState(item.number, item.state);
            main->MoveBoardCounter(item.previousState, -1);
            main->MoveBoardCounter(item.state, 1);
        }
    }
    if (result.chargedBillSettled)
        emit chargedBillSettled(result.billNumber);
    // Must come before accept, which closes through FormClose the same dataset that the receipt
    // takes its rows from.
    if (result.printReceipt)
        printReceipt(result.receipt);
    accept();
}

void TsyjzForm::BitBtn2Click()
{
    if (!completeMemberEntry())
        return;
    if (SettlingChargedBill && !CheckFunctionPermission(QStringLiteral("已挂帐单结帐")))
        return;
    const checkout::BillFigures shown = shownFigures();
    if (checkout::checkCombinedOpening(shown, specialState()) != checkout::Refusal::None) {
        ui::warning(checkout::refusalText(checkout::Refusal::CombinedNotNeeded));
        return;
    }
    // Asked when a card payer has also left a deposit; cents are compared so that a rounding
    // residue does not count as one.
    if (storedValueMode() && core::toCents(shown.deposit) != 0 && !ui::confirm(checkout::kCombinedDepositQuestion))
        return;
    TlhjzForm* window = app::forms().lhjzForm;
    if (!window)
        return;
    // The combined window receives the amount, the card mode and the charged-bill flag by value
    // before it is shown, so it starts from the state at this moment.
    window->prepare(CurrencyEdit1->value(), storedValueMode(), SettlingChargedBill);
    ui::showModal(window);
}

// Previews the list from the window's present state without settling anything; the bill stays open
// and can still be repriced afterwards.
void TsyjzForm::BitBtn3Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    const checkout::SettlementRequest request = settlementRequest();
    checkout::ReceiptInput input;
    input.number = Label17->text();
    input.cashier = request.cashier;
    input.memberNumber = request.memberNumber;
    input.memberName = request.memberName;
    input.figures = request.figures;
    input.pendingCardDebit = CurrencyEdit2->value();
    checkout::ReceiptTexts texts;
    if (!ui::guarded([&] { texts = checkout::ReceiptFor(dm, input); }))
        return;
    printReceipt(texts);
}

void TsyjzForm::printReceipt(const checkout::ReceiptTexts& texts)
{
    TjzdreportForm* receipt = app::forms().jzdreportForm;
    if (!receipt)
        return;
    data::Dataset& lines = zorvexDMForm->ADODS_tmpjzd;
    ui::guarded([&] {
        // Normally the grid already has the lines open, and they are then used as they stand
        // instead of being queried again.
        if (!lines.isOpen())
            lines.open();
        receipt->setRows(lines);
    });
    receipt->fill(texts);
    receipt->QuickRep1Preview();
}

// ---- Closing ----

void TsyjzForm::BitBtn4Click()
{
    reject();
}

void TsyjzForm::FormClose()
{
    Panel4->hide();
    zorvexDMForm->ADODS_tmpjzd.close();
}

// QDialog's accept and reject both end here, as does closing the visible window, so the lines are
// closed whichever way the cashier leaves.
void TsyjzForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
