/*
 * Asks for an operator and password, and opens the main window once they match. FormCreate() fills
 * the operator list from the database, and CurrentOperator carries the selection to the log-in
 * check and later to the permission gate. A successful log-in only hides this window, since
 * closing it shuts the database and emits closed(). The data module has to exist before the window
 * is constructed, and the main window before the log-in button is used.
 */
#include "app/loginform.h"

#include "admin/userinfoform.h"
#include "app/forms.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "data/password.h"
#include "ui/message.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

TLoginForm::TLoginForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LoginForm"));
    setWindowTitle(QStringLiteral("欢迎使用澜岳休闲洗浴管理系统"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* grid = new QGridLayout(this);
    auto* label1 = new QLabel(QStringLiteral("操作人员"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    auto* label2 = new QLabel(QStringLiteral("用户密码"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    // One "*" per character, whatever the style's own mask.
    Edit1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    BitBtn1 = new QPushButton(QStringLiteral("用户登陆"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Makes Enter in the password box work as a click on this button.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("关闭系统"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    Panel2 = new QLabel(QStringLiteral("提示：首次使用请登录后在“系统维护”中更改超级用户的初始密码。"), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setWordWrap(true);
    Panel2->setFrameShape(QFrame::StyledPanel);

    grid->addWidget(label1, 0, 0);
    grid->addWidget(ComboBox1, 0, 1, 1, 2);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(Edit1, 1, 1, 1, 2);
    grid->addWidget(BitBtn1, 2, 1);
    grid->addWidget(BitBtn2, 2, 2);
    grid->addWidget(Panel2, 3, 0, 1, 3);
    setFixedSize(360, 190);

    // activated fires only when the user picks an entry, not when code changes the index, so
    // FormCreate() has to set CurrentOperator itself.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, &TLoginForm::ComboBox1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TLoginForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TLoginForm::BitBtn2Click);
    // Comes last because it uses the combo box and the password box made above.
    FormCreate();
}

void TLoginForm::FormCreate()
{
    ComboBox1->clear();
    ui::guarded([this] {
        data::Query q(zorvexDMForm->mainADOC, QStringLiteral("select [操作人员] from [操作人员] order by rowid"));
        q.open();
        for (; !q.eof(); q.next())
            ComboBox1->addItem(q.text(QStringLiteral("操作人员")));
    });
    // With operators in the table, the first one is preselected; with none, the index is -1 and
    // CurrentOperator is empty.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    CurrentOperator = ComboBox1->count() > 0 ? ComboBox1->itemText(0) : QString();
    Edit1->clear();
}

void TLoginForm::ComboBox1Click(int index)
{
    CurrentOperator = index >= 0 ? ComboBox1->itemText(index) : QString();
    Edit1->setFocus();
}

// A failed query, an unknown operator or a wrong password each return early and leave the window
// open for another try.
void TLoginForm::BitBtn1Click()
{
    QString stored;
    bool found = false;
    if (!ui::guarded([&] {
            data::Query& q = zorvexDMForm->ADOQ_findsamery;
            // This query object belongs to the data module and is reused, so it is closed before
            // binding and again once the values have been copied out.
            q.close();
            q.bind(QStringLiteral("czry"), CurrentOperator);
            q.open();
            found = q.hasRow();
            stored = q.text(QStringLiteral("操作密码"));
            q.close();
        }))
        return;
    if (!found) {
        ui::message(QStringLiteral("查无此人！"), ui::kHintCaption, QMessageBox::Critical);
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setFocus();
        return;
    }
    if (!data::verifyPassword(stored, Edit1->text())) {
        ui::message(QStringLiteral("您输入的密码不对，不能登录！"), ui::kHintCaption, QMessageBox::Critical);
        Edit1->clear();
        Edit1->setFocus();
        return;
    }

    // Clearing the pointer keeps a later log-in from touching the freed splash.
    if (splash) {
        splash->hide();
        splash->deleteLater();
        splash = nullptr;
    }
    // Hidden rather than closed: close() would go through closeEvent(), shut the database and end
    // the program.
    hide();

    app::Forms& f = app::forms();
    QString company;
    // The result is not checked: if the read fails, company stays empty and the log-in carries on.
    ui::guarded([&] {
        data::Query q(zorvexDMForm->mainADOC, QStringLiteral("select [用户名称] from [用户信息] order by rowid"));
        q.open();
        company = q.text(QStringLiteral("用户名称"));
    });
    f.mainForm->setWindowTitle(TmainForm::titleFor(company));
    f.mainForm->setStatusPanel(1, QStringLiteral(" 本软件使用单位：") + company);
    if (f.userinfoForm)
        f.userinfoForm->CompanyName = company;
    f.mainForm->setStatusPanel(0, QStringLiteral(" 操作人员：") + CurrentOperator);
    // Without a window manager to honour the request, fill the screen ourselves.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        f.mainForm->setGeometry(screen->availableGeometry());
    f.mainForm->showMaximized();
    // Runs last, when the title, status panels and geometry are set and the window is shown.
    f.mainForm->afterLogin();
}

void TLoginForm::BitBtn2Click()
{
    close();
}

void TLoginForm::reject()
{
    // Any way of dismissing the dialog is a close: it ends the program.
    close();
}

void TLoginForm::keyPressEvent(QKeyEvent* event)
{
    // Esc would reject the dialog, and closing this window ends the program: only the title
    // bar and 关闭系统 do that.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TLoginForm::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent would call reject(), which closes again: that nested close is ignored
    // and the event refused, so the window would stay while the program is told to end.
    event->accept();
    // The database is closed before closed() is emitted, so code connected to that signal can no
    // longer query it.
    if (zorvexDMForm)
        zorvexDMForm->closeDatabase();
    if (m_closed)
        return;
    // Set before emitting, so that a further close event, even one caused by a connected slot,
    // does not emit the signal twice.
    m_closed = true;
    emit closed();
}
