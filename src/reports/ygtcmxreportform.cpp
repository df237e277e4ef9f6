#include "reports/ygtcmxreportform.h"

#include "reports/reportcolumns.h"

TygtcmxreportForm::TygtcmxreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("ygtcmxreportForm"), parent)
{
}

print::RuledList TygtcmxreportForm::layout() const
{
    print::RuledList list;
    list.title = QRLabel1;
    list.columns = {text("服务时间", 30), text("服务项目", 24), text("提成类型", 18),
                    money("消费总额"),    number("提成比例"),   money("提成金额")};
    return list;
}
