#include "app/forms.h"

#include "admin/userinfoform.h"
#include "app/loginform.h"
#include "app/srfform.h"
#include "board/mainform.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace app {

Forms& forms()
{
    static Forms registry;
    return registry;
}

QString& inputMethodName()
{
    static QString name;
    return name;
}

void Forms::createAll()
{
    LoginForm = new TLoginForm();
    mainForm = new TmainForm();
    userinfoForm = new TuserinfoForm();
    srfForm = new TsrfForm();
}

void Forms::destroyAll()
{
    delete srfForm;
    delete userinfoForm;
    delete mainForm;
    delete LoginForm;
    *this = Forms();
}

namespace {
struct InputControls
{
    const char* window;
    QStringList controls;
};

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

void ApplyInputMethod(const QString& name)
{
    inputMethodName() = name;
    const QList<InputControls> table = inputControls();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QString cls = QString::fromLatin1(window->metaObject()->className());
        for (const InputControls& entry : table) {
            if (cls != QLatin1String(entry.window))
                continue;
            for (const QString& control : entry.controls) {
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
