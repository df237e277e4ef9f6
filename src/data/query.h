#pragma once

#include "data/connection.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVector>

#include <functional>

namespace data {

// Formats in which dates and times are stored and bound (never Qt's ISO form with a 'T').
inline constexpr const char* kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr const char* kTimeFormat = "HH:mm:ss";
QString dateTimeText(const QDateTime& value);
QString dateText(const QDate& value); // a date alone is stored at 00:00:00
QString timeText(const QTime& value);
// Reads a stored date-time text (also a bare date or time); invalid when empty or unreadable.
QDateTime parseDateTime(const QVariant& value);
QTime parseTime(const QVariant& value);

// What reading an open result again later needs, apart from the Query that opened it (which its
// window may reopen meanwhile): its connection, run text, bound values, columns and row count.
// Every read is one statement, reset before it returns, so no read stays open between calls.
class QuerySnapshot
{
public:
    using Visit = std::function<void(const QVector<QVariant>& values)>;

    int rowCount() const { return m_count; }
    const QStringList& columns() const { return m_columns; }
    // Rows first .. first + count - 1 in the result's order, in one pass of one bounded statement
    // (all of them: 0, rowCount()); fewer where the result now ends sooner.
    void forEachRow(int first, int count, const Visit& visit) const;

private:
    friend class Query;
    // Steps one statement to its end, each row's values but the hidden rowid to visit.
    static void walk(Connection& connection, const QString& text, const QMap<QString, QVariant>& params,
                     int rowidColumn, const Visit& visit);

    Connection* m_connection = nullptr;
    QString m_run;
    QString m_pageRun; // the run text reading a range, as the query reads its pages
    QMap<QString, QVariant> m_params;
    QStringList m_columns;
    int m_rowidColumn = -1;
    int m_count = 0;
};

// A statement with :name parameters. open() reads the result and stands on the first row;
// execSQL() runs a change. The statement text may be replaced between uses (the generic members).
//
// Binding: the values bound before an open() are used by that open and then consumed, so every
// reading binds each parameter it names; a value one caller bound never reaches the next
// caller's result (a parameter left unbound is an error). refresh(), the pages of a paged result
// and the counts and sums below reuse the values of the open result. execSQL() keeps its values
// until setSQL() or clearBindings(), so a batch binds what stays the same once and the rest per
// row; the shared change member ADOQ_change gets a new text, and so fresh values, before each use.
//
// Paging: with a page size set, open() reads only the first page; other pages are read when a row
// of theirs is asked for, a few kept at a time. The rows are counted in SQL only when somebody
// asks for the count (recordCount()); walking with eof()/next() and a grid growing as it scrolls
// (knownRowCount(), fetchMore()) need no count. No statement stays open between calls. A paged
// statement needs an order that is total (end it with rowid).
class Query : public QObject
{
    Q_OBJECT
public:
    explicit Query(Connection& connection, const QString& sql = {}, QObject* parent = nullptr);
    ~Query() override;

    Connection& connection() const { return m_connection; }
    // Closes the query and replaces its statement; bound values and the filter are dropped. One operation for
    // every kind of query (a dataset also finds its source table in the new text).
    void setSQL(const QString& sql);
    QString sql() const { return m_sql; }

    // Values: QString/text, int/qint64, double, bool (stored 0/1), QDate, QDateTime, QTime, null.
    void bind(const QString& name, const QVariant& value);
    void clearBindings() { m_params.clear(); }

    // A filter on the open result: conditions joined with "and" to the statement's own WHERE,
    // their values bound at every open (they are the filter's, not consumed). Contains matches
    // the text literally ("%", "_" and "\\" are no wildcards), ASCII case ignored.
    struct Condition
    {
        enum Match
        {
            Equals,
            Contains,
            AtLeast,
            AtMost
        };
        QString column; // as the statement names it: "[名称]", "a.[名称]"
        Match match = Equals;
        QVariant value;
    };
    // Takes effect at the next open() or refresh().
    void setFilter(const QList<Condition>& conditions) { m_filter = conditions; }
    void clearFilter() { m_filter.clear(); }
    bool isFiltered() const { return !m_filter.isEmpty(); }
    const QList<Condition>& filter() const { return m_filter; }

    // Another statement giving the same rows with the same parameters, read another way, for the
    // counts and sums of the result (aggregate, total, totalsCounting, recordCount); the filter
    // applies to it too. Dropped by setSQL. Empty: the statement itself.
    void setTotalsSQL(const QString& sql) { m_totalsSql = sql; }
    // Rows per page; 0 (the default) reads every row at open(). Takes effect at the next open().
    void setPageSize(int rows) { m_pageSize = rows > 0 ? rows : 0; }
    int pageSize() const { return m_pageSize; }
    bool isPaged() const { return m_pageSize > 0; }
    static constexpr int kDefaultPageSize = 200;
    // Pages of a statement over this one table (named as its FROM names it, conditions and order
    // naming its columns, not the result's aliases) are chosen by rowid first, then read whole:
    // for a long period sorted in another order than its index's, an index holding the
    // conditions' and the order's columns picks a page without reading every row. Empty: plain.
    void setKeyedPages(const QString& table) { m_keyTable = table; }

    virtual void open();
    // Opens the same statement again with the values of the open result, staying on the same row
    // number where the result still has it.
    void refresh();
    // refresh() through another statement naming the same parameters (the filter kept): for a
    // result its window reads through one of two statements.
    void refreshAs(const QString& sql, const QString& totalsSql = {});
    void close();
    bool isOpen() const { return m_open; }
    int execSQL(); // returns the number of rows changed

    // An aggregate over the rows of the open result, computed by the database under the same
    // bound conditions: aggregate("count(*)"), aggregate("TOTAL([消费金额])").
    QVariant aggregate(const QString& expression) const;
    double total(const QString& column) const;
    // The TOTAL of each column, with the count of rows, in one pass of the database (a report's
    // sums): the count is kept as recordCount().
    QVector<double> totalsCounting(const QStringList& columns) const;

    // Walking the result. recordCount() is the number of rows of the whole result: a paged result
    // whose rows are not all known yet counts them in SQL first.
    int recordCount() const;
    // Rows known to exist without counting: all of them once isCountKnown(), else those up to the
    // last page read. fetchMore() reads the page after them and returns the rows known then.
    int knownRowCount() const { return m_count; }
    bool isCountKnown() const { return m_countKnown; }
    int fetchMore();
    // Every row of the open result in its order, the values as value() gives them. A paged result
    // is run once more whole, in one pass: reading it page by page would skip over every row
    // before each page again.
    void forEachRow(const std::function<void(const QVector<QVariant>& values)>& visit) const;
    // The open result as a report keeps it, counted now when its count is not known yet; a closed
    // query gives an empty one. A paged result's order is total, so reading it again by ranges
    // gives the same rows.
    QuerySnapshot snapshot() const;
    bool isEmpty() const { return m_count == 0; }
    bool eof() const { return !rowExists(m_row); }
    void first() { setRow(0); }
    void next() { setRow(m_row + 1); }
    int row() const { return m_row; }
    void setRow(int row);
    bool hasRow() const { return rowExists(m_row); }

    // Columns as the statement returns them (hidden bookkeeping columns left out).
    int columnCount() const { return m_columns.size(); }
    QStringList columns() const { return m_columns; }
    int columnIndex(const QString& name) const; // -1 when absent

    // Current row. An unknown column is an error; no current row reads as null.
    QVariant fieldByName(const QString& name) const;
    QVariant field(int column) const;
    QVariant value(int row, int column) const;
    QString text(const QString& name) const { return fieldByName(name).toString(); }
    double real(const QString& name) const { return fieldByName(name).toDouble(); }
    qint64 integer(const QString& name) const { return fieldByName(name).toLongLong(); }
    QDateTime dateTime(const QString& name) const { return parseDateTime(fieldByName(name)); }
    // A yes/no column: false only when a current row holds 0; no row counts as not false.
    bool isFalse(const QString& name) const;
    bool flag(const QString& name) const { return !isFalse(name) && hasRow(); }

signals:
    void reopened();           // opened, closed, or its rows replaced
    void rowChanged(int row);  // one row's values changed in place
    void rowsKnown(int count); // more rows of a paged result became known (knownRowCount())
    void currentChanged(int row);

protected:
    struct Row
    {
        qint64 rowid = 0;
        QVector<QVariant> values;
    };
    using Params = QMap<QString, QVariant>;

    // The text actually run: the statement with the filter's conditions; a dataset adds its
    // hidden rowid column.
    virtual QString runText() const;
    // Called by setSQL after the text changed.
    virtual void sqlChanged() {}
    // Reads the result with these values: counts it and reads its first page when paged.
    void openWith(const Params& params);
    Params withFilter(Params params) const; // params plus the filter's values
    // The row, read with its page when it is not in memory; null past the end.
    const Row* rowAt(int row) const;
    Row* mutableRowAt(int row);
    // Forgets the pages read and counts the rows again (after a write through a paged dataset).
    void reload();
    void insertRow(const Row& row); // an unpaged result: appended at the end
    void removeRow(int row);

    static QVariant readColumn(sqlite3_stmt* stmt, int column);
    static void bindAll(sqlite3_stmt* stmt, const Params& params, const QString& text);
    [[noreturn]] void fail(int rc, const QString& text) const;

    Connection& m_connection;
    QString m_sql;
    Params m_params; // bound for the next open() or execSQL()
    Params m_active; // the values of the open result
    QString m_run;   // the text of the open result
    QStringList m_columns;
    int m_row = 0;
    // Rows known to exist (see knownRowCount); the whole count when m_countKnown.
    mutable int m_count = 0;
    mutable bool m_countKnown = true;
    bool m_open = false;
    int m_rowidColumn = -1; // position of the hidden rowid in the statement's result

private:
    friend class QuerySnapshot;
    QVector<Row> readRows(const QString& text, const Params& params, bool named);
    QString pageText(const QString& text) const;
    // A statement with the filter's conditions.
    QString filtered(const QString& sql) const;
    // What the counts and sums of the open result run over, without its order.
    QString totalsText() const;
    QString m_keyTable;
    QString m_totalsSql;
    QString m_totalsRun; // m_totalsSql as the open result runs it
    void fetchPage(int page) const;
    // Whether the result has this row; reads its page when the rows are not all known yet.
    bool rowExists(int row) const;
    void learnCount(int count, bool whole) const;
    int m_pageSize = 0;
    QList<Condition> m_filter;
    // Page number -> rows; an unpaged result is page 0. Paged results keep the few most recently
    // used pages (m_recent, newest last).
    mutable QHash<int, QVector<Row>> m_pages;
    mutable QList<int> m_recent;
};

// A Query over one table that can also write its rows back: edit / append / setField / post
// write only the changed columns, by rowid; remove() deletes the current row.
class Dataset : public Query
{
    Q_OBJECT
public:
    // table: the single source table; empty means "the first table after FROM".
    explicit Dataset(Connection& connection, const QString& sql = {}, const QString& table = {},
                     QObject* parent = nullptr);

    // Replaces the statement and names its source table (with an alias, if the statement gives
    // the table one); plain setSQL() finds the table after FROM by itself.
    void setSQL(const QString& sql, const QString& table);
    using Query::setSQL;
    QString table() const { return m_table; }
    void open() override;

    void edit();
    void append();
    void setField(const QString& name, const QVariant& value);
    void post();
    void cancel();
    void remove();
    bool isEditing() const { return m_state != State::Browse; }
    qint64 rowid() const;

protected:
    QString runText() const override;
    void sqlChanged() override;

private:
    enum class State
    {
        Browse,
        Edit,
        Insert
    };
    QString sourceColumn(const QString& name) const;

    QString m_table;
    QString m_alias; // what the statement calls the table: its alias, or its name
    bool m_explicitTable = false;
    State m_state = State::Browse;
    QMap<QString, QVariant> m_pending;
    QStringList m_origins; // source column of each result column
};

// One bound statement, its values by parameter name; returns the rows it changed.
int execute(Connection& connection, const QString& sql, const QVariantMap& values = {});
// The first column of the first row a bound look-up finds; null when it finds none.
QVariant lookUp(Connection& connection, const QString& sql, const QVariantMap& values = {});
// The LIKE pattern (with escape '\\') that matches values containing text literally: "%", "_" and
// "\\" in it are no wildcards.
QString likePattern(const QString& text);
// Whether a bound statement finds at least `enough` rows; it is read no further than that, so a
// planner's choice between two statements costs at most `enough` index entries.
bool findsAtLeast(Connection& connection, const QString& sql, const QVariantMap& values, qint64 enough);

} // namespace data
