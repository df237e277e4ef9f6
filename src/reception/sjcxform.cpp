/*
 * Turns two date boxes and two time boxes into a start and an end text and uses them to narrow a
 * list that lives outside the dialog. QueryMode decides which list: 1 and 2 fetch a guest
 * selection and hand it to the guest window, 3 puts a filter on the shared reservation dataset.
 * The constructor resets QueryMode through FormCreate, so an opener has to set it after
 * construction and before the dialog is confirmed. With another value, confirming just accepts the
 * dialog.
 */
#include "reception/sjcxform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "reception/entryboxes.h"
#include "reception/guestquery.h"
#include "reception/lbxxcxform.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace reception;

TsjcxForm::TsjcxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sjcxForm"));
    setWindowTitle(QStringLiteral("时间查询"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("进场时间："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    auto* grid = new QGridLayout;
    DateEdit1 = dateBox(this, QStringLiteral("DateEdit1"));
    MaskEdit1 = timeBox(this, QStringLiteral("MaskEdit1"));
    DateEdit2 = dateBox(this, QStringLiteral("DateEdit2"));
    MaskEdit2 = timeBox(this, QStringLiteral("MaskEdit2"));
    grid->addWidget(new QLabel(QStringLiteral("起始"), this), 0, 0);
    grid->addWidget(DateEdit1, 0, 1);
    grid->addWidget(MaskEdit1, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("终止"), this), 1, 0);
    grid->addWidget(DateEdit2, 1, 1);
    grid->addWidget(MaskEdit2, 1, 2);
    layout->addLayout(grid);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    ui::EnterAsTab::install(this);
    FormCreate();
}

void TsjcxForm::FormCreate()
{
    QueryMode = 0;
}

void TsjcxForm::BitBtn1Click()
{
    const QString start = dateTimeText(DateEdit1, MaskEdit1);
    const QString end = dateTimeText(DateEdit2, MaskEdit2);
    TzorvexDMForm& dm = *zorvexDMForm;
    // Modes 1 and 2 differ only in the query and the caption; the guest window receives both
    // together.
    if (QueryMode == 1 || QueryMode == 2) {
        TlbxxcxForm* guests = app::forms().lbxxcxForm;
        const bool arrival = QueryMode == 1;
        guests->ShowSelection(arrival ? guestsArrivedBetween(start, end) : guestsLeftBetween(start, end),
                              arrival ? QStringLiteral("按进店时间过滤的来宾信息")
                                      : QStringLiteral("按离店时间过滤的来宾信息"));
    } else if (QueryMode == 3) {
        // The same column gets a lower and an upper bound. AtLeast and AtMost include the bounds
        // themselves, so a reservation expected exactly at start or end is kept.
        data::Dataset& list = dm.ADODS_ydbj;
        list.setFilter({{QStringLiteral("[预抵时间]"), data::Query::Condition::AtLeast, start},
                        {QStringLiteral("[预抵时间]"), data::Query::Condition::AtMost, end}});
        // The filter is set on a closed list too, but only an open one is refreshed here.
        if (list.isOpen())
            ui::guarded([&] { list.refresh(); });
    }
    accept();
}

void TsjcxForm::BitBtn2Click()
{
    reject();
}
