/*
 * Looks up a tag's open bill and shows its lines, total and room. A click on a leaf of TreeView1
 * and Enter in Edit1 both end in LoadTagConsumption, which rebinds the data module's shared query
 * ADOQ_xfmx; the grid shows that query and the printed report reads it too. The query therefore
 * has to stay open while the window is in use, and done closes it when the dialog ends.
 */
#include "reception/xfmxform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "print/paintgridcell.h"
#include "reception/guestquery.h"
#include "reception/xfmxreportform.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace reception;

TxfmxForm::TxfmxForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xfmxForm"));
    setWindowTitle(QStringLiteral("个人消费明细查询"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    Panel4 = new QLabel(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFrameShape(QFrame::Panel);
    Panel4->setMinimumHeight(24);
    left->addWidget(Panel4);
    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(QStringLiteral("指定手牌："), this));
    Edit1 = admin::textBox(this, QStringLiteral("Edit1"));
    find->addWidget(Edit1);
    left->addLayout(find);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    left->addWidget(TreeView1, 1);
    auto* leftPane = new QWidget(this);
    leftPane->setLayout(left);
    leftPane->setFixedWidth(180);
    layout->addWidget(leftPane);

    auto* right = new QVBoxLayout;
    auto* totals = new QHBoxLayout;
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    BitBtn1 = admin::button(this, QStringLiteral("BitBtn1"), QStringLiteral("打印"));
    totals->addWidget(Label2);
    totals->addSpacing(24);
    totals->addWidget(Label3);
    totals->addStretch();
    totals->addWidget(BitBtn1);
    right->addLayout(totals);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ui::bindGrid(DBGrid1, &zorvexDMForm->ADOQ_xfmx)
        ->setMoneyColumns({QStringLiteral("项目单价"), QStringLiteral("消费金额")});
    applyGridLook(DBGrid1);
    right->addWidget(DBGrid1, 1);
    layout->addLayout(right, 1);
    resize(900, 520);

    connect(TreeView1, &QTreeWidget::itemClicked, this, &TxfmxForm::TreeView1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyPress(Qt::Key_Return); });
    connect(BitBtn1, &QPushButton::clicked, this, &TxfmxForm::BitBtn1Click);
}

void TxfmxForm::LayOutLines()
{
    // Widths go by position, so they must follow the column order of ADOQ_xfmx.
    ui::setColumnWidths(DBGrid1, {70, 90, 60, 60, 60, 60, 120, 60, 60});
}

bool TxfmxForm::LoadTagConsumption(const QString& tag)
{
    TzorvexDMForm& dm = *zorvexDMForm;
    bool loaded = false;
    ui::guarded([&] {
        const std::optional<TagConsumption> found = TagConsumptionOf(dm, tag);
        // Leaving before the query is closed keeps the lines and labels of the tag shown before;
        // loaded stays false.
        if (!found)
            return;
        data::Query& lines = dm.ADOQ_xfmx;
        // The two parameters select the bill and the tag within it, so the query is closed, bound
        // anew and opened again to replace the previous tag's rows.
        lines.close();
        lines.bind(QStringLiteral("zdh"), found->bill);
        lines.bind(QStringLiteral("sph"), tag);
        lines.open();
        LayOutLines();
        Label2->setText(QStringLiteral("消费合计：￥") + core::formatMoney(found->total));
        Label3->setText(QStringLiteral("所在包间：") + found->room);
        loaded = true;
    });
    return loaded;
}

QTreeWidgetItem* TxfmxForm::SelectNode(const QString& text)
{
    // The comparison is exact and case-sensitive on the first column; without a match the current
    // selection stays and null is returned.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        if ((*it)->text(0) != text)
            continue;
        TreeView1->setCurrentItem(*it);
        TreeView1->scrollToItem(*it);
        return *it;
    }
    return nullptr;
}

void TxfmxForm::TreeView1Click()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    // A node with children is a heading rather than a tag, and the current item is null while
    // nothing is selected.
    if (!node || node->childCount() > 0)
        return;
    LoadTagConsumption(node->text(0));
}

void TxfmxForm::Edit1KeyPress(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const QString tag = Edit1->text().trimmed();
    // A tag missing from the tree is not looked up, even if it has an open bill.
    if (tag.isEmpty() || !SelectNode(tag))
        return;
    LoadTagConsumption(tag);
}

void TxfmxForm::BitBtn1Click()
{
    TxfmxreportForm* report = app::forms().xfmxreportForm;
    // The report copies this text into its title when the preview starts, so it is set first.
    report->QRLabel2 = QStringLiteral("截止时间：") + core::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    report->QuickRep1Preview();
}

void TxfmxForm::FormClose()
{
    zorvexDMForm->ADOQ_xfmx.close();
}

void TxfmxForm::done(int result)
{
    // QDialog sends accept, reject and the close button through done, which makes this the one
    // place to close the shared query.
    FormClose();
    QDialog::done(result);
}
