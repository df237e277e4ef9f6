#pragma once

// The data set every benchmark runs on: three years of a centre's business, generated once and
// cached in the build folder, and the helpers that open it and show how SQLite plans a statement.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>
#include <string>
#include <vector>

class TzorvexDMForm;

namespace bench {

struct DataSet
{
    QString file;            // <build>/bench-data/three-years.vrd, without statistics (no ANALYZE)
    QByteArray key;          // its database password
    QDateTime now;           // the moment the business stops: open lines run up to it
    double buildSeconds = 0; // time spent generating it in this run; 0 when the cache was used
};

// The data set's moment, known without opening anything.
QDateTime dataSetMoment();

// The cached data set, generated when it is missing or was made by another generator version or
// for another schema. Several benchmark programs may ask at once: one builds, the others wait.
const DataSet& dataSet();

// Row counts of the tables that grow with the business, in a fixed order.
QList<QPair<QString, qint64>> dataSetCounts();

// A private copy of the data set in a temporary folder, removed with the object.
class DataSetCopy
{
public:
    DataSetCopy();
    QString file() const { return m_file; }

private:
    QTemporaryDir m_dir;
    QString m_file;
};

// A copy opened as the program's data module (also the global zorvexDMForm), with the clock fixed
// at the data set's moment. The module closes and the global is cleared when the object goes.
class OpenDataSet
{
public:
    OpenDataSet();
    ~OpenDataSet();
    OpenDataSet(const OpenDataSet&) = delete;
    OpenDataSet& operator=(const OpenDataSet&) = delete;
    TzorvexDMForm& dm() { return *m_dm; }
    QString file() const { return m_copy.file(); }

private:
    DataSetCopy m_copy;
    std::unique_ptr<TzorvexDMForm> m_dm;
};

struct QueryPlans
{
    QStringList withoutStatistics;
    QStringList afterAnalyze;
    // Tables read whole ("SCAN TABLE ...") in either plan.
    QStringList scannedTables;
};

// EXPLAIN QUERY PLAN of one statement on the data set as generated and on a copy after ANALYZE
// (made once and cached beside the data set), printed under title. Parameters named in params are
// bound; the others stay null.
QueryPlans printQueryPlans(const QString& title, const QString& sql, const QVariantMap& params = {});

// Whether a table grows with the business: a plan that reads it whole is slower every year.
bool isGrowingTable(const QString& table);

// The plans of the statement texts that read or write rows (select, insert, update, delete, with),
// each printed through printQueryPlans under title. Returns a line for each step of a plan that
// scans a growing table: the table's step and the statement.
QStringList printStatementPlans(const QString& title, const std::vector<std::string>& texts);

// The lines printStatementPlans returned, under one heading, or that no plan scans a growing table.
void printGrowingScans(const QStringList& scans);

} // namespace bench
