#include "reports/yyybbreportform.h"

#include "reports/reportcolumns.h"

TyyybbreportForm::TyyybbreportForm(QObject* parent) : reports::ListReportForm(QStringLiteral("yyybbreportForm"), parent)
{
}

print::RuledList TyyybbreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("月营业报表");
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel3;
    print::RuledColumn day = text("结算日期", 20);
    day.kind = print::RuledColumn::Kind::Date;
    list.columns = {day,           money("消费金额"), money("优惠金额"), money("实收金额"), money("签单/抹零"),
                    money("现金"), money("储值卡"),   money("代金券"),   money("信用卡")};
    return list;
}
