#pragma once

#include <QMap>
#include <QString>

namespace data {
class Connection;
}

namespace admin {

// Permission switches of the operator shown in the permission window. They are held here, not
// written, until the window writes them all together; switching a row back drops its change.
class PermissionToggles
{
public:
    // Inverts what the row shows; row is the list position, rowid the table row it was read from.
    void toggle(int row, qint64 rowid, bool stored);
    // What the row shows: its pending value, or the stored one.
    bool shown(int row, bool stored) const;
    bool isPending(int row) const { return m_changes.contains(row); }
    bool isEmpty() const { return m_changes.isEmpty(); }
    void clear() { m_changes.clear(); }
    // Writes every pending change in one transaction (joining the caller's); keeps them, so the
    // caller clears them once its action has committed.
    void write(data::Connection& connection) const;

private:
    struct Change
    {
        qint64 rowid = 0;
        bool value = false;
    };
    QMap<int, Change> m_changes;
};

// A new operator: his password stored as a hash, and one refused permission row per catalogue
// row, in catalogue order, so he may use no gated function until granted.
void insertOperator(data::Connection& connection, const QString& name, const QString& password);

// Every permission row of the operator.
void deletePermissions(data::Connection& connection, const QString& name);

// Stores a new password (as a hash) for the operator.
void setOperatorPassword(data::Connection& connection, const QString& name, const QString& password);

// Whether typed, exactly as typed, is the operator's stored password (false when there is no such operator).
bool checkOperatorPassword(data::Connection& connection, const QString& name, const QString& typed);

} // namespace admin
