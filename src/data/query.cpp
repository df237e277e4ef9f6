/*
 * Runs SQL on a Connection and keeps the result rows in memory, whole or in pages. open() moves
 * the bound values into m_active and the final text into m_run; later pages, walks and snapshots
 * are read with those two, so they agree with the rows already shown. Row numbers pass through
 * rowExists() and rowAt(), which fetch pages on demand. Dataset adds writing: it slips a hidden
 * rowid into the select, gathers changed fields in m_pending, and post() turns them into an
 * insert, or an update addressed by that rowid.
 */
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
    // A null value becomes an invalid QVariant, which bindValue() turns into SQL NULL and
    // readColumn() also returns for NULL, so the three agree.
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
    // After storedForm() only an invalid value, a 64-bit integer, a double or text can remain, so
    // these branches cover everything; a bool true arrives here as 1.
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
        // SQLITE_TRANSIENT makes SQLite take its own copy, since text is gone before the statement
        // is stepped.
        sqlite3_bind_text(stmt, index, text.constData(), text.size(), SQLITE_TRANSIENT);
    }
    }
}

// Resets a cached statement whatever happens to the caller.
struct StatementGuard
{
    sqlite3_stmt* stmt;
    // Runs on exceptions too. A statement left half stepped would keep its read open and could not
    // take new values, as SQLite refuses to bind until it is reset.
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
    // A bare date is stored with a midnight time, so 2024-03-05 becomes "2024-03-05 00:00:00"; an
    // invalid one gives a null string.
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
    // Tries the storage format, then minutes without seconds, then the date alone, which stands
    // for the start of that day. Text fitting none of them yields an invalid QDateTime, so callers
    // must test the result.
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
    // Single-digit hours such as 8:05:00 pass in the second try. Text holding a whole date and
    // time falls through to parseDateTime(), so "2024-03-05 08:30" gives 08:30.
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
    // Uses m_connection once more, so the Connection has to outlive the queries made on it.
    m_connection.m_queries.removeOne(this);
}

void Query::setSQL(const QString& sql)
{
    // Closing comes first, so listeners of an open result hear of it before the text changes.
    // Values, filter and totals statement belonged to the old text and go with it; refreshAs()
    // saves what it wants to keep.
    close();
    m_sql = sql;
    m_params.clear();
    m_filter.clear();
    m_totalsSql.clear();
    sqlChanged();
}

void Query::bind(const QString& name, const QVariant& value)
{
    m_params.insert(name.startsWith(QLatin1Char(':')) ? name.mid(1) : name, value);
}

void Query::fail(int rc, const QString& text) const
{
    m_connection.raise(rc, text);
}

void Query::bindAll(sqlite3_stmt* stmt, const Params& params, const QString& text)
{
    // Walks the statement's own parameters rather than the given values: a parameter without a
    // value is an error, while surplus values are ignored. That lets one parameter set serve page,
    // count and total statements alike. SQLite numbers parameters from 1.
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i) {
        const char* rawName = sqlite3_bind_parameter_name(stmt, i);
        if (!rawName)
            throw Error(QStringLiteral("数据库语句含有无名参数"), text);
        const QString name = QString::fromUtf8(rawName + 1);
        auto it = params.constFind(name);
        if (it == params.constEnd())
            throw Error(QStringLiteral("数据库语句的参数 :%1 没有赋值").arg(name), text);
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
        // The text must be fetched before its size: sqlite3_column_bytes() reports the length of
        // the UTF-8 form that the first call may have had to create.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(stmt, column));
    }
    }
}

namespace {

const QString kLimit = QStringLiteral("__limit");
const QString kOffset = QStringLiteral("__offset");

QString limitText()
{
    return QStringLiteral(" limit :__limit offset :__offset");
}

// Where each top-level clause keyword stands in a statement (outside brackets, parentheses and
// quotes): the last "where", "group", "order" and "limit" at depth 0, -1 where absent.
struct Clauses
{
    int where = -1;
    int group = -1;
    int order = -1;
    int limit = -1;
};

Clauses topLevelClauses(const QString& text)
{
    // In "select a from t where b in (select c from u where d=1) order by a" the inner where sits
    // at depth 1 and is passed over, leaving where at 16 and order at 55, with group and limit at
    // -1.
    Clauses found;
    int depth = 0;
    bool inString = false;
    auto wordAt = [&](int i, QLatin1String word) {
        const int end = i + int(word.size());
        return text.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0 &&
               (i == 0 || !text.at(i - 1).isLetterOrNumber()) &&
               (end >= text.size() || !text.at(end).isLetterOrNumber());
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inString) {
            // A doubled quote inside a string closes it and reopens it on the next character, so
            // it needs no case of its own.
            if (c == QLatin1Char('\''))
                inString = false;
            continue;
        }
        if (c == QLatin1Char('\''))
            inString = true;
        else if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']'))
            --depth;
        else if (depth == 0) {
            if (wordAt(i, QLatin1String("where")))
                found.where = i;
            else if (wordAt(i, QLatin1String("group")))
                found.group = i;
            else if (wordAt(i, QLatin1String("order")))
                found.order = i;
            else if (wordAt(i, QLatin1String("limit")))
                found.limit = i;
        }
    }
    return found;
}

// The statement without its final top-level ORDER BY, for counts and sums, which need no order.
QString withoutOrder(const QString& text)
{
    const Clauses c = topLevelClauses(text);
    return c.order < 0 ? text : text.left(c.order);
}

// A page of text chosen by its rowids: the conditions and the order alone pick the page's rowids
// (an index holding their columns serves that without reading a row), then the page's rows are
// read whole. Text without a WHERE and an ORDER BY at its top, or with a GROUP BY, pages plainly.
QString keyedPageText(const QString& text, const QString& table)
{
    const Clauses c = topLevelClauses(text);
    // An absent ORDER BY is covered too, because -1 is less than the position of the WHERE.
    if (c.where < 0 || c.order < c.where || c.group >= 0 || c.limit >= 0)
        return text + limitText();
    const QString order = text.mid(c.order).trimmed();
    // For table t, "select * from t where a=:a order by b" becomes "select * from t where rowid in
    // (select rowid from t where a=:a order by b limit :__limit offset :__offset) order by b". The
    // order is written twice: inside it decides which rows form the page, outside it sorts them,
    // since IN keeps no order.
    return text.left(c.where) + QStringLiteral("where rowid in (select rowid from ") + table + QLatin1Char(' ') +
           text.mid(c.where, c.order - c.where).trimmed() + QLatin1Char(' ') + order + limitText() +
           QStringLiteral(") ") + order;
}

QString filterParam(int i)
{
    return QStringLiteral("__f%1").arg(i + 1);
}

} // namespace

QVector<Query::Row> Query::readRows(const QString& text, const Params& params, bool named)
{
    sqlite3_stmt* stmt = m_connection.prepare(text);
    StatementGuard guard{stmt};
    bindAll(stmt, params, text);
    const int columnCount = sqlite3_column_count(stmt);
    // Only the first read of an opened result names the columns and finds the rowid. Later pages
    // rely on the m_rowidColumn found then, which holds because their select list is the same.
    if (named) {
        m_rowidColumn = -1;
        QStringList names;
        for (int c = 0; c < columnCount; ++c) {
            const QString name = QString::fromUtf8(sqlite3_column_name(stmt, c));
            if (name == kRowidColumn)
                m_rowidColumn = c;
            else
                names << name;
        }
        m_columns = names;
    }
    QVector<Row> rows;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(rc, text);
        Row row;
        row.values.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c) {
            // The hidden rowid goes into row.rowid and not into values, so positions in values
            // match m_columns.
            if (c == m_rowidColumn)
                row.rowid = sqlite3_column_int64(stmt, c);
            else
                row.values.append(readColumn(stmt, c));
        }
        rows.append(std::move(row));
    }
    return rows;
}

QString Query::pageText(const QString& text) const
{
    return m_keyTable.isEmpty() ? text + limitText() : keyedPageText(text, m_keyTable);
}

QString Query::runText() const
{
    return filtered(m_sql);
}

QString Query::totalsText() const
{
    // m_totalsRun stands in for the main statement in recordCount() as well as in sums, so it must
    // yield the same number of rows.
    return withoutOrder(m_totalsRun.isEmpty() ? m_run : m_totalsRun);
}

QString Query::filtered(const QString& sql) const
{
    if (m_filter.isEmpty())
        return sql;
    QStringList terms;
    for (int i = 0; i < m_filter.size(); ++i) {
        const Condition& c = m_filter.at(i);
        // The column goes into the text as it stands, so it may be an expression and must already
        // be quoted if it needs it; the value travels as a parameter named by position, the first
        // being :__f1.
        const QString p = QLatin1Char(':') + filterParam(i);
        switch (c.match) {
        case Condition::Equals:
            terms << c.column + QLatin1Char('=') + p;
            break;
        case Condition::Contains:
            terms << c.column + QStringLiteral(" like ") + p + QStringLiteral(" escape '\\'");
            break;
        case Condition::AtLeast:
            terms << c.column + QStringLiteral(">=") + p;
            break;
        case Condition::AtMost:
            terms << c.column + QStringLiteral("<=") + p;
            break;
        }
    }
    const QString condition = terms.join(QStringLiteral(" and "));
    const Clauses clauses = topLevelClauses(sql);
    // The conditions go after the statement's own WHERE (bracketed) or where a WHERE would stand.
    int end = sql.size();
    // Finds the earliest clause that follows the WHERE. Terms placed before GROUP BY pick rows,
    // not groups.
    for (int at : {clauses.group, clauses.order, clauses.limit}) {
        if (at >= 0 && at > clauses.where && at < end)
            end = at;
    }
    QString head = sql.left(end).trimmed();
    const QString tail = sql.mid(end);
    if (clauses.where >= 0) {
        const int body = clauses.where + 5;
        // The brackets keep an OR in the original from escaping the filter: "where a=1 or b=2
        // order by c" filtered on d turns into "where (a=1 or b=2) and d=:__f1 order by c".
        head = head.left(body) + QStringLiteral(" (") + head.mid(body).trimmed() + QStringLiteral(") and ") + condition;
    } else {
        head += QStringLiteral(" where ") + condition;
    }
    return head + QLatin1Char(' ') + tail;
}

Query::Params Query::withFilter(Params params) const
{
    for (int i = 0; i < m_filter.size(); ++i) {
        const Condition& c = m_filter.at(i);
        // Numbering has to follow filtered(), which wrote the names for the same positions.
        params.insert(filterParam(i),
                      c.match == Condition::Contains ? QVariant(likePattern(c.value.toString())) : c.value);
    }
    return params;
}

void Query::open()
{
    Params params;
    // Swapping empties m_params, so values bound for one open() do not linger into the next and
    // must be bound again. refresh() works from m_active instead.
    params.swap(m_params);
    openWith(withFilter(std::move(params)));
}

void Query::openWith(const Params& params)
{
    // Listeners of an open result hear reopened() twice: first to drop the old rows, and again
    // once the new ones are in. If the statement fails in between, the query is left closed with a
    // count of 0.
    const bool wasOpen = m_open;
    m_open = false;
    m_pages.clear();
    m_recent.clear();
    m_columns.clear();
    m_count = 0;
    m_countKnown = true;
    m_row = 0;
    m_rowidColumn = -1;
    if (wasOpen)
        emit reopened();
    const QString text = runText();
    m_totalsRun = m_totalsSql.isEmpty() ? QString() : filtered(m_totalsSql);
    if (m_pageSize > 0) {
        Params first = params;
        first.insert(kLimit, m_pageSize);
        first.insert(kOffset, 0);
        QVector<Row> rows = readRows(pageText(text), first, true);
        // A first page that is not full is the whole result; a full one leaves the count to
        // whoever asks for it.
        m_count = rows.size();
        m_countKnown = rows.size() < m_pageSize;
        m_pages.insert(0, std::move(rows));
        m_recent.append(0);
    } else {
        QVector<Row> rows = readRows(text, params, true);
        m_count = rows.size();
        m_pages.insert(0, std::move(rows));
    }
    // Stored without the page limits, so totals can reuse the values and fetchPage() can add its
    // own offset.
    m_active = params;
    m_run = text;
    m_open = true;
    emit reopened();
    emit currentChanged(m_row);
}

void Query::refresh()
{
    const int row = m_row;
    openWith(withFilter(m_active));
    // openWith() went back to row 0; the old position is restored by number, not by record. If row
    // 12 was current and 10 rows are left, row 9 becomes current.
    if (row > 0 && m_count > 0)
        setRow(rowExists(row) ? row : qMax(0, recordCount() - 1));
}

void Query::refreshAs(const QString& sql, const QString& totalsSql)
{
    if (!m_open)
        return;
    // setSQL() wipes these, so they are put aside first and restored before refresh() reads them.
    const Params active = m_active;
    const QList<Condition> filter = m_filter;
    const int row = m_row;
    setSQL(sql);
    m_totalsSql = totalsSql;
    m_filter = filter;
    m_active = active;
    m_row = row;
    refresh();
}

int Query::recordCount() const
{
    if (!m_countKnown)
        learnCount(int(aggregate(QStringLiteral("count(*)")).toLongLong()), true);
    return m_count;
}

int Query::fetchMore()
{
    // m_count is the first row not yet known to exist, so asking for it loads the page it falls
    // in.
    if (m_open && !m_countKnown)
        rowExists(m_count);
    return m_count;
}

bool Query::rowExists(int row) const
{
    if (!m_open || row < 0)
        return false;
    if (row < m_count)
        return true;
    if (m_countKnown)
        return false;
    // With a page size of 50 and 50 rows known, row 110 asks for page 2; if that holds 20 rows,
    // the result ends at 2*50+20=120 and the row exists. An unpaged result was opened with
    // m_countKnown set and has returned already, so the division does not meet a page size of 0.
    const int page = row / m_pageSize;
    fetchPage(page);
    const int read = m_pages.value(page).size();
    if (read > 0)
        learnCount(page * m_pageSize + read, read < m_pageSize);
    else
        recordCount(); // the result ends somewhere before this page
    return row < m_count;
}

void Query::learnCount(int count, bool whole) const
{
    // A partial count can only raise m_count, but a whole one replaces it and may lower it when
    // rows have gone. rowsKnown() reports growth only.
    const bool grew = count > m_count;
    m_count = qMax(m_count, count);
    if (whole) {
        m_count = count;
        m_countKnown = true;
    }
    if (grew)
        emit const_cast<Query*>(this)->rowsKnown(m_count);
}

void Query::reload()
{
    if (!m_open)
        return;
    // Emits nothing, so callers announce the change themselves. Pages come back on demand through
    // rowAt(), but the count is taken at once to keep m_row inside the result.
    m_pages.clear();
    m_recent.clear();
    m_count = int(aggregate(QStringLiteral("count(*)")).toLongLong());
    m_countKnown = true;
    if (m_row >= m_count)
        m_row = qMax(0, m_count - 1);
}

void Query::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_pages.clear();
    m_recent.clear();
    m_active.clear();
    m_count = 0;
    m_countKnown = true;
    m_row = 0;
    emit reopened();
}

QVariant Query::aggregate(const QString& expression) const
{
    if (m_run.isEmpty() && !m_open)
        throw Error(QStringLiteral("数据集没有打开"), m_sql);
    // Both texts go into one arg() call, so a "%1" inside the statement is not mistaken for a
    // place marker.
    const QString text = QStringLiteral("select %1 from (%2)").arg(expression, totalsText());
    sqlite3_stmt* stmt = m_connection.prepare(text);
    StatementGuard guard{stmt};
    bindAll(stmt, m_active, text);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        fail(rc, text);
    return rc == SQLITE_ROW ? readColumn(stmt, 0) : QVariant();
}

double Query::total(const QString& column) const
{
    // TOTAL gives 0.0 for no rows, where SUM would give null.
    return aggregate(QStringLiteral("TOTAL([%1])").arg(column)).toDouble();
}

QVector<double> Query::totalsCounting(const QStringList& columns) const
{
    if (m_run.isEmpty() && !m_open)
        throw Error(QStringLiteral("数据集没有打开"), m_sql);
    QStringList expressions{QStringLiteral("count(*)")};
    for (const QString& column : columns)
        expressions << QStringLiteral("TOTAL([%1])").arg(column);
    const QString text = QStringLiteral("select %1 from (%2)").arg(expressions.join(QLatin1Char(',')), totalsText());
    sqlite3_stmt* stmt = m_connection.prepare(text);
    StatementGuard guard{stmt};
    bindAll(stmt, m_active, text);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW)
        fail(rc, text);
    QVector<double> totals;
    for (int c = 0; c < columns.size(); ++c)
        totals << sqlite3_column_double(stmt, c + 1);
    // Column 0 of the same pass holds the row count, which saves a paged result a later count of
    // its own.
    if (m_open && m_pageSize > 0)
        learnCount(int(sqlite3_column_int64(stmt, 0)), true);
    return totals;
}

void Query::forEachRow(const std::function<void(const QVector<QVariant>& values)>& visit) const
{
    if (!m_open)
        return;
    if (m_pageSize == 0) {
        for (const Row& row : m_pages.value(0))
            visit(row.values);
        return;
    }
    // A paged result is streamed from the database in one run, without filling or evicting pages.
    QuerySnapshot::walk(m_connection, m_run, m_active, m_rowidColumn, visit);
}

QuerySnapshot Query::snapshot() const
{
    QuerySnapshot snapshot;
    if (!m_open)
        return snapshot;
    // Copies the text and values, so later changes to the query do not reach the snapshot. Rows
    // are not copied but read when walked, so the Connection must still exist then. recordCount()
    // may run a count here.
    snapshot.m_connection = &m_connection;
    snapshot.m_run = m_run;
    snapshot.m_pageRun = pageText(m_run);
    snapshot.m_params = m_active;
    snapshot.m_columns = m_columns;
    snapshot.m_rowidColumn = m_rowidColumn;
    snapshot.m_count = recordCount();
    return snapshot;
}

void QuerySnapshot::forEachRow(int first, int count, const Visit& visit) const
{
    // SQLite takes a negative limit as no limit at all, so such counts are turned away here.
    if (!m_connection || count <= 0 || first < 0)
        return;
    QMap<QString, QVariant> params = m_params;
    params.insert(kLimit, count);
    params.insert(kOffset, first);
    walk(*m_connection, m_pageRun, params, m_rowidColumn, visit);
}

void QuerySnapshot::walk(Connection& connection, const QString& text, const QMap<QString, QVariant>& params,
                         int rowidColumn, const Visit& visit)
{
    sqlite3_stmt* stmt = connection.prepare(text);
    StatementGuard guard{stmt};
    Query::bindAll(stmt, params, text);
    const int columnCount = sqlite3_column_count(stmt);
    // One vector is reused for all rows, so visit must copy what it wants to keep.
    QVector<QVariant> values;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            connection.raise(rc, text);
        values.clear();
        for (int c = 0; c < columnCount; ++c)
            if (c != rowidColumn)
                values.append(Query::readColumn(stmt, c));
        visit(values);
    }
}

void Query::fetchPage(int page) const
{
    constexpr int kKeptPages = 8;
    Params params = m_active;
    params.insert(kLimit, m_pageSize);
    // Widened before multiplying, so a far page does not overflow int; page 3 of 50 rows starts at
    // offset 150.
    params.insert(kOffset, qint64(page) * m_pageSize);
    // readRows only touches the row bookkeeping when asked to name the columns.
    QVector<Row> rows = const_cast<Query*>(this)->readRows(pageText(m_run), params, false);
    m_pages.insert(page, std::move(rows));
    m_recent.removeOne(page);
    m_recent.append(page);
    const int current = m_row / m_pageSize;
    while (m_recent.size() > kKeptPages) {
        // m_recent runs from the longest unused page to the newest. The page of the current row is
        // spared: with nine pages held and that one first, the second goes.
        const int old = m_recent.first() == current && m_recent.size() > 1 ? m_recent.at(1) : m_recent.first();
        m_recent.removeOne(old);
        m_pages.remove(old);
    }
}

const Query::Row* Query::rowAt(int row) const
{
    // The pointer returned stays good only until pages are next fetched or changed, since that may
    // evict or move the row.
    if (!rowExists(row))
        return nullptr;
    const int page = m_pageSize > 0 ? row / m_pageSize : 0;
    const int index = m_pageSize > 0 ? row % m_pageSize : row;
    auto it = m_pages.constFind(page);
    if (it == m_pages.constEnd()) {
        fetchPage(page);
        it = m_pages.constFind(page);
    } else if (m_pageSize > 0 && m_recent.last() != page) {
        // Moves the page to the newest end, which delays its eviction. m_recent is empty for an
        // unpaged result, hence the page size test before last().
        m_recent.removeOne(page);
        m_recent.append(page);
    }
    if (it == m_pages.constEnd() || index >= it->size())
        return nullptr; // the table shrank under a paged result
    return &it->at(index);
}

Query::Row* Query::mutableRowAt(int row)
{
    if (!rowAt(row))
        return nullptr;
    const int page = m_pageSize > 0 ? row / m_pageSize : 0;
    const int index = m_pageSize > 0 ? row % m_pageSize : row;
    return &m_pages[page][index];
}

void Query::insertRow(const Row& row)
{
    // Page 0 is the whole result only when the query is unpaged, so callers check isPaged() first.
    m_pages[0].append(row);
    m_count = m_pages[0].size();
}

void Query::removeRow(int row)
{
    m_pages[0].removeAt(row);
    m_count = m_pages[0].size();
}

int Query::execSQL()
{
    sqlite3_stmt* stmt = m_connection.prepare(m_sql);
    StatementGuard guard{stmt};
    bindAll(stmt, m_params, m_sql);
    int rc;
    // Rows a statement may return are stepped over and dropped, because the work is complete only
    // at SQLITE_DONE. The bound values stay, unlike with open(), so a statement can run again with
    // some of them rebound.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(rc, m_sql);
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
            throw Error(QStringLiteral("数据集没有打开"), m_sql);
        throw Error(QStringLiteral("找不到字段 [%1]").arg(name), m_sql);
    }
    return field(c);
}

QVariant Query::field(int column) const
{
    return hasRow() ? value(m_row, column) : QVariant();
}

QVariant Query::value(int row, int column) const
{
    const Row* r = rowAt(row);
    return r ? r->values.value(column) : QVariant();
}

bool Query::isFalse(const QString& name) const
{
    if (!hasRow())
        return false;
    // Null is not false. Both conversions are needed: 0.3 gives 0 as an integer but not as a
    // double, so it does not count as false.
    const QVariant v = fieldByName(name);
    if (v.isNull())
        return false;
    return v.toLongLong() == 0 && v.toDouble() == 0.0;
}

// ---- Dataset ----

namespace {

// The table after the first FROM and what the statement calls it: "from [顾客开单] a" gives
// ("顾客开单", "a"), "from [顾客开单]" gives ("顾客开单", "顾客开单").
std::pair<QString, QString> tableAfterFrom(const QString& sql)
{
    static const QRegularExpression re(
        QStringLiteral(
            R"(\bfrom\s+(\[[^\]]+\]|[A-Za-z_][A-Za-z0-9_]*)(?:\s+(?:as\s+)?(\[[^\]]+\]|[A-Za-z_][A-Za-z0-9_]*))?)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList keywords = {QStringLiteral("where"),  QStringLiteral("order"),    QStringLiteral("group"),
                                         QStringLiteral("join"),   QStringLiteral("left"),     QStringLiteral("inner"),
                                         QStringLiteral("cross"),  QStringLiteral("natural"),  QStringLiteral("on"),
                                         QStringLiteral("limit"),  QStringLiteral("union"),    QStringLiteral("having"),
                                         QStringLiteral("outer"),  QStringLiteral("indexed"),  QStringLiteral("not"),
                                         QStringLiteral("except"), QStringLiteral("intersect")};
    const auto m = re.match(sql);
    if (!m.hasMatch())
        return {};
    auto bare = [](QString t) { return t.startsWith(QLatin1Char('[')) ? t.mid(1, t.size() - 2) : t; };
    const QString table = bare(m.captured(1));
    QString alias = m.captured(2);
    // The pattern takes any word after the table as its alias, so "from t where" captures "where";
    // the keyword list sorts that out.
    if (alias.isEmpty() || keywords.contains(alias, Qt::CaseInsensitive))
        return {table, table};
    return {table, bare(alias)};
}

// With an explicit table name, the alias the statement gives that table, if any.
QString aliasOf(const QString& sql, const QString& table)
{
    // Escaping lets a table name hold characters special to a pattern. With table b, "from [a] x
    // join [b] y" gives y.
    const QRegularExpression re(
        QStringLiteral(R"((?:\bfrom|\bjoin|,)\s+(?:\[%1\]|%1)\s+(?:as\s+)?(\[[^\]]+\]|[A-Za-z_][A-Za-z0-9_]*))")
            .arg(QRegularExpression::escape(table)),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(sql);
    static const QStringList keywords = {QStringLiteral("where"), QStringLiteral("order"), QStringLiteral("group"),
                                         QStringLiteral("join"),  QStringLiteral("left"),  QStringLiteral("inner"),
                                         QStringLiteral("cross"), QStringLiteral("on"),    QStringLiteral("limit")};
    if (!m.hasMatch() || keywords.contains(m.captured(1), Qt::CaseInsensitive))
        return table;
    QString alias = m.captured(1);
    return alias.startsWith(QLatin1Char('[')) ? alias.mid(1, alias.size() - 2) : alias;
}

QString quoted(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

const QRegularExpression& selectHead()
{
    // The statement must start with select. "select distinct" is turned away, because an added
    // rowid would make equal rows differ.
    static const QRegularExpression re(QStringLiteral(R"(^\s*select\s+(?!distinct\b))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

Dataset::Dataset(Connection& connection, const QString& sql, const QString& table, QObject* parent)
    : Query(connection, sql, parent)
{
    if (!table.isEmpty()) {
        m_table = table;
        m_explicitTable = true;
    }
    // The base constructor does not call this, and a virtual call from there would not reach this
    // override.
    sqlChanged();
}

void Dataset::setSQL(const QString& sql, const QString& table)
{
    // Set before Query::setSQL(), which ends in sqlChanged() and so reads both.
    m_table = table;
    m_explicitTable = !table.isEmpty();
    Query::setSQL(sql);
}

void Dataset::sqlChanged()
{
    if (m_explicitTable) {
        m_alias = aliasOf(m_sql, m_table);
    } else {
        const auto [table, alias] = tableAfterFrom(m_sql);
        m_table = table;
        m_alias = alias;
    }
    m_state = State::Browse;
    m_pending.clear();
}

QString Dataset::runText() const
{
    const QString text = Query::runText();
    const auto m = selectHead().match(text);
    if (m_table.isEmpty() || !m.hasMatch())
        return text;
    // "select a.* from [顾客开单] a" becomes "select [a].rowid as __rowid__, a.* from [顾客开单] a". The
    // alias is used because SQL hides the table's own name once it has one.
    return text.left(m.capturedEnd()) + quoted(m_alias) + QStringLiteral(".rowid as ") + kRowidColumn +
           QStringLiteral(", ") + text.mid(m.capturedEnd());
}

void Dataset::open()
{
    m_state = State::Browse;
    m_pending.clear();
    m_origins.clear();
    Query::open();
    if (m_rowidColumn < 0)
        return;
    // Source column of each result column, for writing back aliased columns.
    sqlite3_stmt* stmt = m_connection.prepare(m_run);
    // The statement is asked only for its column data and not stepped, so it needs no reset. The
    // origin names require an SQLite built with column metadata.
    const int n = sqlite3_column_count(stmt);
    for (int c = 0; c < n; ++c) {
        if (c == m_rowidColumn)
            continue;
        const char* origin = sqlite3_column_origin_name(stmt, c);
        const char* table = sqlite3_column_table_name(stmt, c);
        // Expressions have no origin, and columns of joined tables are not ours; both get an empty
        // entry, which sourceColumn() refuses to write. The list skips the rowid, so it lines up
        // with m_columns.
        const bool ours = origin && table && m_table.compare(QString::fromUtf8(table), Qt::CaseInsensitive) == 0;
        m_origins << (ours ? QString::fromUtf8(origin) : QString());
    }
}

qint64 Dataset::rowid() const
{
    const Row* r = hasRow() ? rowAt(m_row) : nullptr;
    return r ? r->rowid : 0;
}

QString Dataset::sourceColumn(const QString& name) const
{
    // With "select price as p", the name p leads to price, the column that the update or insert
    // has to name.
    const int c = columnIndex(name);
    if (c >= 0 && c < m_origins.size() && !m_origins.at(c).isEmpty())
        return m_origins.at(c);
    if (m_state == State::Insert && c < 0)
        return name; // a column of the table that the statement does not show
    if (c < 0)
        throw Error(QStringLiteral("找不到字段 [%1]").arg(name), m_sql);
    throw Error(QStringLiteral("字段 [%1] 不能修改").arg(name), m_sql);
}

void Dataset::edit()
{
    if (!hasRow())
        throw Error(QStringLiteral("数据集没有当前记录"), m_sql);
    if (m_rowidColumn < 0)
        throw Error(QStringLiteral("数据集不能修改"), m_sql);
    m_state = State::Edit;
    m_pending.clear();
}

void Dataset::append()
{
    if (!m_open)
        throw Error(QStringLiteral("数据集没有打开"), m_sql);
    // Only a table name is needed and, unlike in edit(), no rowid, since an insert addresses no
    // existing row.
    if (m_table.isEmpty())
        throw Error(QStringLiteral("数据集不能修改"), m_sql);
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
        // With nothing changed no update runs, but the row is still read back below. With a and b
        // changed the text is "update [t] set [a]=:p0,[b]=:p1 where rowid=:__rowid__"; the loops
        // that write and bind the marks must walk an unchanged m_pending in the same order.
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
        // SQLite accepts no empty column list, so an insert with no fields uses the form that
        // takes the defaults.
        const QString text = cols.isEmpty()
                                 ? QStringLiteral("insert into %1 default values").arg(quoted(m_table))
                                 : QStringLiteral("insert into %1 (%2) values (%3)")
                                       .arg(quoted(m_table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        Query insert(m_connection, text);
        k = 0;
        for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it, ++k)
            insert.bind(QStringLiteral("p%1").arg(k), it.value());
        insert.execSQL();
        // Has to follow the insert directly, as another insert on the connection would change it.
        id = m_connection.lastInsertRowId();
    }
    // Reached only on success: if the statement throws, the state and m_pending stay, and post()
    // can be tried again or cancel() called.
    const bool inserted = m_state == State::Insert;
    m_state = State::Browse;
    m_pending.clear();
    if (isPaged()) {
        // Where a new row falls in a paged result is the database's to say: read it again.
        reload();
        // m_row keeps its number where it can, so it may now point at another record.
        emit reopened();
        emit currentChanged(m_row);
        return;
    }
    // Read the row back so that defaults and stored forms show as the database holds them.
    Query back(m_connection, QStringLiteral("select * from %1 where rowid=:id").arg(quoted(m_table)));
    back.bind(QStringLiteral("id"), id);
    back.open();
    Row row;
    row.rowid = id;
    row.values.resize(m_columns.size());
    const Row* old = inserted ? nullptr : rowAt(m_row);
    for (int c = 0; c < m_columns.size(); ++c) {
        // Columns without an origin, such as expressions or joined columns, are not worked out
        // again: after an edit they keep their old value, after an insert they stay null until the
        // result is read anew.
        const QString origin = c < m_origins.size() ? m_origins.at(c) : QString();
        if (!origin.isEmpty() && back.hasRow())
            row.values[c] = back.fieldByName(origin);
        else if (old)
            row.values[c] = old->values.value(c);
    }
    if (inserted) {
        insertRow(row);
        m_row = m_count - 1;
        emit reopened();
        emit currentChanged(m_row);
    } else {
        *mutableRowAt(m_row) = row;
        emit rowChanged(m_row);
    }
}

void Dataset::remove()
{
    if (!hasRow())
        throw Error(QStringLiteral("数据集没有当前记录"), m_sql);
    if (m_rowidColumn < 0)
        throw Error(QStringLiteral("数据集不能修改"), m_sql);
    Query del(m_connection, QStringLiteral("delete from %1 where rowid=:id").arg(quoted(m_table)));
    del.bind(QStringLiteral("id"), rowid());
    del.execSQL();
    if (isPaged()) {
        reload();
    } else {
        // The row after the deleted one becomes current; deleting the last of 3 moves m_row from 2
        // to 1, and deleting the only row leaves it at 0.
        removeRow(m_row);
        if (m_row >= m_count && m_row > 0)
            m_row = m_count - 1;
    }
    m_state = State::Browse;
    emit reopened();
    emit currentChanged(m_row);
}

namespace {

void bindAll(Query& q, const QVariantMap& values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bind(it.key(), it.value());
}

} // namespace

int execute(Connection& connection, const QString& sql, const QVariantMap& values)
{
    Query q(connection, sql);
    bindAll(q, values);
    return q.execSQL();
}

QVariant lookUp(Connection& connection, const QString& sql, const QVariantMap& values)
{
    Query q(connection, sql);
    bindAll(q, values);
    q.open();
    // No row and a null in the first column look alike to the caller.
    return q.hasRow() ? q.field(0) : QVariant();
}

QString likePattern(const QString& text)
{
    QString escaped = text;
    // Backslashes go first, or those added for % and _ would be doubled in turn. "50%" gives
    // "%50\%%", which works only with escape '\' in the statement.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

bool findsAtLeast(Connection& connection, const QString& sql, const QVariantMap& values, qint64 enough)
{
    QVariantMap bound = values;
    bound.insert(QStringLiteral("__enough"), enough);
    // The inner limit ends the search once enough rows are found, however large the table. The
    // given statement must not have a limit of its own.
    return lookUp(connection, QStringLiteral("select count(*) from (%1 limit :__enough)").arg(sql), bound)
               .toLongLong() >= enough;
}

} // namespace data
