#include "admin/fwsdjform.h"

#include "admin/catalogue.h"
#include "admin/xtszform.h"
#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfwsdjForm::TfwsdjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fwsdjForm"));
    setWindowTitle(QStringLiteral("技师类型设置"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("类型编号："), this), 0, 0);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    grid->addWidget(Edit1, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("技师类型："), this), 1, 0);
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    grid->addWidget(Edit2, 1, 1, 1, 2);
    BitBtn1 = admin::button(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = admin::button(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    grid->addWidget(BitBtn1, 2, 1);
    grid->addWidget(BitBtn2, 2, 2);
    connect(BitBtn1, &QPushButton::clicked, this, &TfwsdjForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfwsdjForm::BitBtn2Click);
    ui::EnterAsTab::install(this);
}

void TfwsdjForm::keyPressEvent(QKeyEvent* event)
{
    // This dialog closes only through its buttons.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfwsdjForm::BitBtn1Click()
{
    const QString number = Edit1->text().trimmed();
    const QString name = Edit2->text().trimmed();
    if (number.isEmpty()) {
        admin::refuse(Edit1, QStringLiteral("类型编号不能为空！"), QMessageBox::Critical);
        return;
    }
    if (name.isEmpty()) {
        admin::refuse(Edit2, QStringLiteral("技师类型不能为空！"), QMessageBox::Critical);
        return;
    }
    bool taken = false;
    if (IsNew && !ui::guarded([&] {
            taken = admin::exists(QStringLiteral("select count(*) from [技师类型] where [类型编号]=:v"), number);
        }))
        return;
    if (taken) {
        admin::refuse(Edit1, QStringLiteral("重复的类型编号！"), QMessageBox::Critical);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    const bool done = ui::runAction(dm.mainADOC, [&] {
        // Only the number is a key; technicians and rules keep the name they were given.
        if (IsNew)
            admin::change(QStringLiteral("insert into [技师类型] ([类型编号],[技师类型]) values (:lxbh,:jslx)"),
                          {{"lxbh", number}, {"jslx", name}});
        else
            admin::change(QStringLiteral("update [技师类型] set [技师类型]=:jslx where [类型编号]=:lxbh"),
                          {{"lxbh", number}, {"jslx", name}});
    });
    if (!done)
        return;
    if (!ui::guarded([&] { admin::reopenSettingsGrid(&TxtszForm::DBGrid6, dm.ADODS_jslx); }))
        return;
    accept();
}

void TfwsdjForm::BitBtn2Click()
{
    reject();
}
