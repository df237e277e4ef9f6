/*
 * Builds the print layout of the monthly takings report, a date column followed by eight money
 * columns. The two period labels are copied when layout() runs, so the caller fills them
 * beforehand.
 */
#include "reports/yyybbreportform.h"

#include "print/ruledtable.h"

TyyybbreportForm::TyyybbreportForm(QObject* parent) : reports::ListReportForm(QStringLiteral("yyybbreportForm"), parent)
{
}

print::RuledList TyyybbreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("月营业报表");
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel3;
    print::RuledColumn day = print::textColumn("结算日期", 20);
    // Changed before the list below copies the column; a later change to day would not reach it.
    day.kind = print::RuledColumn::Kind::Date;
    list.columns = {day,
                    print::moneyColumn("消费金额"),
                    print::moneyColumn("优惠金额"),
                    print::moneyColumn("实收金额"),
                    print::moneyColumn("签单/抹零"),
                    print::moneyColumn("现金"),
                    print::moneyColumn("储值卡"),
                    print::moneyColumn("代金券"),
                    print::moneyColumn("信用卡")};
    return list;
}
