#include "reports/bkxfmxreportform.h"

#include "reports/reportcolumns.h"

TbkxfmxreportForm::TbkxfmxreportForm(QObject* parent)
    : reports::ListReportForm(QStringLiteral("bkxfmxreportForm"), parent)
{
}

print::RuledList TbkxfmxreportForm::layout() const
{
    print::RuledList list;
    list.title = QRLabel1;
    list.columns = {text("消费项目", 22),
                    money("单价", "项目单价", false),
                    number("打折", "打折比例"),
                    number("数量", "消费数量"),
                    money("消费金额", QRDBText5, QRExpr1 == QRDBText5),
                    text("消费时间", 30, QRDBText6),
                    text("手牌号", 12),
                    text("服务生", 12),
                    text("记帐人", 12),
                    text("帐单号", 24)};
    return list;
}
