/*
 * Asks for a member card's password and compares it with the expected one. The caller sets
 * ExpectedPassword after construction, and the outcome is left in PasswordAccepted as well as in
 * the dialog's result.
 */
#include "checkout/hymmform.h"

#include "admin/catalogue.h"
#include "checkout/billbuilding.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ThymmForm::ThymmForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hymmForm"));
    setWindowTitle(QStringLiteral("会员密码输入窗口"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Label1 = new QLabel(QStringLiteral("会员卡密码："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = admin::passwordBox(this, QStringLiteral("Edit1"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    layout->addLayout(grid);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::None));
    ui::EnterAsTab::install(this);
    setFixedSize(240, 100);
    FormCreate();
}

// Clears the expected password too, so a value set before this call is lost.
void ThymmForm::FormCreate()
{
    PasswordAccepted = false;
    ExpectedPassword.clear();
}

void ThymmForm::BitBtn1Click()
{
    // A mismatch keeps the dialog open and puts the focus back for another try.
    if (!checkout::cardPasswordAccepted(ExpectedPassword, Edit1->text())) {
        ui::error(QStringLiteral("密码错误，请重新输入！"));
        Edit1->setFocus();
        return;
    }
    // Set before accept, so the flag already holds when the dialog reports its end.
    PasswordAccepted = true;
    accept();
}

void ThymmForm::BitBtn2Click()
{
    PasswordAccepted = false;
    reject();
}
