#include "data/query.h"

#include <sqlcipher/sqlite3.h>

#include <QRegularExpression>

namespace data {

namespace {

const QString kRowidColumn = QStringLiteral("__rowid__");

// What reading a bound value back from the database gives, so rows kept in memory after a
// post look the same as rows read by open().
QVariant storedForm(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return qlonglong(value.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::QDateTime:
        return dateTimeText(value.toDateTime());
    case QMetaType::QTime:
        return timeText(value.toTime());
    default:
        return value.toString();
    }
}

void bindValue(sqlite3_stmt* stmt, int index, const QVariant& raw)
{
    const QVariant value = storedForm(raw);
    if (!value.isValid()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::LongLong:
        sqlite3_bind_int64(stmt, index, value.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    default: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, text.constData(), text.size(), SQLITE_TRANSIENT);
    }
    }
}

// Resets a cached statement whatever happens to the caller.
struct StatementGuard
{
    sqlite3_stmt* stmt;
    ~StatementGuard()
    {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

} // namespace

QString dateTimeText(const QDateTime& value)
{
    return value.isValid() ? value.toString(QLatin1String(kDateTimeFormat)) : QString();
}

QString dateText(const QDate& value)
{
    return value.isValid() ? value.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00") : QString();
}

QString timeText(const QTime& value)
{
    return value.isValid() ? value.toString(QLatin1String(kTimeFormat)) : QString();
}

QDateTime parseDateTime(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    QDateTime result = QDateTime::fromString(text, QLatin1String(kDateTimeFormat));
    if (!result.isValid())
        result = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!result.isValid()) {
        const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (date.isValid())
            result = date.startOfDay();
    }
    return result;
}

QTime parseTime(const QVariant& value)
{
    if (value.typeId() == QMetaType::QTime)
        return value.toTime();
    const QString text = value.toString().trimmed();
    QTime time = QTime::fromString(text, QLatin1String(kTimeFormat));
    if (!time.isValid())
        time = QTime::fromString(text, QStringLiteral("H:mm:ss"));
    if (!time.isValid()) {
        const QDateTime dt = parseDateTime(value);
        if (dt.isValid())
            time = dt.time();
    }
    return time;
}

Query::Query(Connection& connection, const QString& sql, QObject* parent)
    : QObject(parent), m_connection(connection), m_sql(sql)
{
    m_connection.m_queries.append(this);
}

Query::~Query()
{
    m_connection.m_queries.removeOne(this);
}

void Query::setSQL(const QString& sql)
{
    close();
    m_sql = sql;
    m_params.clear();
}

void Query::bind(const QString& name, const QVariant& value)
{
    m_params.insert(name.startsWith(QLatin1Char(':')) ? name.mid(1) : name, value);
}

void Query::fail(const QString& what) const
{
    throw Error(QStringLiteral("%1：%2\n%3").arg(what, m_connection.lastError(), m_sql));
}

void Query::bindAll(sqlite3_stmt* stmt)
{
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i) {
        const char* rawName = sqlite3_bind_parameter_name(stmt, i);
        if (!rawName)
            throw Error(QStringLiteral("SQL 语句含有无名参数：%1").arg(m_sql));
        const QString name = QString::fromUtf8(rawName + 1);
        auto it = m_params.constFind(name);
        if (it == m_params.constEnd())
            throw Error(QStringLiteral("参数 :%1 没有赋值：%2").arg(name, m_sql));
        bindValue(stmt, i, it.value());
    }
}

QVariant Query::readColumn(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_NULL:
        return {};
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
    }
    }
}

void Query::open()
{
    const bool wasOpen = m_open;
    m_open = false;
    m_rows.clear();
    m_columns.clear();
    m_row = 0;
    m_rowidColumn = -1;
    if (wasOpen)
        emit reopened();
    sqlite3_stmt* stmt = m_connection.prepare(m_sql);
    StatementGuard guard{stmt};
    bindAll(stmt);
    const int columnCount = sqlite3_column_count(stmt);
    QStringList names;
    for (int c = 0; c < columnCount; ++c) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt, c));
        if (name == kRowidColumn)
            m_rowidColumn = c;
        names << name;
    }
    QVector<Row> rows;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(QStringLiteral("数据库错误"));
        Row row;
        row.values.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c) {
            if (c == m_rowidColumn)
                row.rowid = sqlite3_column_int64(stmt, c);
            else
                row.values.append(readColumn(stmt, c));
        }
        rows.append(std::move(row));
    }
    if (m_rowidColumn >= 0)
        names.removeAt(m_rowidColumn);
    m_columns = names;
    m_rows = std::move(rows);
    m_open = true;
    emit reopened();
    emit currentChanged(m_row);
}

void Query::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_rows.clear();
    m_row = 0;
    emit reopened();
}

int Query::execSQL()
{
    sqlite3_stmt* stmt = m_connection.prepare(m_sql);
    StatementGuard guard{stmt};
    bindAll(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("数据库错误"));
    return m_connection.changes();
}

void Query::setRow(int row)
{
    if (row == m_row)
        return;
    m_row = row;
    emit currentChanged(row);
}

int Query::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Query::fieldByName(const QString& name) const
{
    const int c = columnIndex(name);
    if (c < 0) {
        if (!m_open)
            throw Error(QStringLiteral("数据集没有打开：%1").arg(m_sql));
        throw Error(QStringLiteral("找不到字段 [%1]：%2").arg(name, m_sql));
    }
    return field(c);
}

QVariant Query::field(int column) const
{
    if (!hasRow() || column < 0 || column >= m_columns.size())
        return {};
    return m_rows.at(m_row).values.value(column);
}

QVariant Query::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).values.value(column);
}

bool Query::isFalse(const QString& name) const
{
    if (!hasRow())
        return false;
    const QVariant v = fieldByName(name);
    if (v.isNull())
        return false;
    return v.toLongLong() == 0 && v.toDouble() == 0.0;
}

// ---- Dataset ----

namespace {

QString firstTableAfterFrom(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral(R"(\bfrom\s+(\[[^\]]+\]|[A-Za-z_][A-Za-z0-9_]*))"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    if (!m.hasMatch())
        return {};
    QString t = m.captured(1);
    if (t.startsWith(QLatin1Char('[')))
        t = t.mid(1, t.size() - 2);
    return t;
}

QString quoted(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

} // namespace

Dataset::Dataset(Connection& connection, const QString& sql, const QString& table, QObject* parent)
    : Query(connection, sql, parent)
{
    m_table = table.isEmpty() ? firstTableAfterFrom(sql) : table;
}

void Dataset::setSQL(const QString& sql, const QString& table)
{
    Query::setSQL(sql);
    m_table = table.isEmpty() ? firstTableAfterFrom(sql) : table;
    m_state = State::Browse;
    m_pending.clear();
}

void Dataset::open()
{
    m_state = State::Browse;
    m_pending.clear();
    m_origins.clear();
    const QString original = m_sql;
    static const QRegularExpression selectRe(QStringLiteral(R"(^\s*select\s+(?!distinct\b))"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto m = selectRe.match(original);
    const bool editable = !m_table.isEmpty() && m.hasMatch();
    if (editable) {
        m_sql = original.left(m.capturedEnd()) + quoted(m_table) + QStringLiteral(".rowid as ") + kRowidColumn +
                QStringLiteral(", ") + original.mid(m.capturedEnd());
    }
    try {
        Query::open();
    } catch (...) {
        m_sql = original;
        throw;
    }
    if (editable) {
        // Source column of each result column, for writing back aliased columns.
        sqlite3_stmt* stmt = m_connection.prepare(m_sql);
        const int n = sqlite3_column_count(stmt);
        for (int c = 0; c < n; ++c) {
            if (c == m_rowidColumn)
                continue;
            const char* origin = sqlite3_column_origin_name(stmt, c);
            const char* table = sqlite3_column_table_name(stmt, c);
            const bool ours = origin && table && m_table.compare(QString::fromUtf8(table), Qt::CaseInsensitive) == 0;
            m_origins << (ours ? QString::fromUtf8(origin) : QString());
        }
    }
    m_sql = original;
}

qint64 Dataset::rowid() const
{
    if (!hasRow())
        return 0;
    return m_rows.at(m_row).rowid;
}

QString Dataset::sourceColumn(const QString& name) const
{
    const int c = columnIndex(name);
    if (c >= 0 && c < m_origins.size() && !m_origins.at(c).isEmpty())
        return m_origins.at(c);
    if (m_state == State::Insert && c < 0)
        return name; // a column of the table that the statement does not show
    if (c < 0)
        throw Error(QStringLiteral("找不到字段 [%1]：%2").arg(name, m_sql));
    throw Error(QStringLiteral("字段 [%1] 不能修改").arg(name));
}

void Dataset::edit()
{
    if (!hasRow())
        throw Error(QStringLiteral("数据集没有当前记录"));
    if (m_rowidColumn < 0)
        throw Error(QStringLiteral("数据集不能修改：%1").arg(m_sql));
    m_state = State::Edit;
    m_pending.clear();
}

void Dataset::append()
{
    if (!m_open)
        throw Error(QStringLiteral("数据集没有打开：%1").arg(m_sql));
    if (m_table.isEmpty())
        throw Error(QStringLiteral("数据集不能修改：%1").arg(m_sql));
    m_state = State::Insert;
    m_pending.clear();
}

void Dataset::setField(const QString& name, const QVariant& value)
{
    if (m_state == State::Browse)
        edit();
    m_pending.insert(sourceColumn(name), value);
}

void Dataset::cancel()
{
    m_state = State::Browse;
    m_pending.clear();
}

void Dataset::post()
{
    if (m_state == State::Browse)
        return;
    qint64 id = 0;
    if (m_state == State::Edit) {
        id = rowid();
        if (!m_pending.isEmpty()) {
            QStringList sets;
            int k = 0;
            for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it, ++k)
                sets << quoted(it.key()) + QStringLiteral("=:p%1").arg(k);
            Query update(m_connection, QStringLiteral("update %1 set %2 where rowid=:__rowid__")
                                           .arg(quoted(m_table), sets.join(QLatin1Char(','))));
            k = 0;
            for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it, ++k)
                update.bind(QStringLiteral("p%1").arg(k), it.value());
            update.bind(kRowidColumn, id);
            update.execSQL();
        }
    } else {
        QStringList cols;
        QStringList marks;
        int k = 0;
        for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it, ++k) {
            cols << quoted(it.key());
            marks << QStringLiteral(":p%1").arg(k);
        }
        const QString text = cols.isEmpty()
                                 ? QStringLiteral("insert into %1 default values").arg(quoted(m_table))
                                 : QStringLiteral("insert into %1 (%2) values (%3)")
                                       .arg(quoted(m_table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        Query insert(m_connection, text);
        k = 0;
        for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it, ++k)
            insert.bind(QStringLiteral("p%1").arg(k), it.value());
        insert.execSQL();
        id = m_connection.lastInsertRowId();
    }
    // Read the row back so that defaults and stored forms show as the database holds them.
    Query back(m_connection, QStringLiteral("select * from %1 where rowid=:id").arg(quoted(m_table)));
    back.bind(QStringLiteral("id"), id);
    back.open();
    Row row;
    row.rowid = id;
    row.values.resize(m_columns.size());
    for (int c = 0; c < m_columns.size(); ++c) {
        const QString origin = c < m_origins.size() ? m_origins.at(c) : QString();
        if (!origin.isEmpty() && back.hasRow())
            row.values[c] = back.fieldByName(origin);
        else if (m_state == State::Edit)
            row.values[c] = m_rows.at(m_row).values.value(c);
    }
    const bool inserted = m_state == State::Insert;
    m_state = State::Browse;
    m_pending.clear();
    if (inserted) {
        m_rows.append(row);
        m_row = m_rows.size() - 1;
        emit reopened();
        emit currentChanged(m_row);
    } else {
        m_rows[m_row] = row;
        emit rowChanged(m_row);
    }
}

void Dataset::remove()
{
    if (!hasRow())
        throw Error(QStringLiteral("数据集没有当前记录"));
    if (m_rowidColumn < 0)
        throw Error(QStringLiteral("数据集不能修改：%1").arg(m_sql));
    Query del(m_connection, QStringLiteral("delete from %1 where rowid=:id").arg(quoted(m_table)));
    del.bind(QStringLiteral("id"), rowid());
    del.execSQL();
    m_rows.removeAt(m_row);
    if (m_row >= m_rows.size() && m_row > 0)
        m_row = m_rows.size() - 1;
    m_state = State::Browse;
    emit reopened();
    emit currentChanged(m_row);
}

} // namespace data
