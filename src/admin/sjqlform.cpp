/*
 * Shows a fixed-size warning with a start button and, once that is pressed, empties the business
 * records on the main connection. The shared progress window from app::forms() is put up before
 * the work and closed on both ways out. After a success the main window follows the cleanup and
 * the dialog is accepted.
 */
#include "admin/sjqlform.h"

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

TsjqlForm::TsjqlForm(QWidget* parent) : QDialog(parent)
{
    const admin::NoteDialogControls c =
        admin::layOutNoteDialog(this, QStringLiteral("sjqlForm"), QStringLiteral("数据清理"),
                                QStringLiteral("    \n"
                                               "    系统数据只能清理一次，请慎重使\n"
                                               "用本功能。本功能清除会员消费记录、\n"
                                               "充值记录、结帐记录、商品进货情况、\n"
                                               "财务收支情况等信息，系统各项基本档\n"
                                               "案各项数据不在清理范围，继续保留。\n"
                                               "如需清除请用户自行删除。"),
                                QStringLiteral("开始清理"));
    Memo1 = c.Memo1;
    BitBtn1 = c.BitBtn1;
    connect(BitBtn1, &QPushButton::clicked, this, &TsjqlForm::BitBtn1Click);
    setFixedSize(224, 175);
}

void TsjqlForm::BitBtn1Click()
{
    TysgcForm* progress = app::forms().ysgcForm;
    progress->ShowProgress(QStringLiteral("清理数据"), QStringLiteral("正在清理，请稍候......"));
    data::Connection& connection = zorvexDMForm->mainADOC;
    // All of it or none of it: a failure leaves every table as it was.
    try {
        admin::cleanUpBusinessRecords(connection);
    } catch (const std::exception& failure) {
        // The progress window goes first, so that it does not stand beside the error message. The
        // return skips accept, which leaves this dialog open for another try.
        progress->close();
        ui::showError(failure);
        return;
    }
    // Reached only when the cleanup has returned normally, so the main window never follows a
    // cleanup that failed.
    app::forms().mainForm->FollowCleanup();
    progress->close();
    ui::warning(QStringLiteral("数据清理完毕！"));
    accept();
}
