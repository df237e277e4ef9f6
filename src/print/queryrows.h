#pragma once

#include "print/report.h"

#include <deque>
#include <memory>

namespace data {
class Query;
class QuerySnapshot;
} // namespace data

namespace print {

// The rows of an open data::Query (or Dataset) as a report source. Values are the stored texts
// (numbers in their shortest form, null as empty); the query must outlive the report, or the
// report freezes its rows first.
class QueryRows : public RowSource
{
public:
    explicit QueryRows(const data::Query& query) : m_query(query) {}
    int rowCount() const override;
    QStringList columns() const override;
    QString value(int row, const QString& column) const override;
    // Every row copied, read in one pass (a long paged result is not read page by page).
    std::shared_ptr<TableRows> copyAll() const;
    // What a report keeps of these rows: a paged result as a snapshot of its statement, which
    // reads the rows of the pages drawn; an unpaged one, in memory already and its order not
    // necessarily total, as a copy.
    std::shared_ptr<const RowSource> frozen() const;

private:
    const data::Query& m_query;
};

// A paged result as a preview keeps it, for as long as the preview shows, however long the result:
// its statement, values and row count, the rows read again a range at a time as pages are drawn
// (the last few ranges kept), and in one pass when every page is printed.
class SnapshotRows : public RowSource
{
public:
    explicit SnapshotRows(const data::QuerySnapshot& snapshot);
    ~SnapshotRows() override;
    int rowCount() const override;
    QStringList columns() const override;
    QString value(int row, const QString& column) const override;
    double sum(const QString& column, int first, int last) const override;
    std::shared_ptr<const void> keep(int first, int last) const override;

private:
    struct Range;
    int columnOf(const QString& column) const;
    // A kept range holding rows first..last, or none.
    std::shared_ptr<const Range> find(int first, int last) const;
    std::shared_ptr<const Range> read(int first, int last) const;

    std::unique_ptr<const data::QuerySnapshot> m_snapshot;
    QHash<QString, int> m_index;
    // Ranges of a page or a few, newest first; a longer range (every page printed) is kept only
    // while its holder lives.
    mutable std::deque<std::shared_ptr<const Range>> m_recent;
    mutable std::weak_ptr<const Range> m_long;
};

} // namespace print
