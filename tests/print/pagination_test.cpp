// Pages of a report without groups follow from the row count and the band heights: held against
// the band-by-band walk over every row, which stays for reports with groups.
#include "print/report.h"

#include <gtest/gtest.h>

namespace print {

struct PaginationProbe
{
    using Page = Report::Page;
    static QVector<Report::Page> walked(const Report& report) { return report.walk(); }
    static QVector<Report::Page> computed(const Report& report)
    {
        const Report::Paging paging = report.paginate();
        QVector<Report::Page> pages;
        for (int p = 0; p < paging.count; ++p)
            pages.append(report.pageOf(paging, p));
        return pages;
    }
};

} // namespace print

using namespace print;

namespace {

// Rows that are only counted: pagination must not need their values.
class CountedRows : public RowSource
{
public:
    explicit CountedRows(int count) : m_count(count) {}
    int rowCount() const override { return m_count; }
    QStringList columns() const override { return {}; }
    QString value(int, const QString&) const override
    {
        ++reads;
        return {};
    }
    mutable int reads = 0;

private:
    int m_count;
};

struct Bands
{
    double title = 0; // 0: no such band
    double header = 0;
    double detail = 0;
    double summary = 0;
    double footer = 0;
    double pageHeight = 297;
    double margin = 10;
};

QString describe(const Bands& b, int rows)
{
    return QString("title %1 header %2 detail %3 summary %4 footer %5 page %6/%7, %8 rows")
        .arg(b.title)
        .arg(b.header)
        .arg(b.detail)
        .arg(b.summary)
        .arg(b.footer)
        .arg(b.pageHeight)
        .arg(b.margin)
        .arg(rows);
}

Report reportOf(const Bands& b, std::shared_ptr<const RowSource> rows)
{
    Report report;
    report.setPageSize(QSizeF(210, b.pageHeight));
    report.setMargins(QMarginsF(10, b.margin, 10, b.margin));
    report.setRows(std::move(rows));
    const std::pair<BandKind, double> bands[] = {{BandKind::Title, b.title},
                                                 {BandKind::ColumnHeader, b.header},
                                                 {BandKind::Detail, b.detail},
                                                 {BandKind::Summary, b.summary},
                                                 {BandKind::PageFooter, b.footer}};
    for (const auto& [kind, height] : bands) {
        if (height > 0)
            report.band(kind, height);
    }
    return report;
}

// Same pages, same bands in the same order at the same places (to the bit), over the same rows.
void expectSamePages(const Bands& b, int rows)
{
    auto source = std::make_shared<CountedRows>(rows);
    const Report report = reportOf(b, source);
    const QVector<PaginationProbe::Page> walked = PaginationProbe::walked(report);
    const QVector<PaginationProbe::Page> computed = PaginationProbe::computed(report);
    EXPECT_EQ(source->reads, 0) << "no values read without groups";
    ASSERT_EQ(computed.size(), walked.size()) << describe(b, rows).toStdString();
    ASSERT_EQ(report.pageCount(), walked.size());
    for (int p = 0; p < walked.size(); ++p) {
        const PaginationProbe::Page& w = walked.at(p);
        const PaginationProbe::Page& c = computed.at(p);
        const std::string where = (describe(b, rows) + QString(", page %1").arg(p)).toStdString();
        EXPECT_EQ(c.firstRow, w.firstRow) << where;
        EXPECT_EQ(c.lastRow, w.lastRow) << where;
        ASSERT_EQ(c.bands.size(), w.bands.size()) << where;
        for (int i = 0; i < w.bands.size(); ++i) {
            const PaginationProbe::Page::Slot& ws = w.bands.at(i);
            const PaginationProbe::Page::Slot& cs = c.bands.at(i);
            EXPECT_EQ(cs.placement.kind, ws.placement.kind) << where << " band " << i;
            EXPECT_EQ(cs.placement.page, ws.placement.page) << where << " band " << i;
            EXPECT_EQ(cs.placement.topMm, ws.placement.topMm) << where << " band " << i;
            EXPECT_EQ(cs.placement.row, ws.placement.row) << where << " band " << i;
            EXPECT_EQ(cs.first, ws.first) << where << " band " << i;
            EXPECT_EQ(cs.last, ws.last) << where << " band " << i;
        }
    }
}

// Every band left out or in, heights that divide the page and heights that do not (6 mm lines on
// 270 mm: the rounding the slack is for), bands taller than a page, and row counts that sweep a
// few pages' worth one by one, so the summary lands just fitting, just not fitting, and alone.
TEST(Pagination, ComputedPagesAreTheWalksPages)
{
    const double details[] = {0, 6, 7.3, 25, 300};
    const double summaries[] = {0, 6, 10, 13.7, 300};
    const double titles[] = {0, 20, 400};
    const double headers[] = {0, 8};
    const double footers[] = {0, 7.1};
    const std::pair<double, double> pages[] = {{297, 10}, {100, 5}};
    int configurations = 0;
    for (const auto& [height, margin] : pages) {
        for (double detail : details) {
            for (double summary : summaries) {
                for (double title : titles) {
                    for (double header : headers) {
                        for (double footer : footers) {
                            const Bands b{title, header, detail, summary, footer, height, margin};
                            const int sweep = detail >= 6 && detail < 25 ? 130 : 12;
                            for (int rows = 0; rows <= sweep; ++rows)
                                expectSamePages(b, rows);
                            expectSamePages(b, 1000);
                            ++configurations;
                            if (HasFailure())
                                return; // one configuration's failures say enough
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(configurations, 0);
}

// The list reports' own heights: title 12 + 6 + 2, headings 8, lines 6, summary 7 on A4, where 6 mm
// lines fill a page exactly.
TEST(Pagination, ListReportsAcrossTheirPageBreaks)
{
    for (const Bands& b : {Bands{20, 8, 6, 7, 0}, Bands{14, 8, 6, 7, 0}, Bands{14, 8, 6, 0, 0}, Bands{0, 7, 6, 0, 0},
                           Bands{20, 8, 6, 10, 8}}) {
        for (int rows = 0; rows <= 400; ++rows)
            expectSamePages(b, rows);
        expectSamePages(b, 177000);
    }
}

// Pages of a year's list come without a walk over its rows: the last page is placed as any other.
TEST(Pagination, TheLastPageOfAMillionRowsIsPlacedDirectly)
{
    auto source = std::make_shared<CountedRows>(1470000);
    const Report report = reportOf(Bands{20, 8, 6, 7, 8}, source);
    const int pages = report.pageCount();
    // 1 page of (269 - 28) / 6 = 40 rows, then 43 rows a page.
    EXPECT_EQ(pages, 1 + (1470000 - 40 + 42) / 43);
    const QVector<PaginationProbe::Page> computed = PaginationProbe::computed(report);
    ASSERT_EQ(computed.size(), pages);
    EXPECT_EQ(computed.last().lastRow, 1470000 - 1);
    EXPECT_EQ(computed.last().bands.at(computed.last().bands.size() - 2).placement.kind, BandKind::Summary);
    EXPECT_EQ(source->reads, 0);
}

} // namespace
