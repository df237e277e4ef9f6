/*
 * Turns the form's current strings into a fresh column layout on each call of layout(), so the
 * title, the two variable fields and the sum must be set before it is called.
 */
#include "reports/bkxfmxreportform.h"

#include "print/ruledtable.h"

TbkxfmxreportForm::TbkxfmxreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("bkxfmxreportForm"), parent)
{
}

print::RuledList TbkxfmxreportForm::layout() const
{
    print::RuledList list;
    list.title = QRLabel1;
    // The fifth column asks for a sum only when QRExpr1 names its own field.
    list.columns = {print::textColumn("消费项目", 22),
                    print::moneyColumn("单价", "项目单价", false),
                    print::numberColumn("打折", "打折比例"),
                    print::numberColumn("数量", "消费数量"),
                    print::moneyColumn("消费金额", QRDBText5, QRExpr1 == QRDBText5),
                    print::textColumn("消费时间", 30, QRDBText6),
                    print::textColumn("手牌号", 12),
                    print::textColumn("服务生", 12),
                    print::textColumn("记帐人", 12),
                    print::textColumn("帐单号", 24)};
    return list;
}
