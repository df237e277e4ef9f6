#include "admin/spfjform.h"

#include "admin/catalogue.h"
#include "admin/roomtypes.h"
#include "admin/xtszform.h"
#include "app/forms.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

TspfjForm::TspfjForm(QWidget* parent) : QDialog(parent)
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

void TspfjForm::BitBtn2Click()
{
    reject();
}

void TspfjForm::BitBtn1Click()
{
    QString name;
    QString nature;
    if (!admin::splitTypeEntry(ComboBox1->currentText(), &name, &nature)) {
        admin::refuse(ComboBox1, QStringLiteral("所属项目不合法！"), QMessageBox::Critical);
        return;
    }
    const QString number = Edit1->text().trimmed();
    if (number.isEmpty()) {
        admin::refuse(Edit1, QStringLiteral("编号不能为空！"), QMessageBox::Critical);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    if (IsNew) {
        bool duplicate = false;
        if (!ui::guarded([&] {
                dm.ADOQ_spfjbhxx.close();
                dm.ADOQ_spfjbhxx.bind(QStringLiteral("bh"), number);
                dm.ADOQ_spfjbhxx.open();
                duplicate = dm.ADOQ_spfjbhxx.hasRow();
                dm.ADOQ_spfjbhxx.close();
            }))
            return;
        if (duplicate) {
            admin::refuse(Edit1, QStringLiteral("重复的编号！"), QMessageBox::Critical);
            return;
        }
    }
    const bool room = nature == QStringLiteral("包间");
    dm.ADODS_spfj.close();
    if (IsNew && room)
        dm.ADODS_spxx.close();
    const bool saved = ui::runAction(dm.mainADOC, [&] {
        const QVariantMap values = {{QStringLiteral("bh"), number},
                                    {QStringLiteral("mc"), name},
                                    {QStringLiteral("xz"), nature},
                                    {QStringLiteral("qy"), Edit2->text().trimmed()},
                                    {QStringLiteral("id"), EditingTagId}};
        if (IsNew) {
            admin::change(
                QStringLiteral("insert into [手牌房间] ([编号],[名称],[性质],[状态],[所在区域],[来宾手牌],[人数]) "
                               "values (:bh,:mc,:xz,'可供',:qy,'',0)"),
                values);
            // A room is also a goods item, so that it can be booked as consumption.
            if (room)
                admin::insertRoomGoods(name, {number});
        } else {
            admin::change(QStringLiteral("update [手牌房间] set [编号]=:bh,[名称]=:mc,[性质]=:xz,[所在区域]=:qy "
                                         "where [ID]=:id"),
                          values);
        }
    });
    ui::guarded([&] {
        admin::reopenSettingsGrid(&TxtszForm::DBGrid2, dm.ADODS_spfj);
        if (IsNew && room)
            admin::reopenSettingsGrid(&TxtszForm::DBGrid4, dm.ADODS_spxx);
    });
    if (!saved)
        return;
    TmainForm* main = app::forms().mainForm;
    if (IsNew && main && ((main->BoardMode == 1 && !room) || (main->BoardMode == 2 && room)))
        main->RefreshBoardTab(admin::boardTabCaption(name, nature), name, nature);
    accept();
}
