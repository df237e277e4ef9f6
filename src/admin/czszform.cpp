/*
 * Shows the operators on the left and the chosen operator's permissions on the right, and lets
 * clicks switch permissions on and off. A click is first held in m_toggles and drawn over the
 * stored rows by a proxy model. It reaches the database when another operator is clicked or the
 * window closes. Pending switches belong to the permission list now loaded, so they must be
 * written or dropped before that list is reopened for someone else.
 */
#include "admin/czszform.h"

#include "admin/gzrysingleform.h"
#include "app/forms.h"
#include "data/datamodule.h"
#include "print/paintgridcell.h"
#include "ui/datasetmodel.h"
#include "ui/message.h"
#include "ui/modal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Used to find the column by name; other places in this window address the same column as number
// 3, so the query has to keep it there.
const QString kRightColumn = QStringLiteral("操作权限");

bool yes(const QVariant& value)
{
    // A null permission counts as no, and any number other than 0 as yes.
    return !value.isNull() && value.toLongLong() != 0;
}

// Keeps a grid's current row and its query's current row the same, as bindGrid does for a
// grid shown straight on its query.
void followQuery(QTableView* view, data::Query* query)
{
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Connects to the view's present selection model, which setModel replaces. The view must
    // therefore have its final model before this function is called.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, query,
                     [query](const QModelIndex& current) {
                         if (current.isValid())
                             query->setRow(current.row());
                     });
    QObject::connect(query, &data::Query::currentChanged, view, [view](int row) {
        QAbstractItemModel* model = view->model();
        // The comparison of rows ends the circle: moving the view moves the query, whose signal
        // then finds the view already on that row. The range check covers a row the model does not
        // have, such as -1.
        if (row >= 0 && row < model->rowCount() && view->currentIndex().row() != row)
            view->setCurrentIndex(model->index(row, qMax(0, view->currentIndex().column())));
    });
}

void gridStyle(QTableView* view)
{
    QPalette p = view->palette();
    p.setColor(QPalette::Text, Qt::blue);
    view->setPalette(p);
    view->setShowGrid(true);
    view->horizontalHeader()->setVisible(true);
    view->verticalHeader()->setVisible(true);
    view->verticalHeader()->setDefaultSectionSize(20);
}

// The shared grid look, with the yes/no column drawn as a check box in the current row too.
class PermissionCell : public PaintGridCell
{
public:
    using PaintGridCell::PaintGridCell;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Cells outside the selection, or in other columns, need no special treatment and go
        // straight to the shared painting.
        if (!(option.state & QStyle::State_Selected) || !checkBoxColumns().contains(index.column())) {
            PaintGridCell::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell(option);
        // The base class is shown an unselected cell. The selection colour is put in as the base
        // colour instead, so that the row still looks selected across its whole width.
        cell.state &= ~QStyle::State_Selected;
        cell.palette.setColor(QPalette::Base, colours().selectedFill);
        PaintGridCell::paint(painter, cell, index);
    }
};

} // namespace

namespace admin {

// The permission list as the window shows it: the stored rows with the pending switches over them.
class PendingPermissionModel : public QIdentityProxyModel
{
public:
    // Both pointers are borrowed: the model reads the query and the switches but never changes or
    // deletes them.
    PendingPermissionModel(data::Query* query, const PermissionToggles* toggles, QObject* parent)
        : QIdentityProxyModel(parent), m_query(query), m_toggles(toggles)
    {
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant stored = QIdentityProxyModel::data(index, role);
        // Only the value itself is overlaid. Colours, alignment and the other roles, as well as
        // the other columns, come from the source model untouched.
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || !isRightColumn(index))
            return stored;
        if (!m_toggles->isPending(index.row()))
            return stored;
        // The stored value and the switch are combined into 1 or 0, so a stored 0 with a pending
        // switch to yes is shown as 1 while the database still holds 0.
        return m_toggles->shown(index.row(), yes(stored)) ? 1 : 0;
    }

    bool isRightColumn(const QModelIndex& index) const
    {
        // The column is looked up only while the query is open.
        return index.isValid() && m_query->isOpen() && index.column() == m_query->columnIndex(kRightColumn);
    }

    void changed(int row)
    {
        // The switches live outside the source model, which therefore sends no signal when one
        // changes. Without this signal the view would keep showing the old mark.
        const QModelIndex cell = index(row, m_query->columnIndex(kRightColumn));
        emit dataChanged(cell, cell);
    }

private:
    data::Query* m_query;
    const PermissionToggles* m_toggles;
};

} // namespace admin

TczszForm::TczszForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("czszForm"));
    setWindowTitle(QStringLiteral("操作人员权限设置"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    TzorvexDMForm& dm = *zorvexDMForm;
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(new ui::DatasetModel(&dm.ADODS_gzry, DBGrid1));
    followQuery(DBGrid1, &dm.ADODS_gzry);
    gridStyle(DBGrid1);
    applyGridLook(DBGrid1);
    DBGrid1->setFixedWidth(150);
    left->addWidget(DBGrid1, 1);

    auto* buttons = new QHBoxLayout;
    // Tall buttons with the picture above the caption.
    const auto tallButton = [this](const QString& name, const QString& caption, QStyle::StandardPixmap picture) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(caption);
        button->setIcon(style()->standardIcon(picture));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMinimumSize(56, 56);
        return button;
    };
    BitBtn1 = tallButton(QStringLiteral("BitBtn1"), QStringLiteral("增加"), QStyle::SP_FileIcon);
    BitBtn2 = tallButton(QStringLiteral("BitBtn2"), QStringLiteral("删除"), QStyle::SP_TrashIcon);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    left->addLayout(buttons);
    layout->addLayout(left, 0);

    DBGrid2 = new QTableView(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    auto* source = new ui::DatasetModel(&dm.ADOQ_czqx, DBGrid2);
    m_permissions = new admin::PendingPermissionModel(&dm.ADOQ_czqx, &m_toggles, DBGrid2);
    m_permissions->setSourceModel(source);
    // The proxy is set before followQuery and before the selection signal is connected below,
    // since both use the selection model that belongs to it.
    DBGrid2->setModel(m_permissions);
    followQuery(DBGrid2, &dm.ADOQ_czqx);
    gridStyle(DBGrid2);
    DBGrid2->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    auto* look = new PermissionCell(DBGrid2);
    // Column 3 is the permission column, counted from 0.
    look->setCheckBoxColumns({3});
    DBGrid2->setItemDelegate(look);
    layout->addWidget(DBGrid2, 1);

    connect(DBGrid1, &QTableView::clicked, this, &TczszForm::DBGrid1CellClick);
    connect(DBGrid2, &QTableView::clicked, this, &TczszForm::DBGrid2CellClick);
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex& current) {
                // Leaving is handled before m_lastColumn changes and entering after it, so each
                // handler sees the column it is about.
                DBGrid2ColExit();
                m_lastColumn = current.column();
                DBGrid2ColEnter();
            });
    connect(BitBtn1, &QToolButton::clicked, this, &TczszForm::BitBtn1Click);
    connect(BitBtn2, &QToolButton::clicked, this, &TczszForm::BitBtn2Click);
    setFixedSize(600, 351);
}

void TczszForm::applyLayout()
{
    // Widths are given in column order, with 0 for the first column. reopenPermissions applies
    // them again after each reload.
    ui::setColumnWidths(DBGrid2, {0, 100, 150, 80});
    ui::setColumnWidths(DBGrid1, {80});
}

void TczszForm::writeToggles()
{
    // Does not clear the switches, so that a failed write leaves them pending; callers clear them
    // in a separate step.
    m_toggles.write(zorvexDMForm->mainADOC);
}

void TczszForm::clearToggles()
{
    m_toggles.clear();
}

bool TczszForm::shownPermission(int row) const
{
    // Read through the proxy, so a switch not yet written is included in the answer.
    return yes(m_permissions->data(m_permissions->index(row, 3), Qt::EditRole));
}

void TczszForm::reopenPermissions()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    // The list follows the current row of the operator query, so that row must be set before this
    // is called.
    const QString op = dm.ADODS_gzry.text(QStringLiteral("操作人员"));
    ui::guarded([&] {
        // The query is closed before the new operator is bound, so that opening it runs with that
        // name.
        dm.ADOQ_czqx.close();
        dm.ADOQ_czqx.bind(QStringLiteral("czry"), op);
        dm.ADOQ_czqx.open();
    });
    applyLayout();
}

void TczszForm::DBGrid1CellClick(const QModelIndex& index)
{
    TzorvexDMForm& dm = *zorvexDMForm;
    if (!dm.ADODS_gzry.isOpen() || dm.ADODS_gzry.isEmpty())
        return;
    if (index.isValid() && index.row() < dm.ADODS_gzry.recordCount())
        dm.ADODS_gzry.setRow(index.row());
    // The permission query still holds the previous operator's rows here, and the switches are
    // written before it is reloaded. If the write fails, they stay pending and the list is not
    // reloaded.
    if (!ui::runAction(dm.mainADOC, [&] { writeToggles(); }))
        return;
    clearToggles();
    reopenPermissions();
}

void TczszForm::DBGrid2CellClick(const QModelIndex& index)
{
    data::Dataset& rights = zorvexDMForm->ADOQ_czqx;
    if (!rights.isOpen() || rights.isEmpty() || !m_permissions->isRightColumn(index))
        return;
    if (index.row() >= rights.recordCount())
        return;
    // rowid below is read from the query's current row, so the clicked row has to be made current
    // first.
    rights.setRow(index.row());
    const int column = rights.columnIndex(kRightColumn);
    // The value passed is the stored one, taken from the query and not from the proxy, which would
    // already include a pending switch.
    m_toggles.toggle(index.row(), rights.rowid(), yes(rights.value(index.row(), column)));
    m_permissions->changed(index.row());
}

void TczszForm::DBGrid2ColEnter()
{
    // The yes/no column is switched by clicks only, never typed into.
    if (m_lastColumn == 3)
        DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TczszForm::DBGrid2ColExit()
{
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TczszForm::BitBtn1Click()
{
    // The same dialog object is used each time, so its three boxes are emptied of what was typed
    // before.
    TgzrysingleForm* single = app::forms().gzrysingleForm;
    single->Edit1->clear();
    single->Edit2->clear();
    single->Edit3->clear();
    ui::showModal(single);
}

void TczszForm::BitBtn2Click()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    if (!dm.ADODS_gzry.isOpen() || dm.ADODS_gzry.isEmpty())
        return;
    if (!ui::confirm(QStringLiteral("确定删除该操作人员吗？"), QStringLiteral("删除")))
        return;
    // The name is taken before the row is removed, since afterwards the query stands on another
    // row or on none.
    const QString op = dm.ADODS_gzry.text(QStringLiteral("操作人员"));
    // Permissions and operator go in one action, the permissions first, so neither is meant to be
    // removed without the other.
    const bool deleted = ui::runAction(dm.mainADOC, [&] {
        admin::deletePermissions(dm.mainADOC, op);
        dm.ADODS_gzry.remove();
    });
    if (!deleted)
        return;
    // The deleted operator's switches go with him.
    clearToggles();
    // Closed before a possible reject below, because FormClose writes switches only while this
    // query is open.
    dm.ADOQ_czqx.close();
    // With the last operator gone there is nothing left to set, and the window closes. Otherwise
    // the permissions of the operator who is now current are loaded.
    if (dm.ADODS_gzry.isEmpty()) {
        dm.ADODS_gzry.close();
        reject();
        return;
    }
    reopenPermissions();
}

void TczszForm::FormClose()
{
    TzorvexDMForm& dm = *zorvexDMForm;
    // An open list may hold switches not yet written, and this is the last point at which they can
    // be saved. They are cleared afterwards in either case, so the next opening starts with none.
    if (dm.ADOQ_czqx.isOpen()) {
        ui::runAction(dm.mainADOC, [&] { writeToggles(); });
        clearToggles();
    }
    dm.ADOQ_czqx.close();
    dm.ADODS_gzry.close();
}

void TczszForm::done(int result)
{
    // accept, reject and the title bar's close button all lead to done, which makes this the one
    // place that covers each way out. The queries are closed before the base class hides the
    // dialog.
    FormClose();
    QDialog::done(result);
}
