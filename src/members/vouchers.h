#pragma once

#include <QDateTime>
#include <QString>

class TzorvexDMForm;

// The voucher register: numbered vouchers issued in ranges. The checkout neither reads nor marks
// them; a range issued twice repeats its numbers.
namespace members {

inline const QString kVoucherValid = QStringLiteral("有效");
inline const QString kVoucherInvalid = QStringLiteral("无效");

struct VoucherEntry
{
    double faceValue = 0;
    QDateTime issued;
    QString state; // "有效" or "无效"
    QString note;  // stored as given
};

// One row for each number from first to last, both included. Returns the rows written.
int IssueVoucherRange(TzorvexDMForm& dm, qint64 first, qint64 last, const VoucherEntry& entry);
// Rewrites one voucher row (by [编号]); its number stays.
void UpdateVoucher(TzorvexDMForm& dm, qint64 id, const VoucherEntry& entry);

} // namespace members
