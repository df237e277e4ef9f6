#pragma once

#include "admin/roomtypes.h"

namespace data {
class Connection;
}

// The deletions of the settings window with the rows that hang on each deleted row. Each runs
// inside the caller's transaction and returns what the board must follow after the commit.
namespace admin {

// A hand tag or room in this state is in use and may be neither changed nor deleted.
bool tagInUse(const QString& state);
// Whether a hand tag or room of the type is in use.
bool typeInUse(data::Connection& connection, const TypeName& type);

// The type numbered id, its hand tags and rooms whatever their state, and for a room type its
// goods category, the category's goods and commission rules. A room type named like a system
// category takes only its rooms' own goods items; the category, its goods and rules stay.
BoardChange deleteType(data::Connection& connection, qint64 id, const TypeName& type);
// The hand tag or room with that ID; a room takes its goods item with it, unless the number is
// that of a bath fee.
BoardChange deleteTag(data::Connection& connection, qint64 id, const QString& number, const TypeName& type);
// A goods category with its goods (never the bath fees); its commission rules stay.
void deleteCategory(data::Connection& connection, const QString& name);
// A technician with his shift assignments.
void deleteTechnician(data::Connection& connection, const QString& number);
// A discount scheme with its item rates.
void deleteScheme(data::Connection& connection, const QString& name);

} // namespace admin
