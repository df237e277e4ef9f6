#include "admin/plspfjform.h"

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
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

TplspfjForm::TplspfjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("plspfjForm"));
    setWindowTitle(QStringLiteral("批量增加手牌、房间"));
    auto* form = new QFormLayout(this);
    Edit1 = admin::numberBox(this, QStringLiteral("Edit1"), false);
    Edit2 = admin::numberBox(this, QStringLiteral("Edit2"), false);
    auto* range = new QHBoxLayout;
    range->addWidget(Edit1);
    range->addWidget(new QLabel(QStringLiteral("至"), this));
    range->addWidget(Edit2);
    form->addRow(QStringLiteral("编号范围："), range);
    Edit3 = admin::textBox(this, QStringLiteral("Edit3"));
    RadioButton1 = new QRadioButton(QStringLiteral("置前"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("置后"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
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

void TplspfjForm::BitBtn2Click()
{
    reject();
}

void TplspfjForm::BitBtn1Click()
{
    if (Edit1->text().trimmed().isEmpty()) {
        admin::refuse(Edit1, QStringLiteral("起始编号不能为空！"), QMessageBox::Critical);
        return;
    }
    if (Edit2->text().trimmed().isEmpty()) {
        admin::refuse(Edit2, QStringLiteral("终止编号不能为空！"), QMessageBox::Critical);
        return;
    }
    int first = 0;
    int last = 0;
    if (!ui::guarded([&] {
            first = admin::integerOf(Edit1);
            last = admin::integerOf(Edit2);
        }))
        return;
    if (last < first) {
        admin::refuse(Edit1, QStringLiteral("起始编号不能大于终止编号！"), QMessageBox::Warning);
        return;
    }
    QString name;
    QString nature;
    if (!admin::splitTypeEntry(ComboBox1->currentText(), &name, &nature)) {
        admin::refuse(ComboBox1, QStringLiteral("所属项目不合法！"), QMessageBox::Critical);
        return;
    }
    const bool room = nature == QStringLiteral("包间");
    TzorvexDMForm& dm = *zorvexDMForm;
    dm.ADODS_spfj.close();
    if (room)
        dm.ADODS_spxx.close();
    // The whole batch lands together: a number that exists already (the unique index) leaves
    // every table as it was.
    const bool saved = ui::runAction(dm.mainADOC, [&] {
        // Built in here: a range too large for memory ends with the error message, not a crash.
        const QStringList numbers =
            admin::batchNumbers(first, last, Edit3->text().trimmed(), RadioButton1->isChecked());
        const QString area = Edit4->text().trimmed();
        for (const QString& number : numbers)
            admin::change(
                QStringLiteral("insert into [手牌房间] ([编号],[名称],[性质],[状态],[所在区域],[来宾手牌],[人数]) "
                               "values (:bh,:mc,:xz,'可供',:qy,'',0)"),
                {{QStringLiteral("bh"), number},
                 {QStringLiteral("mc"), name},
                 {QStringLiteral("xz"), nature},
                 {QStringLiteral("qy"), area}});
        if (room)
            admin::insertRoomGoods(name, numbers);
    });
    ui::guarded([&] {
        admin::reopenSettingsGrid(&TxtszForm::DBGrid2, dm.ADODS_spfj);
        if (room)
            admin::reopenSettingsGrid(&TxtszForm::DBGrid4, dm.ADODS_spxx);
    });
    if (!saved)
        return;
    TmainForm* main = app::forms().mainForm;
    if (main && ((main->BoardMode == 1 && !room) || (main->BoardMode == 2 && room)))
        main->RefreshBoardTab(admin::boardTabCaption(name, nature), name, nature);
    accept();
}
