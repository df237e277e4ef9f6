// The main window's launcher of the add-consumption window.
#include "app/forms.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "reception/zjxfform.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

void TmainForm::PrepareAddConsumptionWindow(const QString& tag)
{
    TzjxfForm* window = app::forms().zjxfForm;
    if (!window)
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    window->ItemCode.clear();
    window->ItemName.clear();
    window->UnitPrice = 0;
    window->OpenGoodsGrid();
    window->LoadGoodsTree();

    QString bill;
    if (!ui::guarded([&] {
            data::Query& open = dm.ADOQ_gkkdsph;
            open.close();
            open.bind(QStringLiteral("sph"), tag);
            open.open();
            bill = open.hasRow() ? open.text(QStringLiteral("帐单号")) : QString();
            open.close();
        }))
        return;
    window->BillNo = bill;
    window->HandTagNo = tag;
    window->ReopenLines();

    window->Edit1->clear();
    window->Edit2->setText(QStringLiteral("1"));
    window->Label3->setText(tag);
    window->Panel4->setText(tag + QStringLiteral("  消费清单"));
    // Each opening starts an empty pick list: the slip shows what is booked from now on.
    dm.ADODS_xzxf.close();
    if (!ui::runAction(dm.mainADOC,
                       [&] { data::Query(dm.mainADOC, QStringLiteral("delete from [新增消费]")).execSQL(); }))
        return;
    window->PageControl1->setCurrentIndex(0);
    ui::showModal(window);
}
