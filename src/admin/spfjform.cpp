/*
 * Enters a hand tag or room, or changes the area of an existing one, with IsNew telling the two
 * modes apart. prepareNew or prepareEdit has to run before the dialog is used, as they fill the
 * type list and set the mode. The OK button checks the type, then the number, saves through
 * admin::saveAndClose and afterwards hands the board change on.
 */
#include "admin/spfjform.h"

#include "admin/cascades.h"
#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

TspfjForm::TspfjForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("spfjForm"));
    setWindowTitle(QStringLiteral("增加手牌、房间"));
    auto* form = new QFormLayout(this);
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    form->addRow(QStringLiteral("所属项目："), ComboBox1);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    form->addRow(QStringLiteral("编号："), Edit1);
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    form->addRow(QStringLiteral("所在区域："), Edit2);
    form->addRow(admin::okCancelRow(this, admin::Spare::Left));
    ui::EnterAsTab::install(this);
}

void TspfjForm::prepareNew()
{
    admin::fillTypeList(ComboBox1);
    Edit1->clear();
    Edit2->clear();
    Edit1->setEnabled(true);
    ComboBox1->setEnabled(true);
    IsNew = true;
}

bool TspfjForm::prepareEdit(const data::Query& row)
{
    // Tested before any control is changed, so a refused tag leaves the dialog as it was.
    if (admin::tagInUse(row.text(QStringLiteral("状态")))) {
        ui::warning(QStringLiteral("此手牌正在使用，不能修改！"));
        return false;
    }
    admin::fillTypeList(ComboBox1);
    admin::selectType(ComboBox1, {row.text(QStringLiteral("名称")), row.text(QStringLiteral("性质"))});
    Edit1->setText(row.text(QStringLiteral("编号")));
    Edit2->setText(row.text(QStringLiteral("所在区域")));
    // A disabled control keeps its value: BitBtn1Click still reads the number and type from these
    // two and passes them on to changeTag as they were.
    Edit1->setEnabled(false);
    ComboBox1->setEnabled(false);
    IsNew = false;
    EditingTagId = int(row.integer(QStringLiteral("ID")));
    return true;
}

void TspfjForm::BitBtn2Click()
{
    reject();
}

void TspfjForm::BitBtn1Click()
{
    const std::optional<admin::TypeName> type = admin::chosenType(ComboBox1);
    if (!type) {
        admin::refuse(ComboBox1, QStringLiteral("所属项目不合法！"), QMessageBox::Critical);
        return;
    }
    const QString number = Edit1->text().trimmed();
    if (admin::missing(Edit1, number, QStringLiteral("编号不能为空！")))
        return;
    // Asked for a new tag only, because an edited one would find its own number in the table and
    // be refused as a duplicate.
    if (IsNew && admin::keyTaken(Edit1, QStringLiteral("select count(*) from [手牌房间] where [编号]=:v"), number,
                                 QStringLiteral("重复的编号！")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    const QString area = Edit2->text().trimmed();
    // Declared outside the action so that it outlives it: addTags fills it inside, and
    // followOnBoard uses it once the save has succeeded. After an edit it is still in its default
    // state.
    admin::BoardChange board;
    if (admin::saveAndClose(this, {&dm.ADODS_spfj, IsNew && type->isRoom() ? &dm.ADODS_spxx : nullptr}, [&] {
            if (IsNew)
                board = admin::addTags(dm.mainADOC, *type, {number}, area);
            else
                admin::changeTag(dm.mainADOC, EditingTagId, number, *type, area);
        }))
        admin::followOnBoard(board);
}
