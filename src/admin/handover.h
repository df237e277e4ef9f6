#pragma once

#include <QDateTime>
#include <QString>

class TzorvexDMForm;

namespace data {
class Connection;
}

// The shift handover's figures and record, without windows.
namespace admin {

// Where the first shift starts when no handover has been recorded yet.
inline const QString kFirstShiftStart = QStringLiteral("2000-01-01 00:00:00");

// The running shift as the handover window shows it. Every amount is to the cent.
struct ShiftFigures
{
    QDateTime start;        // S: the newest handover's time, or the first shift's start
    QString outgoing;       // who hands over: the newest handover's incoming operator, or 超级用户
    double carried = 0;     // B 前班结余: carried in from the previous handover
    double cash = 0;        // C 现金收入
    double storedValue = 0; // V 储值卡收入 (not takings: the money came in with the top-up)
    double voucher = 0;     // Q 代金券收入
    double creditCard = 0;  // K 信用卡收入
    double signedOff = 0;   // D 签单金额
    double deposits = 0;    // P 帐面押金 of the bills still open

    // T 营业款总额 = B + C + Q + K.
    double takings() const;
    // H as shown: T + P − U + F, the deposits still held counted in.
    double shownHandover(double handedUp, double handedDown) const;
    // H as stored: T − U + F; the deposits are counted again at the next handover.
    double storedHandover(double handedUp, double handedDown) const;
};

// The figures of the shift running now: the newest handover and the sums of the checkout bills
// paid after it (whatever their state), and the deposits of the open bills.
ShiftFigures readShiftFigures(TzorvexDMForm& dm);

// The refusal of an amount handed up (U: 0 to T) or down (F: 0 or more); empty when accepted.
QString handedUpRefusal(double handedUp, double takings);
QString handedDownRefusal(double handedDown);

// One handover as it is recorded.
struct HandoverRecord
{
    QDateTime time;
    QString outgoing;
    QString incoming;
    double carried = 0;    // [交接金额]
    double takings = 0;    // [本班收款金额]
    double handedUp = 0;   // [上交营业款]
    double handedDown = 0; // [下放营业款]
    double signedOff = 0;  // [签单金额]
};
HandoverRecord handoverRecord(const ShiftFigures& figures, double handedUp, double handedDown, const QString& incoming,
                              const QDateTime& time);
void insertHandover(data::Connection& connection, const HandoverRecord& record);

} // namespace admin
