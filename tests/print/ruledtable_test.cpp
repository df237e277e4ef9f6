/*
 * Checks the text a ruled-list cell prints for several kinds of column and values, then builds a
 * 100-row list and checks how its columns divide the width, what its summary holds and how often
 * its headings repeat.
 */
#include "print/ruledtable.h"

#include <gtest/gtest.h>

using namespace print;

namespace {

TEST(RuledTable, CellsPrintByTheirColumnsKind)
{
    struct Case
    {
        RuledColumn column;
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {moneyColumn("金额"), "12.5", "12.50"},
        {moneyColumn("金额"), "-0.001", "0.00"},
        {moneyColumn("金额"), "", ""},
        {moneyColumn("金额"), "abc", "abc"},
        {numberColumn("数量"), "2.5", "2.5"},
        {[] {
             // A lambda called on the spot turns a text column into a date column inside the
             // initializer. The midnight time in the value then drops out of the printed text.
             RuledColumn c = textColumn("日期", 10);
             c.kind = RuledColumn::Kind::Date;
             return c;
         }(),
         "2026-01-15 00:00:00", "2026-01-15"},
        {textColumn("备注", 10), " a ", " a "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellText(c.column, QString::fromUtf8(c.value)), QString::fromUtf8(c.text)) << c.value;
}

TEST(RuledTable, ColumnsShareTheWidthAndTheSummaryTakesTheGivenTotals)
{
    RuledList list;
    list.title = "清单";
    list.columns = {textColumn("项目", 30), numberColumn("数量"), moneyColumn("金额", {}, true, 18)};
    list.columns[1].summed = true;
    list.columns[1].width = 12;
    // The totals handed to ruledTable match these rows: 100 x 1 = 100 and 100 x 2.5 = 250, the
    // latter printed with two decimals by its money column.
    auto rows = std::make_shared<TableRows>(QStringList{"项目", "数量", "金额"},
                                            QVector<QStringList>(100, QStringList{"可乐", "1", "2.5"}));
    auto report = ruledTable(list, rows, {{"数量", 100}, {"金额", 250}});
    const Band* header = report->findBand(BandKind::ColumnHeader);
    ASSERT_EQ(header->items.size(), 3);
    // Column widths are shares, not fixed sizes: 30 + 12 + 18 = 60, so the first column gets 190 *
    // 30 / 60 = 95 and the last ends at 190.
    EXPECT_DOUBLE_EQ(header->items[0].rect.width(), 190 * 30 / 60.0);
    EXPECT_DOUBLE_EQ(header->items[2].rect.right(), 190);
    QStringList summary;
    for (const Item& item : report->findBand(BandKind::Summary)->items)
        summary << item.text;
    EXPECT_EQ(summary, QStringList({"合计：", "100", "250.00"}));
    // A long list repeats its headings on every page and ends with the summary.
    ASSERT_GT(report->pageCount(), 1);
    int headings = 0;
    for (const Placement& p : report->layout())
        headings += p.kind == BandKind::ColumnHeader;
    EXPECT_EQ(headings, report->pageCount());
    EXPECT_EQ(report->layout().last().kind, BandKind::Summary);
}

} // namespace
