/*
 * Lets a member exchange points for goods. PrepareRedemption has to run before each use: it opens
 * the goods, empties the pick list and sets the member and his points. Adding and removing change
 * the pick list in the database first and then move SelectedPoints by the points the call
 * returned, so the sum follows the list. Saving compares that sum with MemberPoints, leaves the
 * writing to Redeem and refreshes the management window. Both datasets belong to the data module
 * and are closed when the dialog ends.
 */
#include "members/xzdhspform.h"

#include "admin/catalogue.h"
#include "app/forms.h"
#include "data/clock.h"
#include "data/datamodule.h"
#include "members/hyglform.h"
#include "members/redemption.h"
#include "print/paintgridcell.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TxzdhspForm::TxzdhspForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("xzdhspForm"));
    setWindowTitle(QStringLiteral("选择兑换商品"));
    TzorvexDMForm& dm = *zorvexDMForm;
    auto* layout = new QHBoxLayout(this);
    // The view is owned by its group box; the query stays the data module's and is only bound
    // here.
    auto grid = [&](QWidget* parent, const char* name, data::Query* query) {
        auto* view = new QTableView(parent);
        view->setObjectName(QLatin1String(name));
        ui::bindGrid(view, query);
        applyGridLook(view);
        return view;
    };
    GroupBox1 = new QGroupBox(QStringLiteral("兑换商品清单"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* left = new QVBoxLayout(GroupBox1);
    DBGrid1 = grid(GroupBox1, "DBGrid1", &dm.ADODS_dhspqd);
    left->addWidget(DBGrid1, 1);
    auto* add = new QHBoxLayout;
    add->addWidget(new QLabel(QStringLiteral("兑换数量："), GroupBox1));
    Edit1 = admin::numberBox(GroupBox1, QStringLiteral("Edit1"), QStringLiteral("兑换数量"), false);
    add->addWidget(Edit1);
    BitBtn1 = admin::button(GroupBox1, QStringLiteral("BitBtn1"), QStringLiteral("增加"));
    add->addWidget(BitBtn1);
    left->addLayout(add);
    layout->addWidget(GroupBox1, 1);

    GroupBox2 = new QGroupBox(QStringLiteral("已选商品"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* right = new QVBoxLayout(GroupBox2);
    DBGrid2 = grid(GroupBox2, "DBGrid2", &dm.ADODS_tmpdhsp);
    right->addWidget(DBGrid2, 1);
    auto* buttons = new QHBoxLayout;
    BitBtn2 = admin::button(GroupBox2, QStringLiteral("BitBtn2"), QStringLiteral("删除"));
    BitBtn3 = admin::button(GroupBox2, QStringLiteral("BitBtn3"), QStringLiteral("保存"));
    BitBtn4 = admin::button(GroupBox2, QStringLiteral("BitBtn4"), QStringLiteral("取消"));
    for (QPushButton* b : {BitBtn2, BitBtn3, BitBtn4})
        buttons->addWidget(b);
    right->addLayout(buttons);
    layout->addWidget(GroupBox2, 1);

    connect(BitBtn1, &QPushButton::clicked, this, &TxzdhspForm::BitBtn1Click);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TxzdhspForm::DBGrid1DblClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TxzdhspForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TxzdhspForm::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TxzdhspForm::BitBtn4Click);
    resize(620, 380);
    FormCreate();
}

void TxzdhspForm::FormCreate()
{
    MemberPoints = 0;
    SelectedPoints = 0;
    RedeemMemberNo.clear();
    RedeemMemberName.clear();
}

// Closing and opening runs the query again, so that the grid shows what the last action wrote or
// deleted. Callers wrap this in ui::guarded because the reading can fail.
void TxzdhspForm::showPickList()
{
    data::Dataset& pick = zorvexDMForm->ADODS_tmpdhsp;
    pick.close();
    pick.open();
    ui::setColumnWidths(DBGrid2, {0, 100, 50, 50});
}

// The member fields and both counters are set last, after the steps that can fail, so a false
// return leaves them as they were. SelectedPoints goes to 0 together with the emptied pick list.
bool TxzdhspForm::PrepareRedemption(const QString& number, const QString& name, qint64 points)
{
    TzorvexDMForm& dm = *zorvexDMForm;
    if (!ui::guarded([&] {
            dm.ADODS_dhspqd.close();
            dm.ADODS_dhspqd.open();
        }))
        return false;
    ui::setColumnWidths(DBGrid1, {0, 100, 50, 50});
    if (!ui::runAction(dm.mainADOC, [&] { members::ClearPickList(dm); }) || !ui::guarded([&] { showPickList(); }))
        return false;
    Edit1->setText(QStringLiteral("1"));
    MemberPoints = points;
    SelectedPoints = 0;
    RedeemMemberNo = number;
    RedeemMemberName = name;
    return true;
}

void TxzdhspForm::BitBtn1Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    const data::Query& goods = dm.ADODS_dhspqd;
    if (!goods.isOpen() || !goods.hasRow())
        return;
    const auto refuseQuantity = [this] {
        admin::refuse(Edit1, QStringLiteral("兑换商品数量不能为空或零！"), QMessageBox::Warning);
    };
    if (Edit1->text().trimmed().isEmpty()) {
        refuseQuantity();
        return;
    }
    // A quantity beyond a 32-bit integer ends with the conversion error; the points of a line are
    // counted in 64 bits, so no total can wrap past the member's points.
    qint64 quantity = 0;
    if (!ui::guarded([&] { quantity = admin::integerOf(Edit1); }))
        return;
    if (quantity == 0) {
        refuseQuantity();
        return;
    }
    const QString code = goods.text(QStringLiteral("项目编码"));
    const QString name = goods.text(QStringLiteral("项目名称"));
    const qint64 perUnit = goods.integer(QStringLiteral("兑换积分"));
    // Duplicates are told by the name of the goods, not by the code. To change the quantity of a
    // picked item, its line is removed and added again.
    bool picked = false;
    if (!ui::guarded([&] { picked = members::PickListHasName(dm, name); }))
        return;
    if (picked) {
        ui::warning(QStringLiteral("该商品已存在已选商品列表中！"));
        return;
    }
    qint64 points = 0;
    if (!ui::runAction(dm.mainADOC, [&] { points = members::AddToPickList(dm, code, name, quantity, perUnit); }))
        return;
    // Counted only after the row was written. The limit is not checked here: with 500 selected, a
    // line of 600 brings the sum to 1100, and a member with 1000 points is refused only on saving.
    SelectedPoints += points;
    ui::guarded([&] { showPickList(); });
}

// Adds the row with the quantity standing in Edit1, under the same checks as the button.
void TxzdhspForm::DBGrid1DblClick()
{
    BitBtn1Click();
}

void TxzdhspForm::BitBtn2Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    data::Dataset& pick = dm.ADODS_tmpdhsp;
    if (!pick.isOpen() || !pick.hasRow())
        return;
    // Taken before the delete, while the dataset still stands on the chosen row.
    const qint64 rowid = pick.rowid();
    qint64 points = 0;
    if (!ui::runAction(dm.mainADOC, [&] { points = members::RemoveFromPickList(dm, rowid); }))
        return;
    SelectedPoints -= points;
    ui::guarded([&] { showPickList(); });
}

void TxzdhspForm::BitBtn3Click()
{
    // Equal sums pass: 1000 points selected out of 1000 can be redeemed.
    if (SelectedPoints > MemberPoints) {
        ui::warning(QStringLiteral("会员积分不够，无法兑换！"));
        return;
    }
    if (!ui::confirm(QStringLiteral("确定兑换商品吗？")))
        return;
    TzorvexDMForm& dm = *zorvexDMForm;
    // The result goes into a local first; after a failed redemption MemberPoints keeps its value
    // and the dialog stays open.
    qint64 left = MemberPoints;
    if (!ui::runAction(dm.mainADOC, [&] {
            left = members::Redeem(dm, RedeemMemberNo, RedeemMemberName, MemberPoints, core::now());
        }))
        return;
    MemberPoints = left;
    ThyglForm* management = app::forms().hyglForm;
    management->ShowTodaysRedemptions();
    management->ReopenMembers();
    accept();
}

void TxzdhspForm::BitBtn4Click()
{
    reject();
}

void TxzdhspForm::FormClose()
{
    zorvexDMForm->ADODS_dhspqd.close();
    zorvexDMForm->ADODS_tmpdhsp.close();
}

// QDialog brings accept, reject and the closing of a visible window through done, so overriding it
// closes the datasets on each of these ways out.
void TxzdhspForm::done(int result)
{
    FormClose();
    QDialog::done(result);
}
