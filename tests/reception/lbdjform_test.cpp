// The registration window: its two trees, the main tag, the confirmation and what the board and
// the opening slip show after it.
#include "window_fixture.h"

#include "print/report.h"
#include "reception/kdxxreportform.h"
#include "reception/lbdjform.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

// The window is one lasting object, so a test can fill it through openEmpty() and then work its
// controls after the dialog has closed. Tests of the confirmation act inside a modal script
// instead, because the launcher carries on once the dialog returns. tree() turns either side into
// text, and pick() and find() are the two ways to move a tag.
class LbdjFormTest : public test::ReceptionWindowTest
{
protected:
    // 003 is entered before 001, so a tree listing 001,003 is sorted by number and not by entry.
    // Free are 001, 003 and 101; the others are there to be left out.
    void seed() override
    {
        setPresetPrice("001", 38);
        addType("男宾", "男", {{"消费浴资", "男浴资"}});
        addType("女宾", "女", {{"最低消费", 20}});
        addType("豪华包", "包间");
        addTag("003", "男宾", "男");
        addTag("001", "男宾", "男");
        addTag("002", "男宾", "男", "预订");
        addTag("004", "男宾", "男", "占用");
        addTag("101", "女宾", "女");
        addTag("102", "女宾", "女", "停用");
        addTag("V1", "豪华包", "包间");
    }
    TlbdjForm* window() { return app::forms().lbdjForm; }
    // "type: tag,tag" per top node.
    static QStringList tree(QTreeWidget* t)
    {
        QStringList out;
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            QTreeWidgetItem* type = t->topLevelItem(i);
            QStringList tags;
            for (int c = 0; c < type->childCount(); ++c)
                tags << type->child(c)->text(0);
            // A type without tags still gives a line, its name followed by a colon and a space,
            // which tells an emptied type from a missing one.
            out << type->text(0) + ": " + tags.join(',');
        }
        return out;
    }
    QTreeWidgetItem* node(QTreeWidget* t, const QString& text)
    {
        // The search covers all levels and must match the whole text, so a type is found by its
        // full caption, such as 男宾(男).
        const auto found = t->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    void pick(QTreeWidget* t, const QString& text)
    {
        QTreeWidgetItem* n = node(t, text);
        // A fatal failure ends pick() only; the calling test runs on with the old current item.
        ASSERT_NE(n, nullptr) << text.toStdString();
        t->setCurrentItem(n);
    }
    void find(const QString& text)
    {
        window()->Edit1->setText(text);
        // Return is sent as a key press, so the edit's own wiring is tested together with the
        // search.
        QTest::keyClick(window()->Edit1, Qt::Key_Return);
    }
    // Opens the window from the tool button and leaves it filled.
    void openEmpty()
    {
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        board()->ToolButton1Click();
        ASSERT_EQ(script.shown(), QStringList{"lbdjForm"});
    }
};

TEST_F(LbdjFormTest, TheToolButtonOffersEveryFreeTagAndNoMainTag)
{
    openEmpty();
    // Reserved 002, occupied 004 and disabled 102 are not offered, and neither is V1, which is a
    // free room but no tag.
    EXPECT_EQ(tree(window()->TreeView1), QStringList({"男宾(男): 001,003", "女宾(女): 101"}));
    EXPECT_EQ(window()->TreeView2->topLevelItemCount(), 0);
    EXPECT_EQ(window()->Edit2->text(), "");
    EXPECT_FALSE(window()->Edit2->isEnabled());
    EXPECT_EQ(window()->Panel4->text(), "预备开单手牌");
    EXPECT_EQ(window()->PendingTagCount, 0);
    EXPECT_EQ(window()->PendingRoot, nullptr);
    window()->CurrencyEdit1->setValue(-50);
    EXPECT_DOUBLE_EQ(window()->CurrencyEdit1->value(), 0) << "a deposit is never negative";
}

TEST_F(LbdjFormTest, TagsMoveBetweenTheTreesAndTheMainTagFollows)
{
    openEmpty();
    TlbdjForm* w = window();
    pick(w->TreeView1, "男宾(男)");
    w->SpeedButton1Click();
    EXPECT_EQ(w->PendingTagCount, 0) << "a type node does not move";

    pick(w->TreeView1, "003");
    w->SpeedButton1Click();
    EXPECT_EQ(w->Edit2->text(), "003");
    EXPECT_EQ(w->Panel4->text(), "预备开单手牌：共（1）个");

    // The number typed is moved at once and the edit is emptied for the next one.
    find("101");
    EXPECT_EQ(w->Edit1->text(), "");
    node(w->TreeView1, "男宾(男)")->setExpanded(false);
    find("001"); // found under a collapsed type too
    // The left tree keeps a type whose tags have all moved, while the right tree drops such a
    // type, as shown further down.
    EXPECT_EQ(tree(w->TreeView1), QStringList({"男宾(男): ", "女宾(女): "}));
    // Pending tags stand in the order they were moved, 003 before 001. The order matters, since it
    // decides which tag follows as main.
    EXPECT_EQ(tree(w->TreeView2), QStringList({"男宾(男): 003,001", "女宾(女): 101"}));
    EXPECT_EQ(w->Panel4->text(), "预备开单手牌：共（3）个");
    EXPECT_EQ(w->Edit2->text(), "003");

    // Three causes share one hint: 002 is reserved, 003 is already pending and V1 is a room.
    for (const char* taken : {"002", "003", "V1"}) {
        find(taken);
        expectHint(QStringLiteral("手牌“%1”不可供或无此手牌！").arg(taken));
        EXPECT_EQ(w->Edit1->text(), "");
    }

    pick(w->TreeView2, "101");
    // Clicking a pending tag makes it the main one, even though it was not moved first.
    w->TreeView2Click();
    EXPECT_EQ(w->Edit2->text(), "101");
    w->SpeedButton2Click();
    EXPECT_EQ(tree(w->TreeView2), QStringList({"男宾(男): 003,001"})) << "an emptied type node goes";
    EXPECT_EQ(w->Edit2->text(), "003") << "the first tag under the first type becomes main";
    EXPECT_EQ(tree(w->TreeView1), QStringList({"男宾(男): ", "女宾(女): 101"}));

    pick(w->TreeView2, "003");
    w->SpeedButton2Click();
    EXPECT_EQ(w->Edit2->text(), "001");
    pick(w->TreeView2, "001");
    w->SpeedButton2Click();
    EXPECT_EQ(w->Edit2->text(), "");
    EXPECT_EQ(w->Panel4->text(), "预备开单手牌：共（0）个");
    // Tags that come back are appended in the order of their return and not sorted in again, hence
    // 003,001 where the window opened with 001,003.
    EXPECT_EQ(tree(w->TreeView1), QStringList({"男宾(男): 003,001", "女宾(女): 101"}));

    w->BitBtn1Click();
    expectHint("没有发现预备开单的手牌！");
    EXPECT_EQ(count("顾客开单"), 0);
}

TEST_F(LbdjFormTest, ConfirmingOpensTheBillMovesTheBoardAndPreviewsTheSlip)
{
    // In order: all tags, occupied, free, reserved and disabled. The room V1 is not counted, so
    // 1+3+1+1 makes 6.
    EXPECT_EQ(counters(), QStringList({"6", "1", "3", "1", "1"}));
    TlbdjForm* w = window();
    int result = -1;
    ui::ModalScript script([&](QDialog* d) {
        EXPECT_EQ(d, w);
        EXPECT_EQ(tree(w->TreeView2), QStringList({"男宾(男): 003"}));
        EXPECT_EQ(w->Panel4->text(), "预备开单手牌：共1个");
        EXPECT_EQ(w->PendingTagCount, 1);
        EXPECT_EQ(tree(w->TreeView1), QStringList({"男宾(男): 001", "女宾(女): 101"}));
        // 003 was the last tag under its type, so the current node moves on to the next type.
        EXPECT_EQ(w->TreeView1->currentItem()->text(0), "女宾(女)") << "the node after the removed one";
        pick(w->TreeView1, "001");
        w->SpeedButton1Click();
        find("101");
        w->CurrencyEdit1->setValue(200);
        w->Edit3->setText(" VIP ");
        // -1 is neither Accepted nor Rejected, so the value read after the click can only have
        // been set by the confirmation.
        d->setResult(-1);
        w->BitBtn1Click();
        result = d->result();
        return result;
    });
    doubleClick("003");
    EXPECT_EQ(result, QDialog::Accepted);
    // The three tags share one bill number, with one row for each.
    EXPECT_EQ(count("顾客开单", "[帐单号]='KD202601150001'"), 3);
    EXPECT_DOUBLE_EQ(scalar("select [押金金额] from [顾客开单] where [手牌号]='003'").toDouble(), 200);
    // The blanks typed around the remark are cut off before it is stored.
    EXPECT_EQ(scalar("select [备注] from [顾客开单] where [手牌号]='101'").toString(), "VIP");
    for (const char* t : {"003", "001", "101"})
        EXPECT_EQ(picture(t), 1) << t;
    // Three free tags became occupied: 1 rises to 4 and 3 falls to 0, while the total stays at 6.
    EXPECT_EQ(counters(), QStringList({"6", "4", "0", "1", "1"}));

    TkdxxreportForm* slip = app::forms().kdxxreportForm;
    EXPECT_EQ(slip->QRLabel2, "主单手牌：003");
    // The main tag is left out of this list; the others follow in pending order, each closed by a
    // semicolon.
    EXPECT_EQ(slip->QRLabel3, "其它手牌：001;101;");
    EXPECT_EQ(slip->QRLabel4, "押金金额：200.00");
    EXPECT_EQ(slip->QRLabel5, "进店时间：2026-01-15 10:00:00");
    EXPECT_EQ(previews().size(), 1);
}

TEST_F(LbdjFormTest, AReservedTagIsOfferedItsBookingsAndMovesTheReservedCounter)
{
    addReservation("002", "张三", "2026-01-15 09:00:00");
    // The booking choice comes first and is accepted with nothing ticked; the confirmation is made
    // only in the registration window.
    ui::ModalScript script([&](QDialog* d) {
        if (d == window()) {
            EXPECT_EQ(tree(window()->TreeView1), QStringList({"男宾(男): 001,003", "女宾(女): 101"}));
            EXPECT_EQ(window()->Edit2->text(), "002");
            window()->BitBtn1Click();
        }
        return int(QDialog::Accepted);
    });
    doubleClick("002");
    EXPECT_EQ(script.shown(), QStringList({"xzydbkForm", "lbdjForm"}));
    EXPECT_EQ(stateOf("002"), "占用");
    EXPECT_EQ(count("预订包间"), 1) << "nothing was ticked";
    // The opened tag leaves the reserved counter, 1 to 0, and not the free one, which stays at 3.
    EXPECT_EQ(counters(), QStringList({"6", "2", "3", "0", "1"}));
}

TEST_F(LbdjFormTest, OnTheRoomBoardTheStatesAreWrittenButTheBoardWaitsForTheRecount)
{
    showRooms();
    const QStringList before = counters();
    ui::ModalScript script([&](QDialog*) {
        find("001");
        window()->BitBtn1Click();
        return int(QDialog::Accepted);
    });
    board()->ToolButton1Click();
    EXPECT_EQ(stateOf("001"), "占用");
    // The opened tag is not on the board being shown, so its counters stay as they were although
    // the database has changed.
    EXPECT_EQ(counters(), before);
    EXPECT_EQ(picture("V1"), 0);
}

TEST_F(LbdjFormTest, AFailedConfirmationKeepsTheWindowOpenAndChangesNothing)
{
    // The insert fails for 101 alone. 001 would go through by itself, so the empty tables below
    // show that the whole confirmation is undone, not just the failing tag.
    failInsertInto("顾客消费", "new.[手牌号]='101'");
    const QStringList before = counters();
    TlbdjForm* w = window();
    ui::ModalScript script([&](QDialog* d) {
        find("001");
        find("101");
        d->setResult(-1);
        w->BitBtn1Click();
        EXPECT_EQ(d->result(), -1) << "the window stays open";
        return int(QDialog::Rejected);
    });
    board()->ToolButton1Click();
    const QList<ui::ShownMessage> shown = messages().take();
    // Fatal, since the next line reads the first message.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(count("顾客开单"), 0);
    EXPECT_EQ(count("顾客消费"), 0);
    EXPECT_EQ(stateOf("001"), "可供");
    EXPECT_EQ(picture("001"), 0);
    EXPECT_EQ(counters(), before);
    EXPECT_TRUE(previews().isEmpty());
}

TEST_F(LbdjFormTest, TheOpeningSlipIsARollPageWithFiveMillimetreMargins)
{
    TkdxxreportForm* slip = app::forms().kdxxreportForm;
    // The texts are set by hand, so the layout is checked without opening a bill.
    slip->QRLabel2 = "主单手牌：003";
    slip->QRLabel3 = "其它手牌：001;101;";
    slip->QRLabel4 = "押金金额：200.00";
    slip->QRLabel5 = "进店时间：2026-01-15 10:00:00";
    const auto report = slip->report();
    // With 5 taken off at either side, 48 of the 58 remain for the text.
    EXPECT_DOUBLE_EQ(report->pageSize().width(), 58);
    EXPECT_DOUBLE_EQ(report->pageSize().height(), 53.18);
    EXPECT_EQ(report->margins(), QMarginsF(5, 5, 5, 5));
    EXPECT_EQ(report->pageCount(), 1);
    const print::Band* title = report->findBand(print::BandKind::Title);
    ASSERT_NE(title, nullptr);
    QStringList labels;
    for (const print::Item& i : title->items)
        labels << i.text;
    EXPECT_EQ(labels,
              QStringList({"开单信息", slip->QRLabel2, slip->QRLabel3, slip->QRLabel4, slip->QRLabel5, "宾客确认："}));
    // The folder has to exist first, because saving an image does not create it and would return
    // false.
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(report->toImage(0, 300).save(LANYUE_PICTURE_DIR "/opening_slip.png"));
}

} // namespace
