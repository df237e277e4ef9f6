#include "admin/fwbcform.h"

#include "admin/catalogue.h"
#include "admin/xtszform.h"
#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

namespace {
QLineEdit* timeBox(QWidget* parent, const QString& name, const QString& text)
{
    QLineEdit* box = admin::textBox(parent, name);
    box->setInputMask(QStringLiteral("99:99:99;_"));
    box->setText(text);
    return box;
}

// The shift's hours are compared as "hh:nn:ss" texts by the technician chooser, so only a real
// time of day may be stored.
bool validTime(const QLineEdit* box)
{
    return QTime::fromString(box->text(), QStringLiteral("HH:mm:ss")).isValid();
}
} // namespace

TfwbcForm::TfwbcForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fwbcForm"));
    setWindowTitle(QStringLiteral("服务班次"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("班次名称："), this), 0, 0);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    grid->addWidget(Edit1, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("服务时间："), this), 1, 0);
    MaskEdit1 = timeBox(this, QStringLiteral("MaskEdit1"), QStringLiteral("00:00:00"));
    grid->addWidget(MaskEdit1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("到"), this), 1, 2);
    MaskEdit2 = timeBox(this, QStringLiteral("MaskEdit2"), QStringLiteral("23:59:59"));
    grid->addWidget(MaskEdit2, 1, 3);
    CheckBox1 = new QCheckBox(QStringLiteral("此班次不参与自动轮班"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    grid->addWidget(CheckBox1, 2, 1, 1, 3);
    BitBtn1 = admin::button(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = admin::button(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    grid->addWidget(BitBtn1, 3, 1);
    grid->addWidget(BitBtn2, 3, 3);
    connect(BitBtn1, &QPushButton::clicked, this, &TfwbcForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfwbcForm::BitBtn2Click);
    ui::EnterAsTab::install(this);
}

void TfwbcForm::BitBtn1Click()
{
    const QString name = Edit1->text().trimmed();
    if (name.isEmpty()) {
        admin::refuse(Edit1, QStringLiteral("班次名称不能为空！"), QMessageBox::Critical);
        return;
    }
    bool taken = false;
    if (IsNew && !ui::guarded([&] {
            taken = admin::exists(QStringLiteral("select count(*) from [班次] where [班次]=:v"), name);
        }))
        return;
    if (taken) {
        admin::refuse(Edit1, QStringLiteral("该班次名称已存在！"), QMessageBox::Critical);
        return;
    }
    for (QLineEdit* box : {MaskEdit1, MaskEdit2}) {
        if (!validTime(box)) {
            admin::refuse(box, QStringLiteral("请输入有效的服务时间！"), QMessageBox::Warning);
            return;
        }
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    const QVariantMap values{
        {"bc", name}, {"sbsj", MaskEdit1->text()}, {"xbsj", MaskEdit2->text()}, {"bzdlb", CheckBox1->isChecked()}};
    const bool done = ui::runAction(dm.mainADOC, [&] {
        if (IsNew)
            admin::change(QStringLiteral("insert into [班次] ([班次],[上班时间],[下班时间],[不自动轮班]) "
                                         "values (:bc,:sbsj,:xbsj,:bzdlb)"),
                          values);
        else
            admin::change(QStringLiteral("update [班次] set [上班时间]=:sbsj,[下班时间]=:xbsj,[不自动轮班]=:bzdlb "
                                         "where [班次]=:bc"),
                          values);
    });
    if (!done)
        return;
    if (!ui::guarded([&] { admin::reopenSettingsGrid(&TxtszForm::DBGrid5, dm.ADODS_bc); }))
        return;
    accept();
}

void TfwbcForm::BitBtn2Click()
{
    reject();
}
