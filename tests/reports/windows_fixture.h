#pragma once

#include "reports_fixture.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "print/vornpreviewform.h"
#include "ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QTableView>

namespace test {

// Every window of the program over a fresh database, the super user logged in.
class WindowsTest : public ReportsTest
{
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        app::forms().createAll();
        app::forms().LoginForm->CurrentOperator = QStringLiteral("超级用户");
    }
    void TearDown() override
    {
        for (TVornPreview* p : previews())
            delete p;
        app::forms().destroyAll();
        ReportsTest::TearDown();
    }
    // An operator whose permission for one function is switched off.
    void logInWithout(const QString& function)
    {
        insert(QStringLiteral("操作人员"), {{"操作人员", "甲"}, {"操作密码", ""}});
        insert(QStringLiteral("工作人员操作权限"),
               {{"操作人员", "甲"}, {"系统功能类别", "营业查询"}, {"系统功能名称", function}, {"操作权限", 0}});
        app::forms().LoginForm->CurrentOperator = QStringLiteral("甲");
    }
    static QList<TVornPreview*> previews()
    {
        QList<TVornPreview*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* p = qobject_cast<TVornPreview*>(w))
                out << p;
        }
        return out;
    }
    // The values of one column of a query as it stands, every row.
    static QStringList column(data::Query& q, const QString& name)
    {
        QStringList out;
        if (!q.isOpen())
            return out;
        const int c = q.columnIndex(name);
        for (int r = 0; r < q.recordCount(); ++r)
            out << q.value(r, c).toString();
        return out;
    }
    // Exactly one message was shown: its text, caption and icon.
    void expectMessage(const QString& text, QMessageBox::Icon icon, const QString& caption = "提示信息")
    {
        const QList<ui::ShownMessage> shown = messages().take();
        ASSERT_EQ(shown.size(), 1) << texts(shown).join(" | ").toStdString();
        EXPECT_EQ(shown[0].text, text);
        EXPECT_EQ(shown[0].caption, caption);
        EXPECT_EQ(shown[0].icon, icon);
    }
    // Puts the grid's dataset on a row, as a click would, and calls the click handler.
    template <class Window> void clickRow(QTableView* grid, int row, Window* window, void (Window::*click)())
    {
        grid->setCurrentIndex(grid->model()->index(row, 1));
        (window->*click)();
    }
};

} // namespace test
