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

} // namespace print
