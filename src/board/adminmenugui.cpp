// The launchers of the main window's "系统维护" menu and of the items beside it.
#include "board/mainform.h"

#include "app/settings.h"
#include "ui/message.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void TmainForm::N6Click()
{
    const QString manual = app::programFolder() + QStringLiteral("/readme.htm");
    if (!QFileInfo::exists(manual)) {
        ui::message(QStringLiteral("操作手册不存在！"), ui::kHintCaption, QMessageBox::Critical);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(manual));
}

void TmainForm::N8Click() {}
void TmainForm::N10Click() {}
void TmainForm::N11Click() {}
void TmainForm::N43Click() {}
void TmainForm::N44Click() {}
