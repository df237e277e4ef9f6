/*
 * Feeds a table view from a query and keeps the current row of both in step. The model holds only
 * the row and column counts; cell values are fetched from the query when the view asks for them.
 * The query's signals drive the counts: a reopening resets them, and newly learned rows are
 * appended. bindGrid joins model, view and query, and has to set the model before it connects the
 * selection.
 */
#include "ui/datasetmodel.h"

#include "data/money.h"

#include <QHeaderView>
#include <QTableView>

namespace ui {

DatasetModel::DatasetModel(data::Query* query, QObject* parent) : QAbstractTableModel(parent), m_query(query)
{
    connect(query, &data::Query::reopened, this, &DatasetModel::reset);
    connect(query, &data::Query::rowChanged, this,
            [this](int row) { emit dataChanged(index(row, 0), index(row, qMax(0, m_columns - 1))); });
    connect(query, &data::Query::rowsKnown, this, &DatasetModel::grow);
    // The query may already be open, in which case no signal would come to fill the counts.
    reset();
}

void DatasetModel::reset()
{
    beginResetModel();
    // A closed or destroyed query gives an empty table; the guarded pointer turns null when the
    // query is deleted.
    m_rows = m_query && m_query->isOpen() ? m_query->knownRowCount() : 0;
    m_columns = m_query && m_query->isOpen() ? m_query->columnCount() : 0;
    endResetModel();
}

void DatasetModel::grow(int rows)
{
    if (rows <= m_rows)
        return;
    // The argument is the new total, not an increase: going from 100 to 200 inserts rows 100 to
    // 199.
    beginInsertRows({}, m_rows, rows - 1);
    m_rows = rows;
    endInsertRows();
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    // The table is flat, so only the root can have more rows, and only until the query knows its
    // full count.
    return !parent.isValid() && m_query && m_query->isOpen() && !m_query->isCountKnown();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    try {
        m_query->fetchMore(); // the rows it learns arrive through rowsKnown
    } catch (const std::exception&) {
        // a failed read leaves the grid as it is, rather than throw through the view's scrolling
    }
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!m_query || !index.isValid() || index.row() >= m_rows || index.column() >= m_columns)
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    QVariant v;
    try {
        // A paged result reads the page of a row the grid paints; a failed read paints empty
        // rather than throw through the paint event.
        v = m_query->value(index.row(), index.column());
    } catch (const std::exception&) {
        return {};
    }
    // Money formatting applies to display only; the edit role returns the raw value. A null skips
    // it, so it is not shown as 0.00.
    if (role == Qt::DisplayRole && !v.isNull() && m_money.contains(m_query->columns().value(index.column())))
        return core::formatMoney(v.toDouble());
    // Twelve significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3.
    if (role == Qt::DisplayRole && v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 12);
    return v;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_query && section < m_columns)
        return m_query->columns().value(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

DatasetModel* bindGrid(QTableView* view, data::Query* query)
{
    auto* model = new DatasetModel(query, view);
    // Only a model that belongs to this view is deleted; one owned elsewhere may still be in use.
    // Deletion is deferred, so the view has switched models by then.
    if (QAbstractItemModel* old = view->model(); old && old->parent() == view)
        old->deleteLater();
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // setModel has just created this selection model, so connecting any earlier would attach to
    // the wrong one.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, query,
                     [query](const QModelIndex& current) {
                         if (current.isValid())
                             query->setRow(current.row());
                     });
    // The other direction. A row that is already current is ignored, which ends the echo of a
    // click, and the user's column is kept.
    QObject::connect(query, &data::Query::currentChanged, view, [view, model](int row) {
        if (row >= 0 && row < model->rowCount() && view->currentIndex().row() != row)
            view->setCurrentIndex(model->index(row, qMax(0, view->currentIndex().column())));
    });
    return model;
}

void setColumnWidths(QTableView* view, const QList<int>& widths)
{
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Columns past the end of the list keep their state. With {80, 0, -1} the first is 80 wide,
    // the second hidden and the third untouched.
    for (int c = 0; c < widths.size(); ++c) {
        if (widths[c] == 0)
            view->setColumnHidden(c, true);
        else if (widths[c] > 0) {
            // Shows the column again in case an earlier call hid it.
            view->setColumnHidden(c, false);
            view->setColumnWidth(c, widths[c]);
        }
    }
}

} // namespace ui
