#pragma once

#include "data/query.h"

namespace reception {

// The search boxes' match: rows where either column contains the text, literally. The filter
// joins its conditions with "and", so the two columns are searched as one text with a separator
// that a typed text cannot hold; a match can therefore never span both columns.
inline data::Query::Condition eitherContains(const QString& first, const QString& second, QString text)
{
    text.remove(QChar(1));
    return {QStringLiteral("(ifnull(%1,'')||char(1)||ifnull(%2,''))").arg(first, second),
            data::Query::Condition::Contains, text};
}

} // namespace reception
