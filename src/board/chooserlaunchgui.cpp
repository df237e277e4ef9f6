// The main window's ways into checkout: the tool button and menu item 宾客结帐, which open the
// checkout tag chooser, and the menu item 已挂帐单结帐.
#include "board/mainform.h"

#include "app/forms.h"
#include "app/gate.h"
#include "checkout/chargedbills.h"
#include "checkout/gzdjzform.h"
#include "checkout/jzspform.h"
#include "data/datamodule.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Opens the checkout tag chooser and the window of charged bills from the main window. The tool
// button and N21 share one handler, which checks the permission, empties the chooser, loads the
// unsettled tags as a tree grouped by bill and shows it modally. The chooser is one shared window,
// so whatever an earlier opening left in it must be reset before it is shown.
const QString kCheckoutFunction = QStringLiteral("宾客结帐");
const QString kGuestRootText = QStringLiteral("在店宾客");

} // namespace

// Run this after createDeskLaunchers: that method makes CashierMenu without looking for an
// existing one, and the place of N23 depends on N22.
void TmainForm::createChooserEntries()
{
    ToolButton3 = addToolButton("ToolButton3", QStringLiteral("宾客结帐"),
                                style()->standardIcon(QStyle::SP_DialogApplyButton), &TmainForm::ToolButton3Click);

    // 宾客结帐 opens the 收银结算 menu; 已挂帐单结帐 follows 合并帐单.
    if (!CashierMenu) {
        CashierMenu = new QMenu(QStringLiteral("收银结算"), menuBar());
        CashierMenu->setObjectName(QStringLiteral("CashierMenu"));
        menuBar()->addMenu(CashierMenu);
    }
    // Giving the action the menu as parent settles its ownership but does not list it there;
    // insertAction does that at the chosen place.
    auto item = [this](const char* name, const QString& caption, void (TmainForm::*handler)()) {
        auto* action = new QAction(caption, CashierMenu);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    N21 = item("N21", QStringLiteral("宾客结帐"), &TmainForm::N21Click);
    // Taken before either insertion, so both positions count the old entries only. With N22 alone
    // in the menu, N21 goes before it and N23, finding nothing at index 1, is appended: N21, N22,
    // N23.
    const QList<QAction*> items = CashierMenu->actions();
    CashierMenu->insertAction(items.value(0, nullptr), N21);
    N23 = item("N23", QStringLiteral("已挂帐单结帐"), &TmainForm::N23Click);
    const qsizetype merge = items.indexOf(N22);
    CashierMenu->insertAction(merge >= 0 ? items.value(merge + 1, nullptr) : nullptr, N23);
}

void TmainForm::ToolButton3Click()
{
    if (!CheckFunctionPermission(kCheckoutFunction))
        return;
    TjzspForm* window = app::forms().jzspForm;
    if (!window)
        return;
    QTreeWidget* guests = window->TreeView1;
    guests->clear();
    window->TreeView2->clear();
    // Clearing a tree deletes its items, so the pointers are dropped at once rather than left
    // dangling if the method returns early.
    window->PendingRoot = nullptr;
    window->GuestRoot = nullptr;

    const TNodeData none{checkout::kNoBill, checkout::kNoBill};
    QTreeWidgetItem* root = TjzspForm::newNode(kGuestRootText, none);
    guests->addTopLevelItem(root);
    window->GuestRoot = root;
    guests->setUpdatesEnabled(false);
    // Each bill under its first tag in tag order; the bill's other tags under that one.
    const bool filled = ui::guarded([&] {
        data::Query open(zorvexDMForm->mainADOC, QStringLiteral("select [手牌号],[帐单号] from [顾客开单] "
                                                                "where [结帐标志]=:jzbz order by [手牌号], rowid"));
        open.bind(QStringLiteral("jzbz"), false);
        open.open();
        QHash<QString, QTreeWidgetItem*> firstOfBill;
        // Registers the root under the no-bill mark, so a row carrying that mark hangs directly on
        // the root.
        firstOfBill.insert(none.BillNo, root);
        for (int r = 0; r < open.recordCount(); ++r) {
            const QString tag = open.value(r, 0).toString();
            const QString bill = open.value(r, 1).toString();
            // For tags 101 (bill A), 102 (bill B) and 103 (bill A), 101 and 102 go under the root
            // and 103 under 101.
            QTreeWidgetItem* parent = firstOfBill.value(bill, root);
            QTreeWidgetItem* node = TjzspForm::newNode(tag, TNodeData{tag, bill});
            parent->addChild(node);
            if (!firstOfBill.contains(bill))
                firstOfBill.insert(bill, node);
        }
        open.close();
    });
    // Comes before the failure check, or a failed read would leave the tree frozen.
    guests->setUpdatesEnabled(true);
    if (!filled)
        return;
    guests->expandAll();

    window->Edit1->setText(SelectedBoardItem ? SelectedBoardItem->text() : QString());
    window->Panel5->setText(QStringLiteral("待结帐手牌"));
    // Matches the emptied TreeView2: no tag is pending yet.
    window->PendingTagCount = 0;
    ui::showModal(window);
}

void TmainForm::N21Click()
{
    ToolButton3Click();
}

void TmainForm::N23Click()
{
    if (CheckFunctionPermission(checkout::kSettleChargedFunction))
        checkout::OpenChargedBillsWindow();
}
