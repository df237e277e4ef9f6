#include "reports/ryybbreportform.h"

#include "reports/reportcolumns.h"

TryybbreportForm::TryybbreportForm(QObject* parent) : reports::ListReportForm(QStringLiteral("ryybbreportForm"), parent)
{
}

print::RuledList TryybbreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("日营业报表");
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel3;
    list.columns = {text("帐单号", 24),  text("手牌号", 12), text("进店时间", 30), text("离店时间", 30, "收款时间"),
                    money("消费金额"),   money("优惠金额"),  money("实收金额"),    money("签单/抹零"),
                    text("结帐状态", 14)};
    return list;
}
