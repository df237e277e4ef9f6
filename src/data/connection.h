#pragma once

#include "data/error.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

class Query;

// The one connection to the encrypted database file. It opens an existing file only, keys it
// on the raw handle and proves the key before anything else reads the file.
class Connection
{
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Throws data::Error when the file is missing, is not this system's database, the key is
    // wrong, the file or its folder cannot be written, or another program holds it past the busy
    // timeout.
    void open(const QString& path, const QByteArray& key);
    // How long a statement waits for a lock another connection holds before it fails; applies
    // from the next open(), to the key check and to every read and write after it.
    void setBusyTimeout(int milliseconds) { m_busyTimeout = milliseconds; }
    int busyTimeout() const { return m_busyTimeout; }
    // Closes every query on the connection too.
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }
    sqlite3* handle() const { return m_db; }

    // A prepared statement for this text, cached until the connection closes.
    sqlite3_stmt* prepare(const QString& sql);
    // Runs statements without parameters or results (scripts, pragmas of the layer itself).
    void exec(const QString& sql);
    qint64 lastInsertRowId() const;
    int changes() const;
    QString lastError() const;
    // Throws the Error for a failed call: the user's message from the result code, SQLite's text
    // and the statement as the detail.
    [[noreturn]] void raise(int rc, const QString& statement) const;

    // Transaction depth, kept by data::Transaction.
    int transactionDepth() const { return m_depth; }

    // Bumped on every open and close, so that models can tell their rows are gone.
    quint64 generation() const { return m_generation; }

private:
    friend class Transaction;
    friend class Query;
    QList<Query*> m_queries; // every query made on this connection, closed with it
    void finalizeAll();

    sqlite3* m_db = nullptr;
    int m_busyTimeout = 5000;
    QString m_path;
    QHash<QString, sqlite3_stmt*> m_statements;
    int m_depth = 0;
    bool m_rollbackOnly = false;
    quint64 m_generation = 0;
};

// One user action: everything written between construction and commit() lands together or not at
// all. An inner transaction joins the outer one; if any level is left without commit() the whole
// action is rolled back when the outermost level ends. A transaction belongs to the connection as
// it was opened when the transaction began: once the connection is closed or reopened (restore,
// compaction) it does nothing more, and its commit() reports that the action did not complete.
class Transaction
{
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    bool current() const;
    Connection& m_connection;
    quint64 m_generation;
    bool m_done = false;
};

} // namespace data
