/*
 * Turns the charged list into a ruled A4 report and previews it. QuickRep1Preview calls
 * BuildReport, which joins the fixed column layout with the rows and totals of the shared dataset.
 * It does not open or filter that dataset itself, so the print follows whatever the list window
 * has set.
 */
#include "checkout/gzdreportform.h"

#include "data/datamodule.h"
#include "print/queryrows.h"
#include "print/vornpreviewform.h"
#include "ui/message.h"

namespace {
// Used twice, to mark the columns as summed and to fetch their totals; both go by field name, so
// one entry here serves the two.
const QStringList kSummed = {QStringLiteral("已收押金"), QStringLiteral("消费金额"), QStringLiteral("优惠金额"),
                             QStringLiteral("实收金额")};
}

TgzdreportForm::TgzdreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("gzdreportForm"));
}

print::RuledList TgzdreportForm::layout()
{
    using Kind = print::RuledColumn::Kind;
    print::RuledList list;
    list.title = QStringLiteral("挂   帐   单");
    list.page = print::a4Portrait();
    list.titlePoints = 16;
    // Heading and field are separate because they can differ: 结算时间 prints the field 挂帐日期. Whether
    // a column is summed depends on the field.
    auto column = [](const QString& heading, const QString& field, double width, Kind kind = Kind::Text) {
        print::RuledColumn c;
        c.heading = heading;
        c.field = field;
        c.width = width;
        c.kind = kind;
        c.summed = kSummed.contains(field);
        return c;
    };
    list.columns = {
        column(QStringLiteral("会员编号"), QStringLiteral("会员编号"), 60),
        column(QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 60),
        column(QStringLiteral("帐单号"), QStringLiteral("帐单号"), 105),
        column(QStringLiteral("手牌号"), QStringLiteral("手牌号"), 45),
        column(QStringLiteral("已收押金"), QStringLiteral("已收押金"), 55, Kind::Money),
        column(QStringLiteral("消费金额"), QStringLiteral("消费金额"), 55, Kind::Money),
        column(QStringLiteral("优惠金额"), QStringLiteral("优惠金额"), 55, Kind::Money),
        column(QStringLiteral("实收金额"), QStringLiteral("实收金额"), 55, Kind::Money),
        // The day the bill was charged.
        column(QStringLiteral("结算时间"), QStringLiteral("挂帐日期"), 65, Kind::Date),
        column(QStringLiteral("结算状态"), QStringLiteral("结算状态"), 50),
    };
    return list;
}

std::shared_ptr<print::Report> TgzdreportForm::BuildReport() const
{
    const data::Dataset& list = zorvexDMForm->ADODS_gzd;
    QHash<QString, double> totals;
    std::shared_ptr<const print::RowSource> rows;
    if (list.isOpen()) {
        // Asked of the dataset instead of added up from the rows, since the list is read in pages.
        for (const QString& column : kSummed)
            totals.insert(column, list.total(column));
        rows = print::TableRows::copyOf(print::QueryRows(list));
    }
    // A closed list still gives a report: the headings over an empty table, without totals.
    return print::ruledTable(layout(), rows ? rows : std::make_shared<print::TableRows>(), totals);
}

TVornPreview* TgzdreportForm::QuickRep1Preview()
{
    std::shared_ptr<print::Report> report;
    // A failed read leaves the report null, so it must not reach the preview; the caller gets
    // nullptr.
    if (!ui::guarded([&] { report = BuildReport(); }))
        return nullptr;
    return ShowReportPreview(report);
}
