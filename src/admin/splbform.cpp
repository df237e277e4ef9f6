#include "admin/splbform.h"

#include "admin/catalogue.h"
#include "admin/xtszform.h"
#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TsplbForm::TsplbForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("splbForm"));
    setWindowTitle(QStringLiteral("商品类别设置"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("商品类别："), this), 0, 0);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    grid->addWidget(Edit1, 0, 1, 1, 2);
    RadioButton1 = new QRadioButton(QStringLiteral("需要服务生"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("不需要服务生"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setChecked(true);
    grid->addWidget(RadioButton1, 1, 1);
    grid->addWidget(RadioButton2, 1, 2);
    BitBtn1 = admin::button(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = admin::button(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    grid->addWidget(BitBtn1, 2, 1);
    grid->addWidget(BitBtn2, 2, 2);
    connect(BitBtn1, &QPushButton::clicked, this, &TsplbForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TsplbForm::BitBtn2Click);
    ui::EnterAsTab::install(this);
}

void TsplbForm::BitBtn1Click()
{
    const QString name = Edit1->text().trimmed();
    if (name.isEmpty()) {
        admin::refuse(Edit1, QStringLiteral("商品类别名称不能为空！"), QMessageBox::Critical);
        return;
    }
    bool taken = false;
    // A read that fails shows the database error and ends the save, as a write would.
    if (IsNew && !ui::guarded([&] {
            taken = admin::exists(QStringLiteral("select count(*) from [商品类别] where [商品类别]=:v"), name);
        }))
        return;
    if (taken) {
        admin::refuse(Edit1, QStringLiteral("该商品类别名称已存在！"), QMessageBox::Critical);
        return;
    }
    const QString served = RadioButton1->isChecked() ? QStringLiteral("需要") : QStringLiteral("不需要");
    TzorvexDMForm& dm = *zorvexDMForm;
    const bool done = ui::runAction(dm.mainADOC, [&] {
        // The name is the key the goods hang on; a modification changes only the flag.
        if (IsNew)
            admin::change(
                QStringLiteral("insert into [商品类别] ([商品类别],[是否需要服务生提供服务]) values (:lb,:fw)"),
                {{"lb", name}, {"fw", served}});
        else
            admin::change(QStringLiteral("update [商品类别] set [是否需要服务生提供服务]=:fw where [商品类别]=:lb"),
                          {{"lb", name}, {"fw", served}});
    });
    if (!done)
        return;
    if (!ui::guarded([&] { admin::reopenSettingsGrid(&TxtszForm::DBGrid3, dm.ADODS_splb); }))
        return;
    accept();
}

void TsplbForm::BitBtn2Click()
{
    reject();
}
