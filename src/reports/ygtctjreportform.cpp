/*
 * Builds the print layout of the commission totals, three columns with two label texts taken from
 * the caller.
 */
#include "reports/ygtctjreportform.h"

#include "print/ruledtable.h"

TygtctjreportForm::TygtctjreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("ygtctjreportForm"), parent)
{
}

print::RuledList TygtctjreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("服务生提成统计表");
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel6;
    list.columns = {print::textColumn("技师编号", 30), print::textColumn("技师姓名", 30),
                    print::moneyColumn("提成金额", {}, true, 30)};
    // Index 1 is 技师姓名, so this must follow the column list and change with its order.
    list.columns[1].foot.clear();
    return list;
}
