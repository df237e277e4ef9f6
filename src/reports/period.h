#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace reports {

// One end of a period typed as a date and a time of day ("hh:mm:ss"): the date-time when the time
// reads as one, otherwise the two texts joined by a blank, passed on unchanged.
QVariant periodBound(const QDate& date, const QString& time);
// The same end as the user sees it: "yyyy-MM-dd hh:mm:ss".
QString periodText(const QDate& date, const QString& time);
// The date-time an end reads as; throws the conversion error when it reads as none.
QDateTime periodDateTime(const QDate& date, const QString& time);
// A date box's text ("yyyy-MM-dd") as a date; a text that is no date goes on as it is.
QVariant dayBound(const QString& text);

// Whether the lines of a period are best read item by item, through the index on item and booking
// time: that costs a seek per item ever sold, where reading the lines in time order costs a sort of
// every line of the period by item. A period of less than a month goes in time order; one whose
// ends read as no date-time goes item by item, which is never slow.
bool readsByItem(const QVariant& begin, const QVariant& end);

} // namespace reports
