// The main window's entries to the members: the tool button 会员管理, open to every operator (each
// action inside asks its own permission), and 代金券管理 of the menu 收银结算, behind its gate.
#include "board/mainform.h"

#include "app/forms.h"
#include "app/gate.h"
#include "members/djqglform.h"
#include "members/hyglform.h"
#include "ui/modal.h"

#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace {

// A member card with its owner.
QPixmap memberToolPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 100, 20), 1.2));
    p.setBrush(QColor(250, 200, 70));
    p.drawRoundedRect(QRectF(2, 7, 28, 19), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 190));
    p.drawEllipse(QRectF(6, 10, 7, 7));
    p.drawRoundedRect(QRectF(4.5, 17, 10, 6), 3, 3);
    p.setBrush(QColor(150, 100, 20));
    p.drawRect(QRectF(17, 12, 10, 2));
    p.drawRect(QRectF(17, 17, 8, 2));
    return pixmap;
}

} // namespace

void TmainForm::createMemberEntries()
{
    ToolButton5 = addToolButton("ToolButton5", QStringLiteral("会员管理"), QIcon(memberToolPicture()),
                                &TmainForm::ToolButton5Click);

    if (CashierMenu) {
        N24 = CashierMenu->addAction(QStringLiteral("代金券管理"));
        N24->setObjectName(QStringLiteral("N24"));
        connect(N24, &QAction::triggered, this, &TmainForm::N24Click);
    }
}

void TmainForm::ToolButton5Click()
{
    ThyglForm* window = app::forms().hyglForm;
    if (window->PrepareWindow())
        ui::showModal(window);
}

void TmainForm::N24Click()
{
    if (!CheckFunctionPermission(QStringLiteral("代金券管理")))
        return;
    TdjqglForm* window = app::forms().djqglForm;
    if (window->PrepareList())
        ui::showModal(window);
}
