// The main window's administration entries: the shift handover on the tool bar, and backup,
// restore, compaction and cleanup in the "系统维护" menu, each behind its gate; and how the
// window follows a database that was replaced or cleaned up.
#include "admin/backupform.h"
#include "admin/hbdlform.h"
#include "admin/maintenance.h"
#include "admin/restoreform.h"
#include "admin/sjqlform.h"
#include "admin/sjysform.h"
#include "app/forms.h"
#include "app/gate.h"
#include "board/mainform.h"
#include "data/datamodule.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace {

// The picture of the 换班登录 tool button: one operator handing over to the next.
QPixmap handoverPicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor colours[] = {QColor(90, 110, 140), QColor(40, 140, 90)};
    for (int i = 0; i < 2; ++i) {
        const qreal x = i == 0 ? 8 : 24;
        p.setBrush(colours[i]);
        p.drawEllipse(QPointF(x, 9), 4.5, 4.5);
        p.drawRoundedRect(QRectF(x - 6, 15, 12, 14), 4, 4);
    }
    p.setPen(QPen(QColor(220, 120, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 5), QPointF(21, 5));
    p.drawLine(QPointF(18, 2), QPointF(21, 5));
    p.drawLine(QPointF(18, 8), QPointF(21, 5));
    return picture;
}

} // namespace

void TmainForm::createAdminEntries()
{
    ToolButton11 = addToolButton("ToolButton11", QStringLiteral("换班登录"), QIcon(handoverPicture()),
                                 &TmainForm::ToolButton11Click);

    // After 操作权限, before the separator of the company and password items.
    QMenu* maintenance = menuBar()->findChild<QMenu*>(QStringLiteral("N2"));
    if (!maintenance)
        return;
    const QList<QAction*> items = maintenance->actions();
    const int at = items.indexOf(N11);
    QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
    auto item = [&](const char* name, const QString& caption, void (TmainForm::*handler)()) {
        auto* action = new QAction(caption, maintenance);
        action->setObjectName(QLatin1String(name));
        maintenance->insertAction(before, action);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    N12 = item("N12", QStringLiteral("数据备份"), &TmainForm::N12Click);
    N13 = item("N13", QStringLiteral("数据恢复"), &TmainForm::N13Click);
    N14 = item("N14", QStringLiteral("数据压缩"), &TmainForm::N14Click);
    N15 = item("N15", QStringLiteral("数据清理"), &TmainForm::N15Click);
}

void TmainForm::ToolButton11Click()
{
    ThbdlForm* window = app::forms().hbdlForm;
    if (!ui::guarded([&] { window->LoadHandover(); }))
        return;
    ui::showModal(window);
}

namespace {

// Both windows start in the "backup" folder beside the program; it is made when missing, so that
// the first backup to it works.
QString presetBackupFolder()
{
    const QString folder = admin::defaultBackupFolder();
    QDir().mkpath(folder);
    return QDir::toNativeSeparators(folder);
}

} // namespace

void TmainForm::N12Click()
{
    if (!CheckFunctionPermission(QStringLiteral("数据备份")))
        return;
    TbackupForm* window = app::forms().backupForm;
    window->Edit1->setText(presetBackupFolder());
    ui::showModal(window);
}

void TmainForm::N13Click()
{
    if (!CheckFunctionPermission(QStringLiteral("数据恢复")))
        return;
    TrestoreForm* window = app::forms().restoreForm;
    window->Edit1->setText(presetBackupFolder());
    ui::showModal(window);
}

void TmainForm::N14Click()
{
    if (!CheckFunctionPermission(QStringLiteral("数据压缩")))
        return;
    ui::showModal(app::forms().sjysForm);
}

void TmainForm::N15Click()
{
    if (!CheckFunctionPermission(QStringLiteral("数据清理")))
        return;
    ui::showModal(app::forms().sjqlForm);
}

void TmainForm::FollowReplacedDatabase(bool rebuildBoard)
{
    TzorvexDMForm& dm = *zorvexDMForm;
    ui::guarded([&] {
        clearInformationPanel();
        if (rebuildBoard)
            RebuildBoard();
    });
    ui::runAction(dm.mainADOC, [&] {
        data::Query& change = dm.ADOQ_change;
        change.close();
        change.setSQL(QStringLiteral("delete from [即时提醒]"));
        change.execSQL();
    });
    ui::guarded([&] {
        dm.ADODS_jstx.close();
        dm.ADODS_jstx.open();
    });
}

void TmainForm::FollowCleanup()
{
    SetEveryBoardItemPicture(0);
    Label1->setText(modeResetCaption());
    ui::guarded([this] { clearInformationPanel(); });
    Label23->setText(QStringLiteral("0"));
    Label24->setText(Label22->text());
    Label25->setText(QStringLiteral("0"));
    Label26->setText(QStringLiteral("0"));
    ui::guarded([] {
        zorvexDMForm->ADODS_jstx.close();
        zorvexDMForm->ADODS_jstx.open();
    });
}
