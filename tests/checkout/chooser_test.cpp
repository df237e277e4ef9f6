// The checkout tag chooser: its launchers, the moves between its trees and the bill it builds.
#include "checkout_window_fixture.h"

#include "checkout/jzspform.h"
#include "ui/modal.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Drives the chooser through the main window's entries and compares its two trees, rendered as
// text, with the grouping expected from the seeded bills. In most tests launch() fills the trees
// and closes the dialog at once, and the test then works on the window that stays behind, moving
// nodes with pick() or type(). The settling test works inside the modal script instead, because
// the scratch bill is built while the dialog is running. A message's answer has to be queued
// before the click that raises the question.
class Chooser : public test::CheckoutWindowTest
{
protected:
    void seed() override
    {
        CheckoutWindowTest::seed();
        for (const char* tag : {"12", "13", "15", "100"})
            addTag(tag, "普通", "手牌", "占用");
        // Tag 15 is opened half an hour before 12 on the same bill, yet the trees put 12 at the
        // head: a group follows tag order, not opening time.
        openBill("12", "KD202601150001", 50, "2026-01-15 09:00:00");
        openBill("15", "KD202601150001", 0, "2026-01-15 08:30:00");
        openBill("13", "KD202601150002", 20);
        openBill("100", "KD202601150003", 0);
        addLine("KD202601150001", "12", "可乐", 10, 2);
        addLine("KD202601150001", "15", "足疗", 88, 1);
        addLine("KD202601150002", "13", "啤酒", 8, 3);
        addLine("KD202601150003", "100", "可乐", 10, 1);
    }
    TjzspForm* window() { return app::forms().jzspForm; }
    // A tree as text: each node, its children in brackets.
    static QString text(QTreeWidgetItem* node)
    {
        QStringList children;
        for (int i = 0; i < node->childCount(); ++i)
            children << text(node->child(i));
        return node->text(0) + (children.isEmpty() ? QString() : "[" + children.join(',') + "]");
    }
    static QString text(QTreeWidget* tree)
    {
        QStringList top;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            top << text(tree->topLevelItem(i));
        // A tree without even a root gives an empty string, which is how the tests see that the
        // root itself is gone.
        return top.join(';');
    }
    // Searches the full depth for the exact label, so "1" does not find 12. The result is null
    // when the tag is not in this tree.
    QTreeWidgetItem* node(QTreeWidget* tree, const QString& label)
    {
        const auto found = tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    void pick(QTreeWidget* tree, const QString& label)
    {
        QTreeWidgetItem* n = node(tree, label);
        // A fatal assertion leaves pick() but not the calling test, and the tree's current item
        // then stays as it was.
        ASSERT_NE(n, nullptr) << label.toStdString();
        tree->setCurrentItem(n);
    }
    // Opens the chooser from the tool button; the cashier leaves it at once.
    void launch()
    {
        // The script has to exist before the click, since the click runs the dialog modally and
        // comes back after it has closed.
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        board()->ToolButton3Click();
        ASSERT_EQ(script.shown(), QStringList{"jzspForm"});
    }
    // Sends Return after the text, as a cashier would, so the window's own key handling does the
    // move. The text replaces whatever an earlier refusal left in the entry.
    void type(const QString& typed)
    {
        window()->Edit1->setText(typed);
        QTest::keyClick(window()->Edit1, Qt::Key_Return);
    }
};

TEST_F(Chooser, TheToolBarAndTheCashierMenuOfferIt)
{
    TmainForm* f = board();
    QStringList buttons;
    for (QAction* a : f->ToolBar1->actions())
        if (QWidget* w = f->ToolBar1->widgetForAction(a))
            buttons << w->objectName();
    EXPECT_EQ(buttons.mid(0, 3), QStringList({"ToolButton1", "ToolButton4", "ToolButton3"}));
    EXPECT_EQ(f->ToolButton3->text(), "宾客结帐");

    QStringList menus;
    for (QAction* a : f->menuBar()->actions())
        menus << a->text();
    // The next line reads the menu one place to the left, so an index of -1 or 0 has to stop the
    // test here.
    ASSERT_GE(menus.indexOf("收银结算"), 1);
    EXPECT_EQ(menus.at(menus.indexOf("收银结算") - 1), "来宾登记");
    EXPECT_EQ(f->N21->text(), "宾客结帐");
    EXPECT_EQ(f->N23->text(), "已挂帐单结帐");
    EXPECT_EQ(f->CashierMenu->actions().mid(0, 3), QList<QAction*>({f->N21, f->N22, f->N23}));
}

TEST_F(Chooser, TheLauncherGroupsTheOpenTagsByBillInTagOrder)
{
    selectOnBoard("13");
    launch();
    TjzspForm* w = window();
    // Tags sort as text: 100 before 12 before 13; 15 is 12's companion.
    EXPECT_EQ(text(w->TreeView1), "在店宾客[100,12[15],13]");
    EXPECT_EQ(w->GuestRoot, w->TreeView1->topLevelItem(0));
    EXPECT_EQ(TjzspForm::nodeData(w->GuestRoot).BillNo, "XXXYYYZZZ");
    EXPECT_EQ(TjzspForm::nodeData(w->GuestRoot).HandTagNo, "XXXYYYZZZ");
    EXPECT_EQ(TjzspForm::nodeData(node(w->TreeView1, "15")).BillNo, "KD202601150001");
    EXPECT_EQ(TjzspForm::nodeData(node(w->TreeView1, "15")).HandTagNo, "15");
    EXPECT_TRUE(node(w->TreeView1, "12")->isExpanded());
    EXPECT_EQ(text(w->TreeView2), "");
    EXPECT_EQ(w->Edit1->text(), "13") << "the board's tag is offered, not moved";
    EXPECT_EQ(w->Panel5->text(), "待结帐手牌");
    EXPECT_EQ(w->PendingTagCount, 0);
    EXPECT_EQ(w->PendingRoot, nullptr);

    // A second opening starts afresh, whatever the first left.
    pick(w->TreeView1, "13");
    w->SpeedButton1Click();
    // With no tag selected on the board the entry must come up blank, so the 13 offered by the
    // first opening has to be cleared.
    board()->SelectedBoardItem = nullptr;
    launch();
    EXPECT_EQ(text(w->TreeView1), "在店宾客[100,12[15],13]");
    EXPECT_EQ(text(w->TreeView2), "");
    EXPECT_EQ(w->Edit1->text(), "");
    EXPECT_EQ(w->Panel5->text(), "待结帐手牌");
    EXPECT_EQ(w->PendingTagCount, 0);
}

TEST_F(Chooser, ACompanionGoesWithItsGroupOrAlone)
{
    struct Case
    {
        const char* what;
        QMessageBox::StandardButton answer;
        const char* left;
        const char* right;
        int count;
    };
    // Both cases start from 在店宾客[100,12[15],13]. Ok moves 12 and 15 and counts 2. Cancel takes 15
    // out of its group, leaves 12 on the left without children and counts 1.
    const Case cases[] = {
        {"with its group", QMessageBox::Ok, "在店宾客[100,13]", "待结手牌[12[15]]", 2},
        {"alone", QMessageBox::Cancel, "在店宾客[100,12,13]", "待结手牌[15]", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening again refills both trees, so the second case does not see the moves of the
        // first.
        launch();
        TjzspForm* w = window();
        pick(w->TreeView1, "15");
        messages().answer(c.answer);
        w->SpeedButton1Click();
        const QList<ui::ShownMessage> shown = messages().take();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, "是否和同伴一起结帐？");
        EXPECT_EQ(shown[0].icon, QMessageBox::Question);
        EXPECT_EQ(shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(text(w->TreeView1), c.left);
        EXPECT_EQ(text(w->TreeView2), c.right);
        EXPECT_EQ(w->PendingTagCount, c.count);
        EXPECT_EQ(w->Panel5->text(), QStringLiteral("待结帐手牌：(共%1个)").arg(c.count));
    }
}

TEST_F(Chooser, GroupsAndSingleTagsMoveBackAtTheEnd)
{
    launch();
    TjzspForm* w = window();
    pick(w->TreeView1, "12"); // a bill's first tag takes its companions without asking
    w->TreeView1DblClick();
    pick(w->TreeView1, "100");
    w->SpeedButton1Click();
    expectNoMessage();
    EXPECT_EQ(text(w->TreeView2), "待结手牌[12[15],100]");
    EXPECT_TRUE(node(w->TreeView2, "12")->isExpanded());
    EXPECT_EQ(w->Panel5->text(), "待结帐手牌：(共3个)");
    // Saving a picture does not create missing directories, so the target is made first.
    QDir().mkpath(LANYUE_PICTURE_DIR);
    EXPECT_TRUE(w->grab().save(LANYUE_PICTURE_DIR "/checkout-chooser.png"));

    // A companion takes its whole group back, after the tags still on the left.
    pick(w->TreeView2, "15");
    w->TreeView2DblClick();
    EXPECT_EQ(text(w->TreeView1), "在店宾客[13,12[15]]");
    EXPECT_EQ(text(w->TreeView2), "待结手牌[100]");
    EXPECT_EQ(w->Panel5->text(), "待结帐手牌：(共1个)");
    EXPECT_EQ(TjzspForm::nodeData(node(w->TreeView1, "12")).BillNo, "") << "moved nodes carry their text only";

    // The root and nothing selected move nothing.
    pick(w->TreeView2, "待结手牌");
    w->SpeedButton2Click();
    pick(w->TreeView1, "在店宾客");
    w->SpeedButton1Click();
    w->TreeView1->setCurrentItem(nullptr);
    w->SpeedButton1Click();
    expectNoMessage();
    EXPECT_EQ(w->PendingTagCount, 1);

    pick(w->TreeView2, "100");
    w->SpeedButton2Click();
    EXPECT_EQ(text(w->TreeView2), "") << "the root goes with the last tag";
    EXPECT_EQ(w->PendingRoot, nullptr);
    // An emptied right side counts 0, unlike a fresh opening, whose caption carries no number.
    EXPECT_EQ(w->Panel5->text(), "待结帐手牌：(共0个)");
    EXPECT_EQ(text(w->TreeView1), "在店宾客[13,12[15],100]");

    // And the group moved back moves over again as a group.
    pick(w->TreeView1, "12");
    w->SpeedButton1Click();
    EXPECT_EQ(text(w->TreeView2), "待结手牌[12[15]]");
    EXPECT_EQ(w->PendingTagCount, 2);
}

TEST_F(Chooser, TheQuickEntryMovesATypedTag)
{
    launch();
    TjzspForm* w = window();
    // Blanks around the number are dropped, and a successful move clears the entry for the next
    // tag.
    type("  13 ");
    EXPECT_EQ(text(w->TreeView2), "待结手牌[13]");
    EXPECT_EQ(w->Edit1->text(), "");
    expectNoMessage();

    messages().answer(QMessageBox::Cancel);
    type("15"); // a companion: the same question as the arrow
    EXPECT_EQ(text(w->TreeView2), "待结手牌[13,15]");
    EXPECT_EQ(test::texts(messages().take()), QStringList{"是否和同伴一起结帐？"});

    // 99 was not issued, 13 is already on the right, and 1 is merely the beginning of 12 and 100.
    // The entry must match a whole number among the tags still on the left.
    for (const char* unknown : {"99", "13", "1"}) {
        type(unknown);
        expectHint(QStringLiteral("手牌\"%1\"没有发牌或无此手牌！").arg(unknown));
        EXPECT_EQ(w->Edit1->text(), unknown) << "the text stays for correcting";
    }
    // The left root's label matches a node but is no tag, so like the empty entry it moves nothing
    // and raises no message.
    type("在店宾客");
    type("");
    expectNoMessage();
    EXPECT_EQ(w->PendingTagCount, 2);
}

TEST_F(Chooser, SettlingBuildsOneBillOfTheChosenTagsAndCloses)
{
    // -1 is neither Accepted nor Rejected, so a script that does not reach the settle click cannot
    // pass for a closed chooser.
    int result = -1;
    // Runs once per dialog, and the second call is nested in the first: the settle click opens the
    // cashier window while the chooser's branch is still waiting. The name check therefore comes
    // before any step on the chooser.
    ui::ModalScript script([&](QDialog* d) {
        if (d->objectName() != "jzspForm")
            return int(QDialog::Rejected); // the cashier window, once it is connected
        TjzspForm* w = window();
        // Nothing is chosen yet, so this click ends in a hint, leaves the scratch bill empty and
        // lets the script go on in the same window.
        w->BitBtn1Click();
        expectHint("请选择要结帐的手牌，并将其添加到\n“待结帐手牌”区后再进行结帐！");
        EXPECT_EQ(count("临时结帐单"), 0);
        type("13");
        pick(w->TreeView1, "12");
        w->SpeedButton1Click();
        w->BitBtn1Click();
        // The click has already closed the chooser with its own result; returning that value hands
        // the same result to the modal call.
        result = w->result();
        return result;
    });
    board()->ToolButton3Click();
    EXPECT_EQ(script.shown(), QStringList({"jzspForm", "syjzForm"}));
    EXPECT_EQ(result, QDialog::Accepted) << "the chooser closes after the cashier window";

    // Tags of two bills, in tree order, in one scratch bill.
    EXPECT_EQ(column("select [手牌号] from [结帐手牌区] order by rowid"), QStringList({"13", "12", "15"}));
    // 13 was moved first and leads with 3 x 8 = 24, followed by 12 with 2 x 10 = 20 and 15 with
    // 88. Tag 100 stayed on the left, so its line is absent.
    EXPECT_EQ(column("select [手牌号]||' '||[消费项目]||' '||[消费金额] from [临时结帐单] order by rowid"),
              QStringList({"13 啤酒 24.0", "12 可乐 20.0", "15 足疗 88.0"}));
    EXPECT_TRUE(dm().ADODS_tmpjzd.isOpen());
    EXPECT_EQ(dm().ADODS_tmpjzd.recordCount(), 3);
    EXPECT_EQ(count("结帐单"), 0) << "building writes no bill";
}

TEST_F(Chooser, BothEntriesNeedThePermission)
{
    logInAs("收银员", {{"宾客结帐", false}});
    // The tool button and the menu item are separate slots, so each is called. A new script per
    // pass keeps the list of shown dialogs to that entry.
    for (void (TmainForm::*entry)() : {&TmainForm::ToolButton3Click, &TmainForm::N21Click}) {
        ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
        (board()->*entry)();
        expectHint("对不起，您无权进行宾客结帐操作！", QMessageBox::Critical);
        EXPECT_TRUE(script.shown().isEmpty());
    }
    // A second operator with the permission on shows that the refusal came from the permission and
    // not from logging in as an ordinary operator.
    logInAs("领班", {{"宾客结帐", true}});
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    board()->N21Click();
    EXPECT_EQ(script.shown(), QStringList{"jzspForm"});
}

} // namespace
