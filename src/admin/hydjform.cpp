/*
 * Edits one member level: its starting points, two discounts and an optional daily limit.
 * prepareNew or prepareEdit fills the boxes and sets IsNew before the dialog is shown, and
 * BitBtn1Click writes an insert or an update by that flag. The level's name is the key, so it can
 * be typed for a new level but is locked for an existing one. The tick box and the count work as a
 * pair that CheckBox1Click keeps in step.
 */
#include "admin/hydjform.h"

#include "admin/numbertext.h"
#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

ThydjForm::ThydjForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("hydjForm"));
    setWindowTitle(QStringLiteral("会员等级设置"));
    auto* grid = new QGridLayout(this);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    Edit2 = admin::numberBox(this, QStringLiteral("Edit2"), QStringLiteral("初始积分"), false);
    Edit3 = admin::numberBox(this, QStringLiteral("Edit3"), QStringLiteral("商品打折"), true);
    Edit4 = admin::numberBox(this, QStringLiteral("Edit4"), QStringLiteral("房间费打折"), true);
    CheckBox1 = admin::checkBox(this, QStringLiteral("CheckBox1"), QStringLiteral("限制每天使用"));
    RxSpinEdit1 = new QSpinBox(this);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setRange(0, 9999);
    // An emptied count is 0, so the level is saved without a limit.
    RxSpinEdit1->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    Label5 = new QLabel(QStringLiteral("注：0.8即为八折，1为不打折"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    admin::placeFields(grid, 1,
                       {{QStringLiteral("会员等级："), Edit1},
                        {QStringLiteral("初始积分："), Edit2},
                        {QStringLiteral("商品打折："), Edit3},
                        {QStringLiteral("房间费打折："), Edit4}});
    grid->addWidget(CheckBox1, 4, 0);
    grid->addWidget(RxSpinEdit1, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("次"), this), 4, 2);
    grid->addWidget(Label5, 5, 0, 1, 3);
    grid->addLayout(admin::okCancelRow(this, admin::Spare::Left), 6, 0, 1, 3);
    // toggled also fires when code changes the tick, so the setChecked calls below run
    // CheckBox1Click too, but only if the state really changes.
    connect(CheckBox1, &QCheckBox::toggled, this, &ThydjForm::CheckBox1Click);
    ui::EnterAsTab::install(this);
}

void ThydjForm::CheckBox1Click()
{
    RxSpinEdit1->setEnabled(CheckBox1->isChecked());
    if (!CheckBox1->isChecked())
        RxSpinEdit1->setValue(0);
}

void ThydjForm::prepareNew()
{
    Edit1->clear();
    Edit2->clear();
    // The discounts are factors: 1 charges the full price, 0.8 charges 80 of 100. A new level
    // therefore starts without a discount.
    Edit3->setText(QStringLiteral("1"));
    Edit4->setText(QStringLiteral("1"));
    CheckBox1->setChecked(false);
    RxSpinEdit1->setValue(0);
    RxSpinEdit1->setEnabled(true);
    Edit1->setEnabled(true);
    IsNew = true;
}

// Takes the name, points and discounts from the given row and reads the daily limit from the
// level's full record, found by name. Without such a record the count stays 0.
bool ThydjForm::prepareEdit(const data::Query& row)
{
    const QString level = row.text(QStringLiteral("会员等级"));
    Edit1->setText(level);
    Edit1->setEnabled(false);
    Edit2->setText(QString::number(row.integer(QStringLiteral("初始积分"))));
    Edit3->setText(admin::plainNumber(row.real(QStringLiteral("商品打折"))));
    Edit4->setText(admin::plainNumber(row.real(QStringLiteral("房间费打折"))));
    RxSpinEdit1->setValue(0);
    RxSpinEdit1->setEnabled(true);
    data::Query& full = zorvexDMForm->ADOQ_hydjxx;
    full.close();
    full.bind(QStringLiteral("hydj"), level);
    full.open();
    if (full.hasRow()) {
        const bool limited = full.flag(QStringLiteral("限制使用"));
        // The tick comes before the count, because removing it runs CheckBox1Click, which sets the
        // count to 0. The box is then enabled by hand, as no signal comes when the tick was
        // already in the right state.
        CheckBox1->setChecked(limited);
        RxSpinEdit1->setValue(int(full.integer(QStringLiteral("限制次数"))));
        RxSpinEdit1->setEnabled(limited);
    }
    // Closed after use because BitBtn1Click runs its duplicate check on the same query.
    full.close();
    IsNew = false;
    return true;
}

void ThydjForm::BitBtn1Click()
{
    const QString level = Edit1->text().trimmed();
    if (admin::missing(Edit1, level, QStringLiteral("会员等级不能为空！")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    // Needed for a new level only; an existing one would find itself. If the lookup fails, nothing
    // is saved and the dialog stays open.
    if (IsNew) {
        bool found = false;
        if (!ui::guarded([&] { found = admin::finds(dm.ADOQ_hydjxx, {{QStringLiteral("hydj"), level}}); }))
            return;
        if (found) {
            admin::refuse(Edit1, QStringLiteral("该会员等级已存在！"), QMessageBox::Critical);
            return;
        }
    }
    // Empty boxes get neutral values: no points, and a factor of 1. A discount factor of 0 would
    // make everything free.
    admin::fillEmpty({Edit2}, QStringLiteral("0"));
    admin::fillEmpty({Edit3, Edit4}, QStringLiteral("1"));
    // A limit of no uses a day is no limit.
    if (RxSpinEdit1->value() <= 0)
        CheckBox1->setChecked(false);
    admin::saveAndClose(this, {&dm.ADODS_hydj}, [&] {
        // One set of values serves both statements. In the update, hydj only finds the row, so a
        // level is never renamed here.
        const QVariantMap values{{"hydj", level},
                                 {"csjf", admin::integerOf(Edit2)},
                                 {"spdz", admin::numberOf(Edit3)},
                                 {"fjfdz", admin::numberOf(Edit4)},
                                 {"xzsy", CheckBox1->isChecked()},
                                 {"xzcs", RxSpinEdit1->value()}};
        admin::change(IsNew ? QStringLiteral("insert into [会员等级] ([会员等级],[初始积分],[商品打折],[房间费打折],"
                                             "[限制使用],[限制次数]) values (:hydj,:csjf,:spdz,:fjfdz,:xzsy,:xzcs)")
                            : QStringLiteral("update [会员等级] set [初始积分]=:csjf,[商品打折]=:spdz,"
                                             "[房间费打折]=:fjfdz,[限制使用]=:xzsy,[限制次数]=:xzcs "
                                             "where [会员等级]=:hydj"),
                      values);
    });
}

void ThydjForm::BitBtn2Click()
{
    reject();
}
