/*
 * Builds the program's windows once, keeps pointers to them in one registry, and deletes them
 * again at shutdown. Code elsewhere reaches a window through forms(), which works only between
 * createAll() and destroyAll(). ApplyInputMethod() stores the chosen name in the string behind
 * inputMethodName(), then walks the windows existing at that moment and tags the text boxes listed
 * in inputControls(), matching windows by class name and boxes by object name. It therefore has to
 * run after createAll() to reach the registered forms, and these steps need a living QApplication
 * because they work on widgets.
 */
#include "app/forms.h"

#include "admin/backupform.h"
#include "admin/bqxxform.h"
#include "admin/changemmform.h"
#include "admin/czszform.h"
#include "admin/fjlxform.h"
#include "admin/fwbcform.h"
#include "admin/fwsdjform.h"
#include "admin/gzrysingleform.h"
#include "admin/hbdlform.h"
#include "admin/hydjform.h"
#include "admin/jbxxhzreportform.h"
#include "admin/jbxxreportform.h"
#include "admin/jflxform.h"
#include "admin/jsszform.h"
#include "admin/plspfjform.h"
#include "admin/reloginform.h"
#include "admin/restoreform.h"
#include "admin/selctdirectoryform.h"
#include "admin/sjqlform.h"
#include "admin/sjysform.h"
#include "admin/spfjform.h"
#include "admin/splbform.h"
#include "admin/spszform.h"
#include "admin/tcszform.h"
#include "admin/userinfoform.h"
#include "admin/xtjsform.h"
#include "admin/xtszform.h"
#include "admin/yhfaform.h"
#include "admin/ysgcform.h"
#include "app/loginform.h"
#include "app/srfform.h"
#include "board/mainform.h"
#include "board/mrtxform.h"
#include "board/txckform.h"
#include "checkout/gzdjzform.h"
#include "checkout/gzdreportform.h"
#include "checkout/hymmform.h"
#include "checkout/jdyhform.h"
#include "checkout/jzdreportform.h"
#include "checkout/jzspform.h"
#include "checkout/lhjzform.h"
#include "checkout/syjzform.h"
#include "reception/gktcform.h"
#include "reception/xfzdform.h"
#include "reception/xfzdreportform.h"
#include "members/dhspjlreportform.h"
#include "members/djqglform.h"
#include "members/ffdjqform.h"
#include "members/hyczform.h"
#include "members/hyczhzreportform.h"
#include "members/hyczreportform.h"
#include "members/hyglform.h"
#include "members/hyxfqkreportform.h"
#include "members/hyxxform.h"
#include "members/hyxxreportform.h"
#include "members/hyzzform.h"
#include "members/hyzzhzreportform.h"
#include "members/photoform.h"
#include "members/xgmmform.h"
#include "members/xzdhspform.h"
#include "reception/btjsform.h"
#include "reception/fwsxxreportform.h"
#include "reception/jsglform.h"
#include "reception/jspbform.h"
#include "reception/kdxxreportform.h"
#include "reception/kfjform.h"
#include "reception/lbdjform.h"
#include "reception/lbxxcxform.h"
#include "reception/lbxxreportform.h"
#include "reception/sjcxform.h"
#include "reception/spztform.h"
#include "reception/thspform.h"
#include "reception/xfdjreportform.h"
#include "reception/xfmxform.h"
#include "reception/xfmxreportform.h"
#include "reception/xgdjform.h"
#include "reception/xzjsform.h"
#include "reception/xzydbkform.h"
#include "reception/ydbjreportform.h"
#include "reception/yddjlrform.h"
#include "reception/ydglform.h"
#include "reception/zjxfform.h"
#include "reports/bkxfmxform.h"
#include "reports/bkxfmxreportform.h"
#include "reports/cwzhglform.h"
#include "reports/fwstccxform.h"
#include "reports/fysrhzreportform.h"
#include "reports/fysrmxreportform.h"
#include "reports/fyszform.h"
#include "reports/fyxmform.h"
#include "reports/grxfmxreportform.h"
#include "reports/jyqkreportform.h"
#include "reports/jzdcxform.h"
#include "reports/jzdcxreportform.h"
#include "reports/ryybbreportform.h"
#include "reports/skmxreportform.h"
#include "reports/spxfhzreportform.h"
#include "reports/spxfmxreportform.h"
#include "reports/spxftjform.h"
#include "reports/srszform.h"
#include "reports/symxcxform.h"
#include "reports/ygtcmxreportform.h"
#include "reports/ygtctjreportform.h"
#include "reports/ysyfhzreportform.h"
#include "reports/yybbform.h"
#include "reports/yycxform.h"
#include "reports/yyybbreportform.h"
#include "stock/bsbyform.h"
#include "stock/cbfxform.h"
#include "stock/cbfxreportform.h"
#include "stock/cgjhform.h"
#include "stock/cgjhreportform.h"
#include "stock/cgjhxgspform.h"
#include "stock/cgjhzjspform.h"
#include "stock/cgthform.h"
#include "stock/ckszform.h"
#include "stock/ckszsform.h"
#include "stock/djcxform.h"
#include "stock/djhzreportform.h"
#include "stock/djmxreportform.h"
#include "stock/dqkccxform.h"
#include "stock/dqkcreportform.h"
#include "stock/ghsxxform.h"
#include "stock/ghsxxreportform.h"
#include "stock/ghsxxsform.h"
#include "stock/kcbjform.h"
#include "stock/kcbjreportform.h"
#include "stock/kcdbform.h"
#include "stock/spglform.h"
#include "stock/yfysform.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace app {

// The registry is a function-local static, so it is built on the first call and every caller gets
// a reference to the same object. Building it creates no windows; that waits for createAll(), so a
// pointer read before then leads to no form.
Forms& forms()
{
    static Forms registry;
    return registry;
}

// Returns a reference, so the same call serves for reading and for assigning, as
// ApplyInputMethod() does. The string starts empty. This is not the overload that main.cpp calls
// with a settings file path before the application object exists.
QString& inputMethodName()
{
    static QString name;
    return name;
}

// Creates the windows without a parent, so no Qt parent deletes them and destroyAll() has to. The
// pointers are filled one by one: a constructor that goes through forms() finds just the windows
// assigned above its own line. Calling this twice without destroyAll() in between would overwrite
// the pointers and leave the first set of windows without an owner. A new form needs its line here
// and a matching delete in destroyAll().
void Forms::createAll()
{
    // The TLoginForm constructor ends in FormCreate(), which reads the operator names through
    // zorvexDMForm without a null check. The data module must therefore exist, with its database
    // open, before createAll() is called.
    LoginForm = new TLoginForm();
    // TLoginForm::BitBtn1Click() uses mainForm without a null check to set the title, the status
    // panels and the geometry, so it has to exist before anyone can log in.
    mainForm = new TmainForm();
    lbdjForm = new TlbdjForm();
    kfjForm = new TkfjForm();
    jsglForm = new TjsglForm();
    xtszForm = new TxtszForm();
    fjlxForm = new TfjlxForm();
    spfjForm = new TspfjForm();
    plspfjForm = new TplspfjForm();
    splbForm = new TsplbForm();
    spszForm = new TspszForm();
    tcszForm = new TtcszForm();
    fwbcForm = new TfwbcForm();
    jsszForm = new TjsszForm();
    hydjForm = new ThydjForm();
    jflxForm = new TjflxForm();
    bqxxForm = new TbqxxForm();
    xtjsForm = new TxtjsForm();
    // After a successful log-in TLoginForm writes the company name into this form, so it must
    // already exist by then; if the pointer is null, that step is skipped.
    userinfoForm = new TuserinfoForm();
    czszForm = new TczszForm();
    gzrysingleForm = new TgzrysingleForm();
    sjqlForm = new TsjqlForm();
    sjysForm = new TsjysForm();
    ysgcForm = new TysgcForm();
    backupForm = new TbackupForm();
    restoreForm = new TrestoreForm();
    selctdirectoryForm = new TselctdirectoryForm();
    changemmForm = new TchangemmForm();
    reloginForm = new TreloginForm();
    yhfaForm = new TyhfaForm();
    txckForm = new TtxckForm();
    hyglForm = new ThyglForm();
    hyxxForm = new ThyxxForm();
    hyczForm = new ThyczForm();
    hyczreportForm = new ThyczreportForm();
    xgmmForm = new TxgmmForm();
    hyzzForm = new ThyzzForm();
    hyzzhzreportForm = new ThyzzhzreportForm();
    hyczhzreportForm = new ThyczhzreportForm();
    hyxxreportForm = new ThyxxreportForm();
    hyxfqkreportForm = new ThyxfqkreportForm();
    grxfmxreportForm = new TgrxfmxreportForm();
    xzdhspForm = new TxzdhspForm();
    dhspjlreportForm = new TdhspjlreportForm();
    zjxfForm = new TzjxfForm();
    xfdjreportForm = new TxfdjreportForm();
    gktcForm = new TgktcForm();
    xfzdForm = new TxfzdForm();
    xfzdreportForm = new TxfzdreportForm();
    xzjsForm = new TxzjsForm();
    fwsxxreportForm = new TfwsxxreportForm();
    jspbForm = new TjspbForm();
    thspForm = new TthspForm();
    xgdjForm = new TxgdjForm();
    ffdjqForm = new TffdjqForm();
    djqglForm = new TdjqglForm();
    spztForm = new TspztForm();
    btjsForm = new TbtjsForm();
    xfmxForm = new TxfmxForm();
    xfmxreportForm = new TxfmxreportForm();
    syjzForm = new TsyjzForm();
    hymmForm = new ThymmForm();
    lhjzForm = new TlhjzForm();
    jdyhForm = new TjdyhForm();
    jzdreportForm = new TjzdreportForm();
    gzdjzForm = new TgzdjzForm();
    gzdreportForm = new TgzdreportForm();
    hbdlForm = new ThbdlForm();
    jbxxreportForm = new TjbxxreportForm();
    jbxxhzreportForm = new TjbxxhzreportForm();
    mrtxForm = new TmrtxForm();
    lbxxreportForm = new TlbxxreportForm();
    lbxxcxForm = new TlbxxcxForm();
    sjcxForm = new TsjcxForm();
    photoForm = new TphotoForm();
    spglForm = new TspglForm();
    cgthForm = new TcgthForm();
    cgjhForm = new TcgjhForm();
    cgjhreportForm = new TcgjhreportForm();
    cgjhxgspForm = new TcgjhxgspForm();
    cgjhzjspForm = new TcgjhzjspForm();
    kcdbForm = new TkcdbForm();
    kcbjForm = new TkcbjForm();
    kcbjreportForm = new TkcbjreportForm();
    bsbyForm = new TbsbyForm();
    djmxreportForm = new TdjmxreportForm();
    djcxForm = new TdjcxForm();
    djhzreportForm = new TdjhzreportForm();
    yfysForm = new TyfysForm();
    dqkcreportForm = new TdqkcreportForm();
    dqkccxForm = new TdqkccxForm();
    cbfxreportForm = new TcbfxreportForm();
    cbfxForm = new TcbfxForm();
    ghsxxreportForm = new TghsxxreportForm();
    ghsxxsForm = new TghsxxsForm();
    ghsxxForm = new TghsxxForm();
    ckszsForm = new TckszsForm();
    ckszForm = new TckszForm();
    yycxForm = new TyycxForm();
    symxcxForm = new TsymxcxForm();
    skmxreportForm = new TskmxreportForm();
    bkxfmxreportForm = new TbkxfmxreportForm();
    bkxfmxForm = new TbkxfmxForm();
    jzdcxreportForm = new TjzdcxreportForm();
    jzdcxForm = new TjzdcxForm();
    fwstccxForm = new TfwstccxForm();
    ygtctjreportForm = new TygtctjreportForm();
    ygtcmxreportForm = new TygtcmxreportForm();
    yybbForm = new TyybbForm();
    yyybbreportForm = new TyyybbreportForm();
    ryybbreportForm = new TryybbreportForm();
    spxftjForm = new TspxftjForm();
    spxfhzreportForm = new TspxfhzreportForm();
    spxfmxreportForm = new TspxfmxreportForm();
    cwzhglForm = new TcwzhglForm();
    fyxmForm = new TfyxmForm();
    fysrhzreportForm = new TfysrhzreportForm();
    fysrmxreportForm = new TfysrmxreportForm();
    fyszForm = new TfyszForm();
    srszForm = new TsrszForm();
    ysyfhzreportForm = new TysyfhzreportForm();
    jyqkreportForm = new TjyqkreportForm();
    fwsdjForm = new TfwsdjForm();
    kdxxreportForm = new TkdxxreportForm();
    xzydbkForm = new TxzydbkForm();
    ydglForm = new TydglForm();
    ydbjreportForm = new TydbjreportForm();
    yddjlrForm = new TyddjlrForm();
    jzspForm = new TjzspForm();
    srfForm = new TsrfForm();
}

// Deletes the windows and then replaces the registry's contents with a fresh Forms. Until that
// last assignment the pointers of deleted windows still hold their old addresses, so a form's
// destructor must not reach through forms() for a window deleted above its own line. The order is
// mostly, but not exactly, the reverse of createAll(), so check both lists before relying on one
// form outliving another. Call it while the QApplication still exists, since widgets must not
// outlive it.
void Forms::destroyAll()
{
    delete srfForm;
    delete jzspForm;
    delete xzydbkForm;
    delete kdxxreportForm;
    delete yddjlrForm;
    delete ydbjreportForm;
    delete ydglForm;
    delete fwsdjForm;
    // These four go before the run from ckszForm to spglForm, although createAll() makes them
    // earlier than that run.
    delete photoForm;
    delete sjcxForm;
    delete lbxxcxForm;
    delete lbxxreportForm;
    delete ckszForm;
    delete ckszsForm;
    delete ghsxxForm;
    delete ghsxxsForm;
    delete ghsxxreportForm;
    delete cbfxForm;
    delete cbfxreportForm;
    delete dqkccxForm;
    delete dqkcreportForm;
    delete yfysForm;
    delete djhzreportForm;
    delete djcxForm;
    delete djmxreportForm;
    delete bsbyForm;
    delete kcbjreportForm;
    delete kcbjForm;
    delete kcdbForm;
    delete cgjhzjspForm;
    delete cgjhxgspForm;
    delete cgjhreportForm;
    delete cgjhForm;
    delete cgthForm;
    delete spglForm;
    delete mrtxForm;
    delete gzdreportForm;
    delete gzdjzForm;
    delete jzdreportForm;
    delete jdyhForm;
    delete lhjzForm;
    delete hymmForm;
    delete syjzForm;
    delete jbxxhzreportForm;
    delete jbxxreportForm;
    delete hbdlForm;
    delete xzjsForm;
    delete xfzdreportForm;
    delete xfzdForm;
    delete gktcForm;
    delete xfdjreportForm;
    delete zjxfForm;
    delete xfmxreportForm;
    delete xfmxForm;
    delete btjsForm;
    delete spztForm;
    delete djqglForm;
    delete ffdjqForm;
    delete xgdjForm;
    delete thspForm;
    delete jspbForm;
    delete fwsxxreportForm;
    // From here to yycxForm the order is the exact reverse of createAll(). The block as a whole
    // comes late, though: spglForm, syjzForm and others that were created before it are already
    // gone.
    delete jyqkreportForm;
    delete ysyfhzreportForm;
    delete srszForm;
    delete fyszForm;
    delete fysrmxreportForm;
    delete fysrhzreportForm;
    delete fyxmForm;
    delete cwzhglForm;
    delete spxfmxreportForm;
    delete spxfhzreportForm;
    delete spxftjForm;
    delete ryybbreportForm;
    delete yyybbreportForm;
    delete yybbForm;
    delete ygtcmxreportForm;
    delete ygtctjreportForm;
    delete fwstccxForm;
    delete jzdcxForm;
    delete jzdcxreportForm;
    delete bkxfmxForm;
    delete bkxfmxreportForm;
    delete skmxreportForm;
    delete symxcxForm;
    delete yycxForm;
    // Created before xzdhspForm and dhspjlreportForm, yet deleted before them too. From
    // hyxfqkreportForm down to xtszForm the order is again the exact reverse of createAll().
    delete grxfmxreportForm;
    delete dhspjlreportForm;
    delete xzdhspForm;
    delete hyxfqkreportForm;
    delete hyxxreportForm;
    delete hyczhzreportForm;
    delete hyzzhzreportForm;
    delete hyzzForm;
    delete xgmmForm;
    delete hyczreportForm;
    delete hyczForm;
    delete hyxxForm;
    delete hyglForm;
    delete txckForm;
    delete yhfaForm;
    delete reloginForm;
    delete changemmForm;
    delete selctdirectoryForm;
    delete restoreForm;
    delete backupForm;
    delete ysgcForm;
    delete sjysForm;
    delete sjqlForm;
    delete gzrysingleForm;
    delete czszForm;
    delete userinfoForm;
    delete xtjsForm;
    delete bqxxForm;
    delete jflxForm;
    delete hydjForm;
    delete jsszForm;
    delete fwbcForm;
    delete tcszForm;
    delete spszForm;
    delete splbForm;
    delete plspfjForm;
    delete spfjForm;
    delete fjlxForm;
    delete xtszForm;
    delete kfjForm;
    delete lbdjForm;
    // Created after lbdjForm and kfjForm, but it outlives both.
    delete jsglForm;
    delete mainForm;
    // The log-in window is created first and deleted last. The assignment after it drops the stale
    // addresses, so createAll() could fill the registry afresh.
    delete LoginForm;
    *this = Forms();
}

namespace {
// One row of the table: a window class and the object names of its boxes. The class name is a
// plain pointer that the row does not own; it stays valid because the rows are built from string
// literals.
struct InputControls
{
    const char* window;
    QStringList controls;
};

// Both ends are included: edits(1, 3) gives Edit1, Edit2 and Edit3. When from is greater than to,
// the loop does not run and the list is empty.
QStringList edits(int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QStringLiteral("Edit%1").arg(i);
    return names;
}

// The text boxes that take the chosen input method, by window class.
QList<InputControls> inputControls()
{
    // Each class appears in one row only, so a box to be added to a window belongs in that
    // window's existing row. The names are plain text that the compiler cannot check: after
    // renaming a class or an object name, the entry simply stops matching, with no error.
    QList<InputControls> list;
    list.append({"TbkxfmxForm", edits(1, 2)});
    list.append({"TffdjqForm", {QStringLiteral("Edit3")}});
    for (const char* w : {"TfjlxForm", "TfwbcForm", "TfwstccxForm", "TgzdjzForm", "TgzrysingleForm", "ThydjForm",
                          "TjsglForm", "TsplbForm", "TxgdjForm", "TxzjsForm", "TydglForm", "TzjxfForm", "TdqkccxForm",
                          "TcbfxForm", "TkcbjForm", "TghsxxForm", "TlbxxcxForm", "TsrszForm", "TfyszForm"})
        list.append({w, {QStringLiteral("Edit1")}});
    for (const char* w : {"TfwsdjForm", "TspxftjForm", "TyhfaForm", "TdjcxForm", "TckszsForm", "TfyxmForm"})
        list.append({w, edits(1, 2)});
    for (const char* w : {"ThyglForm", "TuserinfoForm"})
        list.append({w, edits(1, 5)});
    // The stream operator appends to the list that edits() returned, so this row holds Edit1,
    // Edit2, Edit3 and Memo1.
    list.append({"ThyxxForm", edits(1, 3) << QStringLiteral("Memo1")});
    for (const char* w : {"TjflxForm", "TlbdjForm"})
        list.append({w, {QStringLiteral("Edit3")}});
    list.append({"TjsszForm", edits(1, 4) << QStringLiteral("Memo1")});
    for (const char* w : {"TlhjzForm", "TspfjForm", "TsyjzForm", "TcgjhForm", "TcgthForm", "TkcdbForm", "TbsbyForm"})
        list.append({w, {QStringLiteral("Edit2")}});
    list.append({"TplspfjForm", {QStringLiteral("Edit4")}});
    list.append({"TspszForm", edits(1, 3)});
    for (const char* w : {"TyddjlrForm", "TghsxxsForm"})
        list.append({w, edits(1, 5) << QStringLiteral("Memo1")});
    return list;
}
} // namespace

// Can be called again with another name: the stored string and the property on each box found are
// overwritten. An empty name gets no special treatment and is stored like the others. Windows
// created after the call carry no property until the next call. TLoginForm is not in the table, so
// its password box, also named Edit1, is left untouched.
void ApplyInputMethod(const QString& name)
{
    inputMethodName() = name;
    // Built once per call, outside the window loop, because inputControls() assembles a new list
    // each time.
    const QList<InputControls> table = inputControls();
    // Top-level widgets include hidden ones, so forms that have been created but not yet shown are
    // reached as well. A form embedded as a plain child of another widget would not be in this
    // list.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The meta-object gives the name of the most derived class that declares Q_OBJECT. A form
        // class without that macro would report its base class here and miss its row.
        const QString cls = QString::fromLatin1(window->metaObject()->className());
        for (const InputControls& entry : table) {
            // The comparison is exact and case-sensitive, so a subclass with its own Q_OBJECT does
            // not inherit the row of its base.
            if (cls != QLatin1String(entry.window))
                continue;
            for (const QString& control : entry.controls) {
                // The search goes through the whole child tree by object name and returns one
                // match. If the window has no box of that name, the result is null and the entry
                // is skipped.
                if (QWidget* box = window->findChild<QWidget*>(control)) {
                    // The module itself is chosen for the whole program at start; the boxes
                    // remember the name so that they ask for it when they get the focus.
                    box->setProperty("inputMethod", name);
                    box->setAttribute(Qt::WA_InputMethodEnabled, true);
                }
            }
        }
    }
}

} // namespace app
