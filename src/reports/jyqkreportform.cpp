/*
 * Lays the business statement out as a three-column list under two label lines that the form's
 * owner supplies.
 */
#include "reports/jyqkreportform.h"

#include "print/ruledtable.h"

TjyqkreportForm::TjyqkreportForm(QObject* parent) : reports::ListReportForm(QStringLiteral("jyqkreportForm"), parent)
{
}

print::RuledList TjyqkreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("经营情况统计表");
    // Copied when the report is built, so later changes miss an open preview.
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel3;
    list.summary = false;
    list.columns = {print::textColumn("项目名称", 40), print::numberColumn("发生金额(元)", {}, 30),
                    print::numberColumn("累计金额(元)", {}, 30)};
    return list;
}
