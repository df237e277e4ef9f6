/*
 * Adds a goods category or changes whether it needs an attendant, a flag kept in the table as one
 * of two texts and shown as a pair of radio buttons. prepareNew and prepareEdit set the fields and
 * IsNew, and the OK button chooses between insert and update by it.
 */
#include "admin/splbform.h"

#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TsplbForm::TsplbForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("splbForm"));
    setWindowTitle(QStringLiteral("商品类别设置"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("商品类别："), this), 0, 0);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    grid->addWidget(Edit1, 0, 1, 1, 2);
    RadioButton1 = admin::radioButton(this, QStringLiteral("RadioButton1"), QStringLiteral("需要服务生"));
    RadioButton2 = admin::radioButton(this, QStringLiteral("RadioButton2"), QStringLiteral("不需要服务生"));
    RadioButton2->setChecked(true);
    grid->addWidget(RadioButton1, 1, 1);
    grid->addWidget(RadioButton2, 1, 2);
    grid->addLayout(admin::okCancelRow(this, admin::Spare::None), 2, 1, 1, 2);
    ui::EnterAsTab::install(this);
}

void TsplbForm::prepareNew()
{
    Edit1->clear();
    Edit1->setEnabled(true);
    RadioButton1->setChecked(false);
    // This is the call that flips the pair: Qt ignores unchecking the checked button of an
    // exclusive pair, so the line before would not be enough by itself.
    RadioButton2->setChecked(true);
    IsNew = true;
}

bool TsplbForm::prepareEdit(const data::Query& row)
{
    Edit1->setText(row.text(QStringLiteral("商品类别")));
    Edit1->setEnabled(false);
    // Only the exact text "需要" selects the first button. Any other content, an empty one included,
    // shows as "不需要" and is stored as that if the user confirms.
    const bool needs = row.text(QStringLiteral("是否需要服务生提供服务")) == QStringLiteral("需要");
    RadioButton1->setChecked(needs);
    RadioButton2->setChecked(!needs);
    IsNew = false;
    return true;
}

void TsplbForm::BitBtn1Click()
{
    const QString name = Edit1->text().trimmed();
    if (admin::missing(Edit1, name, QStringLiteral("商品类别名称不能为空！")))
        return;
    // The name of an edited category is in the table already, so the duplicate test is limited to
    // new ones.
    if (IsNew && admin::keyTaken(Edit1, QStringLiteral("select count(*) from [商品类别] where [商品类别]=:v"), name,
                                 QStringLiteral("该商品类别名称已存在！")))
        return;
    // One map serves both statements: the name is a stored value in the insert and the key of the
    // condition in the update.
    const QVariantMap values{{"lb", name},
                             {"fw", RadioButton1->isChecked() ? QStringLiteral("需要") : QStringLiteral("不需要")}};
    // The name is the key the goods hang on; a modification changes only the flag.
    admin::saveAndClose(this, {&zorvexDMForm->ADODS_splb}, [&] {
        admin::change(
            IsNew ? QStringLiteral("insert into [商品类别] ([商品类别],[是否需要服务生提供服务]) values (:lb,:fw)")
                  : QStringLiteral("update [商品类别] set [是否需要服务生提供服务]=:fw where [商品类别]=:lb"),
            values);
    });
}

void TsplbForm::BitBtn2Click()
{
    reject();
}
