#pragma once

#include "print/report.h"

#include <QObject>
#include <QString>

#include <memory>

class TVornPreview;

namespace checkout {
struct ReceiptTexts;
}
namespace data {
class Query;
}

// 结帐单: the checkout receipt on 58 mm roll paper, one line per item of the scratch bill.
class TjzdreportForm : public QObject
{
    Q_OBJECT
public:
    explicit TjzdreportForm(QObject* parent = nullptr);

    // The labels the caller fills.
    QString QRLabel1;  // the venue
    QString QRLabel25; // 收银时间
    QString QRLabel5;  // 结帐单号
    QString QRLabel6;  // 收 银 员
    QString QRLabel3;  // 宾客姓名
    QString QRLabel11; // 合计
    QString QRLabel27; // 押金
    QString QRLabel12; // 优惠
    QString QRLabel13; // 实收
    QString QRLabel14; // 卡内余额
    QString QRLabel15; // 电话
    QString QRLabel2;  // 地址
    void fill(const checkout::ReceiptTexts& texts);
    // The scratch bill: a copy of its rows is taken, so the receipt stays as it was printed.
    void setRows(const data::Query& scratchBill);
    int rowCount() const;

    // 58 mm wide, 6 mm a line plus 76 mm long.
    std::shared_ptr<print::Report> BuildReport() const;
    TVornPreview* QuickRep1Preview();

private:
    std::shared_ptr<const print::RowSource> m_rows;
};
