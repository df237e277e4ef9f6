/*
 * Adds or edits one goods item. Both prepare methods go through prepare, which resets the controls
 * and, for an edit, fills them from two sources: the list's row and the query ADOQ_xmbmxx for the
 * fields read by item code. CheckBox2 governs Edit5 through its toggled signal, which makes the
 * order of assignments in prepare matter. The OK button checks the required fields and writes the
 * item with an insert or an update, depending on IsNew.
 */
#include "admin/spszform.h"

#include "admin/numbertext.h"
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

TspszForm::TspszForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("spszForm"));
    setWindowTitle(QStringLiteral("商品项目设置"));
    auto* grid = new QGridLayout(this);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    Edit3 = admin::textBox(this, QStringLiteral("Edit3"));
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    CurrencyEdit2 = admin::moneyBox(this, QStringLiteral("CurrencyEdit2"));
    ComboBox2 = admin::listBox(this, QStringLiteral("ComboBox2"));
    Edit4 = admin::numberBox(this, QStringLiteral("Edit4"), QStringLiteral("报警库存"), true);
    CheckBox1 = admin::checkBox(this, QStringLiteral("CheckBox1"), QStringLiteral("允许进货(消费时自动减库存)"));
    CheckBox2 = admin::checkBox(this, QStringLiteral("CheckBox2"), QStringLiteral("允许兑换"));
    Edit5 = admin::numberBox(this, QStringLiteral("Edit5"), QStringLiteral("兑换积分"), false);
    // Matches the exchange box, which has not been ticked yet; from the first toggle on,
    // CheckBox2Click keeps the two in step.
    Edit5->setEnabled(false);
    const int last = admin::placeFields(grid, 2,
                                        {{QStringLiteral("编码："), Edit1},
                                         {QStringLiteral("名称："), Edit2},
                                         {QStringLiteral("单位："), Edit3},
                                         {QStringLiteral("单位成本："), CurrencyEdit1},
                                         {QStringLiteral("计费方式："), ComboBox1},
                                         {QStringLiteral("预设单价："), CurrencyEdit2},
                                         {QStringLiteral("项目类别："), ComboBox2},
                                         {QStringLiteral("报警库存："), Edit4}});
    grid->addWidget(CheckBox1, last, 0, 1, 2);
    grid->addWidget(CheckBox2, last + 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("兑换积分："), this), last + 1, 2);
    grid->addWidget(Edit5, last + 1, 3);
    grid->addLayout(admin::okCancelRow(this, admin::Spare::Both), last + 2, 0, 1, 4);
    // The toggled signal also fires when code changes the box, not just on a click, so the
    // setChecked calls in prepare can run this slot. It stays silent when the state does not
    // change.
    connect(CheckBox2, &QCheckBox::toggled, this, &TspszForm::CheckBox2Click);
    ui::EnterAsTab::install(this);
}

void TspszForm::prepareNew()
{
    prepare(nullptr);
}

bool TspszForm::prepareEdit(const data::Query& row)
{
    prepare(&row);
    return true;
}

void TspszForm::prepare(const data::Query* row)
{
    admin::fillList(ComboBox1, QStringLiteral("select [包厢计费类型] from [钟点计费] order by rowid"),
                    {QStringLiteral("预设单价")});
    admin::fillList(ComboBox2, QStringLiteral("select [商品类别] from [商品类别] order by rowid"));
    // The boxes first: clearing "允许兑换" writes "0" into Edit5, which must start empty.
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5})
        e->clear();
    CurrencyEdit1->setValue(0);
    CurrencyEdit2->setValue(0);
    // Needed in its own right: if CheckBox2 was clear already, setChecked(false) sent no signal
    // and the slot did not run.
    Edit5->setEnabled(false);
    IsNew = row == nullptr;
    // The code is the key of the update, so it can be typed for a new item only.
    Edit1->setEnabled(IsNew);
    if (IsNew)
        return;
    const QString code = row->text(QStringLiteral("项目编码"));
    Edit1->setText(code);
    // A category that is no longer listed gives index -1, which clears the choice; the OK button
    // then refuses until one is picked.
    ComboBox2->setCurrentIndex(ComboBox2->findText(row->text(QStringLiteral("项目类别"))));
    Edit2->setText(row->text(QStringLiteral("项目名称")));
    CurrencyEdit2->setValue(row->real(QStringLiteral("预设单价")));
    CheckBox1->setChecked(row->flag(QStringLiteral("进货标记")));
    Edit4->setText(admin::plainNumber(row->real(QStringLiteral("报警库存"))));
    // The query belongs to the data module and is shared, so it is closed before the code is bound
    // and closed again once its fields have been read.
    data::Query& item = zorvexDMForm->ADOQ_xmbmxx;
    item.close();
    item.bind(QStringLiteral("xmbm"), code);
    item.open();
    // If the code finds no row, the unit, cost, billing type and exchange fields keep the defaults
    // set above.
    if (item.hasRow()) {
        Edit3->setText(item.text(QStringLiteral("单位")));
        Edit5->setText(QString::number(item.integer(QStringLiteral("兑换积分"))));
        ComboBox1->setCurrentIndex(ComboBox1->findText(item.text(QStringLiteral("计费方式"))));
        CurrencyEdit1->setValue(item.real(QStringLiteral("单位成本")));
        // Ticking the box does not alter Edit5, so the points set above survive. With stored
        // points of 50 and the flag off, the box was clear already, no signal fires, and 50 stays
        // visible but disabled and is saved back as 50.
        CheckBox2->setChecked(item.flag(QStringLiteral("允许兑换")));
        Edit5->setEnabled(CheckBox2->isChecked());
    }
    item.close();
}

void TspszForm::CheckBox2Click()
{
    Edit5->setEnabled(CheckBox2->isChecked());
    // Unticking discards the points: an entry of 50 becomes "0" and is saved as 0. Ticking again
    // does not bring it back.
    if (!CheckBox2->isChecked())
        Edit5->setText(QStringLiteral("0"));
}

void TspszForm::BitBtn1Click()
{
    const QString code = Edit1->text().trimmed();
    // The tests stop at the first missing field, so one message appears at a time, in the order
    // code, name, category. The unit and the billing type may stay empty.
    if (admin::missing(Edit1, code, QStringLiteral("项目编码不能为空！")) ||
        admin::missing(Edit2, Edit2->text().trimmed(), QStringLiteral("项目名称不能为空！")) ||
        admin::missing(ComboBox2, ComboBox2->currentText().trimmed(), QStringLiteral("项目类别不能为空！")))
        return;
    if (IsNew && admin::keyTaken(Edit1, QStringLiteral("select count(*) from [商品信息] where [项目编码]=:v"), code,
                                 QStringLiteral("该项目编码已存在！")))
        return;
    // An empty alert stock or points box means zero; it is filled in before integerOf and numberOf
    // have to read it.
    admin::fillEmpty({Edit4, Edit5}, QStringLiteral("0"));
    admin::saveAndClose(this, {&zorvexDMForm->ADODS_spxx}, [&] {
        // The boxes are read inside the action, so a failure to read a number arises within
        // saveAndClose and before the statement is run. The same map feeds both statements, with
        // the code as a value in one and the condition in the other. Cost and price are rounded as
        // money; the alert stock is stored as read.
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
        admin::change(IsNew
                          ? QStringLiteral("insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[单位成本],"
                                           "[计费方式],[预设单价],[当前库存],[进货标记],[允许兑换],[兑换积分],"
                                           "[销售总数],[报警库存]) values (:xmbm,:xmlb,:xmmc,:dw,:dwcb,:jffs,:ysdj,0,"
                                           ":jhbj,:yxdh,:dhjf,0,:bjkc)")
                          : QStringLiteral("update [商品信息] set [项目类别]=:xmlb,[项目名称]=:xmmc,[单位]=:dw,"
                                           "[单位成本]=:dwcb,[计费方式]=:jffs,[预设单价]=:ysdj,[进货标记]=:jhbj,"
                                           "[允许兑换]=:yxdh,[兑换积分]=:dhjf,[报警库存]=:bjkc where [项目编码]=:xmbm"),
                      values);
    });
}

void TspszForm::BitBtn2Click()
{
    reject();
}
