// The launchers of the main window's "系统维护" menu and of the items beside it.
#include "board/mainform.h"

#include "admin/bqxxform.h"
#include "admin/changemmform.h"
#include "admin/czszform.h"
#include "admin/userinfoform.h"
#include "admin/xtjsform.h"
#include "app/forms.h"
#include "app/gate.h"
#include "app/loginform.h"
#include "app/settings.h"
#include "data/datamodule.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>

void TmainForm::N6Click()
{
    const QString manual = app::programFolder() + QStringLiteral("/readme.htm");
    // Tested here so that a missing manual gets a message of its own instead of going to the
    // desktop's opener.
    if (!QFileInfo::exists(manual)) {
        ui::message(QStringLiteral("操作手册不存在！"), ui::kHintCaption, QMessageBox::Critical);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(manual));
}

void TmainForm::N8Click()
{
    ui::showModal(app::forms().bqxxForm);
}

void TmainForm::N10Click()
{
    ui::showModal(app::forms().xtjsForm);
}

// Loads the operators, then the permissions of the operator in the current row, and shows the
// window. If either guarded step fails, the window stays closed.
void TmainForm::N11Click()
{
    if (!CheckFunctionPermission(QStringLiteral("操作权限")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    TczszForm* window = app::forms().czszForm;
    bool any = false;
    if (!ui::guarded([&] {
            // Closing and opening again runs the query anew, so operators changed since the last
            // visit are seen.
            dm.ADODS_gzry.close();
            dm.ADODS_gzry.open();
            any = !dm.ADODS_gzry.isEmpty();
        }))
        return;
    // Without operators there is no name to bind for the permission query, so the window opens
    // without it.
    if (!any) {
        ui::showModal(window);
        return;
    }
    if (!ui::guarded([&] {
            // The query is closed before its parameter changes; czry takes the operator name from
            // the row ADODS_gzry stands on.
            dm.ADOQ_czqx.close();
            dm.ADOQ_czqx.bind(QStringLiteral("czry"), dm.ADODS_gzry.text(QStringLiteral("操作人员")));
            dm.ADOQ_czqx.open();
        }))
        return;
    window->applyLayout();
    ui::showModal(window);
}

void TmainForm::N43Click()
{
    TuserinfoForm* window = app::forms().userinfoForm;
    data::Dataset& list = zorvexDMForm->ADODS_list;
    // The dataset belongs to the data module and gets its statement replaced here. The five fields
    // are copied into the edits before it is closed, and an error part way leaves the window
    // unopened.
    if (!ui::guarded([&] {
            list.close();
            list.setSQL(QStringLiteral("select * from [用户信息]"));
            list.open();
            window->Edit1->setText(list.text(QStringLiteral("用户名称")));
            window->Edit2->setText(list.text(QStringLiteral("联系电话")));
            window->Edit3->setText(list.text(QStringLiteral("电子邮箱")));
            window->Edit4->setText(list.text(QStringLiteral("公司网址")));
            window->Edit5->setText(list.text(QStringLiteral("联系地址")));
            list.close();
        }))
        return;
    ui::showModal(window);
}

void TmainForm::N44Click()
{
    TchangemmForm* window = app::forms().changemmForm;
    // The window object is kept between uses, so text from an earlier visit would still be there.
    // The operator is likewise taken afresh at each click.
    window->Edit1->clear();
    window->Edit2->clear();
    window->Edit3->clear();
    window->OperatorName = app::forms().LoginForm->CurrentOperator;
    ui::showModal(window);
}
