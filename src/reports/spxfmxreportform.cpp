/*
 * Describes the goods lines as a seven-column print layout headed by the caller's period label.
 */
#include "reports/spxfmxreportform.h"

#include "print/ruledtable.h"

TspxfmxreportForm::TspxfmxreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("spxfmxreportForm"), parent)
{
}

print::RuledList TspxfmxreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("商品消费明细表");
    list.leftLabel = QRLabel2;
    // The unit price passes the same arguments as in the goods summary, but sets no foot text.
    list.columns = {print::textColumn("消费项目", 26), print::moneyColumn("项目单价", {}, false),
                    print::numberColumn("打折比例"),   print::numberColumn("消费数量"),
                    print::moneyColumn("应收金额"),    print::textColumn("消费时间", 30, "入帐时间"),
                    print::textColumn("记帐人", 14)};
    return list;
}
