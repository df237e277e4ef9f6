#pragma once

#include "checkout_fixture.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "print/vornpreviewform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QMap>

namespace test {

// Every window of the program over the checkout fixture's rows, the super user logged in;
// previews the windows open are closed after each test.
class CheckoutWindowTest : public CheckoutTest
{
protected:
    void SetUp() override
    {
        CheckoutTest::SetUp();
        app::forms().createAll();
        app::forms().LoginForm->CurrentOperator = QStringLiteral("超级用户");
    }
    void TearDown() override
    {
        closePreviews();
        app::forms().destroyAll();
        CheckoutTest::TearDown();
    }
    TmainForm* board() { return app::forms().mainForm; }
    // An operator with these permissions on or off; any other function is allowed.
    void logInAs(const QString& name, const QMap<QString, bool>& permissions)
    {
        insert("操作人员", {{"操作人员", name}, {"操作密码", ""}});
        for (auto it = permissions.cbegin(); it != permissions.cend(); ++it)
            insert("工作人员操作权限",
                   {{"操作人员", name}, {"系统功能名称", it.key()}, {"操作权限", it.value() ? 1 : 0}});
        app::forms().LoginForm->CurrentOperator = name;
    }
    void selectOnBoard(const QString& no)
    {
        for (int i = 0; i < board()->BoardViewCount; ++i) {
            const auto found = board()->BoardViews[i]->findItems(no, Qt::MatchExactly);
            if (!found.isEmpty()) {
                board()->SelectedBoardItem = found.first();
                return;
            }
        }
        FAIL() << "not on the board: " << no.toStdString();
    }
    void expectNoMessage()
    {
        const QList<ui::ShownMessage> shown = messages().take();
        EXPECT_TRUE(shown.isEmpty()) << texts(shown).join(" | ").toStdString();
    }
};

} // namespace test
