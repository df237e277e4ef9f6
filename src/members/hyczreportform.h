#pragma once

#include "print/report.h"

#include <QObject>
#include <QString>

#include <memory>

class TVornPreview;

// 会员充值报表: the top-up slip on 58 mm roll paper, filled by the top-up after it is saved.
class ThyczreportForm : public QObject
{
    Q_OBJECT
public:
    explicit ThyczreportForm(QObject* parent = nullptr);

    QString QRLabel9;  // 会员编号
    QString QRLabel10; // 会员姓名
    QString QRLabel11; // 充值时间
    QString QRLabel12; // 本次充值金额
    QString QRLabel13; // 折兑后金额
    QString QRLabel14; // 卡内总金额
    QString QRLabel15; // 收款人

    // The slip with the labels as they are now.
    std::shared_ptr<print::Report> report() const;

public slots:
    TVornPreview* QuickRep1Preview();
};
