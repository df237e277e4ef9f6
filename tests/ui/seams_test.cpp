/*
 * Checks the helpers between the program and Qt: Enter moving the focus, scripted messages and
 * modal dialogs, grids bound to datasets, and actions that roll back on an error. The keyboard
 * tests send keys to a real, active dialog. The grid tests build on the database fixture, which
 * already installs a message script; the plain tests have none and create the scripts they need.
 */
#include "support/dbtest.h"

#include "ui/datasetmodel.h"
#include "ui/enterastab.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Qt's default tab order is the order of creation, so focus runs edit1, edit2, memo, edit3. The
// dialog owns the controls, and the pointers are valid as long as this object lives.
struct EntryDialog
{
    explicit EntryDialog(bool memoTakesEnter)
    {
        auto* layout = new QVBoxLayout(&dialog);
        for (QLineEdit** e : {&edit1, &edit2})
            layout->addWidget(*e = new QLineEdit(&dialog));
        layout->addWidget(memo = new QPlainTextEdit(&dialog));
        layout->addWidget(edit3 = new QLineEdit(&dialog));
        ui::EnterAsTab::install(&dialog, memoTakesEnter);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // A widget reports focus only while its window is active, so the tests must not start
        // before this.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QDialog dialog;
    QLineEdit* edit1 = nullptr;
    QLineEdit* edit2 = nullptr;
    QLineEdit* edit3 = nullptr;
    QPlainTextEdit* memo = nullptr;
};

// Key_Return is the main key and Key_Enter the one on the keypad; both have to move the focus.
TEST(EnterAsTab, EnterMovesToTheNextControl)
{
    EntryDialog d(false);
    d.edit1->setFocus();
    QTest::keyClick(d.edit1, Qt::Key_Return);
    EXPECT_TRUE(d.edit2->hasFocus());
    QTest::keyClick(d.edit2, Qt::Key_Enter);
    EXPECT_TRUE(d.memo->hasFocus());
    QTest::keyClick(d.memo, Qt::Key_Return);
    EXPECT_TRUE(d.edit3->hasFocus()) << "a memo without the exemption passes Enter on too";
    // Shows that the memo did not also insert a line break while passing the focus on.
    EXPECT_TRUE(d.memo->toPlainText().isEmpty());
    QTest::keyClick(d.edit3, Qt::Key_A);
    EXPECT_EQ(d.edit3->text(), "a") << "other keys pass unchanged";
}

TEST(EnterAsTab, EnterOnAButtonPressesIt)
{
    EntryDialog d(false);
    auto* ok = new QPushButton("确定", &d.dialog);
    // An auto-default button clicks itself on Enter. With that off, the click has to come from the
    // installed handler.
    ok->setAutoDefault(false);
    // A child added after its dialog was shown stays hidden, and a hidden button cannot take the
    // focus.
    ok->show();
    int clicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST(EnterAsTab, AMemoCanKeepEnterForNewLines)
{
    EntryDialog d(true);
    d.memo->setFocus();
    QTest::keyClick(d.memo, Qt::Key_A);
    QTest::keyClick(d.memo, Qt::Key_Return);
    EXPECT_TRUE(d.memo->hasFocus());
    EXPECT_EQ(d.memo->toPlainText(), "a\n");
}

// The single queued answer goes to the first question, which returns false; the second finds none
// queued and counts as confirmed. The error is recorded in the same list, in order of appearance.
TEST(Seams, MessageScriptRecordsAndAnswers)
{
    ui::MessageScript script;
    script.answer(QMessageBox::Cancel);
    EXPECT_FALSE(ui::confirm("删除吗？", "删除"));
    EXPECT_TRUE(ui::confirm("再问一次？"));
    ui::error("错了！");
    const auto shown = script.take();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].caption, "删除");
    EXPECT_EQ(shown[0].icon, QMessageBox::Question);
    EXPECT_EQ(shown[1].caption, "提示信息");
    EXPECT_EQ(shown[2].icon, QMessageBox::Critical);
}

TEST(Seams, ModalScriptPlaysTheUser)
{
    QDialog dialog;
    // The script records dialogs by object name, so the name must be set before showing.
    dialog.setObjectName("someForm");
    ui::ModalScript script([](QDialog* d) {
        EXPECT_EQ(d->objectName(), "someForm");
        // The callback's return value becomes the result of showModal.
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(ui::showModal(&dialog), QDialog::Accepted);
    EXPECT_EQ(script.shown(), QStringList{"someForm"});
}

class GridTest : public test::DbTest
{
};

TEST_F(GridTest, ModelFollowsItsQueryAndTheCurrentRow)
{
    exec("insert into [手牌房间] ([编号],[名称],[性质],[状态]) values "
         "('A1','普通','男','可供'),('A2','普通','男','占用')");
    QTableView view;
    // The dataset belongs to the data module, which TearDown destroys after the local view is
    // gone.
    data::Dataset& ds = dm().ADODS_spfj;
    ui::DatasetModel* model = ui::bindGrid(&view, &ds);
    EXPECT_EQ(model->rowCount(), 0) << "a closed dataset shows nothing";
    ds.open();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "编号");
    // Rows and columns count from 0, so this is the state of A2.
    EXPECT_EQ(model->index(1, 4).data().toString(), "占用");

    // Choosing the row in the grid moves the dataset too, so the edit below changes A2.
    view.setCurrentIndex(model->index(1, 1));
    EXPECT_EQ(ds.row(), 1) << "the grid's row is the dataset's row";
    ds.edit();
    ds.setField("状态", QStringLiteral("停用"));
    ds.post();
    EXPECT_EQ(model->index(1, 4).data().toString(), "停用");

    // A width of 0 hides the column; other widths are in pixels.
    ui::setColumnWidths(&view, {0, 90});
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_EQ(view.columnWidth(1), 90);

    dm().closeDatabase();
    EXPECT_EQ(model->rowCount(), 0) << "closing the connection closes the grid's dataset";
}

// The first insert works and the second names a missing table; a count of 0 proves that the first
// was undone as well.
TEST_F(GridTest, ActionsRollBackAndShowTheError)
{
    const bool done = ui::runAction(dm().mainADOC, [&] {
        exec("insert into [手牌房间] ([编号],[名称],[性质],[状态]) values ('A1','普通','男','可供')");
        exec("insert into [没有的表] values (1)");
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(count("手牌房间"), 0);
    // Taking the message also keeps TearDown from reporting it as unchecked.
    const auto shown = messages().take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].text, "数据库语句出错，操作没有完成！");
}

} // namespace
