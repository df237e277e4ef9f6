/*
 * Maintains the expense types or the income types, and on 退出 hands their names to the matching
 * entry dialog. ItemKind decides which catalogue the buttons work on, while setSource() decides
 * which one the grid shows, so both have to be set for the same catalogue. The datasets belong to
 * the shared data module and are closed when the dialog ends.
 */
#include "reports/fyxmform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "reports/fyszform.h"
#include "reports/reportsgui.h"
#include "reports/srszform.h"
#include "ui/message.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kNameColumn = QStringLiteral("类型名称");
}

TfyxmForm::TfyxmForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fyxmForm"));
    setWindowTitle(QStringLiteral("类型"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(320, 360);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    SpeedButton1 = reports::speedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("增加"));
    SpeedButton2 = reports::speedButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("删除"));
    SpeedButton3 = reports::speedButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("退出"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3})
        tools->addWidget(b);
    tools->addStretch();
    layout->addLayout(tools);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("类型名称："), this));
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    name->addWidget(Edit1);
    layout->addLayout(name);
    auto* note = new QHBoxLayout;
    note->addWidget(new QLabel(QStringLiteral("附加说明："), this));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    note->addWidget(Edit2);
    layout->addLayout(note);
    DBGrid1 = reports::dbGrid(this, QStringLiteral("DBGrid1"));
    layout->addWidget(DBGrid1, 1);
    connect(SpeedButton1, &QToolButton::clicked, this, &TfyxmForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TfyxmForm::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TfyxmForm::SpeedButton3Click);
}

// Setting the dataset already shown keeps the existing binding. DS_fyxm starts null, so a first
// call with null does nothing either.
void TfyxmForm::setSource(data::Dataset* dataset)
{
    if (DS_fyxm == dataset)
        return;
    DS_fyxm = dataset;
    reports::bindReportGrid(DBGrid1, dataset);
}

void TfyxmForm::layOutGrid()
{
    reports::layOut(DBGrid1, {0, 100, 150});
}

// Refuses a blank or taken name before anything is closed or written. Spaces at the ends are cut
// first, so "水电 " is checked and stored as "水电".
void TfyxmForm::SpeedButton1Click()
{
    const QString name = Edit1->text().trimmed();
    if (name.isEmpty()) {
        admin::refuse(Edit1, QStringLiteral("类型名称不能为空！"), QMessageBox::Critical);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    QString table;
    data::Dataset* dataset = nullptr;
    if (ItemKind == 1) {
        table = QStringLiteral("费用项目");
        dataset = &dm.ADODS_fyxm;
    } else if (ItemKind == 2) {
        table = QStringLiteral("收入项目");
        dataset = &dm.ADODS_srxm;
    }
    // With any other ItemKind the check and the insert are skipped, but the boxes are still
    // cleared below.
    if (dataset) {
        bool taken = false;
        if (!ui::guarded([&] {
                // A table name cannot be bound as a value, so it is put into the text, and only
                // from the two literals above; the typed name is bound.
                taken = admin::exists(QStringLiteral("select count(*) from [%1] where [类型名称]=:v").arg(table), name);
            }))
            return;
        if (taken) {
            admin::refuse(Edit1, QStringLiteral("该类型名称已存在！"), QMessageBox::Critical);
            return;
        }
        dataset->close();
        const bool added = ui::runAction(dm.mainADOC, [&] {
            admin::change(QStringLiteral("insert into [%1] ([类型名称],[附加说明]) values (:lxmc,:fjsm)").arg(table),
                          {{QStringLiteral("lxmc"), name}, {QStringLiteral("fjsm"), Edit2->text().trimmed()}});
        });
        // Runs after a failed insert too, since the dataset was closed above and the grid would
        // otherwise stay without its rows.
        ui::guarded([&] {
            dataset->open();
            if (DS_fyxm == dataset)
                layOutGrid();
        });
        // On failure the typed name and remark stay in the boxes for another try.
        if (!added)
            return;
    }
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
}

// Deletes the row the dataset stands on. The question is asked only when there is such a row.
void TfyxmForm::SpeedButton2Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    data::Dataset* dataset = ItemKind == 1 ? &dm.ADODS_fyxm : ItemKind == 2 ? &dm.ADODS_srxm : nullptr;
    if (!dataset || !dataset->isOpen() || dataset->isEmpty() || !dataset->hasRow())
        return;
    if (!ui::confirm(QStringLiteral("是否要删除该类型信息？")))
        return;
    // Records booked under the name stay as they are.
    ui::runAction(dm.mainADOC, [&] { dataset->remove(); });
}

// The names must be read before reject(), which leads through done() to FormClose() and closes
// both catalogues. Closing the window by its title bar skips this handover, so the entry dialog's
// list is not refilled.
void TfyxmForm::SpeedButton3Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    reports::RecordDialog* dialog = nullptr;
    data::Dataset* dataset = nullptr;
    if (ItemKind == 1) {
        dialog = app::forms().fyszForm;
        dataset = &dm.ADODS_fyxm;
    } else if (ItemKind == 2) {
        dialog = app::forms().srszForm;
        dataset = &dm.ADODS_srxm;
    }
    if (dialog && dataset) {
        ui::guarded([&] {
            // It can be closed here, for instance when the reopening after an insert failed.
            if (!dataset->isOpen())
                dataset->open();
            // Collected in full first, so the entry dialog gets a plain list and does not depend
            // on the dataset, which is closed before the call.
            QStringList names;
            for (dataset->first(); !dataset->eof(); dataset->next())
                names << dataset->text(kNameColumn);
            dataset->close();
            dialog->fillNames(names);
        });
    }
    reject();
}

// Closes both catalogues whatever ItemKind is, so a change of kind leaves neither open.
void TfyxmForm::FormClose()
{
    if (!zorvexDMForm)
        return;
    zorvexDMForm->ADODS_fyxm.close();
    zorvexDMForm->ADODS_srxm.close();
}

void TfyxmForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
