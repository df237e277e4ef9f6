#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TzorvexDMForm;

namespace reception {

// What the cashier confirmed in the registration window.
struct RegistrationRequest
{
    QStringList tags; // in the order of the list of tags to open
    QString mainTag;  // carries the deposit
    double deposit = 0;
    QString remark;
    QString operatorName;
    QDateTime at; // the moment of confirming
};

// A tag the registration occupied, with the state it had, so the board can move its counters.
struct OpenedTag
{
    QString number;
    QString formerState;
};

// What the window shows after the commit: the board moves and the opening slip.
struct RegistrationOutcome
{
    QString bill;
    QList<OpenedTag> tags;
    QString otherTags; // every tag but the main one, each followed by ";"
    double deposit = 0;
    QDateTime at;
};

// Opens one bill on the tags under a new "KD" number, in one transaction: per tag its open-bill
// row, the charges its type brings (bath fee, minimum charge, time charge), the state "占用" and
// the tag's total. A failure writes nothing.
RegistrationOutcome registerTags(TzorvexDMForm& dm, const RegistrationRequest& request);

} // namespace reception
