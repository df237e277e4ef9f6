/*
 * Gives the reception tests a working board and short ways to fill its tables. Most helpers write
 * rows directly, without the windows' own logic, so a tag or room added later shows only after the
 * board is rebuilt. Others act on the board as an operator would and read back its pictures,
 * counters and messages. Messages and modal dialogs are answered and recorded by the test support,
 * so no test waits for a person.
 */
#pragma once

#include "support/dbtest.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "ui/modal.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include <ostream>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace test {

// The front desk over a fresh database with every window created: hand-tag types 男宾(男) and
// 女宾(女), the room type VIP厅, and helpers for bills, lines, commissions and reservations.
class DeskTest : public DbTest
{
protected:
    void SetUp() override
    {
        // The types are stored before the windows are created, so that they are already there when
        // the board is first built.
        DbTest::SetUp();
        addType("男宾", "男");
        addType("女宾", "女");
        addType("VIP厅", "包间");
        app::forms().createAll();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the windows go while the database they work on still exists.
        app::forms().destroyAll();
        DbTest::TearDown();
    }
    TmainForm* board() { return app::forms().mainForm; }
    void addType(const QString& name, const QString& nature)
    {
        insert("房间类型", {{"项目名称", name}, {"项目性质", nature}, {"计费方式", ""}, {"消费浴资", "无"}});
    }
    // Tags and rooms added after the windows were made: the board is built again.
    void rebuild() { board()->RebuildBoard(); }
    // One handler serves both switches; its argument alone decides whether the rooms or the hand
    // tags are shown.
    void showRooms() { board()->Image1MouseDown(400); }
    void showTags() { board()->Image1MouseDown(10); }
    // Looks through the views in order and returns the first item whose text is exactly the
    // number, so "12" does not find "112". The result is null when no view has it.
    QListWidgetItem* item(const QString& no)
    {
        for (int i = 0; i < board()->BoardViewCount; ++i) {
            const auto found = board()->BoardViews[i]->findItems(no, Qt::MatchExactly);
            if (!found.isEmpty())
                return found.first();
        }
        return nullptr;
    }
    int picture(const QString& no) { return TmainForm::boardItemPicture(item(no)); }
    // Selects the item as a click does.
    void select(const QString& no)
    {
        QListWidgetItem* it = item(no);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on without a
        // selection.
        ASSERT_NE(it, nullptr) << no.toStdString();
        // Making an item current does not raise a click in Qt, so the board's click handler is
        // called by hand afterwards.
        it->listWidget()->setCurrentItem(it);
        board()->NewListViewClick(it->listWidget());
    }
    QStringList counters()
    {
        TmainForm* f = board();
        return {f->Label22->text(), f->Label23->text(), f->Label24->text(), f->Label25->text(), f->Label26->text()};
    }
    // Reads the stored state, so a test can check what was written separately from the picture on
    // the board.
    QString state(const QString& no)
    {
        data::Query q(dm().mainADOC, "select [状态] from [手牌房间] where [编号]=:n");
        q.bind("n", no);
        q.open();
        return q.text("状态");
    }
    // The arrival is stored twice: "2026-01-14 08:00:00" gives 进店日期 "2026-01-14 00:00:00" and
    // keeps the full time in 进店时间. So `arrived` must begin with a ten-character date. A non-zero
    // `settled` also turns 当前状态 to 已离店. The state of the tag in 手牌房间 is not touched; a test that
    // needs an occupied tag sets it itself.
    void openBill(const QString& tag, const QString& bill, double deposit = 0,
                  const QString& arrived = "2026-01-15 08:55:00", int settled = 0)
    {
        insert("顾客开单", {{"手牌号", tag},
                            {"押金金额", deposit},
                            {"消费金额", 0},
                            {"帐单号", bill},
                            {"进店日期", arrived.left(10) + " 00:00:00"},
                            {"进店时间", arrived},
                            {"备注", ""},
                            {"结帐标志", settled},
                            {"宾客姓名", "*"},
                            {"当前状态", settled ? "已离店" : "正在消费"},
                            {"结帐单号", "*"}});
    }
    // Quantity and discount are both 1, so the unit price equals the amount and the line adds up.
    // A negative amount makes a refund line.
    qint64 addLine(const QString& bill, const QString& tag, const QString& what, double amount, int settled = 0,
                   const QString& mode = {})
    {
        return insert("顾客消费", {{"帐单号", bill},
                                   {"手牌号", tag},
                                   {"消费项目", what},
                                   {"项目单价", amount},
                                   {"打折比例", 1},
                                   {"消费数量", 1},
                                   {"消费金额", amount},
                                   {"消费时间", "2026-01-15 09:00:00"},
                                   {"服务生", "*"},
                                   {"记帐人", "超级用户"},
                                   {"计费方式", mode},
                                   {"结帐标志", settled}});
    }
    // The technician's number is stored as the name too. `line` goes into 标记编号, the link from the
    // commission to a consumption line.
    void addCommission(const QString& technician, const QString& item, const QString& tag, const QString& bill,
                       qint64 line)
    {
        insert("员工提成", {{"技师编号", technician},
                            {"技师姓名", technician},
                            {"服务项目", item},
                            {"数量", 1},
                            {"手牌号", tag},
                            {"帐单号", bill},
                            {"服务时间", "2026-01-15 09:00:00"},
                            {"标记编号", line}});
    }
    void addTechnician(const QString& number, const QString& name, const QString& state = "闲",
                       const QString& serving = "")
    {
        insert("技师", {{"编号", number},
                        {"姓名", name},
                        {"性别", "女"},
                        {"技师类型", "初级"},
                        {"当前状态", state},
                        {"服务班次", "早班"},
                        {"起始时间", "08:00:00"},
                        {"终止时间", "16:00:00"},
                        {"当前服务对象", serving}});
    }
    // 保留时间 is set to the arrival time, so the reservation is kept no longer than the arrival
    // itself.
    qint64 addReservation(const QString& number, const QString& arrival, const QString& departure,
                          const QString& state = "预订中", const QString& guest = "张三")
    {
        return insert("预订包间", {{"预订状态", state},
                                   {"房间类型", "VIP厅"},
                                   {"房间编号", number},
                                   {"会员编号", "无"},
                                   {"宾客姓名", guest},
                                   {"联系电话", "139"},
                                   {"公司名称", "无"},
                                   {"预订单号", "无"},
                                   {"预抵时间", arrival},
                                   {"预离时间", departure},
                                   {"保留时间", arrival},
                                   {"预订时间", "2026-01-15 09:00:00"},
                                   {"备注", "无"}});
    }
    // The operator 收银员, refused the named functions.
    void refuse(const QStringList& functions)
    {
        // The permission rows below are stored under this same name; they count only while this
        // operator is the current one.
        app::forms().LoginForm->CurrentOperator = "收银员";
        for (const QString& f : functions)
            insert("工作人员操作权限",
                   {{"操作人员", "收银员"}, {"系统功能类别", "前台"}, {"系统功能名称", f}, {"操作权限", 0}});
    }
    // Exactly one message was shown: its text and icon.
    void expectMessage(const QString& text, QMessageBox::Icon icon = QMessageBox::Warning)
    {
        // take() also empties the record, so the next expectation sees only messages shown after
        // this one.
        const QList<ui::ShownMessage> shown = messages().take();
        // Stops here on a wrong count, because the checks below index the first message.
        ASSERT_EQ(shown.size(), 1) << texts(shown).join(" | ").toStdString();
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].caption, QStringLiteral("提示信息"));
        EXPECT_EQ(shown[0].icon, icon);
    }
    void expectNoMessage()
    {
        const QList<ui::ShownMessage> shown = messages().take();
        EXPECT_TRUE(shown.isEmpty()) << texts(shown).join(" | ").toStdString();
    }
};

// Closes every modal dialog at once, recording which were shown.
struct NoDialogs : ui::ModalScript
{
    // Each dialog gets Rejected, as if closed without confirming. Afterwards shown() gives the
    // object names, so a test can prove that a window was opened or that none was.
    NoDialogs() : ui::ModalScript([](QDialog*) { return int(QDialog::Rejected); }) {}
};

} // namespace test
