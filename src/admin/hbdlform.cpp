/*
 * Runs the window in which one operator hands a shift over to the next and past handovers are
 * looked up. LoadHandover takes a snapshot of the running shift into Figures and OpenedAt; the
 * labels, the printed slip and recordFor work from that snapshot and the two amount boxes.
 * Confirming checks both amounts, asks, and then opens the log-in window; the window itself writes
 * no handover row. The history grid, its query and its printed list share the dataset ADODS_jbxx,
 * which LoadHandover opens and done closes, so LoadHandover has to run before each showing.
 */
#include "admin/hbdlform.h"

#include "admin/jbxxhzreportform.h"
#include "admin/jbxxreportform.h"
#include "admin/reloginform.h"
#include "app/forms.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "print/paintgridcell.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

// The first entry of ComboBox1. BitBtn5Click recognises it by its index 0, not by this text, so it
// has to stay first in the list.
const QString kAllCashiers = QStringLiteral("所有收银员");

// Collects the style piece by piece: "red" with bold gives "color: red;font-weight: bold;". With
// neither, no style sheet is set and the label keeps the window's look.
QLabel* valueLabel(QWidget* parent, const char* name, const char* colour = nullptr, bool bold = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QString style;
    if (colour)
        style += QStringLiteral("color: %1;").arg(QLatin1String(colour));
    if (bold)
        style += QStringLiteral("font-weight: bold;");
    if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

// A money box that also takes the negative amounts its check refuses.
QDoubleSpinBox* amountBox(QWidget* parent, const char* name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setDecimals(2);
    // With a minimum of 0 the box would not let a minus sign be typed, and the refusal of a
    // negative amount could never be reached.
    box->setRange(-99999999.99, 99999999.99);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

ThbdlForm::ThbdlForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hbdlForm"));
    setWindowTitle(QStringLiteral("换班登录"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(PageControl1);

    // ---- 当前交班信息 ----
    auto* current = new QWidget(PageControl1);
    current->setObjectName(QStringLiteral("TabSheet1"));
    auto* currentLayout = new QVBoxLayout(current);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("当班时间："), current));
    Label16 = valueLabel(current, "Label16", "blue");
    period->addWidget(Label16, 1);
    currentLayout->addLayout(period);

    auto* group = new QGroupBox(QStringLiteral("当班营业款"), current);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(group);
    Label17 = valueLabel(group, "Label17", "red", true);
    Label18 = valueLabel(group, "Label18");
    Label19 = valueLabel(group, "Label19");
    Label20 = valueLabel(group, "Label20");
    Label21 = valueLabel(group, "Label21");
    Label22 = valueLabel(group, "Label22", "red", true);
    Label23 = valueLabel(group, "Label23");
    Label24 = valueLabel(group, "Label24");
    Label25 = valueLabel(group, "Label25", "red", true);
    Label26 = valueLabel(group, "Label26", "blue", true);
    CurrencyEdit1 = amountBox(group, "CurrencyEdit1");
    CurrencyEdit2 = amountBox(group, "CurrencyEdit2");
    // The order here is the reading order on the page, two caption and value pairs to a row.
    // Inserting a pair shifts the ones after it.
    const std::pair<const char*, QWidget*> cells[] = {
        {"前班结余：", Label17},         {"现金收入：", Label18},   {"储值卡收入：", Label19},
        {"代金券收入：", Label20},       {"信用卡收入：", Label21}, {"营业款总额：", Label22},
        {"签单金额：", Label23},         {"帐面押金：", Label24},   {"上交营业款：", CurrencyEdit1},
        {"下放营业款：", CurrencyEdit2}, {"交接金额：", Label25},   {"交班员工：", Label26},
    };
    int i = 0;
    for (const auto& [caption, value] : cells) {
        // Entry i goes to row i / 2; even entries take columns 0 and 1, odd ones columns 2 and 3.
        // Entry 7, 帐面押金, lands in row 3 with its caption in column 2 and its value in column 3.
        grid->addWidget(new QLabel(QString::fromUtf8(caption), group), i / 2, 2 * (i % 2), Qt::AlignRight);
        grid->addWidget(value, i / 2, 2 * (i % 2) + 1);
        ++i;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    currentLayout->addWidget(group, 1);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = button(current, "BitBtn1", QStringLiteral("确定交班"));
    BitBtn2 = button(current, "BitBtn2", QStringLiteral("打印交班记录"));
    BitBtn3 = button(current, "BitBtn3", QStringLiteral("取消交班"));
    buttons->addStretch(1);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        buttons->addWidget(b);
    buttons->addStretch(1);
    currentLayout->addLayout(buttons);
    PageControl1->addTab(current, QStringLiteral("当前交班信息"));

    // ---- 历史交班信息 ----
    auto* history = new QWidget(PageControl1);
    history->setObjectName(QStringLiteral("TabSheet2"));
    auto* historyLayout = new QVBoxLayout(history);
    auto* query = new QHBoxLayout;
    query->addWidget(new QLabel(QStringLiteral("交班人："), history));
    ComboBox1 = new QComboBox(history);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    query->addWidget(ComboBox1, 1);
    query->addWidget(new QLabel(QStringLiteral("交班日期："), history));
    DateEdit1 = new QDateEdit(history);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setCalendarPopup(true);
    DateEdit1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    query->addWidget(DateEdit1);
    BitBtn5 = button(history, "BitBtn5", QStringLiteral("查询"));
    BitBtn7 = button(history, "BitBtn7", QStringLiteral("打印"));
    query->addWidget(BitBtn5);
    query->addWidget(BitBtn7);
    historyLayout->addLayout(query);
    DBGrid1 = new QTableView(history);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    // The grid is bound once, here, to the data module's own dataset, so zorvexDMForm must exist
    // before this window is built. LoadHandover and BitBtn5Click reopen that dataset without
    // binding again.
    auto* model = ui::bindGrid(DBGrid1, &zorvexDMForm->ADODS_jbxx);
    model->setMoneyColumns({QStringLiteral("交接金额"), QStringLiteral("本班收款金额"), QStringLiteral("上交营业款"),
                            QStringLiteral("下放营业款"), QStringLiteral("签单金额")});
    applyGridLook(DBGrid1);
    historyLayout->addWidget(DBGrid1, 1);
    auto* historyButtons = new QHBoxLayout;
    BitBtn4 = button(history, "BitBtn4", QStringLiteral("确定交班"));
    BitBtn6 = button(history, "BitBtn6", QStringLiteral("取消交班"));
    historyButtons->addStretch(1);
    historyButtons->addWidget(BitBtn4);
    historyButtons->addWidget(BitBtn6);
    historyButtons->addStretch(1);
    historyLayout->addLayout(historyButtons);
    PageControl1->addTab(history, QStringLiteral("历史交班信息"));

    connect(BitBtn1, &QPushButton::clicked, this, &ThbdlForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ThbdlForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &ThbdlForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &ThbdlForm::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &ThbdlForm::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &ThbdlForm::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &ThbdlForm::BitBtn7Click);
    // A spin box's inner line edit hands its focus to the box, so watching the two boxes
    // themselves is enough for eventFilter to see the focus leave.
    CurrencyEdit1->installEventFilter(this);
    CurrencyEdit2->installEventFilter(this);
    setFixedSize(460, 316);
}

// Resets the window completely, since the same object can be shown again: figures, history,
// labels, operator list, amounts and page. It needs the data module's connection.
void ThbdlForm::LoadHandover()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    // Taken once: the window and the slip both give this moment as the end of the shift. The time
    // of the recorded handover is a separate one, passed to recordFor.
    OpenedAt = core::now();
    Figures = admin::readShiftFigures(dm);

    data::Dataset& history = dm.ADODS_jbxx;
    // The history starts with the handovers of every day and operator, so a filter from an earlier
    // query is dropped before the dataset is opened.
    history.close();
    history.clearFilter();
    history.open();
    ui::setColumnWidths(DBGrid1, {120, 60, 60, 60, 80, 80, 80, 60});

    const QString format = QString::fromLatin1(data::kDateTimeFormat);
    Label16->setText(Figures.start.toString(format) + QStringLiteral(" 至 ") + OpenedAt.toString(format));
    Label17->setText(core::formatMoney(Figures.carried));
    Label18->setText(core::formatMoney(Figures.cash));
    Label19->setText(core::formatMoney(Figures.storedValue));
    Label20->setText(core::formatMoney(Figures.voucher));
    Label21->setText(core::formatMoney(Figures.creditCard));
    Label22->setText(core::formatMoney(Figures.takings()));
    Label23->setText(core::formatMoney(Figures.signedOff));
    Label24->setText(core::formatMoney(Figures.deposits));
    // Zeros are passed instead of the boxes' values because the boxes are reset only further down
    // and may still hold old amounts. With B 100, C 500, Q 0 and K 200, T is 800; with deposits of
    // 300 the label starts at 1100.
    Label25->setText(core::formatMoney(Figures.shownHandover(0, 0)));
    Label26->setText(Figures.outgoing);

    // Emptied first, or each opening would add the operators once more.
    ComboBox1->clear();
    ComboBox1->addItem(kAllCashiers);
    data::Query operators(dm.mainADOC, QStringLiteral("select [操作人员] from [操作人员] order by rowid"));
    operators.open();
    for (; !operators.eof(); operators.next())
        ComboBox1->addItem(operators.text(QStringLiteral("操作人员")));
    ComboBox1->setCurrentIndex(0);
    DateEdit1->setDate(core::today());

    CurrencyEdit1->setValue(0);
    CurrencyEdit2->setValue(0);
    PageControl1->setCurrentIndex(0);
}

// Rounded although the box keeps two decimals: the value is a binary double, and the check, the
// label, the slip and the record should all work with the same cents.
double ThbdlForm::handedUp() const
{
    return core::roundMoney(CurrencyEdit1->value());
}

double ThbdlForm::handedDown() const
{
    return core::roundMoney(CurrencyEdit2->value());
}

// Reads the boxes at the moment of the call but takes the shift from Figures as LoadHandover left
// it. The amounts are not checked here; BitBtn1Click does that before the log-in window opens.
admin::HandoverRecord ThbdlForm::recordFor(const QString& incoming, const QDateTime& time) const
{
    return admin::handoverRecord(Figures, handedUp(), handedDown(), incoming, time);
}

// Uses the shown form of the amount, which counts the deposits of open bills in, unlike
// storedHandover. It is called once a box has been accepted, so a refused amount leaves the label
// as it was.
void ThbdlForm::showHandoverAmount()
{
    Label25->setText(core::formatMoney(Figures.shownHandover(handedUp(), handedDown())));
}

// Accepts 0 up to the takings: with takings of 800, 800 passes and 800.01 is refused. eventFilter
// ignores the result, while BitBtn1Click stops on false.
bool ThbdlForm::CurrencyEdit1Exit()
{
    const QString refusal = admin::handedUpRefusal(handedUp(), Figures.takings());
    if (!refusal.isEmpty()) {
        ui::warning(refusal);
        CurrencyEdit1->setFocus();
        return false;
    }
    showHandoverAmount();
    return true;
}

// Has no upper bound, unlike the amount handed up, because money handed down is added to the
// handover and does not come out of the takings.
bool ThbdlForm::CurrencyEdit2Exit()
{
    const QString refusal = admin::handedDownRefusal(handedDown());
    if (!refusal.isEmpty()) {
        ui::warning(refusal);
        CurrencyEdit2->setFocus();
        return false;
    }
    showHandoverAmount();
    return true;
}

// Runs a box's check when the focus leaves it. The event is passed on in each case, so the box
// still does its own focus-out work.
bool ThbdlForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the focus moving to another control of the window leaves a box: a message box or
    // another window taking it does not.
    if (event->type() == QEvent::FocusOut && isVisible()) {
        // The cast holds because the event type was tested first. The visibility test keeps a
        // hidden window, whose boxes can lose the focus too, from raising a warning.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return QDialog::eventFilter(watched, event);
        // The box takes what was typed only after its watchers have seen the event.
        if (watched == CurrencyEdit1) {
            CurrencyEdit1->interpretText();
            CurrencyEdit1Exit();
        } else if (watched == CurrencyEdit2) {
            CurrencyEdit2->interpretText();
            CurrencyEdit2Exit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Leads from the amounts to the log-in of the next operator. The checks run in order and stop at
// the first refusal, so one click brings up one warning at most.
void ThbdlForm::BitBtn1Click()
{
    // The amounts are checked again: the boxes may not have been left since they were typed in.
    if (!CurrencyEdit1Exit() || !CurrencyEdit2Exit())
        return;
    if (!ui::confirm(QStringLiteral("确定交班吗？")))
        return;
    TreloginForm* relogin = app::forms().reloginForm;
    // The operator list is filled before the log-in window is shown; if that fails, the window is
    // not opened and the handover goes no further.
    if (!ui::guarded([&] { relogin->FillOperators(); }))
        return;
    // The result is not used: this method neither records the handover nor closes the window after
    // the log-in.
    ui::showModal(relogin);
}

// Confirms the running shift with the amounts of the first page; the row selected in the history
// plays no part.
void ThbdlForm::BitBtn4Click()
{
    BitBtn1Click();
}

// Copies the texts already on the labels instead of formatting the figures again, so the slip
// agrees with the window. Printing records nothing and can be repeated.
void ThbdlForm::BitBtn2Click()
{
    TjbxxreportForm* slip = app::forms().jbxxreportForm;
    const QString format = QStringLiteral("yy-MM-dd HH:mm");
    slip->StartTime = Figures.start.toString(format);
    slip->EndTime = OpenedAt.toString(format);
    slip->Carried = Label17->text();
    slip->Cash = Label18->text();
    slip->StoredValue = Label19->text();
    slip->Voucher = Label20->text();
    slip->CreditCard = Label21->text();
    slip->Takings = Label22->text();
    slip->SignedOff = Label23->text();
    slip->HandedUp = core::formatMoney(handedUp());
    slip->HandedDown = core::formatMoney(handedDown());
    slip->Deposits = Label24->text();
    slip->Handover = Label25->text();
    slip->Outgoing = Label26->text();
    // The moment of printing, which can be later than EndTime, the moment the window was loaded.
    slip->PrintedAt = core::now().toString(format);
    slip->QuickRep1Preview();
}

// reject ends in done, so cancelling also clears and closes the history dataset.
void ThbdlForm::BitBtn3Click()
{
    reject();
}

void ThbdlForm::BitBtn6Click()
{
    BitBtn3Click();
}

// Lists the handovers of one day, for one operator or for all. Both bounds belong to the range, so
// a handover at 00:00:00 or 23:59:59 counts to that day.
void ThbdlForm::BitBtn5Click()
{
    data::Dataset& history = zorvexDMForm->ADODS_jbxx;
    const QString day = DateEdit1->date().toString(QStringLiteral("yyyy-MM-dd"));
    QList<data::Query::Condition> conditions = {
        {QStringLiteral("[交班时间]"), data::Query::Condition::AtLeast, day + QStringLiteral(" 00:00:00")},
        {QStringLiteral("[交班时间]"), data::Query::Condition::AtMost, day + QStringLiteral(" 23:59:59")},
    };
    if (ComboBox1->currentIndex() > 0)
        conditions.append({QStringLiteral("[交班员工]"), data::Query::Condition::Equals, ComboBox1->currentText()});
    ui::guarded([&] {
        // The filter is changed while the dataset is closed and takes effect with the reopening.
        history.close();
        history.setFilter(conditions);
        history.open();
    });
}

// Prints what the dataset holds now, that is the result of the last query. An operator or day
// chosen since then without pressing 查询 has no effect on the list.
void ThbdlForm::BitBtn7Click()
{
    if (!zorvexDMForm->ADODS_jbxx.isOpen())
        return;
    app::forms().jbxxhzreportForm->QuickRep1Preview();
}

// The dataset belongs to the data module and outlives the showing, so it is left closed and
// without this window's filter.
void ThbdlForm::FormClose()
{
    data::Dataset& history = zorvexDMForm->ADODS_jbxx;
    history.clearFilter();
    history.close();
}

// Accepting, rejecting and the title bar's close button all pass through done, which makes it the
// one place for the clean-up. It comes before the base call, so whoever waits for the dialog finds
// the dataset already closed.
void ThbdlForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
