// The status window of a board item: from the menu items 手牌状态 and 改变房态 and from the
// board's double-click on an item out of service.
#include "board/mainform.h"

#include "app/forms.h"
#include "app/gate.h"
#include "data/datamodule.h"
#include "reception/spztform.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QLabel>

void TmainForm::fillStatusWindow(const QString& number)
{
    TspztForm* window = app::forms().spztForm;
    QString state;
    QString name;
    QString nature;
    if (!ui::guarded([&] {
            data::Query& row = zorvexDMForm->ADOQ_spfjbhxx;
            row.close();
            row.bind(QStringLiteral("bh"), number);
            row.open();
            state = row.text(QStringLiteral("状态"));
            name = row.text(QStringLiteral("名称"));
            nature = row.text(QStringLiteral("性质"));
            row.close();
        }))
        return;
    window->Label3->setText(number);
    window->Label4->setText(state);
    window->TypeName = name;
    window->TypeNature = nature;
    ui::showModal(window);
}

void TmainForm::OpenStatusWindow(const QString& number)
{
    // Every way to the state of an item passes the same gate.
    if (!CheckFunctionPermission(QStringLiteral("手牌状态")))
        return;
    fillStatusWindow(number);
}
