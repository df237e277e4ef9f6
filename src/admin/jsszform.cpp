/*
 * Collects the details of one technician and writes them to the [技师] table, as a new row or as a
 * change to an existing one. prepareNew or prepareEdit fills the boxes and sets IsNew, and
 * BitBtn1Click later reads that flag to choose between insert and update. The number in Edit1 is
 * the key throughout: it can be typed for a new technician and is locked during a change. A new
 * technician also gets a first row in [技师排班], dated today.
 */
#include "admin/jsszform.h"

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

TjsszForm::TjsszForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("jsszForm"));
    setWindowTitle(QStringLiteral("技师设置"));
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("基本情况"), this);
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    Edit1 = admin::textBox(group, QStringLiteral("Edit1"));
    Edit2 = admin::textBox(group, QStringLiteral("Edit2"));
    ComboBox1 = admin::listBox(group, QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("男"), QStringLiteral("女")});
    ComboBox2 = admin::listBox(group, QStringLiteral("ComboBox2"));
    Edit3 = admin::textBox(group, QStringLiteral("Edit3"));
    Edit4 = admin::textBox(group, QStringLiteral("Edit4"));
    Memo1 = new QPlainTextEdit(group);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab moves on to the next control instead of being typed into the description.
    Memo1->setTabChangesFocus(true);
    // The value returned here is the grid row for the description, whose box spans columns 1 to 3
    // beside its label.
    const int last = admin::placeFields(grid, 2,
                                        {{QStringLiteral("编号："), Edit1},
                                         {QStringLiteral("姓名："), Edit2},
                                         {QStringLiteral("性别："), ComboBox1},
                                         {QStringLiteral("技师类型："), ComboBox2},
                                         {QStringLiteral("联系方式："), Edit3},
                                         {QStringLiteral("身份证号："), Edit4}});
    grid->addWidget(new QLabel(QStringLiteral("描述："), group), last, 0);
    grid->addWidget(Memo1, last, 1, 1, 3);
    outer->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    // The description keeps Enter for its new lines.
    ui::EnterAsTab::install(this, true);
}

// The form can be prepared more than once, so this undoes what an earlier prepareEdit left behind:
// old text, the chosen sex and the locked number box.
void TjsszForm::prepareNew()
{
    admin::fillList(ComboBox2, QStringLiteral("select [技师类型] from [技师类型] order by rowid"));
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    Memo1->clear();
    ComboBox1->setCurrentIndex(0);
    Edit1->setEnabled(true);
    IsNew = true;
}

bool TjsszForm::prepareEdit(const data::Query& row)
{
    // The types must be loaded before findText below can look for the technician's own.
    admin::fillList(ComboBox2, QStringLiteral("select [技师类型] from [技师类型] order by rowid"));
    Edit1->setText(row.text(QStringLiteral("编号")));
    // The update finds its row by this number, so a changed one would match no row or another
    // technician's.
    Edit1->setEnabled(false);
    Edit2->setText(row.text(QStringLiteral("姓名")));
    Edit3->setText(row.text(QStringLiteral("联系方式")));
    Edit4->setText(row.text(QStringLiteral("身份证号")));
    // findText gives -1 for a value not in the list, and that index leaves the box with nothing
    // selected.
    ComboBox1->setCurrentIndex(ComboBox1->findText(row.text(QStringLiteral("性别"))));
    ComboBox2->setCurrentIndex(ComboBox2->findText(row.text(QStringLiteral("技师类型"))));
    Memo1->setPlainText(row.text(QStringLiteral("描述")));
    IsNew = false;
    return true;
}

void TjsszForm::BitBtn1Click()
{
    const QString number = Edit1->text().trimmed();
    if (admin::missing(Edit1, number, QStringLiteral("技师编号不能为空！")))
        return;
    // Checked for new technicians alone, because during a change the number is already in the
    // table and would be refused.
    if (IsNew && admin::keyTaken(Edit1, QStringLiteral("select count(*) from [技师] where [编号]=:v"), number,
                                 QStringLiteral("该技师编号已存在！")))
        return;
    // One set of values serves all three statements, each naming just the placeholders it needs;
    // pbsj appears only in the shift row. Text is trimmed, so " 12 " is stored as "12", the same
    // form the duplicate check used.
    const QVariantMap values{{"bh", number},
                             {"xm", Edit2->text().trimmed()},
                             {"xb", ComboBox1->currentText().trimmed()},
                             {"jslx", ComboBox2->currentText().trimmed()},
                             {"lxfs", Edit3->text().trimmed()},
                             {"sfzh", Edit4->text().trimmed()},
                             {"ms", Memo1->toPlainText().trimmed()},
                             {"pbsj", core::today()}};
    admin::saveAndClose(this, {&zorvexDMForm->ADODS_js}, [&] {
        // The update leaves status, shift, times and current customer alone, so correcting a phone
        // number does not free a busy technician.
        if (!IsNew) {
            admin::change(QStringLiteral("update [技师] set [姓名]=:xm,[性别]=:xb,[技师类型]=:jslx,[联系方式]=:lxfs,"
                                         "[身份证号]=:sfzh,[描述]=:ms where [编号]=:bh"),
                          values);
            return;
        }
        // A new technician is free, has no shift and is offered all day until one is assigned.
        admin::change(QStringLiteral("insert into [技师] ([编号],[姓名],[性别],[技师类型],[联系方式],[身份证号],"
                                     "[描述],[当前状态],[服务班次],[起始时间],[终止时间],[当前服务对象]) values "
                                     "(:bh,:xm,:xb,:jslx,:lxfs,:sfzh,:ms,'闲','','00:00:00','23:59:59','')"),
                      values);
        // The shift row repeats the empty shift and the full-day times of the technician's row, so
        // the two tables start out in agreement.
        admin::change(QStringLiteral("insert into [技师排班] ([排班时间],[技师编号],[服务班次],[起始时间],[终止时间]) "
                                     "values (:pbsj,:bh,'','00:00:00','23:59:59')"),
                      values);
    });
}

void TjsszForm::BitBtn2Click()
{
    reject();
}
