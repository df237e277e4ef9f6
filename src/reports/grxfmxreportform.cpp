#include "reports/grxfmxreportform.h"

#include "reports/reportcolumns.h"

TgrxfmxreportForm::TgrxfmxreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("grxfmxreportForm"), parent)
{
}

print::RuledList TgrxfmxreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("个人消费明细");
    list.columns = {text("项目名称", 22, "消费项目"),
                    money("单价", "项目单价", false),
                    number("打折比", "打折比例"),
                    number("数量", "消费数量"),
                    money("金额", "应收金额"),
                    text("消费时间", 30, "入帐时间"),
                    text("手牌号", 12),
                    text("服务生", 12),
                    text("记帐人", 12),
                    text("帐单号", 24)};
    return list;
}
