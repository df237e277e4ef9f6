#include "reports/jyqkreportform.h"

#include "reports/reportcolumns.h"

TjyqkreportForm::TjyqkreportForm(QObject* parent) : reports::ListReportForm(QStringLiteral("jyqkreportForm"), parent)
{
}

print::RuledList TjyqkreportForm::layout() const
{
    print::RuledList list;
    list.title = QStringLiteral("经营情况统计表");
    list.leftLabel = QRLabel2;
    list.rightLabel = QRLabel3;
    list.summary = false;
    list.columns = {text("项目名称", 40), number("发生金额(元)", {}, 30), number("累计金额(元)", {}, 30)};
    return list;
}
