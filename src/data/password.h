#pragma once

#include <QString>

namespace data {

// Operator and member-card passwords are stored as salted one-way hashes (Argon2id).
QString hashPassword(const QString& password);
// True when typed matches stored. A stored value that is not a hash (a database provisioned with
// readable passwords) is compared as plain text, exactly.
bool verifyPassword(const QString& stored, const QString& typed);
bool isPasswordHash(const QString& stored);

} // namespace data
