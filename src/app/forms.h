/*
 * Gives the program one place to reach its windows: code that wants to open another window takes
 * its pointer from forms(). The settings window works this way, handing yhfaForm, fwbcForm,
 * fwsdjForm and jsszForm to its openNew and openEdit calls. The pointers start out null, so a
 * window can be used only after its member has been set. Since a window is kept and opened again
 * instead of being built anew, it has to reset its own state at each opening, as TyhfaForm does in
 * prepareNew.
 */
#pragma once

#include <QString>

// Forward declarations are enough here because the registry holds pointers only, which spares
// users of this header from including the window headers. A source that calls into a window, or
// passes it on as its base class, must include that window's own header as well. A new window
// needs a declaration here and a member in Forms; the order of these declarations has no effect.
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
class TlbdjForm;
class TkfjForm;
class TkdxxreportForm;
class TxzydbkForm;
class TzjxfForm;
class TxfdjreportForm;
class TxzjsForm;
class TjsglForm;
class TfwsxxreportForm;
class TjspbForm;
class TthspForm;
class TxgdjForm;
class TspztForm;
class TbtjsForm;
class TxfmxForm;
class TxfmxreportForm;
class TlbxxreportForm;
class TlbxxcxForm;
class TsjcxForm;
class TydglForm;
class TydbjreportForm;
class TyddjlrForm;
class TspglForm;
class TcgthForm;
class TcgjhForm;
class TcgjhreportForm;
class TcgjhxgspForm;
class TcgjhzjspForm;
class TkcdbForm;
class TkcbjForm;
class TkcbjreportForm;
class TbsbyForm;
class TdjmxreportForm;
class TdjcxForm;
class TdjhzreportForm;
class TyfysForm;
class TdqkcreportForm;
class TdqkccxForm;
class TcbfxreportForm;
class TcbfxForm;
class TghsxxreportForm;
class TghsxxsForm;
class TghsxxForm;
class TckszsForm;
class TckszForm;
class ThyglForm;
class ThyxxForm;
class ThyczForm;
class ThyczreportForm;
class TxgmmForm;
class ThyzzForm;
class ThyzzhzreportForm;
class ThyczhzreportForm;
class ThyxxreportForm;
class ThyxfqkreportForm;
class TgrxfmxreportForm;
class TxzdhspForm;
class TdhspjlreportForm;
class TffdjqForm;
class TdjqglForm;
class TphotoForm;

namespace app {

// The window registry: every window of the system, created once at start-up in this order (the
// log-in window first, so it is the application's main window) and kept until exit. Members carry
// the windows' instance names. Each subsystem adds its windows here, in start-up order.
struct Forms
{
    // A member is named after its class without the leading T, so TLoginForm becomes LoginForm and
    // TlbdjForm becomes lbdjForm. The null initialisers create no window, they only make an unset
    // member recognisable.
    TLoginForm* LoginForm = nullptr;
    TmainForm* mainForm = nullptr;
    TlbdjForm* lbdjForm = nullptr;
    TkfjForm* kfjForm = nullptr;
    TjsglForm* jsglForm = nullptr;
    // The settings window, whose button handlers pass other members of this struct to openNew and
    // openEdit.
    TxtszForm* xtszForm = nullptr;
    TfjlxForm* fjlxForm = nullptr;
    TspfjForm* spfjForm = nullptr;
    TplspfjForm* plspfjForm = nullptr;
    TsplbForm* splbForm = nullptr;
    TspszForm* spszForm = nullptr;
    TtcszForm* tcszForm = nullptr;
    // Serves both adding and changing a shift: the settings window passes this same pointer to
    // openNew and to openEdit.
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
    // Opened from the discount-scheme panel for new schemes only; that panel offers adding and
    // deleting, but no editing.
    TyhfaForm* yhfaForm = nullptr;
    TtxckForm* txckForm = nullptr;
    ThyglForm* hyglForm = nullptr;
    ThyxxForm* hyxxForm = nullptr;
    ThyczForm* hyczForm = nullptr;
    ThyczreportForm* hyczreportForm = nullptr;
    TxgmmForm* xgmmForm = nullptr;
    ThyzzForm* hyzzForm = nullptr;
    ThyzzhzreportForm* hyzzhzreportForm = nullptr;
    ThyczhzreportForm* hyczhzreportForm = nullptr;
    ThyxxreportForm* hyxxreportForm = nullptr;
    ThyxfqkreportForm* hyxfqkreportForm = nullptr;
    TgrxfmxreportForm* grxfmxreportForm = nullptr;
    TxzdhspForm* xzdhspForm = nullptr;
    TdhspjlreportForm* dhspjlreportForm = nullptr;
    TzjxfForm* zjxfForm = nullptr;
    TxfdjreportForm* xfdjreportForm = nullptr;
    TxzjsForm* xzjsForm = nullptr;
    TfwsxxreportForm* fwsxxreportForm = nullptr;
    TjspbForm* jspbForm = nullptr;
    TthspForm* thspForm = nullptr;
    TxgdjForm* xgdjForm = nullptr;
    TffdjqForm* ffdjqForm = nullptr;
    TdjqglForm* djqglForm = nullptr;
    TspztForm* spztForm = nullptr;
    TbtjsForm* btjsForm = nullptr;
    TxfmxForm* xfmxForm = nullptr;
    TxfmxreportForm* xfmxreportForm = nullptr;
    TmrtxForm* mrtxForm = nullptr;
    TlbxxreportForm* lbxxreportForm = nullptr;
    TlbxxcxForm* lbxxcxForm = nullptr;
    TsjcxForm* sjcxForm = nullptr;
    TphotoForm* photoForm = nullptr;
    TspglForm* spglForm = nullptr;
    TcgthForm* cgthForm = nullptr;
    TcgjhForm* cgjhForm = nullptr;
    TcgjhreportForm* cgjhreportForm = nullptr;
    TcgjhxgspForm* cgjhxgspForm = nullptr;
    TcgjhzjspForm* cgjhzjspForm = nullptr;
    TkcdbForm* kcdbForm = nullptr;
    TkcbjForm* kcbjForm = nullptr;
    TkcbjreportForm* kcbjreportForm = nullptr;
    TbsbyForm* bsbyForm = nullptr;
    TdjmxreportForm* djmxreportForm = nullptr;
    TdjcxForm* djcxForm = nullptr;
    TdjhzreportForm* djhzreportForm = nullptr;
    TyfysForm* yfysForm = nullptr;
    TdqkcreportForm* dqkcreportForm = nullptr;
    TdqkccxForm* dqkccxForm = nullptr;
    TcbfxreportForm* cbfxreportForm = nullptr;
    TcbfxForm* cbfxForm = nullptr;
    TghsxxreportForm* ghsxxreportForm = nullptr;
    TghsxxsForm* ghsxxsForm = nullptr;
    TghsxxForm* ghsxxForm = nullptr;
    TckszsForm* ckszsForm = nullptr;
    TckszForm* ckszForm = nullptr;
    // Used by the settings window for technician types, although it stands far from fwbcForm and
    // jsszForm, which belong to the same page. Its place here is a matter of start-up order, not
    // of grouping.
    TfwsdjForm* fwsdjForm = nullptr;
    TkdxxreportForm* kdxxreportForm = nullptr;
    TxzydbkForm* xzydbkForm = nullptr;
    TydglForm* ydglForm = nullptr;
    TydbjreportForm* ydbjreportForm = nullptr;
    TyddjlrForm* yddjlrForm = nullptr;
    TsrfForm* srfForm = nullptr;

    // Member order alone creates nothing, so a window added to the struct also has to be added to
    // the work of this function.
    void createAll();
    void destroyAll();
};

// Returns a reference, so callers read and set the registry itself and not a copy of it.
Forms& forms();

// Marks the text boxes of the data-entry windows with the input method chosen in the settings.
void ApplyInputMethod(const QString& name);
// The input-method name read at start-up.
QString& inputMethodName();

} // namespace app
