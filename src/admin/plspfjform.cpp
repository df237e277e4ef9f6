/*
 * Turns a number range, a mark, a type and an area into a batch of hand tags or rooms. prepareNew
 * empties the dialog and reloads the types. BitBtn1Click then checks the input from cheap to
 * costly, stopping at the first refusal, and hands the batch to addTags inside saveAndClose. The
 * board is updated last, from the change that addTags returned.
 */
#include "admin/plspfjform.h"

#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TplspfjForm::TplspfjForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("plspfjForm"));
    setWindowTitle(QStringLiteral("批量增加手牌、房间"));
    auto* form = new QFormLayout(this);
    Edit1 = admin::numberBox(this, QStringLiteral("Edit1"), QStringLiteral("起始编号"), false);
    Edit2 = admin::numberBox(this, QStringLiteral("Edit2"), QStringLiteral("终止编号"), false);
    auto* range = new QHBoxLayout;
    range->addWidget(Edit1);
    range->addWidget(new QLabel(QStringLiteral("至"), this));
    range->addWidget(Edit2);
    form->addRow(QStringLiteral("编号范围："), range);
    Edit3 = admin::textBox(this, QStringLiteral("Edit3"));
    RadioButton1 = admin::radioButton(this, QStringLiteral("RadioButton1"), QStringLiteral("置前"));
    RadioButton2 = admin::radioButton(this, QStringLiteral("RadioButton2"), QStringLiteral("置后"));
    RadioButton1->setChecked(true);
    auto* mark = new QHBoxLayout;
    mark->addWidget(Edit3);
    mark->addWidget(RadioButton1);
    mark->addWidget(RadioButton2);
    form->addRow(QStringLiteral("标记字符："), mark);
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    form->addRow(QStringLiteral("所属项目："), ComboBox1);
    Edit4 = admin::textBox(this, QStringLiteral("Edit4"));
    form->addRow(QStringLiteral("所在区域："), Edit4);
    form->addRow(admin::okCancelRow(this, admin::Spare::Left));
    ui::EnterAsTab::install(this);
}

void TplspfjForm::prepareNew()
{
    // Refilled at each preparation, so types added or renamed since the last use appear.
    admin::fillTypeList(ComboBox1);
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    RadioButton1->setChecked(true);
    RadioButton2->setChecked(false);
}

void TplspfjForm::BitBtn2Click()
{
    reject();
}

void TplspfjForm::BitBtn1Click()
{
    // The || stops at the first empty box, so one message is shown at a time.
    if (admin::missing(Edit1, Edit1->text().trimmed(), QStringLiteral("起始编号不能为空！")) ||
        admin::missing(Edit2, Edit2->text().trimmed(), QStringLiteral("终止编号不能为空！")))
        return;
    int first = 0;
    int last = 0;
    // Both conversions share one guard: if either throws, the method ends before the zeros set
    // above can be used as a range.
    if (!ui::guarded([&] {
            first = admin::integerOf(Edit1);
            last = admin::integerOf(Edit2);
        }))
        return;
    // Equal ends are allowed and give a batch of one number.
    if (last < first) {
        admin::refuse(Edit1, QStringLiteral("起始编号不能大于终止编号！"), QMessageBox::Warning);
        return;
    }
    // Refused before a number is built: a range the boxes accept could fill the memory.
    if (admin::batchSize(first, last) > admin::kMaxBatch) {
        admin::refuse(Edit2, QStringLiteral("批量增加的编号不能多于%1个！").arg(admin::kMaxBatch),
                      QMessageBox::Warning);
        return;
    }
    // Having no type chosen is an ordinary outcome, so it is tested before the value is used.
    const std::optional<admin::TypeName> type = admin::chosenType(ComboBox1);
    if (!type) {
        admin::refuse(ComboBox1, QStringLiteral("所属项目不合法！"), QMessageBox::Critical);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    // Declared outside the action so that it outlives it; the lambda fills it in.
    admin::BoardChange board;
    // The whole batch lands together: a number that exists already (the unique index) leaves
    // every table as it was.
    if (admin::saveAndClose(this, {&dm.ADODS_spfj, type->isRoom() ? &dm.ADODS_spxx : nullptr}, [&] {
            // The ends were converted to integers, so leading zeros are gone: "008" to "010" with
            // mark "A" in front gives A8, A9 and A10. The goods dataset is listed above just for
            // rooms, because addTags writes goods for no other type.
            board = admin::addTags(dm.mainADOC, *type,
                                   admin::batchNumbers(first, last, Edit3->text().trimmed(), RadioButton1->isChecked()),
                                   Edit4->text().trimmed());
        }))
        admin::followOnBoard(board);
}
