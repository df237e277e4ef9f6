// The add-consumption window and its launcher, driven through their controls and handlers.
#include "reception/consumption_fixture.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "print/vornpreviewform.h"
#include "reception/xfdjreportform.h"
#include "reception/xzjsform.h"
#include "reception/zjxfform.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// Booking runs through modal windows, so a ui::ModalScript plays the user while
// PrepareAddConsumptionWindow or BitBtn7Click waits for a result. The pointers main, w and chooser
// belong to app::forms() and are valid only between createAll() and destroyAll(). J01 is the only
// technician, so the chooser's list has a single row.
class AddConsumptionWindow : public test::ConsumptionTest
{
protected:
    void SetUp() override
    {
        ConsumptionTest::SetUp();
        addTechnician("J01", "小王");
        app::forms().createAll();
        app::forms().LoginForm->CurrentOperator = "收银员";
        main = app::forms().mainForm;
        w = app::forms().zjxfForm;
        chooser = app::forms().xzjsForm;
    }
    void TearDown() override
    {
        // A preview takes its own top-level helpers with it: collect first, then delete.
        QList<QPointer<TVornPreview>> previews;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<TVornPreview*>(top))
                previews << preview;
        // A QPointer turns null when deleting an earlier preview has destroyed this one as well,
        // and deleting null does nothing. With plain pointers the same preview could be deleted
        // twice.
        for (const QPointer<TVornPreview>& preview : previews)
            delete preview.data();
        app::forms().destroyAll();
        ConsumptionTest::TearDown();
    }
    // Opens the window for a tag as the board does and leaves it filled, as while it is shown.
    void open(const QString& tag = "001")
    {
        // The script ends the modal run at once without pressing 退出. That button is what closes
        // the datasets, so they stay open and filled for the test.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Accepted); });
        main->PrepareAddConsumptionWindow(tag);
    }
    // Presses 加单 with the chooser played by chooserUser (which returns the chooser's result).
    void add(std::function<int(TxzjsForm*)> chooserUser = {})
    {
        // Any dialog other than the chooser, and a chooser for which no user was passed, is
        // answered with Rejected. The list of opened dialogs is copied to shown before the script
        // goes out of scope, and each call replaces the one before.
        ui::ModalScript script([&](QDialog* d) {
            if (auto* c = qobject_cast<TxzjsForm*>(d); c && chooserUser)
                return chooserUser(c);
            return int(QDialog::Rejected);
        });
        w->BitBtn7Click();
        shown = script.shown();
    }
    void chooseGoods(const QString& code)
    {
        // Works like a click in the grid: the row is made current first, because DBGrid1CellClick
        // takes the item from the current row. Only rows that the search box lets through are
        // looked at, so a code filtered out is reported as missing.
        data::Dataset& goods = dm().ADODS_xmqd;
        for (int r = 0; r < goods.recordCount(); ++r) {
            goods.setRow(r);
            if (goods.text("项目编码") == code) {
                w->DBGrid1CellClick();
                return;
            }
        }
        ADD_FAILURE() << "no goods " << code.toStdString();
    }
    QTreeWidgetItem* leaf(const QString& caption)
    {
        // Looks through the root, the categories and the items for the full caption, price
        // included. Null means no match, so callers must check before they use the node's members.
        const QList<QTreeWidgetItem*> found = w->TreeView1->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    void expectMessage(const QString& text, QMessageBox::Icon icon)
    {
        // Taking the messages clears them, so one left over from an earlier step would make the
        // count 2 and fail here.
        const QList<ui::ShownMessage> m = messages().take();
        ASSERT_EQ(m.size(), 1) << test::texts(m).join(" | ").toStdString();
        EXPECT_EQ(m[0].text, text);
        EXPECT_EQ(m[0].caption, "提示信息");
        EXPECT_EQ(m[0].icon, icon);
    }
    int boardPicture(const QString& number)
    {
        // The search is cut to the views in use. The result -2 means that the number is not on the
        // board at all; an occupied room is expected to give 1.
        for (QListWidget* view : main->BoardViews.mid(0, main->BoardViewCount))
            for (int r = 0; r < view->count(); ++r)
                if (view->item(r)->text() == number)
                    return TmainForm::boardItemPicture(view->item(r));
        return -2;
    }

    TmainForm* main = nullptr;
    TzjxfForm* w = nullptr;
    TxzjsForm* chooser = nullptr;
    QStringList shown;
};

TEST_F(AddConsumptionWindow, TheLauncherFillsTheWindowForTheTagsOpenBill)
{
    // Leftovers of an earlier use are planted first: a row in the pick list, the second tab and a
    // search text. The checks in the script then show that the launcher clears each of them.
    insert("新增消费", {{"帐单号", "旧"}, {"消费项目", "上次"}});
    addLine("001", "男浴资", 20, 1);
    w->PageControl1->setCurrentIndex(1);
    w->Edit1->setText("可");
    // The checks run inside the script because PrepareAddConsumptionWindow returns only after the
    // window has closed. They see the window as the user would on opening.
    ui::ModalScript script([&](QDialog* d) {
        EXPECT_EQ(d, w);
        EXPECT_EQ(w->BillNo, kBill);
        EXPECT_EQ(w->HandTagNo, "001");
        EXPECT_TRUE(w->ItemCode.isEmpty());
        EXPECT_EQ(w->Edit1->text(), "");
        EXPECT_EQ(w->Edit2->text(), "1");
        EXPECT_EQ(w->Label3->text(), "001");
        EXPECT_EQ(w->Panel4->text(), "001  消费清单");
        EXPECT_EQ(w->PageControl1->currentIndex(), 0);
        EXPECT_EQ(count("新增消费"), 0);
        // Every goods item, unfiltered, with its category column hidden.
        EXPECT_EQ(dm().ADODS_xmqd.recordCount(), count("商品信息"));
        EXPECT_EQ(dm().ADODS_xmqd.columns(), (QStringList{"项目编码", "项目类别", "项目名称", "单价", "当前库存"}));
        EXPECT_TRUE(w->DBGrid1->isColumnHidden(1));
        EXPECT_EQ(w->DBGrid1->columnWidth(2), 90);
        // The tag's lines with their numbers hidden.
        EXPECT_EQ(dm().ADOQ_gkxf.recordCount(), 1);
        EXPECT_TRUE(w->DBGrid2->isColumnHidden(0));
        EXPECT_EQ(w->DBGrid2->columnWidth(7), 120);
        // The tree: all goods, the categories in table order, each item under its own.
        QTreeWidgetItem* root = w->TreeView1->topLevelItem(0);
        EXPECT_EQ(w->TreeView1->topLevelItemCount(), 1);
        EXPECT_EQ(root->text(0), "全部商品");
        EXPECT_TRUE(root->isExpanded());
        QStringList categories;
        for (int i = 0; i < root->childCount(); ++i)
            categories << root->child(i)->text(0);
        EXPECT_EQ(categories, (QStringList{"基础类", "服务类", "酒水"}));
        // A leaf reads code, colon, name, blank and the price with two decimals, so 88 appears as
        // 88.00. Tests that look up a leaf must write the caption in exactly this form.
        EXPECT_EQ(root->child(1)->child(0)->text(0), "102:足疗 ￥88.00");
        EXPECT_EQ(root->child(2)->child(0)->text(0), "101:可乐 ￥5.00");
        EXPECT_EQ(root->child(0)->childCount(), 2); // the two bath fees
        w->BitBtn6Click();
        return int(QDialog::Accepted);
    });
    main->PrepareAddConsumptionWindow("001");
    EXPECT_EQ(script.shown(), QStringList{"zjxfForm"});
    // 退出 lets the datasets go.
    EXPECT_FALSE(dm().ADODS_xmqd.isOpen());
    EXPECT_FALSE(dm().ADOQ_gkxf.isOpen());

    // A tag without an open bill gets an empty bill number and no lines.
    open("003");
    // Tag 001's line was listed by the previous opening, so an empty list here also shows that
    // nothing is carried over between tags.
    EXPECT_EQ(w->BillNo, "");
    EXPECT_EQ(dm().ADOQ_gkxf.recordCount(), 0);
}

TEST_F(AddConsumptionWindow, TreeLeavesKeepNamesWithBlanksAndColonsWhole)
{
    // The names hold the very characters that separate the parts of a caption. S2:套餐:A B ￥12.00
    // must be cut at its first colon and its last blank; any other cut would lose part of 套餐:A B.
    addGoods("S1", "服务类", "精油 按摩", 88.5);
    addGoods("S2", "酒水", "套餐:A B", 12);
    open();
    struct Case
    {
        QString caption;
        QString code;
        QString name;
        double price;
    };
    for (const Case& c :
         {Case{"S1:精油 按摩 ￥88.50", "S1", "精油 按摩", 88.5}, Case{"S2:套餐:A B ￥12.00", "S2", "套餐:A B", 12}}) {
        QTreeWidgetItem* node = leaf(c.caption);
        ASSERT_TRUE(node) << c.caption.toStdString();
        w->ChooseTreeNode(node);
        EXPECT_EQ(w->ItemCode, c.code);
        EXPECT_EQ(w->ItemName, c.name);
        EXPECT_DOUBLE_EQ(w->UnitPrice, c.price);
    }
    // A press that misses a leaf leaves nothing chosen.
    for (QTreeWidgetItem* node : {leaf("全部商品"), leaf("服务类"), static_cast<QTreeWidgetItem*>(nullptr)}) {
        // A real leaf is chosen before each miss, so the test sees the fields being cleared and
        // not merely fields that were empty already.
        w->ChooseTreeNode(leaf("S1:精油 按摩 ￥88.50"));
        w->ChooseTreeNode(node);
        EXPECT_TRUE(w->ItemCode.isEmpty());
        EXPECT_TRUE(w->ItemName.isEmpty());
        EXPECT_EQ(w->UnitPrice, 0);
    }

    // A real mouse press on a leaf chooses it, and the chosen name is what is booked.
    w->resize(900, 600);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->PageControl1->setCurrentIndex(1);
    // An item in a collapsed branch has no visible rectangle, so the tab is switched and the tree
    // expanded before visualItemRect() is asked where to click.
    w->TreeView1->expandAll();
    QTreeWidgetItem* massage = leaf("S1:精油 按摩 ￥88.50");
    QTest::mouseClick(w->TreeView1->viewport(), Qt::LeftButton, {}, w->TreeView1->visualItemRect(massage).center());
    EXPECT_EQ(w->ItemName, "精油 按摩");
    // Saving a picture does not create missing folders, so the folder is made first.
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(w->grab().save(LANYUE_PICTURE_DIR "/add-consumption.png"));
    w->Edit2->setText("2");
    // This replaces the massage chosen by the mouse. The booking must follow the latest choice: 2
    // of S2 at 12 make the 24 checked below.
    w->ChooseTreeNode(leaf("S2:套餐:A B ￥12.00"));
    add();
    EXPECT_EQ(scalar("select [消费项目] from [顾客消费]"), "套餐:A B");
    EXPECT_EQ(scalar("select [消费金额] from [顾客消费]").toDouble(), 24);
}

TEST_F(AddConsumptionWindow, TheSearchBoxMatchesCodeOrNameLiterally)
{
    // These names hold a real % and a real _, so each search for one of these characters has
    // exactly one hit. Read as wildcards, both would list all six items.
    addGoods("103", "酒水", "100%果汁", 8);
    addGoods("104", "酒水", "冰_红茶", 6);
    open();
    auto listed = [&] {
        QStringList codes;
        data::Dataset& goods = dm().ADODS_xmqd;
        for (int r = 0; r < goods.recordCount(); ++r)
            codes << goods.value(r, 0).toString();
        return codes;
    };
    struct Case
    {
        const char* text;
        QStringList codes;
    };
    // Trimmed to 01, the second text is found inside 001 and 101 but not in 002 or 103, so a code
    // matches on any part and not only from its start.
    const Case cases[] = {
        {"可", {"101"}}, {" 01 ", {"001", "101"}}, // trimmed; the code matches
        {"%", {"103"}},  {"_", {"104"}},           {"果汁", {"103"}}, {"", {"001", "002", "101", "102", "103", "104"}},
    };
    for (const Case& c : cases) {
        w->Edit1->setText(c.text);
        EXPECT_EQ(listed(), c.codes) << c.text;
    }
    w->Edit1->setText("可乐");
    // In the filtered list 可乐 is the first row, while in the full list the first row is 001. The
    // click must therefore take the item from the rows on display.
    chooseGoods("101");
    EXPECT_EQ(w->ItemCode, "101");
    EXPECT_EQ(w->ItemName, "可乐");
    EXPECT_DOUBLE_EQ(w->UnitPrice, 5);
}

TEST_F(AddConsumptionWindow, AGoodsLineIsAddedAndShownEachTimeAddIsPressed)
{
    open();
    add();
    expectMessage("请点击选择消费商品！", QMessageBox::Warning);
    EXPECT_EQ(count("顾客消费"), 0);

    chooseGoods("101");
    w->Edit2->setText("3");
    add();
    add(); // the chosen item stays chosen
    // Each press books 3 at 5, which is 15, as a line of its own. Two presses give two lines and a
    // tag total of 30, not one merged line of 6.
    EXPECT_EQ(count("顾客消费", "[消费项目]='可乐' and [消费数量]=3 and [消费金额]=15"), 2);
    EXPECT_EQ(count("新增消费"), 2);
    EXPECT_EQ(dm().ADOQ_gkxf.recordCount(), 2);
    EXPECT_TRUE(w->DBGrid2->isColumnHidden(0));
    EXPECT_DOUBLE_EQ(tagTotal("001"), 30);
    EXPECT_TRUE(shown.isEmpty()) << "goods need no technician";

    // An empty quantity box books 0.
    w->Edit2->clear();
    add();
    EXPECT_EQ(w->Edit2->text(), "0");
    EXPECT_EQ(count("顾客消费", "[消费数量]=0 and [消费金额]=0"), 1);
}

TEST_F(AddConsumptionWindow, AQuantityThatIsNoNumberIsRefusedBeforeAnythingIsWritten)
{
    addRoom("V01", "VIP", 100, true);
    addLine("001", "男浴资", 20, 1);
    open();
    // 101 is plain goods and V01 is a room, which also changes the room's own row. Both kinds must
    // check the quantity before they write.
    for (const char* code : {"101", "V01"}) {
        chooseGoods(code);
        w->Edit2->setText("1..5");
        add();
        expectMessage("“消费数量”中的“1..5”不是有效的数值！", QMessageBox::Critical);
    }
    EXPECT_EQ(count("顾客消费"), 1);
    EXPECT_EQ(count("新增消费"), 0);
    // The room is still free and keeps its earlier tag text, so no part of occupying it ran before
    // the quantity was refused.
    EXPECT_EQ(row("select [状态],[来宾手牌] from [手牌房间] where [编号]='V01'"),
              (QVariantMap{{"状态", "可供"}, {"来宾手牌", "旧;"}}));
    EXPECT_EQ(scalar("select [消费项目] from [顾客消费]"), "男浴资");
}

TEST_F(AddConsumptionWindow, AServiceIsBookedWithTheTechnicianChosenInOneAction)
{
    setTechnicianSwitches(true, false);
    addRule("服务类", "102", "高级", 10, 15, 1);
    open();
    chooseGoods("102");
    w->Edit2->setText("2");
    // This function runs while BitBtn7Click is waiting for the chooser, so it can check both how
    // the window was prepared and that the database is still untouched.
    add([&](TxzjsForm* c) {
        // The chooser as the window prepares it.
        EXPECT_EQ(c->Label5->text(), "足疗");
        EXPECT_EQ(c->Edit1->text(), "");
        EXPECT_EQ(c->Edit2->text(), "0");
        EXPECT_TRUE(c->RadioButton1->isChecked());
        EXPECT_FALSE(c->RadioButton2->isChecked());
        EXPECT_FALSE(c->CheckBox1->isChecked());
        EXPECT_FALSE(c->Confirmed);
        EXPECT_FALSE(c->ReassignMode);
        EXPECT_EQ(c->HandTagNo, "001");
        EXPECT_EQ(c->BillNo, kBill);
        EXPECT_EQ(c->ItemCategory, "服务类");
        EXPECT_EQ(c->ItemCode, "102");
        EXPECT_EQ(c->BillingMode, "预设单价");
        EXPECT_DOUBLE_EQ(c->Quantity, 2);
        EXPECT_DOUBLE_EQ(c->UnitPrice, 88);
        EXPECT_TRUE(dm().ADOQ_xzfws.isOpen());
        EXPECT_EQ(dm().ADOQ_xzfws.recordCount(), 1);
        EXPECT_EQ(c->DBGrid1->columnWidth(4), 100);
        // Nothing is written while the user chooses.
        EXPECT_EQ(count("顾客消费"), 0);
        // RadioButton2 stands for 点单 and takes the second rate of the rule, so 15 is stored below
        // and not 10.
        c->RadioButton2->setChecked(true);
        c->CheckBox1->setChecked(true);
        c->Edit2->setText("30");
        c->BitBtn1Click();
        // ReassignMode is false, so confirming has only recorded the choice. The bill line, the
        // commission, the reminder and the technician's status follow after the chooser has
        // returned.
        EXPECT_EQ(count("顾客消费"), 0);
        // Passing on the dialog's own result lets BitBtn7Click see what the pressed button set,
        // where a fixed value would hide a button that sets the wrong one.
        return c->result();
    });
    EXPECT_EQ(shown, QStringList{"xzjsForm"});
    // The amount is the quantity times the unit price: 2 at 88 make 176.
    EXPECT_EQ(row("select [消费项目],[服务生],[消费金额] from [顾客消费]"),
              (QVariantMap{{"消费项目", "足疗"}, {"服务生", "小王"}, {"消费金额", 176.0}}));
    EXPECT_EQ(row("select [技师编号],[提成类型],[提成比例] from [员工提成]"),
              (QVariantMap{{"技师编号", "J01"}, {"提成类型", "点单"}, {"提成比例", 15.0}}));
    EXPECT_EQ(scalar("select [提醒内容] from [技师提醒]"), "001:足疗 已计时30分钟！服务生:J01");
    EXPECT_EQ(scalar("select [当前状态] from [技师]"), "忙");
    EXPECT_EQ(row("select [消费项目],[服务生],[金额] from [新增消费]"),
              (QVariantMap{{"消费项目", "足疗"}, {"服务生", "*"}, {"金额", 176.0}}));
    EXPECT_DOUBLE_EQ(tagTotal("001"), 176);
    EXPECT_FALSE(dm().ADOQ_xzfws.isOpen());
}

TEST_F(AddConsumptionWindow, ACancelledChooserAddsNothing)
{
    open();
    chooseGoods("102");
    add([](TxzjsForm* c) {
        c->BitBtn2Click();
        return c->result();
    });
    EXPECT_EQ(shown, QStringList{"xzjsForm"});
    EXPECT_EQ(count("顾客消费"), 0);
    EXPECT_EQ(count("新增消费"), 0);
    EXPECT_EQ(count("员工提成"), 0);
}

TEST_F(AddConsumptionWindow, AFailedServiceLeavesNothingAndCanBeRetried)
{
    setTechnicianSwitches(true, false);
    open();
    chooseGoods("102");
    // No row is selected here: J01 is the only technician and is already current when the list
    // opens.
    auto pickFirst = [](TxzjsForm* c) {
        c->BitBtn1Click();
        return c->result();
    };
    // The trigger makes the insert into 新增消费 fail. RAISE(ABORT) undoes that one statement only, so
    // whatever the booking wrote before it has to be rolled back by the program; the checks below
    // look for such remains in the bill, the commissions and the technician's status.
    exec("create trigger fail_pick before insert on [新增消费] begin select raise(abort, 'disk full'); end");
    add(pickFirst);
    const QList<ui::ShownMessage> m = messages().take();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].icon, QMessageBox::Critical);
    EXPECT_EQ(count("顾客消费"), 0);
    EXPECT_EQ(count("员工提成"), 0);
    EXPECT_EQ(scalar("select [当前状态] from [技师]"), "闲");
    EXPECT_DOUBLE_EQ(tagTotal("001"), 0);

    exec("drop trigger fail_pick");
    // The goods are not chosen again: the choice survives the failure, so pressing the button once
    // more is enough.
    add(pickFirst);
    EXPECT_EQ(count("顾客消费"), 1);
    EXPECT_EQ(count("员工提成"), 1);
    EXPECT_EQ(scalar("select [当前状态] from [技师]"), "忙");
}

TEST_F(AddConsumptionWindow, ARoomItemMovesTheBoardOnlyWhileItShowsRooms)
{
    // V01 is created with 100 and with this tariff. The tariff's 30 is what becomes the unit price
    // and the booked amount.
    addTariff("钟点A", 30);
    addRoom("V01", "VIP", 100, true, "钟点A");
    addRoom("V02", "VIP", 100, true, "钟点A");
    main->Image1MouseDown(300); // rooms
    // Label23 is the 占用 counter. Its text is kept from before the booking, because the room's
    // picture changes at once while the counter does not.
    const QString occupied = main->Label23->text();
    open();
    chooseGoods("V01");
    EXPECT_DOUBLE_EQ(w->UnitPrice, 30);
    add();
    EXPECT_EQ(boardPicture("V01"), 1);
    EXPECT_EQ(main->Label23->text(), occupied) << "the counters wait for the next tick";
    EXPECT_EQ(scalar("select [消费金额] from [顾客消费] where [消费项目]='V01包间'").toDouble(), 30);

    // The same room again, on this tag or another, is refused.
    for (const char* tag : {"001", "002"}) {
        // The refusal names 001, which holds the room, for both tags, so even the holder cannot
        // book the room a second time from this window.
        open(tag);
        chooseGoods("V01");
        add();
        expectMessage("此包间已被001占用！\r若要向此房间追加手牌请在该房间操作！", QMessageBox::Warning);
    }
    EXPECT_EQ(count("顾客消费", "[消费项目]='V01包间'"), 1);

    main->Image1MouseDown(0); // hand tags: no room on the board to move
    open("002");
    chooseGoods("V02");
    add();
    EXPECT_EQ(scalar("select [状态] from [手牌房间] where [编号]='V02'"), "占用");
    main->Image1MouseDown(300);
    EXPECT_EQ(boardPicture("V02"), 1) << "rebuilt from the database";
}

TEST_F(AddConsumptionWindow, TheSlipPrintsThePickListOnRollPaper)
{
    addGoods("S1", "酒水", "精油 按摩 套餐", 88.5);
    open();
    // The slip prints the pick list, which the launcher has just emptied, so there is nothing to
    // print until something is added.
    w->BitBtn4Click();
    expectMessage("本次消费项目为空！", QMessageBox::Warning);

    chooseGoods("101");
    w->Edit2->setText("2");
    add();
    chooseGoods("S1");
    w->Edit2->setText("1");
    add();
    // The 30 seconds show that the printed time is cut to the minute: 10:07:30 gives 10:07 and is
    // not rounded up.
    core::setNow(QDateTime(QDate(2026, 1, 15), QTime(10, 7, 30)));
    w->BitBtn4Click();

    TxfdjreportForm* slip = app::forms().xfdjreportForm;
    EXPECT_EQ(slip->TitleText, "顾客新增消费单");
    EXPECT_EQ(slip->HandTagText, "001");
    EXPECT_EQ(slip->TimeText, "消费时间：2026-01-15 10:07");
    const auto report = slip->BuildReport();
    EXPECT_EQ(report->rowCount(), 2);
    EXPECT_DOUBLE_EQ(report->pageSize().width(), 58);
    // The paper grows with the list: 6 for each of the 2 rows plus a fixed 44 make 56. That is
    // what keeps the slip on a single page, and the preview must have the same height.
    EXPECT_DOUBLE_EQ(report->pageSize().height(), 6 * 2 + 44);
    EXPECT_EQ(report->pageCount(), 1);
    EXPECT_EQ(report->rows()->value(1, "消费项目"), "精油 按摩 套餐");
    // Only visible previews count. Exactly one shows that the refused first press opened none and
    // that BuildReport() opens none by itself.
    int previews = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TVornPreview*>(top); preview && preview->isVisible()) {
            ++previews;
            EXPECT_DOUBLE_EQ(preview->report().pageSize().height(), 56);
        }
    EXPECT_EQ(previews, 1);
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(report->toImage(0, 200).save(LANYUE_PICTURE_DIR "/consumption-slip.png"));
}

} // namespace
