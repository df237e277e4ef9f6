#include "reports/jzdcxreportform.h"

#include "reports/reportcolumns.h"

TjzdcxreportForm::TjzdcxreportForm(QObject* parent) : reports::ListReportForm(QStringLiteral("jzdcxreportForm"), parent)
{
}

print::RuledList TjzdcxreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("结帐状态表");
    list.columns = {text("帐单号", 26), text("手牌号", 14),   money("已收押金"),   money("消费金额", "应收金额"),
                    money("实收金额"),  text("结算时间", 30), text("结算状态", 16)};
    return list;
}
