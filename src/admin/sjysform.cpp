/*
 * Runs the compaction of the database file behind a progress window. The work is in the free
 * function CompactDataFile, which needs no dialog and reports its own failure; the button's slot
 * adds what follows a success, in which the main window turns to the replaced database before the
 * user is told and the dialog closes.
 */
#include "admin/sjysform.h"

#include "admin/catalogue.h"
#include "admin/maintenance.h"
#include "admin/maintenancedialog.h"
#include "admin/ysgcform.h"
#include "app/forms.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "ui/message.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

TsjysForm::TsjysForm(QWidget* parent) : QDialog(parent)
{
    const admin::NoteDialogControls c =
        admin::layOutNoteDialog(this, QStringLiteral("sjysForm"), QStringLiteral("数据压缩"),
                                QStringLiteral("    \n"
                                               "    随着输入数据的增多，数据库文件\n"
                                               "自然会相应加大。本系统具有数据压缩\n"
                                               "功能，以便于更快地搜索数据。用户在\n"
                                               "使用本功能前必须关闭主窗口以外的其\n"
                                               "它所有窗口。"),
                                QStringLiteral("开始压缩"));
    Memo1 = c.Memo1;
    BitBtn1 = c.BitBtn1;
    connect(BitBtn1, &QPushButton::clicked, this, &TsjysForm::BitBtn1Click);
    setFixedSize(224, 164);
}

bool CompactDataFile()
{
    TysgcForm* progress = app::forms().ysgcForm;
    progress->ShowProgress(QStringLiteral("压缩数据"), QStringLiteral("正在压缩，请稍候......"));
    // The message is carried out of the catch block so that one close of the progress window
    // serves both outcomes and comes before the warning. An empty text stands for success.
    QString failure;
    try {
        admin::compactDatabase(*zorvexDMForm);
    } catch (const data::Error& error) {
        failure = error.message();
    }
    progress->close();
    if (!failure.isEmpty()) {
        ui::warning(failure);
        return false;
    }
    return true;
}

void TsjysForm::BitBtn1Click()
{
    // The failure has already been shown, so nothing is added here and the dialog stays open.
    if (!CompactDataFile())
        return;
    app::forms().mainForm->FollowReplacedDatabase(false);
    ui::warning(QStringLiteral("恭喜，您已经压缩数据成功！"));
    accept();
}
