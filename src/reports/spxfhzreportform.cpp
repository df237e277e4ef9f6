/*
 * Describes the goods summary as a four-column print layout headed by the caller's period label.
 */
#include "reports/spxfhzreportform.h"

#include "print/ruledtable.h"

TspxfhzreportForm::TspxfhzreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("spxfhzreportForm"), parent)
{
}

print::RuledList TspxfhzreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("商品消费汇总表");
    list.leftLabel = QRLabel2;
    print::RuledColumn price = print::moneyColumn("销售单价", {}, false);
    // Added unit prices give no meaningful figure, so dashes stand at the foot of this column.
    price.foot = QStringLiteral("--------");
    print::RuledColumn quantity = print::numberColumn("销售数量");
    // Sold quantities do add up, so summing is switched on here.
    quantity.summed = true;
    list.columns = {print::textColumn("消费项目", 30), quantity, price, print::moneyColumn("销售金额")};
    return list;
}
