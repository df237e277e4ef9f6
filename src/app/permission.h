#pragma once

#include <QString>

class TzorvexDMForm;

namespace app {

inline const QString kSuperUser = QStringLiteral("超级用户");

// The refusal shown when an operator may not use a function.
QString refusalText(const QString& functionName);

// Whether the operator may use the function: the super user always may; otherwise only a
// permission row saying no stops him (no row lets him through).
bool mayUse(TzorvexDMForm& dm, const QString& operatorName, const QString& functionName);

} // namespace app
