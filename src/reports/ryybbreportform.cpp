/*
 * Describes the daily bill list as a print layout of a title, two labels and nine columns. The
 * labels are read when layout() runs, so a caller has to fill QRLabel2 and QRLabel3 before asking
 * for a preview.
 */
#include "reports/ryybbreportform.h"

#include "print/ruledtable.h"

TryybbreportForm::TryybbreportForm(QObject* parent) : reports::ListReportForm(QStringLiteral("ryybbreportForm"), parent)
{
}

print::RuledList TryybbreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("日营业报表");
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel3;
    list.columns = {print::textColumn("帐单号", 24),   print::textColumn("手牌号", 12),
                    print::textColumn("进店时间", 30), print::textColumn("离店时间", 30, "收款时间"),
                    print::moneyColumn("消费金额"),    print::moneyColumn("优惠金额"),
                    print::moneyColumn("实收金额"),    print::moneyColumn("签单/抹零"),
                    print::textColumn("结帐状态", 14)};
    return list;
}
