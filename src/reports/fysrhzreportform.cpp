/*
 * Describes the printed list of income and expense totals, with two header texts read from public
 * fields.
 */
#include "reports/fysrhzreportform.h"

#include "print/ruledtable.h"

TfysrhzreportForm::TfysrhzreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("fysrhzreportForm"), parent)
{
}

print::RuledList TfysrhzreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("费用及收入统计表");
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel3;
    list.caption = QStringLiteral("金额合计：");
    list.columns = {print::textColumn("项目名称", 30), print::moneyColumn("总金额"), print::textColumn("项目类型", 16),
                    print::textColumn("附加说明", 40)};
    // No column keeps a foot of its own, whatever the column helpers put there.
    for (print::RuledColumn& c : list.columns)
        c.foot.clear();
    return list;
}
