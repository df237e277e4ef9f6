#pragma once

#include <QString>

class TLoginForm;
class TmainForm;
class TbqxxForm;
class TxtjsForm;
class TuserinfoForm;
class TczszForm;
class TgzrysingleForm;
class TchangemmForm;
class TsrfForm;
class TtxckForm;
class TmrtxForm;
class TxtszForm;
class TfjlxForm;
class TspfjForm;
class TplspfjForm;
class TsplbForm;
class TspszForm;
class TtcszForm;
class TfwbcForm;
class TjsszForm;
class ThydjForm;
class TjflxForm;
class TyhfaForm;
class TfwsdjForm;
class TgrxfmxreportForm;
class TyycxForm;
class TsymxcxForm;
class TskmxreportForm;
class TbkxfmxreportForm;
class TbkxfmxForm;
class TjzdcxreportForm;
class TjzdcxForm;
class TfwstccxForm;
class TygtctjreportForm;
class TygtcmxreportForm;
class TyybbForm;
class TyyybbreportForm;
class TryybbreportForm;
class TspxftjForm;
class TspxfhzreportForm;
class TspxfmxreportForm;
class TcwzhglForm;
class TfyxmForm;
class TfysrhzreportForm;
class TfysrmxreportForm;
class TfyszForm;
class TsrszForm;
class TysyfhzreportForm;
class TjyqkreportForm;

namespace app {

// The window registry: every window of the system, created once at start-up in this order (the
// log-in window first, so it is the application's main window) and kept until exit. Members carry
// the windows' instance names. Each subsystem adds its windows here, in start-up order.
struct Forms
{
    TLoginForm* LoginForm = nullptr;
    TmainForm* mainForm = nullptr;
    TxtszForm* xtszForm = nullptr;
    TfjlxForm* fjlxForm = nullptr;
    TspfjForm* spfjForm = nullptr;
    TplspfjForm* plspfjForm = nullptr;
    TsplbForm* splbForm = nullptr;
    TspszForm* spszForm = nullptr;
    TtcszForm* tcszForm = nullptr;
    TfwbcForm* fwbcForm = nullptr;
    TjsszForm* jsszForm = nullptr;
    ThydjForm* hydjForm = nullptr;
    TjflxForm* jflxForm = nullptr;
    TbqxxForm* bqxxForm = nullptr;
    TxtjsForm* xtjsForm = nullptr;
    TuserinfoForm* userinfoForm = nullptr;
    TczszForm* czszForm = nullptr;
    TgzrysingleForm* gzrysingleForm = nullptr;
    TchangemmForm* changemmForm = nullptr;
    TyhfaForm* yhfaForm = nullptr;
    TtxckForm* txckForm = nullptr;
    TgrxfmxreportForm* grxfmxreportForm = nullptr;
    TyycxForm* yycxForm = nullptr;
    TsymxcxForm* symxcxForm = nullptr;
    TskmxreportForm* skmxreportForm = nullptr;
    TbkxfmxreportForm* bkxfmxreportForm = nullptr;
    TbkxfmxForm* bkxfmxForm = nullptr;
    TjzdcxreportForm* jzdcxreportForm = nullptr;
    TjzdcxForm* jzdcxForm = nullptr;
    TfwstccxForm* fwstccxForm = nullptr;
    TygtctjreportForm* ygtctjreportForm = nullptr;
    TygtcmxreportForm* ygtcmxreportForm = nullptr;
    TyybbForm* yybbForm = nullptr;
    TyyybbreportForm* yyybbreportForm = nullptr;
    TryybbreportForm* ryybbreportForm = nullptr;
    TspxftjForm* spxftjForm = nullptr;
    TspxfhzreportForm* spxfhzreportForm = nullptr;
    TspxfmxreportForm* spxfmxreportForm = nullptr;
    TmrtxForm* mrtxForm = nullptr;
    TcwzhglForm* cwzhglForm = nullptr;
    TfyxmForm* fyxmForm = nullptr;
    TfysrhzreportForm* fysrhzreportForm = nullptr;
    TfysrmxreportForm* fysrmxreportForm = nullptr;
    TfyszForm* fyszForm = nullptr;
    TsrszForm* srszForm = nullptr;
    TysyfhzreportForm* ysyfhzreportForm = nullptr;
    TjyqkreportForm* jyqkreportForm = nullptr;
    TfwsdjForm* fwsdjForm = nullptr;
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
