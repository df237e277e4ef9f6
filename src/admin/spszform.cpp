#include "admin/spszform.h"

#include "admin/catalogue.h"
#include "admin/xtszform.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TspszForm::TspszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("spszForm"));
    setWindowTitle(QStringLiteral("商品项目设置"));
    auto* grid = new QGridLayout(this);
    auto label = [this, grid](const char* text, int row, int column) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), this), row, column);
    };
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    Edit3 = admin::textBox(this, QStringLiteral("Edit3"));
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    CurrencyEdit2 = admin::moneyBox(this, QStringLiteral("CurrencyEdit2"));
    ComboBox2 = admin::listBox(this, QStringLiteral("ComboBox2"));
    Edit4 = admin::numberBox(this, QStringLiteral("Edit4"), true);
    CheckBox1 = new QCheckBox(QStringLiteral("允许进货(消费时自动减库存)"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(QStringLiteral("允许兑换"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Edit5 = admin::numberBox(this, QStringLiteral("Edit5"), false);
    Edit5->setEnabled(false);
    label("编码：", 0, 0);
    grid->addWidget(Edit1, 0, 1);
    label("名称：", 0, 2);
    grid->addWidget(Edit2, 0, 3);
    label("单位：", 1, 0);
    grid->addWidget(Edit3, 1, 1);
    label("单位成本：", 1, 2);
    grid->addWidget(CurrencyEdit1, 1, 3);
    label("计费方式：", 2, 0);
    grid->addWidget(ComboBox1, 2, 1);
    label("预设单价：", 2, 2);
    grid->addWidget(CurrencyEdit2, 2, 3);
    label("项目类别：", 3, 0);
    grid->addWidget(ComboBox2, 3, 1);
    label("报警库存：", 3, 2);
    grid->addWidget(Edit4, 3, 3);
    grid->addWidget(CheckBox1, 4, 0, 1, 2);
    grid->addWidget(CheckBox2, 5, 0);
    label("兑换积分：", 5, 2);
    grid->addWidget(Edit5, 5, 3);
    BitBtn1 = admin::button(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = admin::button(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    grid->addWidget(BitBtn1, 6, 1);
    grid->addWidget(BitBtn2, 6, 3);
    connect(CheckBox2, &QCheckBox::toggled, this, &TspszForm::CheckBox2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TspszForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TspszForm::BitBtn2Click);
    ui::EnterAsTab::install(this);
}

void TspszForm::CheckBox2Click()
{
    Edit5->setEnabled(CheckBox2->isChecked());
    if (!CheckBox2->isChecked())
        Edit5->setText(QStringLiteral("0"));
}

void TspszForm::BitBtn1Click()
{
    const QString code = Edit1->text().trimmed();
    if (code.isEmpty()) {
        admin::refuse(Edit1, QStringLiteral("项目编码不能为空！"), QMessageBox::Critical);
        return;
    }
    if (Edit2->text().trimmed().isEmpty()) {
        admin::refuse(Edit2, QStringLiteral("项目名称不能为空！"), QMessageBox::Critical);
        return;
    }
    if (ComboBox2->currentText().trimmed().isEmpty()) {
        admin::refuse(ComboBox2, QStringLiteral("项目类别不能为空！"), QMessageBox::Critical);
        return;
    }
    bool taken = false;
    if (IsNew && !ui::guarded([&] {
            taken = admin::exists(QStringLiteral("select count(*) from [商品信息] where [项目编码]=:v"), code);
        }))
        return;
    if (taken) {
        admin::refuse(Edit1, QStringLiteral("该项目编码已存在！"), QMessageBox::Critical);
        return;
    }
    if (Edit4->text().isEmpty())
        Edit4->setText(QStringLiteral("0"));
    if (Edit5->text().isEmpty())
        Edit5->setText(QStringLiteral("0"));
    TzorvexDMForm& dm = *zorvexDMForm;
    const bool done = ui::runAction(dm.mainADOC, [&] {
        const QVariantMap values{{"xmbm", code},
                                 {"xmlb", ComboBox2->currentText().trimmed()},
                                 {"xmmc", Edit2->text().trimmed()},
                                 {"dw", Edit3->text().trimmed()},
                                 {"dwcb", core::roundMoney(CurrencyEdit1->value())},
                                 {"jffs", ComboBox1->currentText().trimmed()},
                                 {"ysdj", core::roundMoney(CurrencyEdit2->value())},
                                 {"jhbj", CheckBox1->isChecked()},
                                 {"yxdh", CheckBox2->isChecked()},
                                 {"dhjf", admin::integerOf(Edit5)},
                                 {"bjkc", admin::numberOf(Edit4)}};
        // Stock and sales totals belong to the stock movements; a modification leaves them be.
        if (IsNew)
            admin::change(QStringLiteral("insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[单位成本],"
                                         "[计费方式],[预设单价],[当前库存],[进货标记],[允许兑换],[兑换积分],[销售总数],"
                                         "[报警库存]) values (:xmbm,:xmlb,:xmmc,:dw,:dwcb,:jffs,:ysdj,0,:jhbj,:yxdh,"
                                         ":dhjf,0,:bjkc)"),
                          values);
        else
            admin::change(QStringLiteral("update [商品信息] set [项目类别]=:xmlb,[项目名称]=:xmmc,[单位]=:dw,"
                                         "[单位成本]=:dwcb,[计费方式]=:jffs,[预设单价]=:ysdj,[进货标记]=:jhbj,"
                                         "[允许兑换]=:yxdh,[兑换积分]=:dhjf,[报警库存]=:bjkc where [项目编码]=:xmbm"),
                          values);
    });
    if (!done)
        return;
    if (!ui::guarded([&] { admin::reopenSettingsGrid(&TxtszForm::DBGrid4, dm.ADODS_spxx); }))
        return;
    accept();
}

void TspszForm::BitBtn2Click()
{
    reject();
}
