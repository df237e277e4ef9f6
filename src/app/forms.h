#pragma once

#include <QString>

class TLoginForm;
class TmainForm;
class TuserinfoForm;
class TsrfForm;

namespace app {

// The window registry: every window of the system, created once at start-up in this order (the
// log-in window first, so it is the application's main window) and kept until exit. Members carry
// the windows' instance names. Each subsystem adds its windows here, in start-up order.
struct Forms
{
    TLoginForm* LoginForm = nullptr;
    TmainForm* mainForm = nullptr;
    TuserinfoForm* userinfoForm = nullptr;
    TsrfForm* srfForm = nullptr;

    void createAll();
    void destroyAll();
};

Forms& forms();

// Marks the text boxes of the data-entry windows with the input method chosen in the settings.
void ApplyInputMethod(const QString& name);
// The input-method name read at start-up.
QString& inputMethodName();

} // namespace app
