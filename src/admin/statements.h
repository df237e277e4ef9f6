#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace data {
class Connection;
}

// The statements of the administration functions, run on a given connection with named values.
namespace admin {

// Runs one change; returns the number of rows it changed.
int execute(data::Connection& connection, const QString& sql, const QVariantMap& values = {});
// The first column of the first row a look-up finds; null when it finds none.
QVariant lookUp(data::Connection& connection, const QString& sql, const QVariantMap& values = {});
// A change of a table that must hold its row (the single-row settings, the company details):
// a missing row is an error, so the caller's transaction rolls back and says so.
void requireRow(int changed, const QString& table);

} // namespace admin
