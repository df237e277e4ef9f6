// The technician board: states by hand, shifts, filters, icons and the printed list.
#include "desk_fixture.h"

#include "print/vornpreviewform.h"
#include "reception/fwsxxreportform.h"
#include "reception/jsglform.h"
#include "reception/jspbform.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>

using test::DeskTest;

namespace {

// Runs the technician board's form against a database with two shifts and three technicians, one
// in each state: 01 闲, 02 忙, 03 停工. SetUp fills the tables and opens the board through the
// launcher's own handler. The tests then call the form's click handlers directly and compare three
// things: the 技师 rows, the icon list and the grid's dataset.
class TechniciansTest : public DeskTest
{
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        exec("insert into [班次] ([班次],[上班时间],[下班时间],[不自动轮班]) values ('早班','08:00:00','16:00:00',0),"
             "('晚班','16:00:00','23:59:59',0)");
        // 02 goes in before 01, so the two orders can be told apart: the icons are expected by
        // number, while the filtered grid is expected with 小红 ahead of 小兰.
        addTechnician("02", "小红", "忙", "正在为001:做足疗服务");
        addTechnician("01", "小兰", "闲");
        addTechnician("03", "小青", "停工");
        exec("update [技师] set [服务班次]='晚班' where [编号]='03'");
        // 03 gets no roster row, which the shift test relies on. The old date makes the later
        // re-dating to 2026-01-15 visible.
        insert("技师排班", {{"排班时间", "2026-01-01 00:00:00"}, {"技师编号", "02"}, {"服务班次", "早班"}});
        insert("技师排班", {{"排班时间", "2026-01-01 00:00:00"}, {"技师编号", "01"}, {"服务班次", "早班"}});
        w = app::forms().jsglForm;
        test::NoDialogs none;
        board()->ToolButton12Click();
    }
    void TearDown() override
    {
        // The form is borrowed from app::forms(), so it is closed here, not deleted. One test has
        // already closed it by this point, so a second FormClose must do no harm.
        w->FormClose();
        DeskTest::TearDown();
    }
    // Moves the dataset's current row, which the state and shift buttons act on. An unknown number
    // records a failure without stopping the test, and the current row is then the last one.
    void selectTechnician(const QString& number)
    {
        data::Dataset& ds = dm().ADODS_jsgl;
        for (int r = 0; r < ds.recordCount(); ++r) {
            ds.setRow(r);
            if (ds.text("编号") == number)
                return;
        }
        ADD_FAILURE() << "no technician " << number.toStdString();
    }
    // Joins state and served customer, for example "停工/" when he serves nobody. A NULL in either
    // column would make the whole result empty.
    QString technician(const QString& number)
    {
        return scalar("select [当前状态]||'/'||[当前服务对象] from [技师] where [编号]='" + number + "'").toString();
    }
    // Gives each icon as its text plus the icon number kept in Qt::UserRole: 0 for 闲, 1 for 忙, 2
    // for 停工.
    QStringList icons()
    {
        QStringList list;
        for (int r = 0; r < w->ListView1->count(); ++r)
            list << w->ListView1->item(r)->text() + ":" + w->ListView1->item(r)->data(Qt::UserRole).toString();
        return list;
    }
    // Reads by row index instead of calling setRow, so the selected technician is not moved by
    // this loop.
    QStringList listed()
    {
        QStringList names;
        data::Dataset& ds = dm().ADODS_jsgl;
        for (int r = 0; r < ds.recordCount(); ++r)
            names << ds.value(r, ds.columnIndex("姓名")).toString();
        return names;
    }

    TjsglForm* w = nullptr;
};

TEST_F(TechniciansTest, TheLauncherIsGatedAndShowsEveryTechnicianWithHisIcon)
{
    // The two shifts from SetUp plus the 所有班次 entry.
    EXPECT_EQ(w->ComboBox1->count(), 3);
    EXPECT_EQ(w->ComboBox1->currentText(), "所有班次");
    EXPECT_EQ(dm().ADODS_jsgl.columnCount(), 12);
    EXPECT_EQ(w->DBGrid1->columnWidth(8), 180);
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_EQ(icons(), QStringList({"01(小兰):0", "02(小红):1", "03(小青):2"}));
    w->FormClose();

    // The right is withdrawn while the form is closed, so the next click has to be stopped by the
    // launcher. An empty list of shown dialogs proves that the message did not come with an opened
    // board.
    refuse({"技师管理"});
    test::NoDialogs none;
    board()->ToolButton12Click();
    expectMessage("对不起，您无权进行技师管理！", QMessageBox::Critical);
    EXPECT_TRUE(none.shown().isEmpty());
}

TEST_F(TechniciansTest, EachStateButtonSetsItsStateAndClearsWhomHeServesExceptBusy)
{
    struct Case
    {
        void (TjsglForm::*button)();
        const char* name;
        const char* after;
        const char* icon;
    };
    const Case cases[] = {
        {&TjsglForm::BitBtn8Click, "繁忙", "忙/正在为001:做足疗服务", "1"},
        {&TjsglForm::BitBtn5Click, "停工", "停工/", "2"},
        {&TjsglForm::BitBtn6Click, "开工", "闲/", "0"},
        {&TjsglForm::BitBtn7Click, "空闲", "闲/", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same busy row. Without the reset, the 繁忙 case could not show
        // that the served text is kept, nor the others that it is cleared.
        exec("update [技师] set [当前状态]='忙',[当前服务对象]='正在为001:做足疗服务' where [编号]='02'");
        selectTechnician("02");
        (w->*c.button)();
        expectMessage("确定要改变技师状态吗？", QMessageBox::Question);
        EXPECT_EQ(technician("02"), c.after);
        // Index 1 is 02, since the icons are ordered by number.
        EXPECT_EQ(icons().at(1), QString("02(小红):") + c.icon);
        EXPECT_EQ(dm().ADODS_jsgl.text("编号"), "02") << "the grid stays on him";
    }
    // The last case left 02 at 闲, so a 停工 that got through despite the Cancel would show up here.
    messages().answer(QMessageBox::Cancel);
    w->BitBtn5Click();
    expectMessage("确定要改变技师状态吗？", QMessageBox::Question);
    EXPECT_EQ(technician("02"), "闲/");
}

TEST_F(TechniciansTest, AFilteredOutTechnicianStillChangesButNoIconMoves)
{
    w->SpeedButton6Click(); // 闲状态
    EXPECT_EQ(icons(), QStringList({"01(小兰):0"}));
    // 03 has no icon under this filter but is still found in the dataset: the icon filter does not
    // narrow the grid.
    selectTechnician("03");
    w->BitBtn6Click();
    expectMessage("确定要改变技师状态吗？", QMessageBox::Question);
    EXPECT_EQ(technician("03"), "闲/");
    EXPECT_EQ(icons(), QStringList({"01(小兰):0"}));
    w->SpeedButton7Click();
    EXPECT_EQ(icons(), QStringList({"02(小红):1"}));
    // By now 01 and 03 are 闲 and 02 is 忙. Nobody is left in 停工, and this view comes out empty.
    w->N4Click();
    EXPECT_TRUE(icons().isEmpty());
    w->N1Click();
    EXPECT_EQ(icons().size(), 3);
}

TEST_F(TechniciansTest, ShiftAssignmentDatesEveryRowAndRefusesImpossibleHours)
{
    selectTechnician("02");
    TjspbForm* shift = app::forms().jspbForm;
    QStringList shown;
    {
        // The script has to exist before BitBtn4Click, because it runs while that call is held in
        // the modal dialog. Its return value becomes the dialog's result.
        ui::ModalScript script([&](QDialog* d) {
            shown << d->objectName();
            EXPECT_EQ(shift->ComboBox1->count(), 2);
            EXPECT_EQ(shift->ComboBox1->currentText(), "早班");
            EXPECT_EQ(shift->MaskEdit1->text(), "08:00:00");
            shift->ComboBox1->setCurrentIndex(1);
            shift->ComboBox1Change();
            EXPECT_EQ(shift->MaskEdit1->text() + "-" + shift->MaskEdit2->text(), "16:00:00-23:59:59");
            // Empty, hour out of range, minute out of range, and an hour of one digit. Each is
            // refused with the same message and the dialog stays usable for the next try.
            for (const char* bad : {"", "25:00:00", "12:60:00", "1:00:00"}) {
                shift->MaskEdit2->setText(bad);
                shift->BitBtn1Click();
                expectMessage("请输入有效的服务时间！");
            }
            // The one match is 03, put on 晚班 in SetUp.
            EXPECT_EQ(count("技师", "[服务班次]='晚班'"), 1) << "nothing written yet";
            shift->MaskEdit2->setText("22:30:00");
            shift->BitBtn1Click();
            return int(QDialog::Accepted);
        });
        w->BitBtn4Click();
    }
    EXPECT_EQ(shown, QStringList{"jspbForm"});
    EXPECT_EQ(scalar("select [服务班次]||' '||[起始时间]||' '||[终止时间] from [技师] where [编号]='02'").toString(),
              "晚班 16:00:00 22:30:00");
    // Both roster rows take the new date although just 02 was assigned. The shift and hours change
    // on his row alone, and 01 keeps 早班.
    EXPECT_EQ(count("技师排班", "[排班时间]='2026-01-15 00:00:00'"), 2) << "every row is dated today";
    EXPECT_EQ(
        scalar("select [服务班次]||' '||[起始时间]||' '||[终止时间] from [技师排班] where [技师编号]='02'").toString(),
        "晚班 16:00:00 22:30:00");
    EXPECT_EQ(scalar("select [服务班次] from [技师排班] where [技师编号]='01'").toString(), "早班");

    // Without a row of his own nothing is added.
    selectTechnician("03");
    {
        ui::ModalScript script([&](QDialog*) {
            shift->BitBtn1Click();
            return int(QDialog::Accepted);
        });
        w->BitBtn4Click();
    }
    EXPECT_EQ(count("技师排班"), 2);
}

TEST_F(TechniciansTest, FiltersByShiftAndNameAndPrintsWhatIsShown)
{
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("早班"));
    w->SpeedButton1Click();
    EXPECT_EQ(listed(), QStringList({"小红", "小兰"}));
    // The shift is still 早班, so both conditions apply together and 小红 drops out.
    w->Edit1->setText("兰");
    w->SpeedButton1Click();
    EXPECT_EQ(listed(), QStringList({"小兰"}));
    w->ComboBox1->setCurrentIndex(0);
    w->Edit1->setText("小");
    w->SpeedButton1Click();
    EXPECT_EQ(listed().size(), 3);
    w->Edit1->setText("青");
    w->SpeedButton1Click();
    TfwsxxreportForm* report = app::forms().fwsxxreportForm;
    TVornPreview* preview = report->QuickRep1Preview();
    // The report follows the grid's current filter, here the single row matching 青.
    EXPECT_EQ(report->QuickRep1->rowCount(), 1);
    EXPECT_EQ(report->QuickRep1->rows()->value(0, "姓名"), "小青");
    preview->close();
    w->SpeedButton2Click();
    EXPECT_EQ(w->Edit1->text(), "");
    EXPECT_EQ(listed().size(), 3);
}

} // namespace
