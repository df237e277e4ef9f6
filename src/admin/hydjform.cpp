#include "admin/hydjform.h"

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
#include <QSpinBox>

ThydjForm::ThydjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("hydjForm"));
    setWindowTitle(QStringLiteral("会员等级设置"));
    auto* grid = new QGridLayout(this);
    auto label = [this, grid](const char* text, int row, int column) {
        grid->addWidget(new QLabel(QString::fromUtf8(text), this), row, column);
    };
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    Edit2 = admin::numberBox(this, QStringLiteral("Edit2"), false);
    Edit3 = admin::numberBox(this, QStringLiteral("Edit3"), true);
    Edit4 = admin::numberBox(this, QStringLiteral("Edit4"), true);
    CheckBox1 = new QCheckBox(QStringLiteral("限制每天使用"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    RxSpinEdit1 = new QSpinBox(this);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setRange(0, 9999);
    // An emptied count is 0, so the level is saved without a limit.
    RxSpinEdit1->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    Label5 = new QLabel(QStringLiteral("注：0.8即为八折，1为不打折"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    label("会员等级：", 0, 0);
    grid->addWidget(Edit1, 0, 1, 1, 2);
    label("初始积分：", 1, 0);
    grid->addWidget(Edit2, 1, 1, 1, 2);
    label("商品打折：", 2, 0);
    grid->addWidget(Edit3, 2, 1, 1, 2);
    label("房间费打折：", 3, 0);
    grid->addWidget(Edit4, 3, 1, 1, 2);
    grid->addWidget(CheckBox1, 4, 0);
    grid->addWidget(RxSpinEdit1, 4, 1);
    label("次", 4, 2);
    grid->addWidget(Label5, 5, 0, 1, 3);
    BitBtn1 = admin::button(this, QStringLiteral("BitBtn1"), QStringLiteral("确定"));
    BitBtn2 = admin::button(this, QStringLiteral("BitBtn2"), QStringLiteral("取消"));
    grid->addWidget(BitBtn1, 6, 1);
    grid->addWidget(BitBtn2, 6, 2);
    connect(CheckBox1, &QCheckBox::toggled, this, &ThydjForm::CheckBox1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &ThydjForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &ThydjForm::BitBtn2Click);
    ui::EnterAsTab::install(this);
}

void ThydjForm::CheckBox1Click()
{
    RxSpinEdit1->setEnabled(CheckBox1->isChecked());
    if (!CheckBox1->isChecked())
        RxSpinEdit1->setValue(0);
}

void ThydjForm::BitBtn1Click()
{
    const QString level = Edit1->text().trimmed();
    if (level.isEmpty()) {
        admin::refuse(Edit1, QStringLiteral("会员等级不能为空！"), QMessageBox::Critical);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    if (IsNew) {
        bool found = false;
        if (!ui::guarded([&] {
                dm.ADOQ_hydjxx.close();
                dm.ADOQ_hydjxx.bind(QStringLiteral("hydj"), level);
                dm.ADOQ_hydjxx.open();
                found = !dm.ADOQ_hydjxx.isEmpty();
                dm.ADOQ_hydjxx.close();
            }))
            return;
        if (found) {
            admin::refuse(Edit1, QStringLiteral("该会员等级已存在！"), QMessageBox::Critical);
            return;
        }
    }
    if (Edit2->text().isEmpty())
        Edit2->setText(QStringLiteral("0"));
    if (Edit3->text().isEmpty())
        Edit3->setText(QStringLiteral("1"));
    if (Edit4->text().isEmpty())
        Edit4->setText(QStringLiteral("1"));
    // A limit of no uses a day is no limit.
    if (RxSpinEdit1->value() <= 0)
        CheckBox1->setChecked(false);
    const bool done = ui::runAction(dm.mainADOC, [&] {
        const QVariantMap values{{"hydj", level},
                                 {"csjf", admin::integerOf(Edit2)},
                                 {"spdz", admin::numberOf(Edit3)},
                                 {"fjfdz", admin::numberOf(Edit4)},
                                 {"xzsy", CheckBox1->isChecked()},
                                 {"xzcs", RxSpinEdit1->value()}};
        if (IsNew)
            admin::change(QStringLiteral("insert into [会员等级] ([会员等级],[初始积分],[商品打折],[房间费打折],"
                                         "[限制使用],[限制次数]) values (:hydj,:csjf,:spdz,:fjfdz,:xzsy,:xzcs)"),
                          values);
        else
            admin::change(QStringLiteral("update [会员等级] set [初始积分]=:csjf,[商品打折]=:spdz,[房间费打折]=:fjfdz,"
                                         "[限制使用]=:xzsy,[限制次数]=:xzcs where [会员等级]=:hydj"),
                          values);
    });
    if (!done)
        return;
    if (!ui::guarded([&] { admin::reopenSettingsGrid(&TxtszForm::DBGrid8, dm.ADODS_hydj); }))
        return;
    accept();
}

void ThydjForm::BitBtn2Click()
{
    reject();
}
