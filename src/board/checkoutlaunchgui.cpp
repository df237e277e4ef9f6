// The main window's ways into checkout from the board: the hand-tag pop-up items 宾客结帐 (the
// selected tag's whole bill) and 分拆结帐 (that tag alone).
#include "board/mainform.h"

#include "app/forms.h"
#include "app/gate.h"
#include "checkout/billbuilding.h"
#include "checkout/syjzform.h"
#include "data/datamodule.h"
#include "reception/billrows.h"
#include "reception/linenames.h"
#include "ui/message.h"

#include <QListWidget>
#include <QMenu>

namespace {

void hint(const QString& text)
{
    ui::message(text, ui::kHintCaption, QMessageBox::Warning);
}

// The checks in the order every launcher makes them, then the build and the cashier window.
void openCheckoutOfSelected(TmainForm* main, checkout::BuildScope scope)
{
    if (!CheckFunctionPermission(QStringLiteral("宾客结帐")))
        return;
    // Both items belong to the hand-tag board; a room selected on the other board is no tag.
    if (main->BoardMode != 1)
        return;
    if (!main->SelectedBoardItem) {
        hint(QStringLiteral("请选择要结帐的宾客！"));
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    const QString tag = main->SelectedBoardItem->text();
    reception::BoardItemRow row;
    if (!ui::guarded([&] { row = reception::readBoardItem(dm, tag); }))
        return;
    if (!row.found || row.state != reception::kOccupied) {
        hint(QStringLiteral("不能对处于非占用状态的手牌进行此项操作！"));
        return;
    }
    TsyjzForm* cashier = app::forms().syjzForm;
    if (!cashier)
        return;
    checkout::BuiltBill bill;
    if (!ui::runAction(dm.mainADOC, [&] { bill = checkout::BuildCheckoutBill(dm, scope, {tag}); }))
        return;
    cashier->showBill(bill);
}

} // namespace

void TmainForm::createCheckoutEntries()
{
    // 宾客结帐 right after 顾客开单; 分拆结帐 at the end of the menu.
    N27 = new QAction(QStringLiteral("宾客结帐"), PopupMenu1);
    N27->setObjectName(QStringLiteral("N27"));
    const QList<QAction*> items = PopupMenu1->actions();
    // 宾客结帐 follows 顾客开单 and 增加消费.
    const qsizetype afterOpening = qMax(items.indexOf(N25), items.indexOf(N26)) + 1;
    PopupMenu1->insertAction(afterOpening > 0 && afterOpening < items.size() ? items.at(afterOpening) : nullptr, N27);
    connect(N27, &QAction::triggered, this, &TmainForm::N27Click);
    N34 = PopupMenu1->addAction(QStringLiteral("分拆结帐"));
    N34->setObjectName(QStringLiteral("N34"));
    connect(N34, &QAction::triggered, this, &TmainForm::N34Click);
}

void TmainForm::N27Click()
{
    openCheckoutOfSelected(this, checkout::BuildScope::WholeBill);
}

void TmainForm::N34Click()
{
    openCheckoutOfSelected(this, checkout::BuildScope::BillAndTag);
}
