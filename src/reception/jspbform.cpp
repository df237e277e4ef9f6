/*
 * Edits the shift and hours of the technician who is current in ADODS_jsgl. The caller fills the
 * boxes before showing the dialog; choosing another shift replaces the hours with that shift's
 * own, which may still be edited. Confirming checks both times, writes the assignment as one
 * action and refreshes the list behind the dialog.
 */
#include "reception/jspbform.h"

#include "admin/catalogue.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "reception/entryboxes.h"
#include "reception/technicianboard.h"
#include "ui/enterastab.h"
#include "ui/message.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace reception;

TjspbForm::TjspbForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jspbForm"));
    setWindowTitle(QStringLiteral("技师排班"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("班次名称："), this), 0, 0);
    ComboBox1 = admin::listBox(this, QStringLiteral("ComboBox1"));
    grid->addWidget(ComboBox1, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("服务时间："), this), 1, 0);
    MaskEdit1 = timeBox(this, QStringLiteral("MaskEdit1"));
    grid->addWidget(MaskEdit1, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("至"), this), 1, 2);
    MaskEdit2 = timeBox(this, QStringLiteral("MaskEdit2"));
    grid->addWidget(MaskEdit2, 1, 3);
    layout->addLayout(grid);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Left));
    // activated fires only for a choice by the user, so the hours set by the caller are not
    // overwritten while the boxes are being filled.
    connect(ComboBox1, &QComboBox::activated, this, &TjspbForm::ComboBox1Change);
    ui::EnterAsTab::install(this);
}

// Looks the hours up by shift name. If several rows share the name, the first by rowid counts.
void TjspbForm::ComboBox1Change()
{
    const QString shift = ComboBox1->currentText().trimmed();
    if (shift.isEmpty())
        return;
    ui::guarded([&] {
        data::Query q(zorvexDMForm->mainADOC,
                      QStringLiteral("select [上班时间],[下班时间] from [班次] where [班次]=:bc order by rowid"));
        q.bind(QStringLiteral("bc"), shift);
        q.open();
        if (!q.hasRow())
            return;
        MaskEdit1->setText(q.text(QStringLiteral("上班时间")));
        MaskEdit2->setText(q.text(QStringLiteral("下班时间")));
    });
}

// The dialog stays open on a bad time or a failed action, so the input is kept for another try.
void TjspbForm::BitBtn1Click()
{
    // Checked in order, so the refusal concerns the first bad box even when both are wrong.
    for (QLineEdit* box : {MaskEdit1, MaskEdit2}) {
        if (!isServiceTime(box->text())) {
            admin::refuse(box, QStringLiteral("请输入有效的服务时间！"), QMessageBox::Warning);
            return;
        }
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    if (!dm.ADODS_jsgl.isOpen() || !dm.ADODS_jsgl.hasRow())
        return;
    // The technician is not passed in; it is the row current at this moment.
    const QString technician = dm.ADODS_jsgl.text(QStringLiteral("编号"));
    if (!ui::runAction(dm.mainADOC, [&] {
            AssignShift(dm, technician, ComboBox1->currentText().trimmed(), MaskEdit1->text(), MaskEdit2->text(),
                        core::today());
        }))
        return;
    // The write is done by now, so the dialog closes even if this refresh fails.
    ui::guarded([&] { dm.ADODS_jsgl.refresh(); });
    accept();
}

void TjspbForm::BitBtn2Click()
{
    reject();
}
