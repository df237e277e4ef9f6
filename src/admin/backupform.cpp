/*
 * Runs the backup dialog on top of a layout shared with other path dialogs. The path in Edit1
 * drives it: the first button backs up to that path, and the second opens the folder chooser on
 * it. The third button closes the dialog without a backup.
 */
#include "admin/backupform.h"

#include "admin/maintenance.h"
#include "admin/maintenancedialog.h"
#include "admin/selctdirectoryform.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TbackupForm::TbackupForm(QWidget* parent) : QDialog(parent)
{
    const admin::PathDialogControls c =
        admin::layOutPathDialog(this, QStringLiteral("backupForm"), QStringLiteral("数据备份"),
                                QStringLiteral("备份路径"), QStringLiteral("备份"), QStringLiteral("选择路径"));
    Edit1 = c.Edit1;
    BitBtn1 = c.BitBtn1;
    BitBtn2 = c.BitBtn2;
    BitBtn3 = c.BitBtn3;
    connect(BitBtn1, &QPushButton::clicked, this, &TbackupForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TbackupForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TbackupForm::BitBtn3Click);
}

void TbackupForm::BitBtn1Click()
{
    // When the backup fails, guarded() returns false and the dialog stays open with its path, so
    // the operator can try again.
    if (!ui::guarded([this] { admin::backupDatabase(zorvexDMForm->mainADOC, Edit1->text()); }))
        return;
    ui::warning(QStringLiteral("恭喜，您已经备份数据成功！"));
    accept();
}

void TbackupForm::BitBtn2Click()
{
    TselctdirectoryForm* chooser = app::forms().selctdirectoryForm;
    chooser->SelectFolder(Edit1->text());
    ui::showModal(chooser);
}

void TbackupForm::BitBtn3Click()
{
    reject();
}
