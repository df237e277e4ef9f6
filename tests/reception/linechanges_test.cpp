// Returns, gifts and transfers of consumption lines, driven through the add-consumption window's
// buttons and the return and transfer windows; and the launcher 增加消费.
#include "reception/consumption_fixture.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "board/timecharge.h"
#include "data/clock.h"
#include "print/report.h"
#include "print/vornpreviewform.h"
#include "reception/gktcform.h"
#include "reception/xfzdform.h"
#include "reception/xfzdreportform.h"
#include "reception/zjxfform.h"
#include "ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

// The bill open on tag 002. A line transferred there must end up carrying this number, and lines
// added to 002 need it passed explicitly.
const QString kBill2 = "KD202601150002";

// Each test writes lines straight into the database, calls open() so that the window loads them,
// and then calls the button handlers directly as a click would. Modal windows are played by a
// ModalScript and message boxes are collected by messages(). Results are read back from the tables
// through lines(), pickList() and tagTotal() rather than from the forms. Rows written after open()
// are not in the grid until it is opened again.
class LineChanges : public test::ConsumptionTest
{
protected:
    // The tags and the room go in before the forms are created. Tag 003 serves as a transfer
    // target without a bill, 004 as a tag that is not occupied, and V1 as an occupied room that
    // must not be offered among the tags. The operator set here is the name expected at the end of
    // each pickList() row.
    void SetUp() override
    {
        ConsumptionTest::SetUp();
        addTag("003", "普通牌", "男", "占用"); // occupied, but its bill is missing
        addTag("004", "普通牌", "男", "可供");
        addRoom("V1", "VIP房", 0, false, "", "占用");
        app::forms().createAll();
        app::forms().LoginForm->CurrentOperator = "收银员";
        main = app::forms().mainForm;
        w = app::forms().zjxfForm;
    }
    // Previews are collected first and deleted afterwards, before the forms go. QPointer turns
    // null if deleting one preview takes another with it, and deleting a null pointer does
    // nothing, so nothing is freed twice.
    void TearDown() override
    {
        QList<QPointer<TVornPreview>> open;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<TVornPreview*>(top))
                open << preview;
        for (const QPointer<TVornPreview>& preview : open)
            delete preview.data();
        app::forms().destroyAll();
        ConsumptionTest::TearDown();
    }
    // The window as the board opens it for the tag, left filled as while it is shown.
    void open(const QString& tag = "001")
    {
        ui::ModalScript script([](QDialog*) { return int(QDialog::Accepted); });
        main->PrepareAddConsumptionWindow(tag);
    }
    // Selects the line numbered id in the tag's grid, as a click on it does.
    void selectLine(qint64 id)
    {
        data::Query& lines = dm().ADOQ_gkxf;
        for (int r = 0; r < lines.recordCount(); ++r) {
            lines.setRow(r);
            if (lines.integer("编号") == id)
                return;
        }
        ADD_FAILURE() << "no line " << id;
    }
    // Presses 退单 on the line, and plays the return window with the quantity typed.
    QStringList pressReturn(qint64 id, const QString& quantity)
    {
        selectLine(id);
        ui::ModalScript script([&](QDialog* d) {
            if (auto* r = qobject_cast<TgktcForm*>(d)) {
                r->Edit1->setText(quantity);
                r->BitBtn1Click();
            }
            return int(QDialog::Accepted);
        });
        w->BitBtn2Click();
        return script.shown();
    }
    // Presses 转单 on the line and plays the transfer window: chooses target, answers the print
    // question with printAnswer when it is asked.
    QStringList pressTransfer(qint64 id, const QString& target,
                              QMessageBox::StandardButton printAnswer = QMessageBox::Cancel)
    {
        selectLine(id);
        ui::ModalScript script([&](QDialog* d) {
            if (auto* t = qobject_cast<TxfzdForm*>(d)) {
                t->ComboBox1->setCurrentIndex(t->ComboBox1->findText(target));
                messages().answer(printAnswer);
                t->BitBtn1Click();
            }
            return int(QDialog::Accepted);
        });
        w->BitBtn5Click();
        return script.shown();
    }
    // take() empties the record, so each check sees only what was shown since the last one. The
    // size is asserted before m[0] is read; a failed ASSERT leaves only this helper and the
    // calling test goes on.
    void expectMessage(const QString& text, QMessageBox::Icon icon)
    {
        const QList<ui::ShownMessage> m = messages().take();
        ASSERT_EQ(m.size(), 1) << test::texts(m).join(" | ").toStdString();
        EXPECT_EQ(m[0].text, text);
        EXPECT_EQ(m[0].caption, "提示信息");
        EXPECT_EQ(m[0].icon, icon);
    }
    // Drains the record as well, so an unexpected message is reported here and does not upset the
    // next check.
    void expectNoMessage()
    {
        const QList<ui::ShownMessage> m = messages().take();
        EXPECT_TRUE(m.isEmpty()) << test::texts(m).join(" | ").toStdString();
    }
    // Writes a commission record tied to a line by 标记编号 and returns its rowid, which the tests use
    // to read it back. Tag and bill default to 001 and its bill, so a record for another tag needs
    // both.
    qint64 addCommission(qint64 line, const QString& item, double quantity, const QString& technician = "J01",
                         const QString& tag = "001", const QString& bill = kBill)
    {
        return insert("员工提成", {{"技师编号", technician},
                                   {"技师姓名", technician},
                                   {"服务项目", item},
                                   {"提成比例", 10},
                                   {"数量", quantity},
                                   {"消费金额", 88},
                                   {"打折比例", 1},
                                   {"提成类型", "轮单"},
                                   {"提成类别", 1},
                                   {"手牌号", tag},
                                   {"帐单号", bill},
                                   {"服务时间", QDateTime(QDate(2026, 1, 15), QTime(9, 0))},
                                   {"标记编号", line}});
    }
    // "name price×quantity=amount mode" of the tag's lines in booking order.
    QStringList lines(const QString& tag = "001")
    {
        data::Query q(dm().mainADOC, "select [消费项目],[项目单价],[消费数量],[消费金额],[计费方式] from [顾客消费] "
                                     "where [手牌号]=:t order by [编号]");
        q.bind("t", tag);
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << QStringLiteral("%1 %2×%3=%4 %5")
                       .arg(q.text("消费项目"))
                       .arg(q.real("项目单价"))
                       .arg(q.real("消费数量"))
                       .arg(q.real("消费金额"))
                       .arg(q.text("计费方式"))
                       .trimmed();
        return out;
    }
    // Rows in the order they were inserted, so a test can check both that a booking was noted and
    // that nothing else was.
    QStringList pickList()
    {
        data::Query q(dm().mainADOC, "select * from [新增消费] order by rowid");
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << QStringLiteral("%1 %2 %3 %4×%5=%6 %7 %8")
                       .arg(q.text("帐单号"), q.text("手牌号"), q.text("消费项目"))
                       .arg(q.real("单价"))
                       .arg(q.real("数量"))
                       .arg(q.real("金额"))
                       .arg(q.text("服务生"), q.text("记帐人"));
        return out;
    }
    // Changes the table only. The tests call it before open(), so that the grid loads the new
    // mode.
    void setMode(qint64 line, const QString& mode)
    {
        data::Query q(dm().mainADOC, "update [顾客消费] set [计费方式]=:m where [编号]=:b");
        q.bind("m", mode);
        q.bind("b", line);
        q.execSQL();
    }

    TmainForm* main = nullptr;
    TzjxfForm* w = nullptr;
};

// ---- Returns ----

TEST_F(LineChanges, TheReturnableQuantityCountsEveryLineOfTheNameAndItsReturnsOnThisBillAndTag)
{
    // Counted are 2 + 3 - 1 = 4. The gift has another name, the 9 belong to another tag and the 7
    // to another bill, so none of them may raise the figure.
    const qint64 first = addLine("001", "可乐", 5, 2);
    addLine("001", "可乐", 5, 3);
    addLine("001", "可乐(退)", 5, -1);
    addLine("001", "可乐(赠)", 0, 4);                  // another name
    addLine("002", "可乐", 5, 9, kBill2);              // another tag
    addLine("001", "可乐", 5, 7, "KD202601140009", 1); // an earlier visit, settled
    // Waiter and mode are set on this line alone, so the checks below show that the window takes
    // them from the selected line and not from the other line of the same name.
    exec(QStringLiteral("update [顾客消费] set [服务生]='小李' where [编号]=%1").arg(first));
    setMode(first, "预设单价");
    open();
    selectLine(first);
    ui::ModalScript script([&](QDialog* d) {
        auto* r = qobject_cast<TgktcForm*>(d);
        EXPECT_NE(r, nullptr);
        if (!r)
            return int(QDialog::Rejected);
        // The window starts with a quantity of 1, whatever can be returned.
        EXPECT_EQ(r->Edit1->text(), "1");
        EXPECT_EQ(r->Label3->text(), "可退数量：4.00");
        EXPECT_DOUBLE_EQ(r->ReturnableQty, 4);
        EXPECT_EQ(r->BillNo, kBill);
        EXPECT_EQ(r->HandTagNo, "001");
        EXPECT_EQ(r->ItemName, "可乐");
        EXPECT_EQ(r->Waiter, "小李");
        EXPECT_EQ(r->BillingMode, "预设单价");
        EXPECT_DOUBLE_EQ(r->UnitPrice, 5);
        EXPECT_EQ(r->LineId, first);
        // Rejecting closes the window without booking; this test only looks at what it was filled
        // with.
        return int(QDialog::Rejected);
    });
    w->BitBtn2Click();
    EXPECT_EQ(script.shown(), QStringList{"gktcForm"});
}

// Two lines of 2 and 3 give 5 returnable, although the selected line holds only 2: the limit
// belongs to the item name, not to the line.
TEST_F(LineChanges, AReturnUpToTheReturnableQuantityIsBookedNegativeAndOneMoreIsRefused)
{
    const qint64 first = addLine("001", "可乐", 5, 2);
    setMode(first, "预设单价");
    setMode(addLine("001", "可乐", 5, 3), "预设单价");
    open();
    struct Case
    {
        const char* typed;
        const char* refusal; // nullptr: accepted
        QMessageBox::Icon icon;
    };
    // The order matters because accepted returns add up. From 5, the return of 1.5 leaves 3.5, so
    // 3.6 is refused and 3.5 is then taken in full. Moving a case changes the figures in the
    // refusal texts.
    const Case cases[] = {
        {"5.5", "退单数量有误，可退数量为：5.00", QMessageBox::Warning},
        {"", "退单数量不能为空！", QMessageBox::Critical},
        {"0", "退单数量不能为空！", QMessageBox::Critical},
        {"0.0", "退单数量不能为空！", QMessageBox::Critical}, // not only exactly "0"
        {"1..2", "“退单数量”中的“1..2”不是有效的数值！", QMessageBox::Critical},
        {"1.5", nullptr, QMessageBox::NoIcon},
        {"3.6", "退单数量有误，可退数量为：3.50", QMessageBox::Warning},
        {"3.5", nullptr, QMessageBox::NoIcon}, // exactly what is left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const qint64 before = count("顾客消费");
        const QStringList shown = pressReturn(first, c.typed);
        // The window opens even for a bad quantity; the check comes when it is confirmed.
        EXPECT_EQ(shown, QStringList{"gktcForm"});
        if (c.refusal) {
            expectMessage(c.refusal, c.icon);
            EXPECT_EQ(count("顾客消费"), before);
            // After a refusal the focus is back on the quantity, ready to be typed again.
            EXPECT_EQ(app::forms().gktcForm->focusWidget(), app::forms().gktcForm->Edit1);
        } else {
            expectNoMessage();
            EXPECT_EQ(count("顾客消费"), before + 1);
        }
    }
    // Each accepted return is a line of its own with the original price and mode and a negative
    // quantity; the two original lines stay as booked.
    EXPECT_EQ(lines(), QStringList({"可乐 5×2=10 预设单价", "可乐 5×3=15 预设单价", "可乐(退) 5×-1.5=-7.5 预设单价",
                                    "可乐(退) 5×-3.5=-17.5 预设单价"}));
    EXPECT_EQ(pickList(), QStringList({"KD202601150001 001 可乐(退) 5×-1.5=-7.5 * 收银员",
                                       "KD202601150001 001 可乐(退) 5×-3.5=-17.5 * 收银员"}));
    // 10 + 15 - 7.5 - 17.5 = 0.
    EXPECT_DOUBLE_EQ(tagTotal("001"), 0);
    // The grid shows the returns; nothing is left to return.
    EXPECT_EQ(dm().ADOQ_gkxf.recordCount(), 4);
    pressReturn(first, "0.5");
    expectMessage("退单数量有误，可退数量为：0.00", QMessageBox::Warning);
}

TEST_F(LineChanges, TheReturnAmountIsTheRoundedPriceTimesQuantityNegated)
{
    // 0.05 × 0.5 = 0.025: a tie, rounded to the even cent on both sides of zero.
    const qint64 line = addLine("001", "口香糖", 0.05, 1);
    open();
    pressReturn(line, "0.5");
    // The price times quantity is rounded first and negated afterwards. Rounding half up would
    // give -0.03 here.
    EXPECT_EQ(lines().last(), "口香糖(退) 0.05×-0.5=-0.02");
    // 0.05 - 0.02 = 0.03, so the tag's total uses the rounded amount of the line.
    EXPECT_DOUBLE_EQ(tagTotal("001"), 0.03);
}

// Three outcomes are kept apart: fixed charges are refused with a message, return lines and lines
// of quantity 0 are passed over silently, and the bath fee can be returned like an ordinary item.
TEST_F(LineChanges, LinesThatAreNotReturnableAreRefusedOrSkipped)
{
    const qint64 room = addLine("001", "V1包间", 300, 1);
    const qint64 tagTime = addLine("001", "包间费", 30, 1);
    const qint64 minimum = addLine("001", "最低消费", 100, 1);
    const qint64 returned = addLine("001", "可乐(退)", 5, -1);
    const qint64 nothing = addLine("001", "可乐", 5, 0);
    const qint64 bathFee = addLine("001", "男浴资", 20, 1);
    open();
    for (qint64 id : {room, tagTime, minimum}) {
        EXPECT_TRUE(pressReturn(id, "1").isEmpty());
        expectMessage("此消费项目不能退单！", QMessageBox::Warning);
    }
    for (qint64 id : {returned, nothing}) {
        EXPECT_TRUE(pressReturn(id, "1").isEmpty()) << id;
        expectNoMessage();
    }
    EXPECT_EQ(pressReturn(bathFee, "1"), QStringList{"gktcForm"});
    // The new return has the highest number, so it comes last.
    EXPECT_EQ(lines().last(), "男浴资(退) 20×-1=-20");

    // A closed or empty grid: nothing happens at all.
    w->FormClose();
    // The script is there to catch a dialog that should not appear; the list it returns must stay
    // empty for all three buttons.
    for (auto press : {&TzjxfForm::BitBtn2Click, &TzjxfForm::BitBtn3Click, &TzjxfForm::BitBtn5Click}) {
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        (w->*press)();
        EXPECT_TRUE(script.shown().isEmpty());
    }
    // Tag 002 has no lines in this test, so the grid is open but has no row to act on.
    open("002");
    for (auto press : {&TzjxfForm::BitBtn2Click, &TzjxfForm::BitBtn3Click, &TzjxfForm::BitBtn5Click}) {
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        (w->*press)();
        EXPECT_TRUE(script.shown().isEmpty());
    }
    // Messages have been collected over both loops, so this one check covers the closed and the
    // empty grid.
    expectNoMessage();
}

// A return or gift that kept a time-based mode would be charged anew at the next tick and lose its
// booked amount. Time-based modes therefore become 停止计费 on the new entry, while modes that do not
// run with the clock are carried over unchanged.
TEST_F(LineChanges, ReturnsAndGiftsOfTimeBilledLinesStayAsBookedThroughTheMinuteTick)
{
    addTariff("钟点A", 30);
    struct Case
    {
        const char* mode;
        const char* kept; // the mode the return and the gift carry
    };
    const Case cases[] = {{"钟点A", "停止计费"}, {"按全天计费", "停止计费"}, {"预设单价", "预设单价"}, {"", ""},
                          {"不计费", "不计费"},  {"停止计费", "停止计费"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each case starts from an empty table, so the lookups by item name below find the row of
        // this case and not one left by an earlier one.
        exec("delete from [顾客消费]");
        const qint64 returned = addLine("001", "足疗", 30, 2);
        const qint64 given = addLine("001", "按摩", 30, 1);
        setMode(returned, c.mode);
        setMode(given, c.mode);
        open();
        pressReturn(returned, "1");
        selectLine(given);
        w->BitBtn3Click();
        // No answer was queued, and the gift goes through: the question counts as confirmed unless
        // a test queues Cancel.
        expectMessage("赠送此消费项目吗？", QMessageBox::Question);
        const QString kept = QString::fromUtf8(c.kept);
        EXPECT_EQ(scalar("select [计费方式] from [顾客消费] where [消费项目]='足疗(退)'").toString(), kept);
        EXPECT_EQ(scalar("select [计费方式] from [顾客消费] where [消费项目]='按摩(赠)'").toString(), kept);
        // Returning one of the two leaves the original line's own mode alone, so it goes on being
        // charged by time.
        EXPECT_EQ(scalar("select [计费方式] from [顾客消费] where [消费项目]='足疗'").toString(), c.mode);
    }

    // Through a tick at 11:30, two and a half hours after the lines started.
    exec("delete from [顾客消费]");
    const qint64 returned = addLine("001", "足疗", 30, 1);
    const qint64 given = addLine("001", "按摩", 30, 1);
    setMode(returned, "钟点A");
    setMode(given, "钟点A");
    open();
    pressReturn(returned, "1");
    selectLine(given);
    w->BitBtn3Click();
    messages().take();
    // The clock must be moved before the recharge, which works out the time used from it.
    core::setNow(QDateTime(QDate(2026, 1, 15), QTime(11, 30)));
    board::RechargeTimedLines(dm());
    const QStringList after = lines();
    // The gift is still the second line because it was changed in place; the return was added and
    // comes third.
    ASSERT_EQ(after.size(), 3);
    EXPECT_TRUE(after[0].startsWith("足疗 30×")) << after[0].toStdString();
    EXPECT_NE(after[0], "足疗 30×1=30 钟点A") << "the line itself is still charged by time";
    EXPECT_EQ(after[1], "按摩(赠) 0×1=0 停止计费");
    EXPECT_EQ(after[2], "足疗(退) 30×-1=-30 停止计费");
}

// Returnable quantity is shared by all lines of a name, but commission belongs to one line. Both
// lines here have the same item and differ only in number and technician, so a reduction matched
// by name would show up in the wrong record.
TEST_F(LineChanges, AReturnLowersOnlyTheReturnedLinesOwnCommissionAndNeverBelowZero)
{
    const qint64 a = addLine("001", "足疗", 88, 2);
    const qint64 b = addLine("001", "足疗", 88, 1);
    const qint64 recordA = addCommission(a, "足疗", 2, "J01");
    const qint64 recordB = addCommission(b, "足疗", 1, "J02");
    auto quantity = [&](qint64 record) {
        return scalar(QStringLiteral("select [数量] from [员工提成] where rowid=%1").arg(record)).toDouble();
    };
    open();
    pressReturn(a, "1");
    EXPECT_DOUBLE_EQ(quantity(recordA), 1);
    EXPECT_DOUBLE_EQ(quantity(recordB), 1) << "the other technician keeps his service";
    // Returnable is 2 now; returning both on b takes b's record to 0, not below.
    pressReturn(b, "2");
    EXPECT_DOUBLE_EQ(quantity(recordA), 1);
    EXPECT_DOUBLE_EQ(quantity(recordB), 0);
    EXPECT_DOUBLE_EQ(tagTotal("001"), 88 * 3 - 88 * 3);
}

// The trigger makes the insert into 新增消费 fail, so the new line, the lowered commission and the new
// total must all be undone together.
TEST_F(LineChanges, AReturnThatFailsHalfWayLeavesNothingWritten)
{
    const qint64 a = addLine("001", "足疗", 88, 2);
    const qint64 record = addCommission(a, "足疗", 2);
    exec("create temp trigger injected_fault before insert on [新增消费] "
         "begin select raise(abort, 'injected fault'); end");
    open();
    EXPECT_EQ(pressReturn(a, "1"), QStringList{"gktcForm"});
    const QList<ui::ShownMessage> shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(lines(), QStringList{"足疗 88×2=176"});
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select [数量] from [员工提成] where rowid=%1").arg(record)).toDouble(), 2);
    // The stored total is still 0 although a line of 176 exists, because it is only worked out
    // anew by an operation that succeeds. A completed return would have made it 88.
    EXPECT_DOUBLE_EQ(tagTotal("001"), 0);
}

// ---- Gifts ----

TEST_F(LineChanges, AGiftZeroesTheLineInPlaceKeepingItsQuantity)
{
    const qint64 line = addLine("001", "足疗", 88, 2);
    const qint64 record = addCommission(line, "足疗", 2);
    addLine("001", "可乐", 5, 1);
    open();
    selectLine(line);
    // Queued for the first question only; the second press below finds no queued answer and goes
    // through.
    messages().answer(QMessageBox::Cancel);
    w->BitBtn3Click();
    expectMessage("赠送此消费项目吗？", QMessageBox::Question);
    EXPECT_EQ(lines(), QStringList({"足疗 88×2=176", "可乐 5×1=5"}));

    selectLine(line);
    w->BitBtn3Click();
    expectMessage("赠送此消费项目吗？", QMessageBox::Question);
    // Name, price and amount change in the same row: the number and the quantity of 2 stay. No
    // second line is added, unlike with a return.
    EXPECT_EQ(lines(), QStringList({"足疗(赠) 0×2=0", "可乐 5×1=5"}));
    EXPECT_EQ(pickList(), QStringList{"KD202601150001 001 足疗(赠) 0×2=0 * 收银员"});
    EXPECT_DOUBLE_EQ(tagTotal("001"), 5);
    // The technician's amount falls to 0 with the gift, but the quantity below stays 2, so the
    // service still counts as done.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select [消费金额] from [员工提成] where rowid=%1").arg(record)).toDouble(),
                     0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select [数量] from [员工提成] where rowid=%1").arg(record)).toDouble(), 2);
    EXPECT_EQ(dm().ADOQ_gkxf.recordCount(), 2) << "the grid was reopened";

    // Given once, it can be returned at its price 0, but not given again.
    EXPECT_EQ(pressReturn(line, "2"), QStringList{"gktcForm"});
    EXPECT_EQ(lines().last(), "足疗(赠)(退) 0×-2=0");
    selectLine(line);
    w->BitBtn3Click();
    // The line is now both given and returned. The message about the gift shows that this is
    // checked before the search for returns.
    expectMessage("此消费项目已经赠送！", QMessageBox::Warning);
}

// The text 此消费项目已经退单 comes in two forms: as a warning when the selected line is itself a return,
// and as critical when an ordinary line has a return of its name on the same tag. The icon is what
// tells the two cases apart.
TEST_F(LineChanges, GiftsAreRefusedForFixedChargesReturnsAndReturnedLines)
{
    struct Case
    {
        const char* item;
        double quantity;
        const char* refusal;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {"V1包间", 1, "此消费项目不能赠单！", QMessageBox::Warning},
        {"包间费", 1, "此消费项目不能赠单！", QMessageBox::Warning},
        {"最低消费", 1, "此消费项目不能赠单！", QMessageBox::Warning},
        {"可乐(退)", -1, "此消费项目已经退单！", QMessageBox::Warning},
        {"男浴资(赠)", 1, "此消费项目已经赠送！", QMessageBox::Warning},
        {"雪碧", 2, "此消费项目已经退单！", QMessageBox::Critical}, // partly returned below
    };
    // ids runs parallel to cases, so ids[i] is the line of cases[i] in the loop below.
    QList<qint64> ids;
    for (const Case& c : cases)
        ids << addLine("001", c.item, 5, c.quantity);
    addLine("001", "雪碧(退)", 5, -1);
    const qint64 elsewhere = addLine("001", "红茶", 5, 1);
    addLine("002", "红茶(退)", 5, -1, kBill2); // a return of that name on another tag
    const qint64 bathFee = addLine("001", "男浴资", 20, 1);
    open();
    const QStringList before = lines();
    for (int i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].item);
        selectLine(ids[i]);
        w->BitBtn3Click();
        expectMessage(cases[i].refusal, cases[i].icon);
    }
    EXPECT_EQ(lines(), before);
    // The counterpart to the refusals: a return on another tag and bill does not block a gift, and
    // neither does an earlier gift of the same name on this tag.
    for (qint64 id : {elsewhere, bathFee}) {
        selectLine(id);
        w->BitBtn3Click();
        expectMessage("赠送此消费项目吗？", QMessageBox::Question);
    }
    EXPECT_TRUE(lines().contains("红茶(赠) 0×1=0"));
    // The 男浴资(赠) line from the table was booked at 5, so an entry at 0 can only be the line given
    // just now.
    EXPECT_TRUE(lines().contains("男浴资(赠) 0×1=0"));
}

// ---- Transfers ----

TEST_F(LineChanges, TheTransferWindowOffersEveryOccupiedHandTagAndNoneChosen)
{
    const qint64 line = addLine("001", "可乐", 5, 2);
    open();
    selectLine(line);
    TxfzdForm* t = app::forms().xfzdForm;
    ui::ModalScript script([&](QDialog*) { return int(QDialog::Rejected); });
    w->BitBtn5Click();
    EXPECT_EQ(script.shown(), QStringList{"xfzdForm"});
    // The form outlives its modal run, so its fields can be read after the window was rejected.
    QStringList offered;
    for (int i = 0; i < t->ComboBox1->count(); ++i)
        offered << t->ComboBox1->itemText(i);
    // The source tag 001 is offered too; choosing it is refused only on confirming. 003 is listed
    // because it is occupied, even though it has no bill.
    EXPECT_EQ(offered, QStringList({"001", "002", "003"})) << "no free tag, no room";
    EXPECT_EQ(t->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(t->Label5->text(), "001");
    EXPECT_EQ(t->Label6->text(), "可乐");
    // The amount of the line, 5 × 2, shown with two decimals.
    EXPECT_EQ(t->Label7->text(), "10.00");
    EXPECT_EQ(t->BillNo, kBill);
    EXPECT_EQ(t->LineId, line);
}

// The line, its commission record and both stored totals have to change together. The record must
// follow the line, or the technician's service would stay on the wrong bill.
TEST_F(LineChanges, ATransferMovesLineAndRecordAndUpdatesBothTotals)
{
    const qint64 line = addLine("001", "足疗", 88, 1);
    const qint64 record = addCommission(line, "足疗", 1);
    // Same tag, bill and item as the first record, but tied to another line number. It must stay
    // where it is, which shows that records are matched by line and not by item.
    const qint64 other = addCommission(line + 1000, "足疗", 1); // another line's record
    addLine("001", "可乐", 5, 1);
    addLine("002", "雪碧", 4, 1, kBill2);
    open();
    EXPECT_EQ(pressTransfer(line, "002"), QStringList{"xfzdForm"});
    expectMessage("您需要打印转单项目清单吗？", QMessageBox::Question);
    EXPECT_EQ(lines("001"), QStringList{"可乐 5×1=5"});
    // The moved line has the lower number and so stands before the one that was already on 002.
    EXPECT_EQ(lines("002"), QStringList({"足疗 88×1=88", "雪碧 4×1=4"}));
    EXPECT_EQ(scalar(QStringLiteral("select [帐单号] from [顾客消费] where [编号]=%1").arg(line)).toString(), kBill2);
    EXPECT_DOUBLE_EQ(tagTotal("001"), 5);
    // 88 + 4 = 92.
    EXPECT_DOUBLE_EQ(tagTotal("002"), 92);
    EXPECT_EQ(row(QStringLiteral("select [手牌号],[帐单号] from [员工提成] where rowid=%1").arg(record)),
              QVariantMap({{"手牌号", "002"}, {"帐单号", kBill2}}));
    EXPECT_EQ(row(QStringLiteral("select [手牌号],[帐单号] from [员工提成] where rowid=%1").arg(other)),
              QVariantMap({{"手牌号", "001"}, {"帐单号", kBill}}));
    EXPECT_EQ(count("新增消费"), 0) << "a transfer is not a booking";
    // The source's grid was reopened; Cancel at the print question printed nothing.
    EXPECT_EQ(dm().ADOQ_gkxf.recordCount(), 1);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TVornPreview*>(top) && top->isVisible());
}

// Refusals come at two points: the kind of line is checked before the window opens, so nothing is
// shown, while the target is checked on confirming, with the window still open.
TEST_F(LineChanges, TransfersAreRefusedForFixedChargesReturnsAndBadTargets)
{
    const qint64 room = addLine("001", "V1包间", 300, 1);
    const qint64 minimum = addLine("001", "最低消费", 100, 1);
    const qint64 returned = addLine("001", "可乐(退)", 5, -1);
    const qint64 cola = addLine("001", "可乐", 5, 2);
    open();
    for (qint64 id : {room, minimum}) {
        EXPECT_TRUE(pressTransfer(id, "002").isEmpty());
        expectMessage("此消费项目不能转单！", QMessageBox::Warning);
    }
    EXPECT_TRUE(pressTransfer(returned, "002").isEmpty());
    expectMessage("执行过退单操作的项目不能转单！", QMessageBox::Warning);

    struct Case
    {
        const char* target;
        const char* refusal;
        QMessageBox::Icon icon;
    };
    const Case cases[] = {
        {"", "目标手牌不能为空！", QMessageBox::Critical},
        {"001", "目标手牌不能和当前手牌相同！", QMessageBox::Warning},
        {"003", "目标手牌未开单！", QMessageBox::Warning}, // occupied without an open bill
    };
    const QStringList before = lines("001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        pressTransfer(cola, c.target);
        expectMessage(c.refusal, c.icon);
        EXPECT_EQ(app::forms().xfzdForm->focusWidget(), app::forms().xfzdForm->ComboBox1);
    }
    EXPECT_EQ(lines("001"), before);
    EXPECT_EQ(count("顾客消费", "[手牌号]='003'"), 0);

    // A line of which a part was returned moves; its return stays with the source.
    pressTransfer(cola, "002");
    messages().take();
    EXPECT_EQ(lines("002"), QStringList{"可乐 5×2=10"});
    EXPECT_TRUE(lines("001").contains("可乐(退) 5×-1=-5"));
}

TEST_F(LineChanges, OnOkTheSlipShowsTheLineAsItWasAfterTheMoveIsCommitted)
{
    const qint64 line = addLine("001", "精油 按摩 套餐", 88.5, 2);
    open();
    // The clock is set after the window was opened, so the slip's time must be read when it is
    // printed. Seconds are dropped: 10:07:30 prints as 10:07.
    core::setNow(QDateTime(QDate(2026, 1, 15), QTime(10, 7, 30)));
    pressTransfer(line, "002", QMessageBox::Ok);
    expectMessage("您需要打印转单项目清单吗？", QMessageBox::Question);
    EXPECT_EQ(lines("002"), QStringList{"精油 按摩 套餐 88.5×2=177"});

    // By now the line is on 002, yet the slip must still name 001 as its source. The item name has
    // spaces in it, so a text cut at spaces would be noticed here.
    TxfzdreportForm* slip = app::forms().xfzdreportForm;
    EXPECT_EQ(slip->SourceTag, "001");
    EXPECT_EQ(slip->TargetTag, "002");
    EXPECT_EQ(slip->ItemText, "精油 按摩 套餐");
    EXPECT_EQ(slip->QuantityText, "2");
    EXPECT_EQ(slip->AmountText, "177.00");
    EXPECT_EQ(slip->TimeText, "打印时间：26-01-15 10:07");
    int previews = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TVornPreview*>(top); preview && preview->isVisible()) {
            ++previews;
            EXPECT_DOUBLE_EQ(preview->report().pageSize().width(), 58);
            EXPECT_DOUBLE_EQ(preview->report().pageSize().height(), 53);
            EXPECT_EQ(preview->report().pageCount(), 1);
        }
    EXPECT_EQ(previews, 1);
    // Saving an image does not create missing folders, so the folder is made first.
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(slip->report()->toImage(0, 200).save(LANYUE_PICTURE_DIR "/transfer-slip.png"));

    // A transfer that fails prints nothing.
    exec("create temp trigger injected_fault before update on [员工提成] "
         "begin select raise(abort, 'injected fault'); end");
    const qint64 next = addLine("001", "可乐", 5, 1);
    // The trigger fires for each updated row, so without a commission record for this line it
    // would not fire and the transfer would succeed.
    addCommission(next, "可乐", 1);
    open();
    // Closes the preview of the first transfer, so that one still visible at the end can only come
    // from the failed one.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TVornPreview*>(top))
            preview->close();
    pressTransfer(next, "002", QMessageBox::Ok);
    const QList<ui::ShownMessage> shown = messages().take();
    // The print question comes first and the error second: the answer is taken before the writing
    // starts, and an Ok given there must not print once the transfer has failed.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
    EXPECT_EQ(count("顾客消费", QStringLiteral("[编号]=%1 and [手牌号]='001'").arg(next)), 1);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TVornPreview*>(top) && top->isVisible());
}

// Enter moves the focus to the confirm button but does not press it, so a quantity or target
// cannot be booked by one keystroke too many.
TEST_F(LineChanges, EnterInTheReturnAndTransferWindowsMovesOnInsteadOfConfirming)
{
    for (QDialog* d : std::initializer_list<QDialog*>{app::forms().gktcForm, app::forms().xfzdForm}) {
        SCOPED_TRACE(d->objectName().toStdString());
        QWidget* first = d == app::forms().gktcForm ? static_cast<QWidget*>(app::forms().gktcForm->Edit1)
                                                    : static_cast<QWidget*>(app::forms().xfzdForm->ComboBox1);
        // show() returns at once, unlike a modal run, so the test itself can send the key. The
        // window must be exposed and active before the focus can be relied on.
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        d->activateWindow();
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_NE(d->focusWidget(), first);
        EXPECT_EQ(d->focusWidget()->objectName(), "BitBtn1");
        d->hide();
    }
    expectNoMessage();
    EXPECT_EQ(count("顾客消费"), 0);
}

// ---- The launcher ----

TEST_F(LineChanges, TheToolButtonOpensTheWindowForTheSelectedOccupiedTag)
{
    // Sets both the view's current item and the main form's own SelectedBoardItem, since no mouse
    // click happens here to keep them together. Only the first BoardViewCount views are searched.
    auto selectItem = [&](const QString& number) {
        for (QListWidget* view : main->BoardViews.mid(0, main->BoardViewCount))
            for (QListWidgetItem* item : view->findItems(number, Qt::MatchExactly)) {
                view->setCurrentItem(item);
                main->SelectedBoardItem = item;
                return;
            }
        ADD_FAILURE() << number.toStdString();
    };
    // On the room board it refuses before anything else, with nothing selected too.
    main->Image1MouseDown(400);
    // Nothing is selected, so the message below shows that the room board is checked before the
    // selection.
    ASSERT_EQ(main->SelectedBoardItem, nullptr);
    main->ToolButton4Click();
    expectMessage("不能向包间直接添加消费，请找到\r此宾客的手牌后添加消费！", QMessageBox::Warning);

    main->Image1MouseDown(10);
    addLine("002", "可乐", 5, 1, kBill2);
    for (auto press : {&TmainForm::ToolButton4Click, &TmainForm::N26Click}) {
        // The tag is selected anew for each handler, so the second does not depend on what the
        // first left selected.
        selectItem("002");
        ui::ModalScript script([](QDialog*) { return int(QDialog::Accepted); });
        (main->*press)();
        EXPECT_EQ(script.shown(), QStringList{"zjxfForm"});
        // The window was filled for 002 and its own bill, not for the default tag 001.
        EXPECT_EQ(w->BillNo, kBill2);
        EXPECT_EQ(w->HandTagNo, "002");
        expectNoMessage();
    }
    selectItem("004");
    main->N26Click();
    expectMessage("不能对处于非占用状态的手牌进行此项操作！", QMessageBox::Warning);
}

} // namespace
