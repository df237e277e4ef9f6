/*
 * Moves hand tags between two trees and builds one bill from those gathered on the right.
 * GuestRoot is set from outside, while PendingRoot is created with the first pending tag and
 * deleted with the last. PendingTagCount has to match the tag nodes below PendingRoot. A move
 * copies the texts into new nodes and deletes the source, so a moved tag does not stay behind in
 * the tree it left. Confirming hands the gathered tags to BuildCheckoutBill and shows the result.
 */
#include "checkout/jzspform.h"

#include "admin/catalogue.h"
#include "checkout/billbuilding.h"
#include "checkout/showbill.h"
#include "data/datamodule.h"
#include "reception/lbdjform.h"
#include "ui/message.h"
#include "ui/panels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kPendingRootText = QStringLiteral("待结手牌");
constexpr int kNodeDataRole = Qt::UserRole;

} // namespace

TjzspForm::TjzspForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jzspForm"));
    setWindowTitle(QStringLiteral("选择要结帐的手牌"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    Panel2 = ui::titlePanel(this, "Panel2", QStringLiteral("在店宾客"));
    Label1 = new QLabel(QStringLiteral("输入手牌编号："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    Edit1->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    // returnPressed fires for the main Return key and for Enter on the keypad, so the handler gets
    // a fixed key code.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyPress(Qt::Key_Return); });
    Label2 = new QLabel(QStringLiteral("注：输入手牌按回车键即可将手牌加到右边！"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: blue;"));
    TreeView1 = ui::tagTree(this, "TreeView1");
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { TreeView1DblClick(); });

    auto* left = new QVBoxLayout;
    left->addWidget(Panel2);
    auto* entry = new QHBoxLayout;
    entry->addWidget(Label1);
    entry->addWidget(Edit1, 1);
    left->addLayout(entry);
    left->addWidget(Label2);
    left->addWidget(TreeView1, 1);

    QVBoxLayout* middle =
        admin::moveButtons(this, SpeedButton1, SpeedButton2, QStringLiteral("将选中的手牌添加到“待结手牌”区"),
                           QStringLiteral("将选中的手牌从“待结手牌”区删除"));
    // These connections have to follow moveButtons(), which fills in the two button pointers.
    connect(SpeedButton1, &QToolButton::clicked, this, &TjzspForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TjzspForm::SpeedButton2Click);

    Panel5 = ui::titlePanel(this, "Panel5", QStringLiteral("待结帐手牌"));
    TreeView2 = ui::tagTree(this, "TreeView2");
    connect(TreeView2, &QTreeWidget::itemDoubleClicked, this, [this] { TreeView2DblClick(); });
    auto* right = new QVBoxLayout;
    right->addWidget(Panel5);
    right->addWidget(TreeView2, 1);

    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(middle);
    lists->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Both, QStringLiteral("结帐")));
    setFixedSize(560, 440);
    FormCreate();
}

void TjzspForm::FormCreate()
{
    PendingTagCount = 0;
}

// The node belongs to no tree yet; the caller adds it to a parent, which then owns it.
QTreeWidgetItem* TjzspForm::newNode(const QString& text)
{
    auto* node = new QTreeWidgetItem(QStringList{text});
    node->setIcon(0, TlbdjForm::nodeIcon());
    return node;
}

QTreeWidgetItem* TjzspForm::newNode(const QString& text, const TNodeData& data)
{
    QTreeWidgetItem* node = newNode(text);
    node->setData(0, kNodeDataRole, QVariant::fromValue(data));
    return node;
}

TNodeData TjzspForm::nodeData(const QTreeWidgetItem* node)
{
    // A null node and a node without a record both give a default TNodeData, so callers need no
    // check of their own.
    return node ? node->data(0, kNodeDataRole).value<TNodeData>() : TNodeData();
}

QStringList TjzspForm::PendingTags() const
{
    // The root is skipped because its text is a caption. A group's leading node is a tag like its
    // companions: A with B and C below it gives three entries.
    QStringList tags;
    for (QTreeWidgetItem* node : treeNodes(TreeView2))
        if (node != PendingRoot)
            tags << node->text(0);
    return tags;
}

void TjzspForm::showCount()
{
    Panel5->setText(QStringLiteral("待结帐手牌：(共%1个)").arg(PendingTagCount));
}

// The node passed in is deleted by the end, alone or with its group, so callers must not use the
// pointer afterwards.
void TjzspForm::moveIn(QTreeWidgetItem* node, bool expandAll)
{
    if (!node || node == GuestRoot || !node->parent())
        return;
    if (PendingTagCount == 0 || !PendingRoot) {
        PendingRoot = newNode(kPendingRootText);
        TreeView2->addTopLevelItem(PendingRoot);
    }
    // A companion goes with its group when the cashier says so.
    QTreeWidgetItem* moved = node;
    // The question comes only for a leaf inside a group; a direct child of GuestRoot takes its
    // children along unasked. On a no, the companion moves alone and becomes a direct child of
    // PendingRoot.
    if (node->childCount() == 0 && node->parent() != GuestRoot && ui::confirm(QStringLiteral("是否和同伴一起结帐？")))
        moved = node->parent();

    // Two levels of text are copied, and the TNodeData records are not. From here on a tag is
    // known by its text alone, which is what PendingTags() reads.
    QTreeWidgetItem* copy = newNode(moved->text(0));
    for (int i = 0; i < moved->childCount(); ++i)
        copy->addChild(newNode(moved->child(i)->text(0)));
    PendingRoot->addChild(copy);
    // A leading tag with two companions adds 1 + 2 = 3.
    PendingTagCount += 1 + moved->childCount();

    if (expandAll)
        TreeView2->expandAll();
    else
        PendingRoot->setExpanded(true);
    showCount();
    // Comes last because the texts and the child count are read from it above. Deleting a tree
    // item also removes it from its tree and deletes its children.
    delete moved;
}

void TjzspForm::SpeedButton1Click()
{
    moveIn(TreeView1->currentItem(), true);
}

void TjzspForm::TreeView1DblClick()
{
    SpeedButton1Click();
}

void TjzspForm::SpeedButton2Click()
{
    QTreeWidgetItem* node = TreeView2->currentItem();
    if (!node || node == PendingRoot || !node->parent() || !GuestRoot)
        return;
    // A companion takes its whole group back.
    QTreeWidgetItem* moved = node->childCount() == 0 && node->parent() != PendingRoot ? node->parent() : node;
    // The group returns as a direct child of GuestRoot. A companion that was moved over alone
    // therefore comes back as an entry of its own, not below its former leader.
    QTreeWidgetItem* back = newNode(moved->text(0));
    for (int i = 0; i < moved->childCount(); ++i)
        back->addChild(newNode(moved->child(i)->text(0)));
    GuestRoot->addChild(back);
    back->setExpanded(true);
    PendingTagCount -= 1 + moved->childCount();
    showCount();
    delete moved;
    // Resetting the pointer along with the deletion keeps it from dangling, and the next moveIn()
    // builds a new root.
    if (PendingTagCount == 0) {
        delete PendingRoot;
        PendingRoot = nullptr;
    }
}

void TjzspForm::TreeView2DblClick()
{
    SpeedButton2Click();
}

void TjzspForm::Edit1KeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const QString typed = Edit1->text().trimmed();
    if (typed.isEmpty())
        return;
    QTreeWidgetItem* found = nullptr;
    for (QTreeWidgetItem* node : treeNodes(TreeView1)) {
        // The match is exact apart from outer spaces in the input: typing 8 does not find a node
        // 008.
        if (node->text(0) == typed) {
            found = node;
            break;
        }
    }
    if (!found) {
        ui::message(QStringLiteral("手牌\"") + typed + QStringLiteral("\"没有发牌或无此手牌！"), ui::kHintCaption,
                    QMessageBox::Warning);
        return;
    }
    // The root is among the nodes searched, so typing its caption would find it, and it is no tag
    // to move.
    if (found == GuestRoot)
        return;
    moveIn(found, false);
    // Emptied for the next tag; after a failed search the typed text stays and can be corrected.
    Edit1->clear();
}

void TjzspForm::BitBtn1Click()
{
    if (PendingTagCount == 0) {
        ui::message(QStringLiteral("请选择要结帐的手牌，并将其添加到\n“待结帐手牌”区后再进行结帐！"), ui::kHintCaption,
                    QMessageBox::Warning);
        return;
    }
    TzorvexDMForm& dm = *zorvexDMForm;
    const QStringList tags = PendingTags();
    checkout::BuiltBill bill;
    // The bill is declared outside the lambda because it is shown afterwards. If the action fails,
    // the window stays open with the pending tags still in place.
    if (!ui::runAction(dm.mainADOC,
                       [&] { bill = checkout::BuildCheckoutBill(dm, checkout::BuildScope::TagSet, tags); }))
        return;
    showCheckoutBill(bill);
    accept();
}

void TjzspForm::BitBtn2Click()
{
    reject();
}
