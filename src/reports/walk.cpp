/*
 * Runs one prepared statement and hands out its rows one at a time. Values given to bind() wait in
 * a map; the first next() copies them into the statement and steps, and later calls only step. All
 * bind() calls must therefore come before the first next(). The column readers look at the row the
 * last step left current, so they need a next() that returned true.
 */
#include "reports/walk.h"

#include "data/connection.h"
#include "data/error.h"
#include "data/query.h"

#include <sqlcipher/sqlite3.h>

namespace reports {

StatementWalk::StatementWalk(data::Connection& connection, const QString& sql)
    : m_connection(connection), m_sql(sql), m_stmt(connection.prepare(sql))
{
}

StatementWalk::~StatementWalk()
{
    // The statement is the connection's cached one: leave it ready for its next user.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

void StatementWalk::bind(const QString& name, const QVariant& value)
{
    // The key is kept without its colon, so ":from" and "from" share one entry and the later value
    // replaces the earlier.
    m_values.insert(name.startsWith(QLatin1Char(':')) ? name.mid(1) : name, value);
}

bool StatementWalk::next()
{
    if (!m_started) {
        m_started = true;
        const int count = sqlite3_bind_parameter_count(m_stmt);
        // SQLite numbers parameters from 1, and a name used twice in the SQL has one number, so it
        // is bound once.
        for (int i = 1; i <= count; ++i) {
            const char* raw = sqlite3_bind_parameter_name(m_stmt, i);
            // The name comes back with its prefix character; skipping it turns ":from" into
            // "from", the form bind() stores. A nameless "?" is looked up under the empty name.
            const QString name = raw ? QString::fromUtf8(raw + 1) : QString();
            const auto it = m_values.constFind(name);
            if (it == m_values.constEnd())
                throw data::Error(QStringLiteral("数据库语句的参数 :%1 没有赋值").arg(name), m_sql);
            const QVariant& v = it.value();
            int rc = SQLITE_OK;
            if (v.isNull()) {
                rc = sqlite3_bind_null(m_stmt, i);
            } else if (v.typeId() == QMetaType::Double) {
                rc = sqlite3_bind_double(m_stmt, i, v.toDouble());
            } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
                // An Int is widened to 64 bits here. Types not tested for, bool among them, go in
                // as text.
                rc = sqlite3_bind_int64(m_stmt, i, v.toLongLong());
            } else {
                QString text;
                if (v.typeId() == QMetaType::QDateTime)
                    text = data::dateTimeText(v.toDateTime());
                else if (v.typeId() == QMetaType::QDate)
                    text = data::dateText(v.toDate());
                else
                    text = v.toString();
                const QByteArray bytes = text.toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which it needs because the buffer
                // dies at the end of this block, before the step. The length counts bytes, not
                // characters.
                rc = sqlite3_bind_text(m_stmt, i, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK)
                m_connection.raise(rc, m_sql);
        }
    }
    // Callers stop at the first false, because SQLite starts a finished statement over when it is
    // stepped again.
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        m_connection.raise(rc, m_sql);
    return false;
}

int StatementWalk::columnIndex(const QString& name) const
{
    const int count = sqlite3_column_count(m_stmt);
    for (int c = 0; c < count; ++c) {
        // The first match wins when two result columns share a name.
        if (QString::fromUtf8(sqlite3_column_name(m_stmt, c)).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QVariant StatementWalk::value(int column) const
{
    // The type is that of the value in this row, so one column can yield different QVariant types
    // from row to row.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(m_stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, column);
    case SQLITE_NULL:
        return {};
    default: {
        // The text is fetched before its length, since this call may convert the value and the
        // byte count must describe the converted form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
    }
    }
}

double StatementWalk::real(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, column);
    case SQLITE_NULL:
        return 0;
    default:
        // Text goes through Qt's conversion: "12.5" gives 12.5, while "12.5x" gives 0.
        return value(column).toDouble();
    }
}

qint64 StatementWalk::integer(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(m_stmt, column);
    case SQLITE_NULL:
        return 0;
    default:
        // A float also comes this way, so Qt rounds it: 2.6 becomes 3, where SQLite's own integer
        // read would cut it to 2.
        return value(column).toLongLong();
    }
}

std::string_view StatementWalk::utf8(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // NULL and empty text both come out as an empty view.
    return text ? std::string_view(text, size_t(sqlite3_column_bytes(m_stmt, column))) : std::string_view();
}

} // namespace reports
