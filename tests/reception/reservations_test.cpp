// Reservations: the entry (overlaps, "无", several items, edits), the list (cancel, restore,
// delete and what they do to the item, searches and filters) and the printed list.
#include "desk_fixture.h"

#include "print/vornpreviewform.h"
#include "reception/reservations.h"
#include "reception/sjcxform.h"
#include "reception/ydbjreportform.h"
#include "reception/yddjlrform.h"
#include "reception/ydglform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using test::DeskTest;

namespace {

// Works the reservation entry and the reservation list through their own click handlers, then
// checks the stored rows, the item states and the pictures on the board. SetUp puts one room into
// each of the four states and shows the room board. The entry collects rooms in a temporary table
// and writes the reservations on saving; the list works on the current row of a shared dataset, so
// a test opens the list, selects a row and then acts. Questions are answered through messages()
// and modal windows through a ModalScript, both set up before the click that needs them.
class ReservationsTest : public DeskTest
{
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        addTag("001", "男宾", "男", "可供");
        addTag("V1", "VIP厅", "包间", "占用");
        addTag("V2", "VIP厅", "包间", "可供");
        addTag("V3", "VIP厅", "包间", "停用");
        addTag("V4", "VIP厅", "包间", "预订");
        showRooms();
        entry = app::forms().yddjlrForm;
        list = app::forms().ydglForm;
    }
    // The entry as the list's 添加预订 opens it, then a room chosen and added.
    void addRoom(const QString& type, const QString& number)
    {
        // The number is looked up only after the type's handler has run, since findText gives -1
        // for a text that isn't in the box and setCurrentIndex(-1) would leave nothing chosen.
        entry->ComboBox1->setCurrentIndex(entry->ComboBox1->findText(type));
        entry->ComboBox1Change();
        entry->ComboBox2->setCurrentIndex(entry->ComboBox2->findText(number));
        entry->ComboBox2Change();
        entry->SpeedButton1Click();
    }
    void openList()
    {
        test::NoDialogs none;
        board()->ToolButton2Click();
    }
    // Makes the reservation the dataset's current row, which the list's edit, cancel, restore and
    // delete then act on. If the id isn't listed, the failure is recorded but the test goes on
    // with the last row current, so look at this message first when later checks fail too.
    void selectReservation(qint64 id)
    {
        data::Dataset& ds = dm().ADODS_ydbj;
        for (int r = 0; r < ds.recordCount(); ++r) {
            ds.setRow(r);
            if (ds.integer("编号") == id)
                return;
        }
        ADD_FAILURE() << "no reservation " << id;
    }
    // Gives the rows in display order as "room/guest", so one comparison checks both the filter
    // and the sorting. It reads by row index and doesn't call setRow.
    QStringList listed()
    {
        QStringList rows;
        data::Dataset& ds = dm().ADODS_ydbj;
        for (int r = 0; r < ds.recordCount(); ++r)
            rows << ds.value(r, ds.columnIndex("房间编号")).toString() + "/" +
                        ds.value(r, ds.columnIndex("宾客姓名")).toString();
        return rows;
    }

    TyddjlrForm* entry = nullptr;
    TydglForm* list = nullptr;
};

TEST_F(ReservationsTest, TypeTextsSplitAtTheirFirstParenthesis)
{
    struct Case
    {
        const char* text;
        const char* name;
        const char* nature;
    };
    // The name ends at the first parenthesis, and the nature is the rest without its last
    // character: "套(间)(男)" gives "套" and "间)(男". A text without a parenthesis is a private room,
    // while "甲(" has nothing left for the nature and gives an empty one.
    for (const Case& c : {Case{"男宾(男)", "男宾", "男"}, Case{"VIP厅", "VIP厅", "包间"},
                          Case{"套(间)(男)", "套", "间)(男"}, Case{"甲(", "甲", ""}}) {
        const reception::ItemType t = reception::splitTypeText(c.text);
        EXPECT_EQ(t.name, c.name) << c.text;
        EXPECT_EQ(t.nature, c.nature) << c.text;
    }
    EXPECT_EQ(reception::typeText("男宾", "男"), "男宾(男)");
    EXPECT_EQ(reception::typeText("VIP厅", "包间"), "VIP厅");
}

TEST_F(ReservationsTest, AnArrivalWithinAWaitingReservationsSpanOverlapsBothBoundsIncluded)
{
    addReservation("V2", "2026-01-15 12:00:00", "2026-01-15 14:00:00");
    addReservation("V1", "2026-01-15 12:00:00", "2026-01-15 14:00:00", "已取消");
    struct Case
    {
        const char* number;
        const char* arrival;
        bool overlaps;
    };
    // V2 waits from 12:00 to 14:00. Both ends count as taken, and one minute outside either end is
    // free. V1 has the same span but is cancelled, so even 13:00 doesn't overlap.
    const Case cases[] = {
        {"V2", "2026-01-15 12:00:00", true},  {"V2", "2026-01-15 14:00:00", true},
        {"V2", "2026-01-15 13:00:00", true},  {"V2", "2026-01-15 11:59:00", false},
        {"V2", "2026-01-15 14:01:00", false}, {"V1", "2026-01-15 13:00:00", false}, // cancelled
    };
    for (const Case& c : cases)
        EXPECT_EQ(reception::ArrivalOverlaps(dm(), c.number, data::parseDateTime(c.arrival)), c.overlaps)
            << c.number << " " << c.arrival;
}

TEST_F(ReservationsTest, AddingARoomAsksAboutAnOverlapAndRefusesItTwice)
{
    // The span starts at 11:00:00, exactly the arrival that PrepareNew presets. Since the bounds
    // count, adding V2 raises the question without any change to the times.
    addReservation("V2", "2026-01-15 11:00:00", "2026-01-15 12:00:00");
    ASSERT_TRUE(entry->PrepareNew(std::nullopt));
    ASSERT_EQ(entry->MaskEdit1->text(), "11:00:00") << "arrival preset to now + 1 hour";
    EXPECT_EQ(entry->ComboBox1->count(), 3);

    messages().answer(QMessageBox::Cancel);
    addRoom("VIP厅", "V2");
    expectMessage("此时间段已有人预订！还要预订此时间段吗？", QMessageBox::Question);
    // The guest box is filled when the number is chosen, so it shows the one waiting reservation
    // although adding the room was then declined.
    EXPECT_EQ(entry->GroupBox1->title(), "已预订 V2 的宾客");
    EXPECT_EQ(dm().ADOQ_bjydbk.recordCount(), 1);
    EXPECT_EQ(count("临时预订单"), 0);

    // With no answer set, the question counts as confirmed and the room is added.
    addRoom("VIP厅", "V2");
    expectMessage("此时间段已有人预订！还要预订此时间段吗？", QMessageBox::Question);
    EXPECT_EQ(count("临时预订单", "[预订类型]='VIP厅' and [预订房间]='V2'"), 1);
    addRoom("VIP厅", "V2");
    expectMessage("此房间已添加！", QMessageBox::Critical);
    EXPECT_EQ(count("临时预订单"), 1);

    // The temporary table keeps the type as the box shows it, with the nature in parentheses, and
    // not the bare type name.
    addRoom("男宾(男)", "001");
    expectNoMessage();
    EXPECT_EQ(count("临时预订单", "[预订类型]='男宾(男)' and [预订房间]='001'"), 1);
}

TEST_F(ReservationsTest, LeavingTheArrivalPresetsHoldAndDeparture)
{
    ASSERT_TRUE(entry->PrepareNew(std::nullopt));
    entry->DateEdit1->setDate(QDate(2026, 2, 1));
    // The hold ends one hour after the arrival and the departure is two hours after it. Starting
    // at 23:30 takes both past midnight: 00:30 and 01:30 on the next day, so the dates have to
    // move along with the times.
    entry->MaskEdit1->setText("23:30:00");
    entry->MaskEdit1Exit();
    EXPECT_EQ(entry->DateEdit2->text() + " " + entry->MaskEdit2->text(), "2026-02-02 00:30:00");
    EXPECT_EQ(entry->DateEdit3->text() + " " + entry->MaskEdit3->text(), "2026-02-02 01:30:00");
}

TEST_F(ReservationsTest, SavingFillsEmptyFieldsWithNoneBeforeItsChecks)
{
    ASSERT_TRUE(entry->PrepareNew(std::nullopt));
    entry->BitBtn1Click();
    expectMessage("请输入联系电话！");
    EXPECT_TRUE(entry->Edit1->text().isEmpty()) << "the phone is checked first";

    entry->Edit3->setText("13900000000");
    entry->BitBtn1Click();
    expectMessage("请选择预订房间类型！");
    // The first attempt stopped at the phone before filling anything. This one passed that check,
    // filled the empty boxes and then stopped at the missing type, so a refused save can still
    // change what the window shows. The phone has no such default and must be typed.
    for (QLineEdit* box : {entry->Edit1, entry->Edit2, entry->Edit4, entry->Edit5})
        EXPECT_EQ(box->text(), "无");
    EXPECT_EQ(entry->Memo1->toPlainText(), "无");

    entry->ComboBox1->setCurrentIndex(entry->ComboBox1->findText("VIP厅"));
    entry->ComboBox1Change();
    entry->BitBtn1Click();
    expectMessage("请选择预订房间编号！");
    entry->ComboBox2->setCurrentIndex(entry->ComboBox2->findText("V2"));
    // A number chosen in the box is not yet part of the reservation; saving needs a room that
    // SpeedButton1Click has added.
    entry->BitBtn1Click();
    expectMessage("请先选择房间再预订！");
    EXPECT_EQ(count("预订包间"), 0);

    entry->SpeedButton1Click();
    entry->BitBtn1Click();
    expectNoMessage();
    // The times follow from the clock at 10:00: arrival 11:00, hold until 12:00, departure 13:00.
    // The time of booking is the clock itself.
    EXPECT_EQ(count("预订包间", "[房间编号]='V2' and [预订状态]='预订中' and [会员编号]='无' and [宾客姓名]='无' and "
                                "[公司名称]='无' and [预订单号]='无' and [备注]='无' and [联系电话]='13900000000' and "
                                "[预抵时间]='2026-01-15 11:00:00' and [保留时间]='2026-01-15 12:00:00' and "
                                "[预离时间]='2026-01-15 13:00:00' and [预订时间]='2026-01-15 10:00:00'"),
              1);
    EXPECT_EQ(state("V2"), "预订");
    EXPECT_EQ(picture("V2"), 2);
}

TEST_F(ReservationsTest, OneReservationOfSeveralItemsReservesOnlyTheFreeAndOutOfServiceOnes)
{
    // PrepareNew adds V1 itself, so the three rooms added below make four reservations.
    ASSERT_TRUE(entry->PrepareNew(reception::ReservedItem{"VIP厅", "V1"}));
    for (const char* n : {"V2", "V3", "V4"})
        addRoom("VIP厅", n);
    entry->Edit2->setText("李四");
    entry->Edit3->setText("138");
    entry->BitBtn1Click();
    expectNoMessage();
    // Saving writes one row per room, with the guest and phone repeated in each. The occupied V1
    // gets its row too; only its state is left alone.
    EXPECT_EQ(count("预订包间", "[宾客姓名]='李四' and [联系电话]='138'"), 4);
    EXPECT_EQ(state("V1"), "占用");
    EXPECT_EQ(state("V2"), "预订");
    EXPECT_EQ(state("V3"), "预订") << "an item out of service is reserved too";
    EXPECT_EQ(state("V4"), "预订");
    EXPECT_EQ(QList<int>({picture("V1"), picture("V2"), picture("V3"), picture("V4")}), QList<int>({1, 2, 2, 2}));
    // The order is total, occupied, free, reserved, out of service. These are still the numbers
    // from before the save, although the stored states now give one occupied and three reserved.
    // Pictures change at once and counters do not.
    EXPECT_EQ(counters(), QStringList({"4", "1", "1", "1", "1"})) << "the next tick recounts";
}

TEST_F(ReservationsTest, AnInvalidTimeRefusesBeforeAnythingIsWritten)
{
    ASSERT_TRUE(entry->PrepareNew(reception::ReservedItem{"VIP厅", "V2"}));
    entry->Edit3->setText("138");
    // The hold time is enough to refuse the save, although the arrival and departure are still
    // valid. The message carries the date and time joined as they were parsed.
    entry->MaskEdit2->setText("25:00:00");
    entry->BitBtn1Click();
    expectMessage("'2026-01-15 25:00:00' is not a valid date and time", QMessageBox::Critical);
    EXPECT_EQ(count("预订包间"), 0);
    EXPECT_EQ(state("V2"), "可供");

    // Adding a room already needs the arrival for its overlap check, so a bad arrival is reported
    // here and not only on saving.
    entry->MaskEdit1->setText("99:00:00");
    addRoom("VIP厅", "V3");
    expectMessage("'2026-01-15 99:00:00' is not a valid date and time", QMessageBox::Critical);
}

TEST_F(ReservationsTest, AnEditChangesTheGuestDataAndTimesButNeverTheTypeOrItem)
{
    const qint64 id = addReservation("V2", "2026-01-15 12:00:00", "2026-01-15 14:00:00");
    exec("update [手牌房间] set [状态]='预订' where [编号]='V2'");
    openList();
    selectReservation(id);
    {
        // The script must exist before SpeedButton2Click, which opens the entry as a modal window
        // and returns only once it is closed. The checks and the typing therefore happen inside
        // the script, and the inner scope ends it before the stored row is read.
        ui::ModalScript script([&](QDialog* d) {
            EXPECT_EQ(d, entry);
            EXPECT_FALSE(entry->IsNew);
            EXPECT_EQ(entry->ReservationId, id);
            EXPECT_EQ(entry->ComboBox1->currentText(), "VIP厅");
            EXPECT_EQ(entry->ComboBox2->currentText(), "V2");
            EXPECT_FALSE(entry->ComboBox1->isEnabled());
            EXPECT_FALSE(entry->ComboBox2->isEnabled());
            EXPECT_FALSE(entry->SpeedButton1->isEnabled());
            EXPECT_EQ(entry->GroupBox1->title(), "已预订 V2 的宾客");
            EXPECT_EQ(entry->MaskEdit1->text(), "12:00:00");
            entry->Edit2->setText("王五");
            entry->MaskEdit3->setText("15:00:00");
            entry->BitBtn1Click();
            return int(QDialog::Accepted);
        });
        list->SpeedButton2Click();
    }
    // Only the guest and the departure were typed over. The state is checked too, because an edit
    // must leave the reservation waiting.
    EXPECT_EQ(count("预订包间", "[编号]=" + QString::number(id) +
                                    " and [宾客姓名]='王五' and [预离时间]='2026-01-15 15:00:00' and "
                                    "[房间编号]='V2' and [房间类型]='VIP厅' and [预订状态]='预订中'"),
              1);
    EXPECT_EQ(listed(), QStringList{"V2/王五"}) << "the list is read again";
    list->FormClose();
}

TEST_F(ReservationsTest, CancellingRestoringAndDeletingFreeOrReserveTheItem)
{
    struct Case
    {
        const char* name;
        const char* itemState;        // the item before
        int otherWaiting;             // further waiting reservations of the item
        const char* action;           // cancel, restore, delete
        const char* reservationState; // of the one acted on, before
        const char* after;            // the item after
    };
    // Cancelling or deleting frees a reserved item only if no other reservation of it is waiting:
    // with one more waiting, it stays reserved. Restoring reserves a free item. An occupied item
    // keeps its state whatever happens to its reservations, since guests are using it.
    const Case cases[] = {
        {"cancel the only one", "预订", 0, "cancel", "预订中", "可供"},
        {"cancel one of two", "预订", 1, "cancel", "预订中", "预订"},
        {"cancel for an occupied room", "占用", 0, "cancel", "预订中", "占用"},
        {"delete a cancelled one while another waits", "预订", 1, "delete", "已取消", "预订"},
        {"delete the last waiting one", "预订", 0, "delete", "预订中", "可供"},
        {"restore for a free room", "可供", 0, "restore", "已取消", "预订"},
        {"restore for an occupied room", "占用", 0, "restore", "已取消", "占用"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share V2, so rows left by one case would count as waiting in the next. The
        // state is set before rebuild, so that the board starts from this case's state.
        exec("delete from [预订包间]");
        exec(QString("update [手牌房间] set [状态]='%1' where [编号]='V2'").arg(c.itemState));
        rebuild();
        const qint64 id = addReservation("V2", "2026-01-15 12:00:00", "2026-01-15 14:00:00", c.reservationState);
        // The further reservations lie on the next day: what counts is that they are waiting, not
        // that they overlap the first.
        for (int i = 0; i < c.otherWaiting; ++i)
            addReservation("V2", "2026-01-16 12:00:00", "2026-01-16 14:00:00");
        // The list is opened after the rows are in place; otherwise selectReservation would not
        // find the new id.
        openList();
        selectReservation(id);
        const QString action = c.action;
        if (action == "cancel") {
            list->N4Click();
            expectMessage("确认[取消]该预订吗？", QMessageBox::Question);
        } else if (action == "restore") {
            list->N5Click();
            expectMessage("确认[还原]该预订吗？", QMessageBox::Question);
        } else {
            list->SpeedButton3Click();
            expectMessage("删除后将不能恢复，真的要删除？", QMessageBox::Question);
        }
        EXPECT_EQ(state("V2"), c.after);
        EXPECT_EQ(picture("V2"), TmainForm::statePicture(c.after));
        list->FormClose();
    }
}

TEST_F(ReservationsTest, CancelAndRestoreRefuseTheStateTheyWouldSetAndCancelAsksFirst)
{
    const qint64 waiting = addReservation("V2", "2026-01-15 12:00:00", "2026-01-15 14:00:00");
    const qint64 cancelled = addReservation("V3", "2026-01-15 12:00:00", "2026-01-15 14:00:00", "已取消");
    openList();
    selectReservation(cancelled);
    list->N4Click();
    expectMessage("只能取消预订状态的记录！");
    selectReservation(waiting);
    list->N5Click();
    expectMessage("该预订没有取消，不需要还原！");
    // The answer is set only now, because the two refusals above ask nothing and this is the first
    // click that reaches a question.
    messages().answer(QMessageBox::Cancel);
    list->N4Click();
    expectMessage("确认[取消]该预订吗？", QMessageBox::Question);
    // V2 is the one still waiting. A wrongly restored V3 would make it two, a cancelled V2 none.
    EXPECT_EQ(count("预订包间", "[预订状态]='预订中'"), 1);
    list->FormClose();
}

TEST_F(ReservationsTest, SearchesMatchTheTextLiterallyInTheRoomNumberOrTheName)
{
    addReservation("V01", "2026-01-15 12:00:00", "2026-01-15 14:00:00", "预订中", "甲");
    addReservation("V2", "2026-01-15 13:00:00", "2026-01-15 14:00:00", "预订中", "O'Neil");
    addReservation("V3", "2026-01-15 14:00:00", "2026-01-15 15:00:00", "预订中", "A*B");
    addReservation("V4", "2026-01-15 15:00:00", "2026-01-15 16:00:00", "预订中", "AB01");
    addReservation("V5", "2026-01-15 16:00:00", "2026-01-15 17:00:00", "预订中", "50%");
    openList();
    ASSERT_EQ(listed().size(), 5);
    struct Case
    {
        const char* text;
        QStringList rows;
    };
    // The quote, star and percent sign could end a text or act as wildcards in a query or filter,
    // yet each finds just the row that contains it. "01" matches V4 by its guest AB01 and V01 by
    // its number, "v0" shows that case is ignored, and a blank text lists everything. Rows come
    // with the latest arrival first, hence V4 at 15:00 before V01 at 12:00.
    const Case cases[] = {
        {"01", {"V4/AB01", "V01/甲"}},
        {"'", {"V2/O'Neil"}},
        {"*", {"V3/A*B"}},
        {"%", {"V5/50%"}},
        {"v0", {"V01/甲"}},
        {" ", {"V5/50%", "V4/AB01", "V3/A*B", "V2/O'Neil", "V01/甲"}},
    };
    for (const Case& c : cases) {
        list->Edit1->setText(c.text);
        list->SpeedButton4Click();
        EXPECT_EQ(listed(), c.rows) << c.text;
    }
    list->SpeedButton6Click();
    EXPECT_EQ(listed().size(), 5);
    list->FormClose();
}

TEST_F(ReservationsTest, ArrivalFiltersTakeWholeDaysOrTheChosenPeriod)
{
    // The arrivals sit on the edges of the day: 00:00:00 and 23:59:59 belong to the 15th, and
    // 00:00:00 of the 16th already belongs to the next day.
    addReservation("V1", "2026-01-15 00:00:00", "2026-01-15 02:00:00", "预订中", "今早");
    addReservation("V2", "2026-01-15 23:59:59", "2026-01-16 02:00:00", "预订中", "今晚");
    addReservation("V3", "2026-01-16 00:00:00", "2026-01-16 02:00:00", "预订中", "明天");
    addReservation("V4", "2026-01-15 05:00:00", "2026-01-15 06:00:00", "已取消", "取消");
    openList();
    list->N1Click();
    // The day filter goes by arrival alone, so the cancelled reservation is listed as well.
    EXPECT_EQ(listed(), QStringList({"V2/今晚", "V4/取消", "V1/今早"}));
    list->N2Click();
    EXPECT_EQ(listed(), QStringList({"V3/明天"}));

    TsjcxForm* range = app::forms().sjcxForm;
    {
        ui::ModalScript script([&](QDialog* d) {
            EXPECT_EQ(d, range);
            EXPECT_EQ(range->windowTitle(), "预订时间在....");
            EXPECT_EQ(range->Label1->text(), "预订时间：");
            EXPECT_EQ(range->QueryMode, 3);
            // The period is preset to the six hours up to now, 04:00 to 10:00. Of the four
            // arrivals only V4 at 05:00 lies within it.
            EXPECT_EQ(range->DateEdit1->text() + " " + range->MaskEdit1->text(), "2026-01-15 04:00:00");
            EXPECT_EQ(range->DateEdit2->text() + " " + range->MaskEdit2->text(), "2026-01-15 10:00:00");
            range->BitBtn1Click();
            return int(QDialog::Accepted);
        });
        list->N3Click();
    }
    // V4 was not in the previous result for the 16th, so the period replaces the earlier filter
    // and doesn't narrow it further.
    EXPECT_EQ(listed(), QStringList({"V4/取消"}));
    list->SpeedButton6Click();
    EXPECT_EQ(listed().size(), 4);
    list->FormClose();
}

TEST_F(ReservationsTest, ThePrintedListHasTheRowsOfTheFilteredList)
{
    addReservation("V1", "2026-01-15 12:00:00", "2026-01-15 14:00:00", "预订中", "张三");
    addReservation("V2", "2026-01-16 12:00:00", "2026-01-16 14:00:00", "预订中", "李四");
    openList();
    // Filters the list to the 15th before the report is opened, so a report that ignored the
    // filter would show two rows instead of one.
    list->N1Click();
    TydbjreportForm* report = app::forms().ydbjreportForm;
    TVornPreview* preview = report->QuickRep1Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(report->QuickRep1->rowCount(), 1);
    EXPECT_EQ(report->QuickRep1->rows()->value(0, "宾客姓名"), "张三");
    // Saving an image doesn't create missing folders, so the folder has to exist first.
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(report->QuickRep1->toImage(0, 100).save(LANYUE_PICTURE_DIR "/reservation_list.png"));
    preview->close();
    list->FormClose();
}

} // namespace
