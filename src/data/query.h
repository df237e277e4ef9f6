#pragma once

#include "data/connection.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVector>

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

// A statement with :name parameters. open() materialises every row and stands on the first one;
// execSQL() runs a change. The statement text may be replaced between uses (the generic members).
class Query : public QObject
{
    Q_OBJECT
public:
    explicit Query(Connection& connection, const QString& sql = {}, QObject* parent = nullptr);
    ~Query() override;

    Connection& connection() const { return m_connection; }
    void setSQL(const QString& sql);
    QString sql() const { return m_sql; }

    // Values: QString/text, int/qint64, double, bool (stored 0/1), QDate, QDateTime, QTime, null.
    void bind(const QString& name, const QVariant& value);
    void clearBindings() { m_params.clear(); }

    virtual void open();
    void close();
    bool isOpen() const { return m_open; }
    int execSQL(); // returns the number of rows changed

    // Walking the result.
    int recordCount() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    bool eof() const { return !m_open || m_row >= m_rows.size(); }
    void first() { m_row = 0; }
    void next() { ++m_row; }
    int row() const { return m_row; }
    void setRow(int row);
    bool hasRow() const { return m_open && m_row >= 0 && m_row < m_rows.size(); }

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
    void reopened();          // opened, closed, or its rows replaced
    void rowChanged(int row); // one row's values changed in place
    void currentChanged(int row);

protected:
    struct Row
    {
        qint64 rowid = 0;
        QVector<QVariant> values;
    };
    static QVariant readColumn(sqlite3_stmt* stmt, int column);
    void bindAll(sqlite3_stmt* stmt);
    [[noreturn]] void fail(const QString& what) const;

    Connection& m_connection;
    QString m_sql;
    QMap<QString, QVariant> m_params;
    QStringList m_columns;
    QVector<Row> m_rows;
    int m_row = 0;
    bool m_open = false;
    int m_rowidColumn = -1; // position of the hidden rowid in the statement's result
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

    void setSQL(const QString& sql, const QString& table = {});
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

private:
    enum class State
    {
        Browse,
        Edit,
        Insert
    };
    QString sourceColumn(const QString& name) const;

    QString m_table;
    State m_state = State::Browse;
    QMap<QString, QVariant> m_pending;
    QStringList m_origins; // source column of each result column
};

} // namespace data
