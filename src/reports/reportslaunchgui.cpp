#include "app/forms.h"
#include "app/gate.h"
#include "board/mainform.h"
#include "reports/cwzhglform.h"
#include "reports/yycxform.h"
#include "ui/modal.h"

// The main window's entries to the business queries and to the finance window.

void TmainForm::ToolButton6Click()
{
    ui::showModal(app::forms().yycxForm);
}

void TmainForm::ToolButton10Click()
{
    if (!CheckFunctionPermission(QStringLiteral("财务管理")))
        return;
    app::forms().cwzhglForm->LoadFinanceWindow();
}
