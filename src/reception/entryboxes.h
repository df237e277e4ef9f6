#pragma once

#include <QDateTime>
#include <QString>

class QDateEdit;
class QLineEdit;
class QWidget;

// The date and time boxes of the reception dialogs: a date box "yyyy-MM-dd" with a calendar and
// a time box masked "99:99:99" beside it.
namespace reception {

QDateEdit* dateBox(QWidget* parent, const QString& name);
QLineEdit* timeBox(QWidget* parent, const QString& name);
// Puts a moment into a date box and its time box ("hh:nn:ss").
void showDateTime(QDateEdit* date, QLineEdit* time, const QDateTime& value);
// The two boxes as one date-time; throws the standard conversion error when they do not form one.
QDateTime readDateTime(const QDateEdit* date, const QLineEdit* time);
// The two boxes' texts joined by a blank, as the range filters take them.
QString dateTimeText(const QDateEdit* date, const QLineEdit* time);

} // namespace reception
