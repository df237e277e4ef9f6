#pragma once

#include "stock_fixture.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "ui/modal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QTableView>

namespace stocktest {

// Every window of the program over a fresh database, the super user logged in.
class StockWindowTest : public StockTest
{
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        app::forms().createAll();
        f = &app::forms();
        f->LoginForm->CurrentOperator = QStringLiteral("超级用户");
    }
    void TearDown() override
    {
        app::forms().destroyAll();
        StockTest::TearDown();
    }
    // An operator refused one function.
    void refuse(const QString& operatorName, const QString& function)
    {
        if (count("操作人员", QStringLiteral("[操作人员]='%1'").arg(operatorName)) == 0)
            insert("操作人员", {{"操作人员", operatorName}, {"操作密码", ""}});
        insert("工作人员操作权限",
               {{"操作人员", operatorName}, {"系统功能类别", "商品"}, {"系统功能名称", function}, {"操作权限", 0}});
    }
    // Puts a query and its grid on the first row whose column holds value.
    static void select(data::Query& q, const QString& column, const QVariant& value)
    {
        for (int r = 0; r < q.recordCount(); ++r) {
            if (q.value(r, q.columnIndex(column)) == value) {
                q.setRow(r);
                return;
            }
        }
        ADD_FAILURE() << "no row with " << column.toStdString() << " = " << value.toString().toStdString();
    }
    static QStringList items(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // The values of one column of an open query, in its order.
    static QStringList column(const data::Query& q, const QString& name)
    {
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r)
            out << q.value(r, q.columnIndex(name)).toString();
        return out;
    }

    app::Forms* f = nullptr;
};

} // namespace stocktest
