#include "reports/fysrhzreportform.h"

#include "reports/reportcolumns.h"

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
    list.columns = {text("项目名称", 30), money("总金额"), text("项目类型", 16), text("附加说明", 40)};
    for (print::RuledColumn& c : list.columns)
        c.foot.clear();
    return list;
}
