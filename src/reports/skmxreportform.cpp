/*
 * Describes the cashier receipts list as a print layout, reading the label members at the moment
 * layout() runs.
 */
#include "reports/skmxreportform.h"

#include "print/ruledtable.h"

TskmxreportForm::TskmxreportForm(QObject* parent) : reports::ListReportForm(QStringLiteral("skmxreportForm"), parent)
{
}

print::RuledList TskmxreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("收款员收款明细");
    // Twelve columns have to fit side by side, hence the landscape page.
    list.page = print::a4Landscape();
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel3;
    // The note has a default text, so it appears even when the caller sets only the two labels.
    list.notes = {QRLabel4};
    list.columns = {
        print::textColumn("收款人", 16),   print::moneyColumn("消费金额"),    print::moneyColumn("优惠金额"),
        print::moneyColumn("实收金额"),    print::moneyColumn("签单/抹零"),   print::moneyColumn("现金"),
        print::moneyColumn("储值卡"),      print::moneyColumn("代金券"),      print::moneyColumn("信用卡"),
        print::textColumn("会员编号", 16), print::textColumn("收款时间", 30), print::textColumn("帐单号", 26)};
    return list;
}
