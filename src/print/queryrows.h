#pragma once

#include "print/report.h"

namespace data {
class Query;
}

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

private:
    const data::Query& m_query;
};

} // namespace print
