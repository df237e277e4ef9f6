#include "admin/jsszform.h"

#include "admin/catalogue.h"
#include "admin/xtszform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TjsszForm::TjsszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jsszForm"));
    setWindowTitle(QStringLiteral("技师设置"));
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("基本情况"), this);
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    auto label = [group, grid](const char* text, int row, int column) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), group), row, column);
    };
    Edit1 = admin::textBox(group, QStringLiteral("Edit1"));
    Edit2 = admin::textBox(group, QStringLiteral("Edit2"));
    ComboBox1 = admin::listBox(group, QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("男"), QStringLiteral("女")});
    ComboBox2 = admin::listBox(group, QStringLiteral("ComboBox2"));
    Edit3 = admin::textBox(group, QStringLiteral("Edit3"));
    Edit4 = admin::textBox(group, QStringLiteral("Edit4"));
    Memo1 = new QPlainTextEdit(group);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(true);
    label("编号：", 0, 0);
    grid->addWidget(Edit1, 0, 1);
    label("姓名：", 0, 2);
    grid->addWidget(Edit2, 0, 3);
    label("性别：", 1, 0);
    grid->addWidget(ComboBox1, 1, 1);
    label("技师类型：", 1, 2);
    grid->addWidget(ComboBox2, 1, 3);
    label("联系方式：", 2, 0);
    grid->addWidget(Edit3, 2, 1);
    label("身份证号：", 2, 2);
    grid->addWidget(Edit4, 2, 3);
    label("描述：", 3, 0);
    grid->addWidget(Memo1, 3, 1, 1, 3);
    outer->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    // The description keeps Enter for its new lines.
    ui::EnterAsTab::install(this, true);
}

void TjsszForm::BitBtn1Click()
{
    const QString number = Edit1->text().trimmed();
    if (number.isEmpty()) {
        admin::refuse(Edit1, QStringLiteral("技师编号不能为空！"), QMessageBox::Critical);
        return;
    }
    bool taken = false;
    if (IsNew && !ui::guarded([&] {
            taken = admin::exists(QStringLiteral("select count(*) from [技师] where [编号]=:v"), number);
        }))
        return;
    if (taken) {
        admin::refuse(Edit1, QStringLiteral("该技师编号已存在！"), QMessageBox::Critical);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    const QVariantMap values{{"bh", number},
                             {"xm", Edit2->text().trimmed()},
                             {"xb", ComboBox1->currentText().trimmed()},
                             {"jslx", ComboBox2->currentText().trimmed()},
                             {"lxfs", Edit3->text().trimmed()},
                             {"sfzh", Edit4->text().trimmed()},
                             {"ms", Memo1->toPlainText().trimmed()}};
    const bool done = ui::runAction(dm.mainADOC, [&] {
        if (IsNew) {
            // A new technician is free, has no shift and is offered all day until one is assigned.
            admin::change(QStringLiteral("insert into [技师] ([编号],[姓名],[性别],[技师类型],[联系方式],[身份证号],"
                                         "[描述],[当前状态],[服务班次],[起始时间],[终止时间],[当前服务对象]) values "
                                         "(:bh,:xm,:xb,:jslx,:lxfs,:sfzh,:ms,'闲','','00:00:00','23:59:59','')"),
                          values);
            admin::change(
                QStringLiteral("insert into [技师排班] ([排班时间],[技师编号],[服务班次],[起始时间],[终止时间]) "
                               "values (:pbsj,:bh,'','00:00:00','23:59:59')"),
                {{"pbsj", core::today()}, {"bh", number}});
        } else {
            admin::change(QStringLiteral("update [技师] set [姓名]=:xm,[性别]=:xb,[技师类型]=:jslx,[联系方式]=:lxfs,"
                                         "[身份证号]=:sfzh,[描述]=:ms where [编号]=:bh"),
                          values);
        }
    });
    if (!done)
        return;
    if (!ui::guarded([&] { admin::reopenSettingsGrid(&TxtszForm::DBGrid7, dm.ADODS_js); }))
        return;
    accept();
}

void TjsszForm::BitBtn2Click()
{
    reject();
}
