/*
 * Lets another operator take over the running program by name and password. FillOperators loads
 * the names, and BitBtn1Click looks up the chosen one, verifies the password and writes the
 * handover record. The current operator and the status panel change after that write has
 * succeeded, and then both this dialog and the handover form are accepted. A failure at an earlier
 * step leaves the current operator in place.
 */
#include "admin/reloginform.h"

#include "admin/handover.h"
#include "admin/hbdlform.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/password.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TreloginForm::TreloginForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("reloginForm"));
    setWindowTitle(QStringLiteral("换班登录"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* grid = new QGridLayout(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    // The style property takes a character code; 42 is the asterisk.
    Edit1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    BitBtn1 = new QPushButton(QStringLiteral("登录"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    grid->addWidget(new QLabel(QStringLiteral("操作人员："), this), 0, 0);
    grid->addWidget(ComboBox1, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("用户密码："), this), 1, 0);
    grid->addWidget(Edit1, 1, 1, 1, 2);
    grid->addWidget(BitBtn1, 2, 1);
    grid->addWidget(BitBtn2, 2, 2);

    // activated fires when the user picks an entry, not on setCurrentIndex, so filling the list or
    // resetting it to -1 doesn't move the focus.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, &TreloginForm::ComboBox1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TreloginForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TreloginForm::BitBtn2Click);
    ui::EnterAsTab::install(this);
    setFixedSize(220, 152);
}

void TreloginForm::FillOperators()
{
    ComboBox1->clear();
    data::Query operators(zorvexDMForm->mainADOC, QStringLiteral("select [操作人员] from [操作人员] order by rowid"));
    operators.open();
    for (; !operators.eof(); operators.next())
        ComboBox1->addItem(operators.text(QStringLiteral("操作人员")));
    // An index of -1 means no choice, which is also the state when the table has no operators.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    Edit1->clear();
}

void TreloginForm::ComboBox1Click(int)
{
    Edit1->setFocus();
}

void TreloginForm::BitBtn1Click()
{
    // Without a choice the name is empty, and the lookup below decides the outcome.
    const QString name = ComboBox1->currentIndex() >= 0 ? ComboBox1->currentText() : QString();
    TzorvexDMForm& dm = *zorvexDMForm;
    bool found = false;
    QString stored;
    if (!ui::guarded([&] {
            // This query belongs to the data module and is used again and again. It is closed
            // before the new name is bound, and the results are copied into locals before it is
            // closed again.
            data::Query& q = dm.ADOQ_findsamery;
            q.close();
            q.bind(QStringLiteral("czry"), name);
            q.open();
            found = q.hasRow();
            stored = q.text(QStringLiteral("操作密码"));
            q.close();
        }))
        return;
    // Reached also when the operator was deleted after the list was filled. The choice is cleared
    // so that a name must be picked again.
    if (!found) {
        ui::error(QStringLiteral("查无此人！"));
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setFocus();
        return;
    }
    // The chosen operator stays selected, so just the password has to be typed again.
    if (!data::verifyPassword(stored, Edit1->text())) {
        ui::error(QStringLiteral("您输入的密码不对，不能换班登录！"));
        Edit1->clear();
        Edit1->setFocus();
        return;
    }

    app::Forms& forms = app::forms();
    // Built before the operator changes, with the incoming name and the present time; the action
    // below stores exactly this record.
    const admin::HandoverRecord record = forms.hbdlForm->recordFor(name, core::now());
    // The program changes hands only once the handover is on record.
    if (!ui::runAction(dm.mainADOC, [&] { admin::insertHandover(dm.mainADOC, record); }))
        return;
    // From here on the program runs under the new name, so nothing that can refuse the log-in may
    // come after this line.
    forms.LoginForm->CurrentOperator = name;
    forms.mainForm->setStatusPanel(0, QStringLiteral(" 操作人员：") + name);
    accept();
    // The handover form is closed too, since its work is done once the record is stored.
    forms.hbdlForm->accept();
}

void TreloginForm::BitBtn2Click()
{
    reject();
}
