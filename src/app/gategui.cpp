/*
 * Asks app::mayUse() about the log-in window's current operator and tells the user about a
 * refusal.
 */
#include "app/gate.h"

#include "app/forms.h"
#include "app/loginform.h"
#include "app/permission.h"
#include "data/datamodule.h"
#include "ui/message.h"

bool CheckFunctionPermission(const QString& functionName)
{
    bool allowed = false;
    const QString& current = app::forms().LoginForm->CurrentOperator;
    // A failed lookup counts as not allowed, without the refusal text.
    if (!ui::guarded([&] { allowed = app::mayUse(*zorvexDMForm, current, functionName); }))
        return false;
    if (!allowed)
        ui::message(app::refusalText(functionName), ui::kHintCaption, QMessageBox::Critical);
    return allowed;
}
