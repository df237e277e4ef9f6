/*
 * Drives the board window through its own handlers and reads back what it shows: cells are found
 * by number, selected or double-clicked, and checked by their picture and the counter labels. A
 * subclass puts its rows in through seed(), which runs after the base fixture is set up and before
 * the windows are created. The windows live in the shared app::forms(), so the helpers fetch the
 * board on each call and keep no pointer past TearDown.
 */
#pragma once

#include "reception_fixture.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "print/vornpreviewform.h"
#include "ui/modal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

namespace test {

// Every window of the program over the fixture's rows, the super user logged in; previews the
// windows open are closed after each test.
class ReceptionWindowTest : public ReceptionTest
{
protected:
    // Rows the board is built from, before the windows are created.
    virtual void seed() {}

    void SetUp() override
    {
        ReceptionTest::SetUp();
        seed();
        app::forms().createAll();
        app::forms().LoginForm->CurrentOperator = QStringLiteral("超级用户");
    }
    void TearDown() override
    {
        closePreviews();
        app::forms().destroyAll();
        ReceptionTest::TearDown();
    }
    TmainForm* board() { return app::forms().mainForm; }
    void logInAs(const QString& name, bool mayOpenBills)
    {
        insert("操作人员", {{"操作人员", name}, {"操作密码", ""}});
        // The right is stored as 1 or 0, so a refusal is tested with an explicit 0, not with a
        // missing row.
        insert("工作人员操作权限",
               {{"操作人员", name}, {"系统功能名称", "顾客开单"}, {"操作权限", mayOpenBills ? 1 : 0}});
        app::forms().LoginForm->CurrentOperator = name;
    }
    void showRooms() { board()->Image1MouseDown(400); }
    QListWidgetItem* item(const QString& no)
    {
        // Matching is exact, so V1 does not find V10; null means that no view in use holds the
        // number.
        for (int i = 0; i < board()->BoardViewCount; ++i) {
            const auto found = board()->BoardViews[i]->findItems(no, Qt::MatchExactly);
            if (!found.isEmpty())
                return found.first();
        }
        return nullptr;
    }
    void select(const QString& no)
    {
        QListWidgetItem* it = item(no);
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_NE(it, nullptr) << no.toStdString();
        it->listWidget()->setCurrentItem(it);
        board()->SelectedBoardItem = it;
    }
    void doubleClick(const QString& no)
    {
        QListWidgetItem* it = item(no);
        ASSERT_NE(it, nullptr) << no.toStdString();
        it->listWidget()->setCurrentItem(it);
        board()->NewListViewDblClick(it->listWidget());
    }
    int picture(const QString& no) { return TmainForm::boardItemPicture(item(no)); }
    // total, 占用, 可供, 预订, 停用
    QStringList counters()
    {
        TmainForm* f = board();
        return {f->Label22->text(), f->Label23->text(), f->Label24->text(), f->Label25->text(), f->Label26->text()};
    }
};

} // namespace test
