/*
 * Builds the password dialog and carries out the change when it is confirmed. The number in Edit1
 * selects the card; its stored password is read and compared with the old one typed, then the two
 * new entries are compared, and only then is anything written. A check that fails returns early
 * and leaves the dialog open for another try.
 */
#include "members/xgmmform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "members/hyglform.h"
#include "members/memberrecords.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TxgmmForm::TxgmmForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xgmmForm"));
    setWindowTitle(QStringLiteral("修改密码"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    // Disabled, so the user cannot turn the change to another card; BitBtn1Click takes the number
    // from here.
    Edit1->setEnabled(false);
    form->addRow(QStringLiteral("会员编号："), Edit1);
    Edit2 = admin::passwordBox(this, QStringLiteral("Edit2"));
    form->addRow(QStringLiteral("旧密码："), Edit2);
    Edit3 = admin::passwordBox(this, QStringLiteral("Edit3"));
    form->addRow(QStringLiteral("新密码："), Edit3);
    Edit4 = admin::passwordBox(this, QStringLiteral("Edit4"));
    form->addRow(QStringLiteral("确认新密码："), Edit4);
    layout->addLayout(form);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    ui::EnterAsTab::install(this);
    resize(260, 180);
}

void TxgmmForm::BitBtn1Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    const QString number = Edit1->text().trimmed();
    members::StoredPassword card;
    // found is looked at only after the read went through.
    if (!ui::guarded([&] { card = members::ReadCardPassword(dm, number); }) || !card.found)
        return;
    if (!members::cardPasswordMatches(card.stored, Edit2->text())) {
        ui::warning(QStringLiteral("您输入的旧密码不正确，请重新输入！"));
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    if (Edit3->text().trimmed() != Edit4->text().trimmed()) {
        ui::warning(QStringLiteral("两次输入的密码不一致，请重新输入！"));
        Edit3->clear();
        Edit4->clear();
        Edit3->setFocus();
        return;
    }
    const QString password = Edit3->text();
    if (!ui::runAction(dm.mainADOC, [&] { members::SetCardPassword(dm, number, password); }))
        return;
    ui::warning(QStringLiteral("密码修改成功！"));
    // Reached only after the write succeeded; the member list is read again before the dialog
    // closes.
    app::forms().hyglForm->ReopenMembers();
    accept();
}

void TxgmmForm::BitBtn2Click()
{
    reject();
}
