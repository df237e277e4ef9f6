#include "reports/spxfmxreportform.h"

#include "reports/reportcolumns.h"

TspxfmxreportForm::TspxfmxreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("spxfmxreportForm"), parent)
{
}

print::RuledList TspxfmxreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("商品消费明细表");
    list.leftLabel = QRLabel2;
    list.columns = {text("消费项目", 26), money("项目单价", {}, false),     number("打折比例"), number("消费数量"),
                    money("应收金额"),    text("消费时间", 30, "入帐时间"), text("记帐人", 14)};
    return list;
}
