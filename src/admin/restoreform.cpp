/*
 * Replaces the database with a backup file that the user types in or picks. BitBtn2Click only
 * fills the path box; the restore itself starts in BitBtn1Click. After a successful restore the
 * main form is told to follow the new data before the success message appears.
 */
#include "admin/restoreform.h"

#include "admin/maintenance.h"
#include "admin/maintenancedialog.h"
#include "app/forms.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TrestoreForm::TrestoreForm(QWidget* parent) : QDialog(parent)
{
    // The shared layout function creates the widgets; this class keeps the pointers and connects
    // the clicks.
    const admin::PathDialogControls c =
        admin::layOutPathDialog(this, QStringLiteral("restoreForm"), QStringLiteral("数据恢复"),
                                QStringLiteral("恢复文件"), QStringLiteral("恢复"), QStringLiteral("选择文件"));
    Edit1 = c.Edit1;
    BitBtn1 = c.BitBtn1;
    BitBtn2 = c.BitBtn2;
    BitBtn3 = c.BitBtn3;
    connect(BitBtn1, &QPushButton::clicked, this, &TrestoreForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TrestoreForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TrestoreForm::BitBtn3Click);
}

void TrestoreForm::BitBtn1Click()
{
    if (Edit1->text().trimmed().isEmpty()) {
        ui::error(QStringLiteral("还原文件名称不能为空！"));
        Edit1->setFocus();
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    // A failure leaves the database and everything on screen as they were.
    if (!ui::guarded([&] { admin::restoreDatabase(dm, Edit1->text()); }))
        return;
    // What the main form shows was read from the replaced database, so it has to follow before the
    // user carries on.
    app::forms().mainForm->FollowReplacedDatabase(true);
    ui::warning(QStringLiteral("恭喜，您已经恢复数据成功！"));
    accept();
}

void TrestoreForm::BitBtn2Click()
{
    // Made on first use: the dialog starts reading and watching the disk as soon as it exists.
    if (!OpenDialog1) {
        OpenDialog1 = new QFileDialog(this);
        OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
        OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
        OpenDialog1->setFileMode(QFileDialog::ExistingFile);
        OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
        OpenDialog1->setNameFilter(QStringLiteral("*.vrb"));
    }
    // Set at each opening, so the dialog starts in the backup folder even if the user browsed
    // elsewhere last time.
    OpenDialog1->setDirectory(admin::defaultBackupFolder());
    // Cancelling keeps the path already in the box.
    if (ui::showModal(OpenDialog1) != QDialog::Accepted)
        return;
    const QStringList chosen = OpenDialog1->selectedFiles();
    // Qt returns paths with forward slashes; on Windows "D:/a/b.vrb" is shown as "D:\a\b.vrb".
    if (!chosen.isEmpty())
        Edit1->setText(QDir::toNativeSeparators(chosen.first()));
}

void TrestoreForm::BitBtn3Click()
{
    reject();
}
