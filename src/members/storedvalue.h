#pragma once

#include <QDateTime>
#include <QString>

class TzorvexDMForm;

// Stored value: top-ups at the ratio of the member settings, and transfers between cards.
namespace members {

inline const QString kTopUpState = QStringLiteral("充值卡充值");
inline const QString kTransferOut = QStringLiteral("转出");
inline const QString kTransferIn = QStringLiteral("转入");

// The conversion ratio: [折对比例] when [启用比例] is on, else 1.
double ReadConversionRatio(TzorvexDMForm& dm);
// A number as its shortest decimal text: 1 -> "1", 1.2 -> "1.2".
QString shortestText(double value);
// The converted amount the top-up offers: paid × ratio, to the cent.
double convertedAmount(double paid, double ratio);

struct TopUp
{
    QString memberNumber;
    QString memberName;
    double balanceShown = 0; // the balance the window showed
    double paid = 0;         // 本次充值金额
    double credited = 0;     // 折对现金金额, as typed or converted
    bool writeBalance = true;
    QString cashier;
    QDateTime at;
};
struct TopUpResult
{
    double newBalance = 0;
    QString billNumber; // of the [结帐单] row
};
// The new balance, the [会员充值] row and the "充值卡充值" row of [结帐单] under the next "ZD"
// number of the day. One transaction.
TopUpResult WriteTopUp(TzorvexDMForm& dm, const TopUp& topUp);

struct Transfer
{
    QString giverNumber;
    QString giverName;
    double giverBalanceShown = 0;
    QString receiverNumber;
    QString receiverName;
    double receiverBalance = 0; // as read before the question
    double amount = 0;
    QString handler;
    QDateTime at;
};
// The "转出" and "转入" rows and both balances. One transaction.
void WriteTransfer(TzorvexDMForm& dm, const Transfer& transfer);

// Whether two typed numbers name one member: the database compares numbers without regard to
// ASCII case.
bool sameMemberNumber(const QString& a, const QString& b);

// A member's card as the top-up and transfer read it.
struct CardRow
{
    bool found = false;
    QString name;
    QString kind;
    QString password;
    double balance = 0;
};
CardRow ReadCard(TzorvexDMForm& dm, const QString& number);

} // namespace members
