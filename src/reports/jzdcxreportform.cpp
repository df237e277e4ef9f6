/*
 * Lays the bill state list out as seven columns, three of them money, over the dataset its caller
 * sets.
 */
#include "reports/jzdcxreportform.h"

#include "print/ruledtable.h"

TjzdcxreportForm::TjzdcxreportForm(QObject* parent) : reports::ListReportForm(QStringLiteral("jzdcxreportForm"), parent)
{
}

print::RuledList TjzdcxreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("结帐状态表");
    // Where heading and field differ, both are given: 消费金额 is printed over the field 应收金额.
    list.columns = {print::textColumn("帐单号", 26),  print::textColumn("手牌号", 14),
                    print::moneyColumn("已收押金"),   print::moneyColumn("消费金额", "应收金额"),
                    print::moneyColumn("实收金额"),   print::textColumn("结算时间", 30),
                    print::textColumn("结算状态", 16)};
    return list;
}
