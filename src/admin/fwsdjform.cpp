/*
 * Adds a technician type to [技师类型] or renames one. The number identifies the row, so it is
 * editable only while adding, and the update changes nothing but the name. prepareNew and
 * prepareEdit set IsNew, which BitBtn1Click reads to choose between the two.
 */
#include "admin/fwsdjform.h"

#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfwsdjForm::TfwsdjForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("fwsdjForm"));
    setWindowTitle(QStringLiteral("技师类型设置"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("类型编号："), this), 0, 0);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("技师类型："), this), 1, 0);
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    grid->addWidget(Edit2, 1, 1);
    grid->addLayout(admin::okCancelRow(this, admin::Spare::Left), 2, 0, 1, 2);
    ui::EnterAsTab::install(this);
}

void TfwsdjForm::prepareNew()
{
    Edit1->clear();
    Edit2->clear();
    Edit1->setEnabled(true);
    IsNew = true;
}

bool TfwsdjForm::prepareEdit(const data::Query& row)
{
    Edit1->setText(row.text(QStringLiteral("类型编号")));
    // The number is the update's search key and must stay as it was loaded.
    Edit1->setEnabled(false);
    Edit2->setText(row.text(QStringLiteral("技师类型")));
    IsNew = false;
    return true;
}

void TfwsdjForm::keyPressEvent(QKeyEvent* event)
{
    // This dialog closes only through its buttons.
    if (event->key() == Qt::Key_Escape) {
        // Without this branch QDialog would reject the dialog on Escape. Accepting the event also
        // keeps it from going on to a parent widget.
        event->accept();
        return;
    }
    // Other keys keep the normal dialog behaviour.
    QDialog::keyPressEvent(event);
}

void TfwsdjForm::BitBtn1Click()
{
    const QString number = Edit1->text().trimmed();
    const QString name = Edit2->text().trimmed();
    // The || stops at the first empty field, so one message appears at a time, the number's first.
    if (admin::missing(Edit1, number, QStringLiteral("类型编号不能为空！")) ||
        admin::missing(Edit2, name, QStringLiteral("技师类型不能为空！")))
        return;
    // The number alone is tested, and only while adding; two types with the same name are not
    // refused here.
    if (IsNew && admin::keyTaken(Edit1, QStringLiteral("select count(*) from [技师类型] where [类型编号]=:v"), number,
                                 QStringLiteral("重复的类型编号！")))
        return;
    // Only the number is a key; technicians and rules keep the name they were given.
    admin::saveAndClose(this, {&zorvexDMForm->ADODS_jslx}, [&] {
        admin::change(IsNew ? QStringLiteral("insert into [技师类型] ([类型编号],[技师类型]) values (:lxbh,:jslx)")
                            : QStringLiteral("update [技师类型] set [技师类型]=:jslx where [类型编号]=:lxbh"),
                      {{"lxbh", number}, {"jslx", name}});
    });
}

void TfwsdjForm::BitBtn2Click()
{
    reject();
}
