/*
 * Builds the registration dialog, which moves free hand tags from TreeView1 to the pending list in
 * TreeView2 and opens one bill on them. A tag moves by its button, a double click or Return in
 * Edit1, and each of these ends in moveToPending; SpeedButton2Click is the way back. Both trees,
 * PendingTagCount, the caption of Panel4 and the main tag in Edit2 have to stay in step, so a move
 * updates them together. BitBtn1Click gathers the pending tags, registers them, and only after
 * success updates the board and the printed slip.
 */
#include "reception/lbdjform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "app/loginform.h"
#include "board/boardpictures.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "reception/kdxxreportform.h"
#include "reception/linenames.h"
#include "reception/registration.h"
#include "ui/message.h"
#include "ui/panels.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// A tag is a leaf that has a parent. The parent test matters because a top-level type node whose
// tags have all been moved is childless too, and it must not be taken for a tag.
bool isTagNode(const QTreeWidgetItem* node)
{
    return node && node->parent() && node->childCount() == 0;
}

QTreeWidgetItem* newNode(const QString& text)
{
    auto* node = new QTreeWidgetItem(QStringList{text});
    node->setIcon(0, TlbdjForm::nodeIcon());
    return node;
}

// Scrolls as well as selects, because the neighbour of a moved tag may lie outside the visible
// part of the tree. Null is accepted for a tree with no neighbour left.
void showPicked(QTreeWidget* tree, QTreeWidgetItem* node)
{
    if (!node)
        return;
    tree->setCurrentItem(node);
    tree->scrollToItem(node);
}

} // namespace

// The list is a snapshot of pointers in tree order, parents before their children. A node deleted
// afterwards stays in it as a dangling pointer, so callers stop walking once they have changed the
// tree.
QList<QTreeWidgetItem*> treeNodes(QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        nodes.append(*it);
    return nodes;
}

// Stepping past the last node makes the iterator yield null, so the end of the tree and a node
// outside any tree give the same answer.
QTreeWidgetItem* nextInTree(QTreeWidgetItem* node)
{
    if (!node || !node->treeWidget())
        return nullptr;
    QTreeWidgetItemIterator it(node);
    ++it;
    return *it;
}

// The node before a first child is its parent, so the result can be a type node. For the first
// node of the tree it is null.
QTreeWidgetItem* previousInTree(QTreeWidgetItem* node)
{
    if (!node || !node->treeWidget())
        return nullptr;
    QTreeWidgetItemIterator it(node);
    --it;
    return *it;
}

// Built on the first call and then shared by all nodes. The delay is needed because pixmaps can't
// be made before the application object exists.
QIcon TlbdjForm::nodeIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        i.addPixmap(board::statePicture(0).scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                    QIcon::Normal);
        i.addPixmap(board::statePicture(1).scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                    QIcon::Selected);
        return i;
    }();
    return icon;
}

QString TlbdjForm::countCaption(int count)
{
    return QStringLiteral("预备开单手牌：共（%1）个").arg(count);
}

// Type nodes are matched between the two trees by this text alone, so a name "A" with nature "B"
// must read "A(B)" on both sides.
QString TlbdjForm::typeText(const QString& name, const QString& nature)
{
    return name + QLatin1Char('(') + nature + QLatin1Char(')');
}

TlbdjForm::TlbdjForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("lbdjForm"));
    setWindowTitle(QStringLiteral("来宾登记"));
    resize(520, 460);

    Panel3 = ui::titlePanel(this, "Panel3", QStringLiteral("可供手牌"));
    Label1 = new QLabel(QStringLiteral("查找手牌："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    // returnPressed carries no key, so a fixed Key_Return is passed to get through the key test of
    // Edit1KeyPress.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyPress(Qt::Key_Return); });
    TreeView1 = ui::tagTree(this, "TreeView1");
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { SpeedButton1Click(); });

    auto* left = new QVBoxLayout;
    left->addWidget(Panel3);
    auto* find = new QHBoxLayout;
    find->addWidget(Label1);
    find->addWidget(Edit1, 1);
    left->addLayout(find);
    left->addWidget(TreeView1, 1);

    QVBoxLayout* middle = admin::moveButtons(this, SpeedButton1, SpeedButton2, QStringLiteral("添加到开单区"),
                                             QStringLiteral("从开单区删除"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TlbdjForm::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TlbdjForm::SpeedButton2Click);

    Panel4 = ui::titlePanel(this, "Panel4", QStringLiteral("预备开单手牌"));
    TreeView2 = ui::tagTree(this, "TreeView2");
    connect(TreeView2, &QTreeWidget::itemClicked, this, [this] { TreeView2Click(); });
    connect(TreeView2, &QTreeWidget::itemDoubleClicked, this, [this] { SpeedButton2Click(); });
    auto* right = new QVBoxLayout;
    right->addWidget(Panel4);
    right->addWidget(TreeView2, 1);

    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(middle);
    lists->addLayout(right, 1);

    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    Label2 = label("Label2", QStringLiteral("主单："));
    Edit2 = admin::textBox(this, QStringLiteral("Edit2"));
    // The main tag is never typed: it comes from the first tag moved, a click in TreeView2, or the
    // replacement picked when the main tag is taken back.
    Edit2->setEnabled(false);
    Label4 = label("Label4", QStringLiteral("押金："));
    CurrencyEdit1 = admin::moneyBox(this, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setMinimum(0); // a deposit is received, never paid out
    Label3 = label("Label3", QStringLiteral("备注："));
    Edit3 = admin::textBox(this, QStringLiteral("Edit3"));
    auto* boxes = new QGridLayout;
    boxes->addWidget(Label2, 0, 0);
    boxes->addWidget(Edit2, 0, 1);
    boxes->addWidget(Label4, 0, 2);
    boxes->addWidget(CurrencyEdit1, 0, 3);
    boxes->addWidget(Label3, 1, 0);
    boxes->addWidget(Edit3, 1, 1, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(boxes);
    layout->addLayout(admin::okCancelRow(this, admin::Spare::Both));
    FormCreate();
}

void TlbdjForm::FormCreate()
{
    PendingTagCount = 0;
}

// Expects a tag node with a parent, as checked by isTagNode. The first tag moved becomes the main
// tag and later ones leave it alone: after moving 101 and then 102 of one type, both sit under a
// single type node, the count is 2 and Edit2 still reads 101.
void TlbdjForm::moveToPending(QTreeWidgetItem* tagNode)
{
    // Both texts are copied first, since the delete takes the node out of TreeView1 and frees it.
    // The type node stays there even when empty, so that SpeedButton2Click can find it again.
    const QString tag = tagNode->text(0);
    const QString type = tagNode->parent()->text(0);
    delete tagNode;

    QTreeWidgetItem* typeNode = nullptr;
    for (QTreeWidgetItem* node : treeNodes(TreeView2)) {
        if (node->text(0) == type) {
            typeNode = node;
            break;
        }
    }
    if (!typeNode) {
        typeNode = newNode(type);
        if (PendingRoot)
            PendingRoot->addChild(typeNode);
        else
            TreeView2->addTopLevelItem(typeNode);
    }
    typeNode->addChild(newNode(tag));
    typeNode->setExpanded(true);

    ++PendingTagCount;
    Panel4->setText(countCaption(PendingTagCount));
    if (Edit2->text().isEmpty())
        Edit2->setText(tag);
}

// An item can be current without being selected, so both are checked; otherwise a click on the
// button could move a tag that isn't highlighted.
void TlbdjForm::SpeedButton1Click()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!isTagNode(node) || !node->isSelected())
        return;
    moveToPending(node);
}

// Finds a tag by its exact text, apart from blanks at the ends, and moves it at once. The box is
// cleared whether or not the tag was found, ready for the next one.
void TlbdjForm::Edit1KeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const QString wanted = Edit1->text().trimmed();
    if (wanted.isEmpty())
        return;
    QTreeWidgetItem* found = nullptr;
    for (QTreeWidgetItem* node : treeNodes(TreeView1)) {
        if (isTagNode(node) && node->text(0) == wanted) {
            found = node;
            break;
        }
    }
    if (found) {
        found->parent()->setExpanded(true);
        // The neighbour has to be found and selected before the move, because moveToPending
        // deletes the found node. The node after it is preferred, and the one before it serves at
        // the end of the tree.
        QTreeWidgetItem* next = nextInTree(found);
        showPicked(TreeView1, next ? next : previousInTree(found));
        moveToPending(found);
    } else {
        ui::message(QStringLiteral("手牌“") + wanted + QStringLiteral("”不可供或无此手牌！"), ui::kHintCaption,
                    QMessageBox::Warning);
        Edit1->setFocus();
    }
    Edit1->clear();
}

// Undoes moveToPending: the tag goes back under its type in TreeView1, behind the tags already
// there, and a type node left empty in TreeView2 is removed.
void TlbdjForm::SpeedButton2Click()
{
    QTreeWidgetItem* node = TreeView2->currentItem();
    if (!isTagNode(node) || !node->isSelected())
        return;
    const QString tag = node->text(0);
    QTreeWidgetItem* typeNode = node->parent();
    const QString type = typeNode->text(0);
    delete node;
    if (typeNode->childCount() == 0)
        delete typeNode;

    // A new main tag is needed when the current one leaves. With type nodes at the top level,
    // entry 0 is a type and entry 1 its first tag: taking back 101 from 101 and 102 leaves the
    // type and 102, so 102 becomes main. With nothing left the box stays empty.
    if (Edit2->text() == tag) {
        Edit2->clear();
        const QList<QTreeWidgetItem*> left = treeNodes(TreeView2);
        if (left.size() > 1)
            Edit2->setText(left[1]->text(0));
    }
    for (QTreeWidgetItem* back : treeNodes(TreeView1)) {
        if (back->text(0) == type) {
            back->addChild(newNode(tag));
            break;
        }
    }
    --PendingTagCount;
    if (PendingTagCount == 0)
        PendingRoot = TreeView2->topLevelItem(0);
    Panel4->setText(countCaption(PendingTagCount));
}

// Clicking a pending tag makes it the main tag; a click on a type node changes nothing.
void TlbdjForm::TreeView2Click()
{
    QTreeWidgetItem* node = TreeView2->currentItem();
    if (isTagNode(node))
        Edit2->setText(node->text(0));
}

void TlbdjForm::BitBtn1Click()
{
    // The main tag is filled as soon as one tag is pending and emptied with the last, so an empty
    // box here means there is nothing to open.
    const QString mainTag = Edit2->text().trimmed();
    if (mainTag.isEmpty()) {
        ui::message(QStringLiteral("没有发现预备开单的手牌！"), ui::kHintCaption, QMessageBox::Warning);
        return;
    }
    reception::RegistrationRequest request;
    // Tags are collected in tree order, grouped by type, not in the order they were picked. The
    // main tag is among them as well as being named separately.
    for (QTreeWidgetItem* node : treeNodes(TreeView2)) {
        if (isTagNode(node))
            request.tags.append(node->text(0));
    }
    request.mainTag = mainTag;
    request.deposit = CurrencyEdit1->value();
    request.remark = Edit3->text().trimmed();
    request.operatorName = app::forms().LoginForm ? app::forms().LoginForm->CurrentOperator : QString();
    request.at = core::now();

    reception::RegistrationOutcome outcome;
    // On failure the dialog stays open with its picks intact, and neither the board nor the slip
    // is touched.
    if (!ui::runAction(zorvexDMForm->mainADOC, [&] { outcome = reception::registerTags(*zorvexDMForm, request); }))
        return;

    // The board follows only when it shows hand tags; otherwise the next recount sets it right.
    TmainForm* main = app::forms().mainForm;
    if (main && main->BoardMode == 1) {
        for (const reception::OpenedTag& tag : outcome.tags) {
            main->SetBoardItemState(tag.number, 1);
            // Each tag leaves the counter of its former state: reserved if it was reserved, free
            // otherwise. Opening one free and one reserved tag takes 1 from each of those counters
            // and adds 2 to the occupied one.
            main->MoveBoardCounter(tag.formerState == reception::kReserved ? reception::kReserved : reception::kFree,
                                   -1);
            main->MoveBoardCounter(reception::kOccupied, 1);
        }
    }

    // Deposit, time and other tags are taken from the outcome rather than from the boxes, so the
    // slip shows what the registration returned.
    if (TkdxxreportForm* slip = app::forms().kdxxreportForm) {
        slip->QRLabel2 = QStringLiteral("主单手牌：") + mainTag;
        slip->QRLabel3 = QStringLiteral("其它手牌：") + outcome.otherTags;
        slip->QRLabel4 = QStringLiteral("押金金额：") + core::formatMoney(outcome.deposit);
        slip->QRLabel5 = QStringLiteral("进店时间：") + outcome.at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        slip->QuickRep1Preview();
    }
    accept();
}

void TlbdjForm::BitBtn2Click()
{
    reject();
}
