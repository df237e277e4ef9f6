#pragma once

#include <QObject>
#include <QString>

#include <memory>

class TVornPreview;

namespace print {
class Report;
}

// 交班信息: the handover slip on roll paper, with the handover window's figures as it shows them.
class TjbxxreportForm : public QObject
{
    Q_OBJECT
public:
    explicit TjbxxreportForm(QObject* parent = nullptr);

    // The values the handover window copies in, in the slip's order.
    QString StartTime;   // 起始时间
    QString EndTime;     // 终止时间
    QString Carried;     // 前班结余
    QString Cash;        // 现金收入
    QString StoredValue; // 储值卡收入
    QString Voucher;     // 代金券收入
    QString CreditCard;  // 信用卡收入
    QString Takings;     // 营业款总额
    QString SignedOff;   // 签单金额
    QString HandedUp;    // 上交营业款
    QString HandedDown;  // 下放营业款
    QString Deposits;    // 账面押金
    QString Handover;    // 交接金额
    QString Outgoing;    // 交班员工
    QString PrintedAt;   // 交班时间

    // 58 × 95.25 mm, margins 5 mm (8 mm at the right), one title band.
    std::shared_ptr<print::Report> report() const;

public slots:
    TVornPreview* QuickRep1Preview();
};
