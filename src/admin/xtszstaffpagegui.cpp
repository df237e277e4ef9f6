// The settings window's page "技师设置": technician state settings, shifts, technician types and
// technicians.
#include "admin/cascades.h"
#include "admin/catalogue.h"
#include "admin/fwbcform.h"
#include "admin/fwsdjform.h"
#include "admin/jsszform.h"
#include "admin/settingsrows.h"
#include "admin/xtszform.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "ui/message.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

// Builds the page from top to bottom: the three switches with their save button, the shift and
// type grids side by side, the filter line, then the technician grid. It only creates and connects
// the widgets; loadTechnicianSettings sets the switches later.
void TxtszForm::buildPage2()
{
    auto* page = new QWidget;
    PageControl1->addTab(page, QStringLiteral("技师设置"));
    auto* v = new QVBoxLayout(page);

    auto* panel = new QHBoxLayout;
    CheckBox1 = admin::checkBox(page, QStringLiteral("CheckBox1"), QStringLiteral("启用服务生状态"));
    CheckBox2 = admin::checkBox(page, QStringLiteral("CheckBox2"), QStringLiteral("服务生自动排班"));
    CheckBox16 =
        admin::checkBox(page, QStringLiteral("CheckBox16"), QStringLiteral("服务生可以为同一客人提供其它服务"));
    BitBtn18 = admin::button(page, QStringLiteral("BitBtn18"), QStringLiteral("保存"));
    panel->addWidget(CheckBox1);
    panel->addWidget(CheckBox2);
    panel->addWidget(CheckBox16);
    panel->addStretch();
    panel->addWidget(BitBtn18);
    v->addLayout(panel);
    v->addWidget(new QLabel(QStringLiteral("注：服务生的班次每天自动轮换！设置后重新启动软件后生效。\n"
                                           "注：此项设置用于服务生忙状态时也可为同一客人服务！"),
                            page));

    auto* middle = new QHBoxLayout;
    DBGrid5 = makeGrid(page, QStringLiteral("DBGrid5"));
    // gridWithButtons adds the grid and its buttons to the layout it is given, so two calls on the
    // same layout place DBGrid5 and DBGrid6 next to each other.
    gridWithButtons(middle, DBGrid5,
                    {{&BitBtn19, QStringLiteral("BitBtn19"), QStringLiteral("添加班次"), &TxtszForm::BitBtn19Click},
                     {&BitBtn20, QStringLiteral("BitBtn20"), QStringLiteral("修改班次"), &TxtszForm::BitBtn20Click},
                     {&BitBtn21, QStringLiteral("BitBtn21"), QStringLiteral("删除班次"), &TxtszForm::BitBtn21Click}});
    DBGrid6 = makeGrid(page, QStringLiteral("DBGrid6"));
    gridWithButtons(middle, DBGrid6,
                    {{&BitBtn22, QStringLiteral("BitBtn22"), QStringLiteral("添加等级"), &TxtszForm::BitBtn22Click},
                     {&BitBtn23, QStringLiteral("BitBtn23"), QStringLiteral("修改等级"), &TxtszForm::BitBtn23Click},
                     {&BitBtn24, QStringLiteral("BitBtn24"), QStringLiteral("删除等级"), &TxtszForm::BitBtn24Click}});
    // This row and the technician row below both have stretch 1, so they share the spare height of
    // the page equally.
    v->addLayout(middle, 1);

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("按服务等级过滤："), page));
    ComboBox4 = admin::listBox(page, QStringLiteral("ComboBox4"));
    filter->addWidget(ComboBox4, 1);
    auto* note = new QLabel(QStringLiteral("注：请在商品项目设置中设置服务提成！"), page);
    note->setStyleSheet(QStringLiteral("color: red"));
    filter->addWidget(note);
    v->addLayout(filter);

    DBGrid7 = makeGrid(page, QStringLiteral("DBGrid7"));
    // The layout that gridWithButtons returns is added to the page directly, since this grid has a
    // row to itself.
    v->addLayout(gridWithButtons(
                     new QHBoxLayout, DBGrid7,
                     {{&BitBtn25, QStringLiteral("BitBtn25"), QStringLiteral("添加技师"), &TxtszForm::BitBtn25Click},
                      {&BitBtn26, QStringLiteral("BitBtn26"), QStringLiteral("修改技师"), &TxtszForm::BitBtn26Click},
                      {&BitBtn27, QStringLiteral("BitBtn27"), QStringLiteral("删除技师"), &TxtszForm::BitBtn27Click}}),
                 1);

    // The signal toggled is also emitted when code changes the box, not just on a user's click,
    // which is why loadTechnicianSettings has to block it.
    connect(CheckBox1, &QCheckBox::toggled, this, &TxtszForm::CheckBox1Click);
    connect(BitBtn18, &QPushButton::clicked, this, &TxtszForm::BitBtn18Click);
}

// Puts the stored settings into the three switches and keeps the rule that CheckBox16 can be
// ticked only while CheckBox1 is.
void TxtszForm::loadTechnicianSettings()
{
    const admin::TechnicianSettings s = admin::readTechnicianSettings(zorvexDMForm->mainADOC);
    // Without the blocker, setChecked would run CheckBox1Click in the middle of loading. The block
    // lasts until the function returns, so the state of CheckBox16 must be set by hand below.
    const QSignalBlocker block(CheckBox1);
    CheckBox1->setChecked(s.tracking);
    CheckBox2->setChecked(s.rotation);
    // A stored continuous flag counts only together with tracking: with tracking false and
    // continuous true the box is shown unticked and disabled.
    CheckBox16->setChecked(s.tracking && s.continuous);
    CheckBox16->setEnabled(s.tracking);
}

void TxtszForm::CheckBox1Click()
{
    // Unticking comes before disabling, so that a disabled CheckBox16 is not left ticked and then
    // saved as true by BitBtn18Click.
    if (!CheckBox1->isChecked())
        CheckBox16->setChecked(false);
    CheckBox16->setEnabled(CheckBox1->isChecked());
}

void TxtszForm::BitBtn18Click()
{
    // The values are assigned by position, so their order must match the order of the fields in
    // TechnicianSettings.
    const admin::TechnicianSettings s{CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox16->isChecked()};
    saveSettings([&](data::Connection& connection) { admin::saveTechnicianSettings(connection, s); });
}

void TxtszForm::BitBtn19Click()
{
    openNew(app::forms().fwbcForm);
}

void TxtszForm::BitBtn20Click()
{
    openEdit(DBGrid5, app::forms().fwbcForm);
}

void TxtszForm::BitBtn22Click()
{
    openNew(app::forms().fwsdjForm);
}

void TxtszForm::BitBtn23Click()
{
    openEdit(DBGrid6, app::forms().fwsdjForm);
}

void TxtszForm::BitBtn25Click()
{
    openNew(app::forms().jsszForm);
}

void TxtszForm::BitBtn26Click()
{
    openEdit(DBGrid7, app::forms().jsszForm);
}

void TxtszForm::BitBtn21Click()
{
    // Shifts and technician types are deleted through their dataset, whereas BitBtn27Click deletes
    // a technician by number through a function of its own.
    deleteSelected(DBGrid5, zorvexDMForm->ADODS_bc, QStringLiteral("确定删除该班次信息吗？"));
}

void TxtszForm::BitBtn24Click()
{
    deleteSelected(DBGrid6, zorvexDMForm->ADODS_jslx, QStringLiteral("确定删除该类型信息吗？"));
}

void TxtszForm::BitBtn27Click()
{
    data::Query* row = selectedRow(DBGrid7);
    if (!row)
        return;
    // The number is taken from the row before runDeletion starts, and the deletion below works
    // with this value alone.
    const QString number = row->text(QStringLiteral("编号"));
    runDeletion(QStringLiteral("确定删除该技师信息吗？"), QStringLiteral("删除"), {DBGrid7}, [&] {
        admin::deleteTechnician(zorvexDMForm->mainADOC, number);
        // A default BoardChange is returned because the deletion action has to hand one back to
        // runDeletion.
        return admin::BoardChange();
    });
}
