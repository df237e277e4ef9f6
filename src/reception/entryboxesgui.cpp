/*
 * Builds the paired date and time boxes and converts between them and a date-time. Reading works
 * on the boxes' texts through dateTimeOf.
 */
#include "reception/entryboxes.h"

#include "reception/statements.h"

#include <QDateEdit>
#include <QLineEdit>

namespace reception {

QDateEdit* dateBox(QWidget* parent, const QString& name)
{
    auto* box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    box->setCalendarPopup(true);
    return box;
}

QLineEdit* timeBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // The mask admits digits but does not check the time: "29:75:00" can be typed and is caught
    // only when readDateTime converts it.
    box->setInputMask(QStringLiteral("99:99:99;_"));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00:00:000")) + 12);
    return box;
}

void showDateTime(QDateEdit* date, QLineEdit* time, const QDateTime& value)
{
    date->setDate(value.date());
    // Milliseconds are dropped, so a moment read back from the boxes is exact to the second.
    time->setText(value.time().toString(QStringLiteral("HH:mm:ss")));
}

QDateTime readDateTime(const QDateEdit* date, const QLineEdit* time)
{
    return dateTimeOf(date->text(), time->text());
}

QString dateTimeText(const QDateEdit* date, const QLineEdit* time)
{
    return date->text() + QLatin1Char(' ') + time->text();
}

} // namespace reception
