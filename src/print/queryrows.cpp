#include "print/queryrows.h"

#include "data/query.h"

#include <QtDebug>

namespace print {

int QueryRows::rowCount() const
{
    return m_query.isOpen() ? m_query.recordCount() : 0;
}

QStringList QueryRows::columns() const
{
    return m_query.columns();
}

QString QueryRows::value(int row, const QString& column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const int c = m_query.columnIndex(column);
    if (c < 0) {
        qWarning() << "report: no column" << column;
        return {};
    }
    const QVariant v = m_query.value(row, c);
    return v.isNull() ? QString() : v.toString();
}

std::shared_ptr<TableRows> QueryRows::copyAll() const
{
    const QStringList columns = m_query.columns();
    QVector<QStringList> rows;
    if (m_query.isOpen()) {
        rows.reserve(m_query.recordCount());
        m_query.forEachRow([&](const QVector<QVariant>& values) {
            QStringList row;
            row.reserve(columns.size());
            for (int c = 0; c < columns.size(); ++c) {
                const QVariant v = values.value(c);
                row.append(v.isNull() ? QString() : v.toString());
            }
            rows.append(row);
        });
    }
    return std::make_shared<TableRows>(columns, rows);
}

} // namespace print
