#pragma once

#include "data/query.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Small helpers shared by the reception writers and windows.
namespace reception {

using data::execute;
inline QVariant lookup(data::Connection& connection, const QString& sql, const QVariantMap& values = {})
{
    return data::lookUp(connection, sql, values);
}

// A search box's condition: the text found anywhere in either of two columns, matched literally.
// The two columns are searched as one text with a line break between them, which no typed search
// text holds, so a match never spans both.
data::Query::Condition containedInEither(const QString& first, const QString& second, const QString& text);

// A date box's text and a time box's text as one date-time; throws the standard conversion error
// when they do not form one.
QDateTime dateTimeOf(const QString& date, const QString& time);

} // namespace reception
