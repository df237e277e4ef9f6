#pragma once

#include <QString>

// The permission gate every guarded action passes first: for the current operator, shows the
// refusal and returns false when the operator may not use the function.
bool CheckFunctionPermission(const QString& functionName);
