/*
 * Works the room type, single room and batch dialogs through the buttons of the settings window
 * and checks the messages, the focus and the rows they leave in the database.
 * RoomDialogsTest::open() ties these together: it installs a script, calls the button's slot and
 * hands the dialog to a lambda that fills boxes and presses its buttons. Messages are checked
 * inside the lambda, stored rows usually after open() has returned. A type of nature 包间 is also a
 * goods category and its rooms are also goods, so many tests check both sides.
 */
#include "settings_fixture.h"

#include "admin/fjlxform.h"
#include "admin/plspfjform.h"
#include "admin/spfjform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>

using test::SettingsTest;

namespace {

class RoomDialogsTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the insert and load() work on what it prepares. The
        // two billing types are the ones the type dialog offers in ComboBox2. Rows a test adds by
        // SQL come after this load, so a test that selects one of them reopens the grid first.
        SettingsTest::SetUp();
        exec("insert into [钟点计费] ([包厢计费类型]) values ('标准'),('夜场')");
        load(0);
    }
    // Opens through the settings window's button and lets `play` act in the dialog.
    template <class Dialog> QStringList open(void (TxtszForm::*opener)(), const std::function<void(Dialog*)>& play)
    {
        ui::ModalScript script([&](QDialog* d) {
            // Dialog must be the class that the opener really shows; for another class
            // qobject_cast yields null and `play` would receive that.
            play(qobject_cast<Dialog*>(d));
            // Passes on the outcome that the presses in `play` produced, so a refused entry does
            // not count as accepted.
            return d->result();
        });
        (w->*opener)();
        // The names of the dialogs shown; an empty list means that the opener refused before
        // showing one.
        return script.shown();
    }
};

TEST_F(RoomDialogsTest, TypeDialogRefusesEmptyAndDuplicateEntries)
{
    addType("VIP", "包间");
    open<TfjlxForm>(&TxtszForm::BitBtn2Click, [&](TfjlxForm* f) {
        f->BitBtn1Click();
        expectMessage("项目名称不能为空！", "提示信息", QMessageBox::Critical);
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        // Same name and nature as the database compares them.
        f->Edit1->setText(" vip ");
        f->ComboBox1->setCurrentText("包间");
        f->BitBtn1Click();
        expectMessage("重复的项目名称和性质！", "提示信息", QMessageBox::Critical);
        EXPECT_EQ(f->focusWidget(), f->ComboBox1);
        // The same name with another nature is allowed.
        f->ComboBox1->setCurrentText("男");
        f->BitBtn1Click();
        EXPECT_EQ(f->result(), QDialog::Accepted);
    });
    // The new row is found by the name without its blanks. It also shows the defaults of a type of
    // nature 男 when nothing else is entered: 男浴资 and a capacity of 0.
    EXPECT_EQ(count("房间类型", "[项目名称]='vip' and [项目性质]='男' and [消费浴资]='男浴资' and [容纳人数]=0"), 1);
    EXPECT_EQ(dm().ADODS_fjlx.recordCount(), 2);
}

TEST_F(RoomDialogsTest, NewRoomTypeGetsItsCategoryAndAModifyRepricesItsGoods)
{
    open<TfjlxForm>(&TxtszForm::BitBtn2Click, [&](TfjlxForm* f) {
        EXPECT_FALSE(f->ComboBox2->isEnabled());
        EXPECT_EQ(f->ComboBox2->count(), 2);
        f->Edit1->setText("豪华");
        f->ComboBox1->setCurrentText("包间");
        // Choosing 包间 switches RadioButton1 off and locks it, which is why 消费浴资 is stored as 无
        // below.
        EXPECT_FALSE(f->RadioButton1->isChecked());
        EXPECT_FALSE(f->RadioButton1->isEnabled());
        EXPECT_TRUE(f->CheckBox2->isEnabled());
        f->CheckBox2->setChecked(true);
        // click() emits clicked(), which setChecked() would not. The billing types can be chosen
        // only once this box is on, and the first one, 标准, is then preselected.
        f->CheckBox1->click();
        EXPECT_EQ(f->ComboBox2->currentText(), "标准");
        f->CurrencyEdit2->setValue(388);
        f->BitBtn1Click();
    });
    EXPECT_EQ(count("房间类型", "[项目名称]='豪华' and [消费浴资]='无' and [免浴资]=1 and [计费方式]='标准' and "
                                "[全天房价]=388"),
              1);
    // Saving a room type also creates a goods category of the same name, marked as needing no
    // attendant.
    EXPECT_EQ(count("商品类别", "[商品类别]='豪华' and [是否需要服务生提供服务]='不需要'"), 1);

    addTag("808", "豪华", "包间");
    addGoods("808", "豪华");
    addGoods("X1", "豪华"); // added to the category by hand
    w->ReopenGrid(w->DBGrid1);
    select(dm().ADODS_fjlx, "项目名称", "豪华");
    open<TfjlxForm>(&TxtszForm::BitBtn3Click, [&](TfjlxForm* f) {
        EXPECT_FALSE(f->Edit1->isEnabled());
        EXPECT_EQ(f->Edit1->text(), "豪华");
        EXPECT_TRUE(f->CheckBox1->isChecked());
        EXPECT_TRUE(f->CheckBox2->isChecked());
        EXPECT_EQ(f->CurrencyEdit2->value(), 388);
        f->ComboBox2->setCurrentText("夜场");
        f->CurrencyEdit2->setValue(458);
        f->BitBtn1Click();
    });
    // Goods are repriced by category and not by matching rooms: 808 has a room and X1 has none,
    // yet both go to 458 and 夜场.
    EXPECT_EQ(count("商品信息", "[项目类别]='豪华' and [预设单价]=458 and [计费方式]='夜场'"), 2);
    // A modify reuses the category made with the type and adds no second one.
    EXPECT_EQ(count("商品类别", "[商品类别]='豪华'"), 1);
}

TEST_F(RoomDialogsTest, SingleDialogRefusalsAndRoomAsGoods)
{
    // No type exists yet, so the combo box has nothing valid to offer and even a filled-in number
    // is refused.
    open<TspfjForm>(&TxtszForm::BitBtn6Click, [&](TspfjForm* f) {
        f->Edit1->setText("1");
        f->BitBtn1Click();
        expectMessage("所属项目不合法！", "提示信息", QMessageBox::Critical);
    });
    addType("VIP", "包间", 388, "标准");
    addTag("A01", "VIP", "包间");
    open<TspfjForm>(&TxtszForm::BitBtn6Click, [&](TspfjForm* f) {
        EXPECT_EQ(f->ComboBox1->currentText(), "VIP(包间)");
        f->BitBtn1Click();
        expectMessage("编号不能为空！", "提示信息", QMessageBox::Critical);
        // Blanks are cut and case is ignored in the comparison, so this collides with A01.
        f->Edit1->setText(" a01 ");
        f->BitBtn1Click();
        expectMessage("重复的编号！", "提示信息", QMessageBox::Critical);
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        f->Edit1->setText(" 808 ");
        f->Edit2->setText(" 二楼 ");
        f->BitBtn1Click();
    });
    EXPECT_EQ(count("手牌房间", "[编号]='808' and [名称]='VIP' and [性质]='包间' and [状态]='可供' and "
                                "[所在区域]='二楼' and [人数]=0 and [来宾手牌]=''"),
              1);
    // A room is stored a second time as goods: its number is the code, its type the category, and
    // the name is number plus nature, 808 and 包间. Price and billing come from the type, here 388
    // and 标准.
    EXPECT_EQ(count("商品信息", "[项目编码]='808' and [项目类别]='VIP' and [项目名称]='808包间' and "
                                "[预设单价]=388 and [计费方式]='标准' and [进货标记]=0"),
              1);
    EXPECT_EQ(dm().ADODS_spfj.recordCount(), 2);
}

TEST_F(RoomDialogsTest, ModifyChangesOnlyTheAreaAndIsRefusedForTagsInUse)
{
    addType("男宾", "男");
    // The state decides: a tag in state 预订 is refused before the dialog opens, while one in state
    // 停用 may be modified and keeps that state.
    addTag("1", "男宾", "男", "预订");
    addTag("2", "男宾", "男", "停用");
    w->ReopenGrid(w->DBGrid2);
    select(dm().ADODS_spfj, "编号", "1");
    EXPECT_TRUE(open<TspfjForm>(&TxtszForm::BitBtn8Click, [](TspfjForm*) {}).isEmpty());
    expectMessage("此手牌正在使用，不能修改！", "提示信息", QMessageBox::Warning);

    select(dm().ADODS_spfj, "编号", "2");
    open<TspfjForm>(&TxtszForm::BitBtn8Click, [&](TspfjForm* f) {
        EXPECT_FALSE(f->Edit1->isEnabled());
        EXPECT_EQ(f->ComboBox1->currentText(), "男宾(男)");
        f->Edit2->setText("三楼");
        f->BitBtn1Click();
    });
    EXPECT_EQ(count("手牌房间", "[编号]='2' and [所在区域]='三楼' and [状态]='停用'"), 1);
}

// One run of the batch dialog. The mark goes before the number when markFirst is set and after it
// otherwise; `expected` is in text order, as the query returns it.
struct BatchCase
{
    QString mark;
    bool markFirst;
    QString from, to;
    QStringList expected;
};

TEST_F(RoomDialogsTest, BatchNumbering)
{
    addType("男宾", "男");
    // Text order puts A10 before A2 and 10B before 9B. In the third case the start 098 is read as
    // the number 98, so the leading zero is lost and the result is 98, 99 and 100, with 100
    // sorting first. Equal bounds give a single number.
    const QList<BatchCase> cases = {
        {"A", true, "1", "12", {"A1", "A10", "A11", "A12", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"}},
        {"B", false, "9", "11", {"10B", "11B", "9B"}},
        {"", true, "098", "100", {"100", "98", "99"}},
        {"C", true, "5", "5", {"C5"}},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.mark.toStdString());
        // Each case starts without rooms, so the query finds only the numbers of its own batch.
        exec("delete from [手牌房间]");
        open<TplspfjForm>(&TxtszForm::BitBtn7Click, [&](TplspfjForm* f) {
            EXPECT_TRUE(f->RadioButton1->isChecked());
            f->Edit1->setText(c.from);
            f->Edit2->setText(c.to);
            f->Edit3->setText(c.mark);
            (c.markFirst ? f->RadioButton1 : f->RadioButton2)->setChecked(true);
            f->Edit4->setText("大厅");
            f->BitBtn1Click();
        });
        QStringList numbers;
        // Filtering on type, state and area checks these too: a row with a wrong value in one of
        // them would be missing from the list.
        data::Query q(dm().mainADOC, "select [编号] from [手牌房间] where [名称]='男宾' and [状态]='可供' and "
                                     "[所在区域]='大厅' order by [编号]");
        for (q.open(); !q.eof(); q.next())
            numbers << q.text("编号");
        EXPECT_EQ(numbers, c.expected);
    }
}

TEST_F(RoomDialogsTest, BatchRefusals)
{
    // One dialog takes all the refusals in turn. Each press gets one check further because the
    // previous fault has been mended, which also fixes the order of the checks: start, end, their
    // order, then the type.
    open<TplspfjForm>(&TxtszForm::BitBtn7Click, [&](TplspfjForm* f) {
        f->BitBtn1Click();
        expectMessage("起始编号不能为空！", "提示信息", QMessageBox::Critical);
        f->Edit1->setText("5");
        f->BitBtn1Click();
        expectMessage("终止编号不能为空！", "提示信息", QMessageBox::Critical);
        f->Edit2->setText("4");
        f->BitBtn1Click();
        expectMessage("起始编号不能大于终止编号！", "提示信息", QMessageBox::Warning);
        EXPECT_EQ(f->focusWidget(), f->Edit1);
        f->Edit2->setText("6");
        f->BitBtn1Click(); // no types at all
        expectMessage("所属项目不合法！", "提示信息", QMessageBox::Critical);
    });
    EXPECT_EQ(count("手牌房间"), 0);
}

TEST_F(RoomDialogsTest, BatchOfRoomsLandsTogetherOrNotAtAll)
{
    addType("VIP", "包间", 200);
    // The batch below would make V1 to V4, and V3 is already taken as a goods code. One collision
    // has to undo the whole batch, so neither table may keep V1, V2 or V4.
    addGoods("V3", "基础类"); // a goods code that one of the rooms would take
    open<TplspfjForm>(&TxtszForm::BitBtn7Click, [&](TplspfjForm* f) {
        f->Edit1->setText("1");
        f->Edit2->setText("4");
        f->Edit3->setText("V");
        f->BitBtn1Click();
        const auto shown = messages().take();
        // ASSERT_EQ returns from this lambda only; the row counts after open() are still checked.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
        EXPECT_NE(f->result(), QDialog::Accepted);
    });
    EXPECT_EQ(count("手牌房间"), 0);
    EXPECT_EQ(count("商品信息", "[项目类别]='VIP'"), 0);

    open<TplspfjForm>(&TxtszForm::BitBtn7Click, [&](TplspfjForm* f) {
        f->Edit1->setText("10");
        f->Edit2->setText("12");
        f->Edit3->setText("V");
        f->BitBtn1Click();
    });
    EXPECT_EQ(count("手牌房间", "[性质]='包间'"), 3);
    // The underscore in LIKE stands for exactly one character, so the pattern matches V10包间, V11包间
    // and V12包间 but would not match V1包间.
    EXPECT_EQ(count("商品信息", "[项目类别]='VIP' and [预设单价]=200 and [项目名称] like 'V1_包间'"), 3);
    EXPECT_EQ(dm().ADODS_spfj.recordCount(), 3);
}

TEST_F(RoomDialogsTest, TypeNamesWithBracketsAreKeptWhole)
{
    // A caption is the name followed by the nature in brackets. With brackets in the name itself,
    // as in 豪华(大)(包间), cutting the caption at its first bracket would give 豪华 and lose the rest.
    for (const auto& [name, nature] : {std::pair{"豪华(大)", "包间"}, {"男(VIP)", "男"}}) {
        open<TfjlxForm>(&TxtszForm::BitBtn2Click, [&](TfjlxForm* f) {
            f->Edit1->setText(name);
            f->ComboBox1->setCurrentText(nature);
            f->CurrencyEdit2->setValue(388);
            f->BitBtn1Click();
        });
    }
    open<TspfjForm>(&TxtszForm::BitBtn6Click, [&](TspfjForm* f) {
        f->ComboBox1->setCurrentIndex(f->ComboBox1->findText("豪华(大)(包间)"));
        f->Edit1->setText("808");
        f->BitBtn1Click();
    });
    open<TplspfjForm>(&TxtszForm::BitBtn7Click, [&](TplspfjForm* f) {
        f->ComboBox1->setCurrentIndex(f->ComboBox1->findText("男(VIP)(男)"));
        f->Edit1->setText("1");
        f->Edit2->setText("3");
        f->BitBtn1Click();
    });
    EXPECT_EQ(count("手牌房间", "[编号]='808' and [名称]='豪华(大)' and [性质]='包间'"), 1);
    EXPECT_EQ(count("商品信息", "[项目编码]='808' and [项目类别]='豪华(大)' and [预设单价]=388"), 1);
    EXPECT_EQ(count("手牌房间", "[名称]='男(VIP)' and [性质]='男'"), 3);

    // The filter and the modify dialog find the type by what the list carries, not by its caption.
    load(0);
    // The filter leaves only room 808 and hides the three tags of the batch, so the modify button
    // below works on that room.
    w->ComboBox2->setCurrentIndex(w->ComboBox2->findText("豪华(大)(包间)"));
    ASSERT_EQ(dm().ADODS_spfj.recordCount(), 1);
    open<TspfjForm>(&TxtszForm::BitBtn8Click, [&](TspfjForm* f) {
        EXPECT_EQ(f->ComboBox1->currentText(), "豪华(大)(包间)");
        f->Edit2->setText("三楼");
        f->BitBtn1Click();
    });
    EXPECT_EQ(count("手牌房间", "[编号]='808' and [名称]='豪华(大)' and [性质]='包间' and [所在区域]='三楼'"), 1);
}

TEST_F(RoomDialogsTest, SystemGoodsCategoriesCannotNameARoomType)
{
    // Saving a room type can reprice the goods of the category with its name. The price of 30
    // shows afterwards whether these two goods were touched.
    exec("update [商品信息] set [预设单价]=30 where [项目编码] in ('001','002')");
    for (const QString name : {"基础类", "服务类"}) {
        open<TfjlxForm>(&TxtszForm::BitBtn2Click, [&](TfjlxForm* f) {
            // The result may still be Accepted from the round before, which would make the check
            // for a refusal fail although the entry was refused.
            f->setResult(0); // as showing it does
            // The added blanks show that the name is trimmed before it is compared with the
            // reserved ones.
            f->Edit1->setText(" " + name + " ");
            f->ComboBox1->setCurrentText("包间");
            f->BitBtn1Click();
            expectMessage("“" + name + "”是系统保留的商品类别，不能用作房间类型名称！", "提示信息",
                          QMessageBox::Warning);
            EXPECT_EQ(f->focusWidget(), f->Edit1);
            EXPECT_NE(f->result(), QDialog::Accepted);
            // A hand-tag type of that name has no goods and is allowed.
            f->ComboBox1->setCurrentText("其它");
            f->BitBtn1Click();
            EXPECT_EQ(f->result(), QDialog::Accepted);
        });
    }
    EXPECT_EQ(count("房间类型", "[项目性质]='包间'"), 0);
    EXPECT_EQ(count("房间类型", "[项目性质]='其它'"), 2);
    EXPECT_EQ(count("商品信息", "[项目编码] in ('001','002') and [预设单价]=30"), 2);
}

struct LargeBatchCase
{
    QString to;
    QString message;
    QMessageBox::Icon icon;
};

TEST_F(RoomDialogsTest, ABatchTooLargeIsRefusedBeforeANumberIsBuilt)
{
    addType("男宾", "男");
    // Counting from 1, an end of 10001 asks for 10001 numbers, one above the limit. 999999999
    // still fits a 32-bit integer and gets the same refusal, while 9999999999 exceeds the largest
    // such value, 2147483647, and is reported as no valid integer.
    const QList<LargeBatchCase> cases = {
        {"10001", "批量增加的编号不能多于10000个！", QMessageBox::Warning},
        {"999999999", "批量增加的编号不能多于10000个！", QMessageBox::Warning},
        {"9999999999", "“终止编号”中的“9999999999”不是有效的整数！", QMessageBox::Critical},
    };
    for (const LargeBatchCase& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        open<TplspfjForm>(&TxtszForm::BitBtn7Click, [&](TplspfjForm* f) {
            f->setResult(0); // as showing it does
            f->Edit1->setText("1");
            f->Edit2->setText(c.to);
            f->BitBtn1Click();
            expectMessage(c.message, "提示信息", c.icon);
            EXPECT_NE(f->result(), QDialog::Accepted);
        });
    }
    EXPECT_EQ(count("手牌房间"), 0);
}

} // namespace
