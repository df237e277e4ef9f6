// The guest information query and the consumption detail.
#include "desk_fixture.h"

#include "print/vornpreviewform.h"
#include "reception/guestquery.h"
#include "reception/lbxxcxform.h"
#include "reception/lbxxreportform.h"
#include "reception/sjcxform.h"
#include "reception/xfmxform.h"
#include "reception/xfmxreportform.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>

using test::DeskTest;

namespace {

// Tests two reception windows against stored bills: the guest list with its searches, period
// filters and printout, and the consumption detail with its tree of tags or rooms. The list tests
// open the query with its dialogs closed at once, then call the window's handlers directly and
// read the rows from the shared dataset behind the grid. The detail tests start from a fixed set
// of occupied and free tags and rooms, and load them by tag, from the board or through the tree.
// Each fixture closes its window before the base teardown destroys it.
class GuestQueryTest : public DeskTest
{
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        w = app::forms().lbxxcxForm;
    }
    void TearDown() override
    {
        w->FormClose();
        DeskTest::TearDown();
    }
    // Settles every bill of the tag, not just the newest, so a test should give such a tag a
    // single bill.
    void leave(const QString& tag, const QString& when)
    {
        exec("update [顾客开单] set [结帐标志]=1,[当前状态]='已离店',[离店时间]='" + when + "' where [手牌号]='" + tag +
             "'");
    }
    // Column 0 holds the tag number. The rows are read in the dataset's own order, so comparisons
    // with this list check the sorting as well as the filter.
    QStringList listed()
    {
        QStringList tags;
        data::Dataset& ds = dm().ADODS_lbxx;
        for (int r = 0; r < ds.recordCount(); ++r)
            tags << ds.value(r, 0).toString();
        return tags;
    }
    void open()
    {
        // Closes the window as soon as it is shown. Its widgets and dataset stay filled, and the
        // test goes on with them after the call.
        test::NoDialogs none;
        reception::OpenGuestInformationQuery();
    }
    // The time-range window confirmed with this period.
    void period(void (TlbxxcxForm::*item)(), const QString& from, const QString& to, bool confirm = true)
    {
        TsjcxForm* range = app::forms().sjcxForm;
        // The script runs while the range window is open, which happens inside the menu handler
        // called below; filling the fields earlier could be undone by the window's preparation.
        ui::ModalScript script([&](QDialog*) {
            // The text is cut at the space: "2026-01-14 00:00:00" gives the date 2026-01-14 and,
            // from character 11 on, the time 00:00:00.
            range->DateEdit1->setDate(QDate::fromString(from.left(10), "yyyy-MM-dd"));
            range->MaskEdit1->setText(from.mid(11));
            range->DateEdit2->setDate(QDate::fromString(to.left(10), "yyyy-MM-dd"));
            range->MaskEdit2->setText(to.mid(11));
            // Confirming and cancelling differ only in the button pressed; the dialog result is
            // Accepted both times, so the window must go by the button.
            confirm ? range->BitBtn1Click() : range->BitBtn2Click();
            return int(QDialog::Accepted);
        });
        (w->*item)();
    }

    TlbxxcxForm* w = nullptr;
};

TEST_F(GuestQueryTest, TheHubOpensOnTheGuestsInTheHouseBehindItsGate)
{
    openBill("012", "KD1", 100, "2026-01-15 08:00:00");
    openBill("013", "KD2", 0, "2026-01-14 08:00:00");
    // 013 has left, so only 012 may be listed when the query opens.
    leave("013", "2026-01-14 12:00:00");
    open();
    EXPECT_EQ(listed(), QStringList{"012"});
    EXPECT_EQ(w->Panel2->text(), "在店宾客信息");
    EXPECT_TRUE(w->DBGrid1->isColumnHidden(9));
    EXPECT_EQ(w->DBGrid1->columnWidth(8), 200);
    EXPECT_TRUE(dm().ADODS_lbxx.isPaged()) << "a million registrations are read a page at a time";
    // Closing lifts the filter from the shared dataset, so it does not linger for the next use.
    w->FormClose();
    EXPECT_FALSE(dm().ADODS_lbxx.isFiltered());

    refuse({"来宾信息查询"});
    test::NoDialogs none;
    // Called directly instead of through open(), because the test has to ask its own script
    // whether a dialog was shown.
    reception::OpenGuestInformationQuery();
    expectMessage("对不起，您无权进行来宾信息查询操作！", QMessageBox::Critical);
    EXPECT_TRUE(none.shown().isEmpty());
}

TEST_F(GuestQueryTest, SelectionsNarrowTheListAndNameIt)
{
    openBill("12", "KD1", 10, "2026-01-15 08:00:00");
    openBill("112", "KD2", 20, "2026-01-14 09:00:00");
    // Arrives exactly at midnight, which must still count as today and not as the day before.
    openBill("120", "KD3", 30, "2026-01-15 00:00:00");
    openBill("7", "KD4", 40, "2026-01-13 09:00:00");
    openBill("8", "KD5", 50, "2026-01-15 09:30:00");
    // Tag 7 does not contain 12 but its guest's name does, so a search for 12 has to find it by
    // name.
    exec("update [顾客开单] set [宾客姓名]='王12' where [手牌号]='7'");
    // A percent sign is a wildcard in SQL. If the search passed it on unescaped, "%" would list
    // all five bills instead of this one.
    exec("update [顾客开单] set [宾客姓名]='100%' where [手牌号]='8'");
    leave("112", "2026-01-14 23:00:00");
    leave("7", "2026-01-15 01:00:00");
    open();
    struct Case
    {
        const char* name;
        std::function<void()> select;
        QStringList tags;
        const char* title;
    };
    // The cases run in order on one window, and the last depends on the one before it: a cancelled
    // period must leave both the empty list and its title as they were. Rows come by arrival time,
    // oldest first, even when filtered by departure: 7 left after 112 but arrived earlier, so it
    // stands first. The period includes its ends, since tag 12 arrived at 08:00:00, exactly the
    // end of the "arrived" case.
    const Case cases[] = {
        {"search 12",
         [&] { w->Edit1->setText(" 12 "), w->BitBtn1Click(); },
         {"7", "112", "120", "12"},
         "手牌/宾客为 12 宾客信息"},
        {"search %", [&] { w->Edit1->setText("%"), w->BitBtn1Click(); }, {"8"}, "手牌/宾客为 % 宾客信息"},
        {"empty search",
         [&] { w->Edit1->setText("  "), w->BitBtn1Click(); },
         {"7", "112", "120", "12", "8"},
         "所有来宾信息"},
        {"in the house", [&] { w->N1Click(); }, {"120", "12", "8"}, "在店宾客信息"},
        {"refresh", [&] { w->BitBtn2Click(); }, {"7", "112", "120", "12", "8"}, "所有来宾信息"},
        {"today", [&] { w->N2Click(); }, {"120", "12", "8"}, "今日来宾信息"},
        {"arrived",
         [&] { period(&TlbxxcxForm::N3Click, "2026-01-14 00:00:00", "2026-01-15 08:00:00"); },
         {"112", "120", "12"},
         "按进店时间过滤的来宾信息"},
        {"left",
         [&] { period(&TlbxxcxForm::N4Click, "2026-01-14 00:00:00", "2026-01-15 23:59:59"); },
         {"7", "112"},
         "按离店时间过滤的来宾信息"},
        {"start after end",
         [&] { period(&TlbxxcxForm::N3Click, "2026-01-15 23:00:00", "2026-01-15 00:00:00"); },
         {},
         "按进店时间过滤的来宾信息"},
        {"cancelled period",
         [&] { period(&TlbxxcxForm::N4Click, "2026-01-01 00:00:00", "2026-02-01 00:00:00", false); },
         {},
         "按进店时间过滤的来宾信息"},
    };
    for (const Case& c : cases) {
        c.select();
        EXPECT_EQ(listed(), c.tags) << c.name;
        EXPECT_EQ(w->Panel2->text(), c.title) << c.name;
    }
    // The cancelled case was the last to open the range window and had it labelled for departures,
    // although the list kept its arrival title.
    EXPECT_EQ(app::forms().sjcxForm->windowTitle(), "离店时间在....");
    EXPECT_EQ(app::forms().sjcxForm->Label1->text(), "离店时间：");
}

TEST_F(GuestQueryTest, ThePageOfAGrowingListAndItsCountsComeFromSql)
{
    // One transaction around all inserts spares a separate commit for each of the 450 bills.
    data::Transaction t(dm().mainADOC);
    for (int i = 0; i < 450; ++i)
        openBill(QString::number(1000 + i), "KD" + QString::number(i), 1, "2026-01-15 08:00:00");
    t.commit();
    open();
    // Dataset and grid report the full count, though the rows are read by pages; the deposit
    // total, 450 bills of 1 each, likewise covers rows that were never loaded.
    EXPECT_EQ(dm().ADODS_lbxx.recordCount(), 450);
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 450);
    EXPECT_DOUBLE_EQ(dm().ADODS_lbxx.total("押金"), 450);
    w->Edit1->setText("没有");
    w->BitBtn1Click();
    EXPECT_EQ(dm().ADODS_lbxx.recordCount(), 0);
}

TEST_F(GuestQueryTest, ThePrintedListHasTheRowsFoundAndTheirTotals)
{
    openBill("12", "KD1", 10.5, "2026-01-15 08:00:00");
    openBill("112", "KD2", 20, "2026-01-15 09:00:00");
    openBill("7", "KD3", 40, "2026-01-15 09:30:00");
    exec("update [顾客开单] set [消费金额]=99.9 where [手牌号]='112'");
    open();
    w->Edit1->setText("12");
    w->BitBtn1Click();
    TlbxxreportForm* report = app::forms().lbxxreportForm;
    TVornPreview* preview = report->QuickRep1Preview();
    // The search leaves 12 and 112, so the deposits give 10.5 + 20 = 30.5. Tag 7 and its 40 must
    // not reach the printout.
    ASSERT_EQ(report->QuickRep1->rowCount(), 2);
    print::Context all{report->QuickRep1->rows(), -1, 0, 1};
    EXPECT_DOUBLE_EQ(all.sum("押金"), 30.5);
    EXPECT_DOUBLE_EQ(all.sum("消费金额"), 99.9);
    // Saving an image does not create missing folders.
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(report->QuickRep1->toImage(0, 100).save(LANYUE_PICTURE_DIR "/guest_list.png"));
    preview->close();

    // Opening again starts from the guests in the house.
    w->FormClose();
    open();
    EXPECT_EQ(listed().size(), 3);
    EXPECT_EQ(w->Panel2->text(), "在店宾客信息");
}

// ---- Consumption detail ----

class DetailTest : public DeskTest
{
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        // 102 and V3 are free, so the tree should leave them out until a test changes their state.
        addTag("001", "男宾", "男", "占用");
        addTag("002", "男宾", "男", "占用");
        addTag("003", "男宾", "男", "占用");
        addTag("101", "女宾", "女", "占用");
        addTag("102", "女宾", "女", "可供");
        addTag("V1", "VIP厅", "包间", "占用");
        addTag("V2", "VIP厅", "包间", "占用");
        addTag("V3", "VIP厅", "包间", "可供");
        // The windows were created in the base SetUp, before these tags existed.
        rebuild();
        w = app::forms().xfmxForm;
    }
    void TearDown() override
    {
        w->FormClose();
        DeskTest::TearDown();
    }
    // Flattens the tree from top to bottom and marks nodes that have a parent with two spaces, so
    // one list comparison checks order and nesting together.
    QStringList tree()
    {
        QStringList nodes;
        for (QTreeWidgetItemIterator it(w->TreeView1); *it; ++it)
            nodes << ((*it)->parent() ? "  " : "") + (*it)->text(0);
        return nodes;
    }

    TxfmxForm* w = nullptr;
};

TEST_F(DetailTest, TheTotalAndTheRoomOfATag)
{
    openBill("001", "A");
    openBill("002", "A");
    openBill("003", "B");
    openBill("101", "C");
    addLine("A", "002", "可乐", 5);
    // Contains the word for a room but names none; it must not be taken for the tag's room.
    addLine("A", "001", "包间费", 30);
    addLine("A", "001", "V2包间", 100);
    addLine("A", "001", "V1包间", 50);
    // Brings the lines of 001 to 30 + 100 + 50 + 12.345 = 192.345, shown as 192.35.
    addLine("A", "001", "啤酒", 12.345);
    // A refund for a room counts in the total but does not put the tag in that room.
    addLine("B", "003", "V1包间(退)", -10);
    struct Case
    {
        const char* tag;
        const char* total;
        const char* room;
    };
    // 001 and 002 share bill A, yet each shows its own lines only: the 5.00 of 002 is not in the
    // total of 001, and the room of 001 is not given to 002. With two room lines, the one entered
    // first, V2, is shown.
    for (const Case& c :
         {Case{"001", "消费合计：￥192.35", "所在包间：V2"}, Case{"002", "消费合计：￥5.00", "所在包间：无"},
          Case{"003", "消费合计：￥-10.00", "所在包间：无"}, Case{"101", "消费合计：￥0.00", "所在包间：无"}}) {
        ASSERT_TRUE(w->LoadTagConsumption(c.tag)) << c.tag;
        EXPECT_EQ(w->Label2->text(), c.total) << c.tag;
        EXPECT_EQ(w->Label3->text(), c.room) << c.tag;
    }
    EXPECT_EQ(dm().ADOQ_xfmx.recordCount(), 0);
    // The last tag loaded was 101, so its 0.00 is what must remain after the refusal.
    EXPECT_FALSE(w->LoadTagConsumption("102")) << "no open bill";
    EXPECT_EQ(w->Label2->text(), "消费合计：￥0.00") << "the window keeps what it showed";
}

TEST_F(DetailTest, DetailFromTheBoardListsTheOccupiedTagsByTypeAndShowsTheSelectedOne)
{
    openBill("001", "A");
    openBill("002", "A");
    openBill("101", "C");
    addLine("A", "002", "可乐", 5);
    // The detail opens for the tag selected on the board, so the selection has to come first.
    select("002");
    QStringList shown;
    {
        ui::ModalScript script([&](QDialog* d) {
            shown << d->objectName();
            return int(QDialog::Rejected);
        });
        board()->N29Click();
    }
    EXPECT_EQ(shown, QStringList{"xfmxForm"});
    // 003 is occupied without a bill and is still listed: the tree goes by the state of the tag,
    // not by its bill.
    EXPECT_EQ(tree(), QStringList({"男宾(男)", "  001", "  002", "  003", "女宾(女)", "  101"}));
    ASSERT_TRUE(w->TreeView1->currentItem());
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "002");
    EXPECT_EQ(w->Edit1->text(), "002");
    EXPECT_EQ(w->Panel4->text(), "在店宾客人数：3个");
    EXPECT_EQ(w->Label2->text(), "消费合计：￥5.00");

    // Without an open bill the window is not shown.
    select("003");
    test::NoDialogs none;
    board()->N29Click();
    EXPECT_TRUE(none.shown().isEmpty());
}

TEST_F(DetailTest, GuestsOfTheRoomsAreTheTagsOfEachRoomsBillTakenFromItsNewestLine)
{
    openBill("001", "A");
    openBill("002", "A");
    openBill("003", "B");
    addLine("A", "001", "V1包间", 50, 0, "停止计费"); // let go, then opened again for bill B
    addLine("B", "003", "V1包间", 50);
    // The line is on 001 only, but the room lists every tag of bill A, so 002 appears below V2 as
    // well.
    addLine("A", "001", "V2包间", 80);
    showRooms();
    select("V2");
    {
        test::NoDialogs none;
        board()->N38Click();
        EXPECT_EQ(none.shown(), QStringList{"xfmxForm"});
    }
    // V1 has lines from both bills. The newest belongs to B, so only 003 stands below it.
    EXPECT_EQ(tree(), QStringList({"V1", "  003", "V2", "  001", "  002"}));
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "V2");
    EXPECT_EQ(w->Panel4->text(), "在店宾客人数：2个");
    EXPECT_EQ(w->Label2->text(), "消费合计：￥0.00");
    EXPECT_EQ(w->Label3->text(), "所在包间：无");
    // With a room selected the detail is open but empty, so the grid has a dataset and shows no
    // lines.
    EXPECT_TRUE(dm().ADOQ_xfmx.isOpen());
    EXPECT_EQ(dm().ADOQ_xfmx.recordCount(), 0);

    // A room node loads nothing; a tag typed and confirmed is selected and loaded.
    w->TreeView1->setCurrentItem(w->TreeView1->topLevelItem(0));
    w->TreeView1Click();
    EXPECT_EQ(w->Label3->text(), "所在包间：无");
    w->Edit1->setText("001");
    // Return both selects the typed tag in the tree and loads it, without a click on the node.
    w->Edit1KeyPress(Qt::Key_Return);
    EXPECT_EQ(w->TreeView1->currentItem()->text(0), "001");
    EXPECT_EQ(w->Label3->text(), "所在包间：V1") << "the first room line of the tag by number";
    // Both room lines of 001 count, the stopped one too: 50 + 80 = 130.
    EXPECT_EQ(w->Label2->text(), "消费合计：￥130.00");

    w->BitBtn1Click();
    TxfmxreportForm* report = app::forms().xfmxreportForm;
    // Compared with a fixed time, which works only because the tests' clock stands still.
    EXPECT_EQ(report->QRLabel2, "截止时间：2026-01-15 10:00:00");
    EXPECT_EQ(report->QuickRep1->rowCount(), 2);
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(report->QuickRep1->toImage(0, 100).save(LANYUE_PICTURE_DIR "/consumption_detail.png"));
    // The print button does not hand back its preview, so the open one is looked for among the
    // top-level windows and closed.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TVornPreview*>(top))
            preview->close();

    // A room without an open room line stops the listing.
    exec("update [手牌房间] set [状态]='占用' where [编号]='V3'");
    test::NoDialogs none;
    board()->N38Click();
    EXPECT_TRUE(none.shown().isEmpty());
}

} // namespace
