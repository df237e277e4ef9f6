// The main window's launcher of the settings window.
#include "admin/xtszform.h"
#include "app/forms.h"
#include "app/gate.h"
#include "board/mainform.h"

void TmainForm::ToolButton7Click()
{
    if (!CheckFunctionPermission(QStringLiteral("系统设置")))
        return;
    app::forms().xtszForm->LoadSettingsWindow(0);
}
