/*
 * Builds the print layout of one technician's commission list, six columns under a title that
 * layout() reads from QRLabel1 at the moment it is called.
 */
#include "reports/ygtcmxreportform.h"

#include "print/ruledtable.h"

TygtcmxreportForm::TygtcmxreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("ygtcmxreportForm"), parent)
{
}

print::RuledList TygtcmxreportForm::layout() const
{
    print::RuledList list;
    list.title = QRLabel1;
    list.columns = {print::textColumn("服务时间", 30), print::textColumn("服务项目", 24),
                    print::textColumn("提成类型", 18), print::moneyColumn("消费总额"),
                    print::numberColumn("提成比例"),   print::moneyColumn("提成金额")};
    return list;
}
