// The main window's entry to the goods hub: open to every operator; each of the hub's controls
// asks its own permission.
#include "app/forms.h"
#include "board/mainform.h"
#include "stock/spglform.h"
#include "stock/stockpictures.h"
#include "ui/modal.h"

#include <QToolBar>
#include <QToolButton>

void TmainForm::createGoodsEntry()
{
    ToolButton9 = new QToolButton(ToolBar1);
    ToolButton9->setObjectName(QStringLiteral("ToolButton9"));
    ToolButton9->setText(QStringLiteral("商品管理"));
    ToolButton9->setIcon(QIcon(stockui::goodsToolPicture()));
    ToolButton9->setIconSize(QSize(32, 32));
    ToolButton9->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolButton9->setAutoRaise(true);
    // Before 系统设置, as the bar orders its buttons.
    QAction* before = nullptr;
    for (QAction* action : ToolBar1->actions()) {
        if (ToolBar1->widgetForAction(action) == ToolButton7) {
            before = action;
            break;
        }
    }
    if (before)
        ToolBar1->insertWidget(before, ToolButton9);
    else
        ToolBar1->addWidget(ToolButton9);
    connect(ToolButton9, &QToolButton::clicked, this, &TmainForm::ToolButton9Click);
}

void TmainForm::ToolButton9Click()
{
    ui::showModal(app::forms().spglForm);
}
