#include "reports/skmxreportform.h"

#include "reports/reportcolumns.h"

TskmxreportForm::TskmxreportForm(QObject* parent) : reports::ListReportForm(QStringLiteral("skmxreportForm"), parent)
{
}

print::RuledList TskmxreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("收款员收款明细");
    list.page = print::a4Landscape();
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel3;
    list.notes = {QRLabel4};
    list.columns = {text("收款人", 16), money("消费金额"),    money("优惠金额"),    money("实收金额"),
                    money("签单/抹零"), money("现金"),        money("储值卡"),      money("代金券"),
                    money("信用卡"),    text("会员编号", 16), text("收款时间", 30), text("帐单号", 26)};
    return list;
}
