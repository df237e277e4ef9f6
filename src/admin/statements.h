#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "data/query.h"

// The statements of the administration functions, run on a given connection with named values.
namespace admin {

using data::execute;
using data::lookUp;
// A change of a table that must hold its row (the single-row settings, the company details):
// a missing row is an error, so the caller's transaction rolls back and says so.
void requireRow(int changed, const QString& table);

} // namespace admin
