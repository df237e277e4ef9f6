#include "board/mainform.h"

#include "app/backup.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "app/settings.h"
#include "app/srfform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

TmainForm::TmainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainForm"));
    setWindowTitle(titleFor(QString()));
    createMenus();

    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        statusBar()->addWidget(m_panels[i], i == 0 ? 0 : 1);
    }
    m_panels[0]->setMinimumWidth(220);
}

void TmainForm::createMenus()
{
    auto item = [this](QMenu* menu, const QString& name, const QString& caption, void (TmainForm::*handler)()) {
        QAction* action = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    QMenu* maintenance = menuBar()->addMenu(QStringLiteral("系统维护"));
    maintenance->setObjectName(QStringLiteral("N2"));
    N11 = item(maintenance, QStringLiteral("N11"), QStringLiteral("操作权限"), &TmainForm::N11Click);
    maintenance->addSeparator();
    N43 = item(maintenance, QStringLiteral("N43"), QStringLiteral("您的公司名称、地址、电话设置"), &TmainForm::N43Click);
    N44 = item(maintenance, QStringLiteral("N44"), QStringLiteral("更改当前用户操作密码"), &TmainForm::N44Click);
    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助"));
    help->setObjectName(QStringLiteral("N3"));
    N8 = item(help, QStringLiteral("N8"), QStringLiteral("版权信息"), &TmainForm::N8Click);
    N10 = item(help, QStringLiteral("N10"), QStringLiteral("系统介绍"), &TmainForm::N10Click);
    N5 = item(nullptr, QStringLiteral("N5"), QStringLiteral("设置输入法"), &TmainForm::N5Click);
    N6 = item(nullptr, QStringLiteral("N6"), QStringLiteral("操作手册"), &TmainForm::N6Click);
    N7 = item(nullptr, QStringLiteral("N7"), QStringLiteral("退出系统"), &TmainForm::N7Click);
    N1 = nullptr;
}

QString TmainForm::titleFor(const QString& companyName)
{
    return QStringLiteral("澜岳休闲洗浴管理系统7.1版     用户名称：") + companyName;
}

void TmainForm::setStatusPanel(int panel, const QString& text)
{
    m_panels[panel]->setText(text);
}

QString TmainForm::statusPanel(int panel) const
{
    return m_panels[panel]->text();
}

void TmainForm::N5Click()
{
    ui::showModal(app::forms().srfForm);
}

bool TmainForm::confirmExit()
{
    if (!ui::confirm(QStringLiteral("您确定退出本系统吗？")))
        return false;
    m_leaving = true;
    if (Timer1)
        Timer1->stop();
    app::BackupDatabase(*zorvexDMForm, app::databasePath(), app::backupFolder(app::settingsPath()), core::today());
    app::forms().LoginForm->close();
    return true;
}

void TmainForm::N7Click()
{
    if (confirmExit())
        hide();
}

void TmainForm::closeEvent(QCloseEvent* event)
{
    if (m_leaving || confirmExit())
        event->accept();
    else
        event->ignore();
}
