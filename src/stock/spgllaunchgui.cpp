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
    ToolButton9 = addToolButton("ToolButton9", QStringLiteral("商品管理"), QIcon(stockui::goodsToolPicture()),
                                &TmainForm::ToolButton9Click);
}

void TmainForm::ToolButton9Click()
{
    ui::showModal(app::forms().spglForm);
}
