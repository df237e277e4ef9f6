/*
 * Adds a shift to [班次] or changes the hours and the rotation flag of an existing one. The shift
 * name is the key: it can be typed only for a new shift, and the update finds its row by it. One
 * of the prepare methods must run before BitBtn1Click, because IsNew decides there between the
 * duplicate check with an insert and a plain update.
 */
#include "admin/fwbcform.h"

#include "admin/settingsrows.h"
#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfwbcForm::TfwbcForm(QWidget* parent) : admin::CatalogueDialog(parent)
{
    setObjectName(QStringLiteral("fwbcForm"));
    setWindowTitle(QStringLiteral("服务班次"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("班次名称："), this), 0, 0);
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    grid->addWidget(Edit1, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("服务时间："), this), 1, 0);
    MaskEdit1 = admin::timeBox(this, QStringLiteral("MaskEdit1"), QStringLiteral("00:00:00"));
    grid->addWidget(MaskEdit1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("到"), this), 1, 2);
    MaskEdit2 = admin::timeBox(this, QStringLiteral("MaskEdit2"), QStringLiteral("23:59:59"));
    grid->addWidget(MaskEdit2, 1, 3);
    CheckBox1 = admin::checkBox(this, QStringLiteral("CheckBox1"), QStringLiteral("此班次不参与自动轮班"));
    grid->addWidget(CheckBox1, 2, 1, 1, 3);
    grid->addLayout(admin::okCancelRow(this, admin::Spare::Both), 3, 0, 1, 4);
    ui::EnterAsTab::install(this);
}

void TfwbcForm::prepareNew()
{
    Edit1->clear();
    Edit1->setEnabled(true);
    // The constructor's start values are set again, since the dialog may have shown another shift
    // before. They span the whole day.
    MaskEdit1->setText(QStringLiteral("00:00:00"));
    MaskEdit2->setText(QStringLiteral("23:59:59"));
    CheckBox1->setChecked(false);
    IsNew = true;
}

bool TfwbcForm::prepareEdit(const data::Query& row)
{
    Edit1->setText(row.text(QStringLiteral("班次")));
    // Locked because the update searches for this name; a changed one would match no row or a
    // different shift.
    Edit1->setEnabled(false);
    MaskEdit1->setText(row.text(QStringLiteral("上班时间")));
    MaskEdit2->setText(row.text(QStringLiteral("下班时间")));
    CheckBox1->setChecked(row.flag(QStringLiteral("不自动轮班")));
    IsNew = false;
    return true;
}

void TfwbcForm::BitBtn1Click()
{
    const QString name = Edit1->text().trimmed();
    if (admin::missing(Edit1, name, QStringLiteral("班次名称不能为空！")))
        return;
    // Skipped for an edit, where the name is in the table already and would be refused as taken.
    if (IsNew && admin::keyTaken(Edit1, QStringLiteral("select count(*) from [班次] where [班次]=:v"), name,
                                 QStringLiteral("该班次名称已存在！")))
        return;
    // The technician chooser compares the hours as "hh:nn:ss" texts: only a real time of day may
    // be stored.
    for (QLineEdit* box : {MaskEdit1, MaskEdit2}) {
        // Text order equals time order only with fixed two-digit parts: "09:00:00" sorts before
        // "18:00:00", but "9:00:00" would sort after it. Each box is checked by itself, so a shift
        // from 22:00:00 to 06:00:00 is not refused for ending before it starts.
        if (!admin::isTimeOfDay(box->text())) {
            admin::refuse(box, QStringLiteral("请输入有效的服务时间！"), QMessageBox::Warning);
            return;
        }
    }
    // One map serves both statements, as insert and update use the same four parameter names.
    const QVariantMap values{
        {"bc", name}, {"sbsj", MaskEdit1->text()}, {"xbsj", MaskEdit2->text()}, {"bzdlb", CheckBox1->isChecked()}};
    admin::saveAndClose(this, {&zorvexDMForm->ADODS_bc}, [&] {
        admin::change(IsNew ? QStringLiteral("insert into [班次] ([班次],[上班时间],[下班时间],[不自动轮班]) "
                                             "values (:bc,:sbsj,:xbsj,:bzdlb)")
                            : QStringLiteral("update [班次] set [上班时间]=:sbsj,[下班时间]=:xbsj,[不自动轮班]=:bzdlb "
                                             "where [班次]=:bc"),
                      values);
    });
}

void TfwbcForm::BitBtn2Click()
{
    reject();
}
