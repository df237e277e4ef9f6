#pragma once

#include <QString>
#include <QVariant>

#include <string_view>

struct sqlite3_stmt;

namespace data {
class Connection;
}

namespace reports {

// Steps through a statement's result one row at a time without keeping the rows: for the one
// rebuild whose arithmetic must follow the records in order (a total re-rounded after each).
// Values are bound by name, dates and times in their stored form.
class StatementWalk
{
public:
    StatementWalk(data::Connection& connection, const QString& sql);
    ~StatementWalk();
    StatementWalk(const StatementWalk&) = delete;
    StatementWalk& operator=(const StatementWalk&) = delete;

    void bind(const QString& name, const QVariant& value);
    // The next row; false past the last. Binds every parameter first (an unbound one is an error).
    bool next();
    int columnIndex(const QString& name) const; // -1 when absent
    QVariant value(int column) const;
    // A number read as the value would convert: null is 0, a text only when it reads whole.
    double real(int column) const;
    qint64 integer(int column) const;
    QString text(int column) const { return value(column).toString(); }
    // The column's UTF-8 text, valid until the next step.
    std::string_view utf8(int column) const;

private:
    data::Connection& m_connection;
    QString m_sql;
    sqlite3_stmt* m_stmt = nullptr;
    QVariantMap m_values;
    bool m_started = false;
};

} // namespace reports
