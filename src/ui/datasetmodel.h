#pragma once

#include "data/query.h"

#include <QAbstractTableModel>
#include <QPointer>

class QTableView;

namespace ui {

// A grid's view of a data-module query: one row per result row, column titles are the column
// names. It follows the query as it is reopened, edited or closed, and keeps the grid's current
// row and the query's current row the same. A paged query shows the rows known so far and grows
// by a page as the grid scrolls to its end, so a long result is never counted to be shown.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DatasetModel(data::Query* query, QObject* parent = nullptr);

    data::Query* query() const { return m_query; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // Money columns shown with "0.00"; by column name.
    void setMoneyColumns(const QStringList& names) { m_money = names; }

private:
    void reset();
    void grow(int rows);
    QPointer<data::Query> m_query;
    QStringList m_money;
    int m_rows = 0;
    int m_columns = 0;
};

// Shows query in view (a DBGrid): installs the model, the shared grid look is left to the caller.
// Clicking a row moves the query's current row. Returns the model (owned by the view).
DatasetModel* bindGrid(QTableView* view, data::Query* query);

// Centres the titles and sets the widths of a grid's columns (-1 leaves a width alone, 0 hides).
void setColumnWidths(QTableView* view, const QList<int>& widths);

} // namespace ui
