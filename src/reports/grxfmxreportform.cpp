/*
 * Lays out the printed list of one bill's consumption lines and opens its preview for the bill a
 * given query stands on.
 */
#include "reports/grxfmxreportform.h"

#include "data/datamodule.h"
#include "print/ruledtable.h"
#include "print/vornpreviewform.h"

TgrxfmxreportForm::TgrxfmxreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("grxfmxreportForm"), parent)
{
}

print::RuledList TgrxfmxreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("个人消费明细");
    // Where a field name follows the width or the heading, it differs from the heading: 金额 prints
    // the field 应收金额.
    list.columns = {print::textColumn("项目名称", 22, "消费项目"),
                    print::moneyColumn("单价", "项目单价", false),
                    print::numberColumn("打折比", "打折比例"),
                    print::numberColumn("数量", "消费数量"),
                    print::moneyColumn("金额", "应收金额"),
                    print::textColumn("消费时间", 30, "入帐时间"),
                    print::textColumn("手牌号", 12),
                    print::textColumn("服务生", 12),
                    print::textColumn("记帐人", 12),
                    print::textColumn("帐单号", 24)};
    return list;
}

// Returns null when no bill is selected, so callers have to check the result.
TVornPreview* TgrxfmxreportForm::PreviewSelectedBill(const data::Query& bills)
{
    if (!bills.isOpen() || !bills.hasRow())
        return nullptr;
    data::Query& lines = zorvexDMForm->ADOQ_grxfmx;
    // Closed before binding, so that the opening reads the new bill's lines.
    lines.close();
    lines.bind(QStringLiteral("zdh"), bills.text(QStringLiteral("帐单号")));
    lines.open();
    // The shared query stays open on return, as the report's source.
    DataSet = &lines;
    return QuickRep1Preview();
}
