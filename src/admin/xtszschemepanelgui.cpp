// The discount-scheme panel of the settings window's page "消费、计费设置".
#include "admin/cascades.h"
#include "admin/catalogue.h"
#include "admin/xtszform.h"
#include "admin/yhfaform.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "ui/message.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

// The panel is a child of the page with a fixed position and no place in a layout, so it covers
// what lies beneath and has to be raised when shown. It starts hidden, and SpeedButton1Click opens
// it.
void TxtszForm::buildSchemePanel(QWidget* page)
{
    // The panel lies over the left part of the page.
    Panel21 = new QFrame(page);
    Panel21->setObjectName(QStringLiteral("Panel21"));
    Panel21->setFrameShape(QFrame::Panel);
    Panel21->setFrameShadow(QFrame::Sunken);
    Panel21->setAutoFillBackground(true);
    Panel21->setGeometry(4, 4, 408, 272);
    auto* p = new QVBoxLayout(Panel21);
    // Each tuple carries the address of a grid member, so the assignment through the pointer fills
    // DBGrid9 in the first round and DBGrid11 in the second.
    for (const auto& [grid, name, title] :
         {std::tuple{&DBGrid9, "DBGrid9", "优惠方案"}, std::tuple{&DBGrid11, "DBGrid11", "优惠明细"}}) {
        auto* group = new QGroupBox(QString::fromUtf8(title), Panel21);
        *grid = makeGrid(group, QString::fromUtf8(name));
        (new QVBoxLayout(group))->addWidget(*grid);
        p->addWidget(group, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    addButtons(buttons, Panel21,
               {{&BitBtn5, QStringLiteral("BitBtn5"), QStringLiteral("添加"), &TxtszForm::BitBtn5Click},
                {&BitBtn16, QStringLiteral("BitBtn16"), QStringLiteral("删除"), &TxtszForm::BitBtn16Click},
                {&BitBtn39, QStringLiteral("BitBtn39"), QStringLiteral("关闭"), &TxtszForm::BitBtn39Click}});
    p->addLayout(buttons);
    Panel21->hide();
    connect(SpeedButton1, &QPushButton::clicked, this, &TxtszForm::SpeedButton1Click);
}

void TxtszForm::reopenSchemeItems()
{
    TzorvexDMForm& d = *zorvexDMForm;
    // With no current scheme row a placeholder name is bound, so the items query still has a value
    // to run with.
    const QString scheme = d.ADODS_yhfa.isOpen() && d.ADODS_yhfa.hasRow()
                               ? d.ADODS_yhfa.text(QStringLiteral("方案名称"))
                               : QStringLiteral("XXXYYYZZZ");
    // The new name is bound while the query is closed, so the following open runs with it.
    d.ADOQ_yhmx.close();
    d.ADOQ_yhmx.bind(QStringLiteral("famc"), scheme);
    d.ADOQ_yhmx.open();
    LayoutGrid(DBGrid11);
}

// Works as a toggle: a second click on the button closes the panel through BitBtn39Click, which
// also closes both datasets.
void TxtszForm::SpeedButton1Click()
{
    if (!Panel21->isHidden()) {
        BitBtn39Click();
        return;
    }
    // The schemes come first because reopenSchemeItems reads the current scheme row. If either
    // step fails, the panel stays hidden.
    if (!ui::guarded([&] {
            ReopenGrid(DBGrid9);
            reopenSchemeItems();
        }))
        return;
    Panel21->show();
    Panel21->raise();
}

void TxtszForm::DBGrid9CellClick()
{
    ui::guarded([&] { reopenSchemeItems(); });
}

void TxtszForm::BitBtn39Click()
{
    zorvexDMForm->ADODS_yhfa.close();
    zorvexDMForm->ADOQ_yhmx.close();
    Panel21->hide();
}

void TxtszForm::BitBtn5Click()
{
    openNew(app::forms().yhfaForm);
}

void TxtszForm::BitBtn16Click()
{
    data::Query* row = selectedRow(DBGrid9);
    if (!row)
        return;
    // The name is read before runDeletion starts, so the deletion does not depend on the grid's
    // current row.
    const QString scheme = row->text(QStringLiteral("方案名称"));
    runDeletion(QStringLiteral("确定删除该方案信息吗？"), QStringLiteral("删除"), {DBGrid9, DBGrid11}, [&] {
        admin::deleteScheme(zorvexDMForm->mainADOC, scheme);
        return admin::BoardChange();
    });
}
