/*
 * Checks the report engine from paper sizes to finished pictures, with the bands' places worked
 * out by hand in millimetres. Row sources feed a report, `layout` places its bands on pages, and
 * rendering draws them, running the expressions with the page and row range they belong to.
 * Pagination is tested on the placements alone, while drawing is tested by counting dark pixels
 * where ink should and should not be. Pages are numbered from 0 in placements and in `toImage`,
 * but from 1 in the `Context` an expression receives.
 */
#include "print/report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>

using namespace print;

namespace {

// One paper size with its expected width and height in millimetres; the name appears in the
// message when a check fails.
struct SizeCase
{
    const char* name;
    QSizeF size;
    double width;
    double height;
};

class PageSizes : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(PageSizes, AreInMillimetres)
{
    const SizeCase& c = GetParam();
    EXPECT_DOUBLE_EQ(c.size.width(), c.width) << c.name;
    EXPECT_DOUBLE_EQ(c.size.height(), c.height) << c.name;
}

// Roll paper is 58 mm wide and grows by 6 mm a line on top of a fixed part: a checkout receipt of
// 3 lines is 76 + 3 × 6 = 94 mm, a consumption slip of 12 lines is 44 + 72 = 116 mm, and
// `rollPageSize(2, 30)` is 30 + 12 = 42 mm.
INSTANTIATE_TEST_SUITE_P(Paper, PageSizes,
                         ::testing::Values(SizeCase{"A4 portrait", a4Portrait(), 210, 297},
                                           SizeCase{"A4 landscape", a4Landscape(), 297, 210},
                                           SizeCase{"checkout receipt of 3 lines", checkoutReceiptSize(3), 58, 94},
                                           SizeCase{"checkout receipt without lines", checkoutReceiptSize(0), 58, 76},
                                           SizeCase{"consumption slip of 1 line", consumptionSlipSize(1), 58, 50},
                                           SizeCase{"consumption slip of 12 lines", consumptionSlipSize(12), 58, 116},
                                           SizeCase{"roll page, own fixed part", rollPageSize(2, 30), 58, 42},
                                           SizeCase{"opening slip", openingSlipSize(), 58, 53.18},
                                           SizeCase{"transfer slip", transferSlipSize(), 58, 53},
                                           SizeCase{"top-up slip", topUpSlipSize(), 58, 69}));

TEST(RollPaper, MarginsAreEightLeftAndFiveElsewhere)
{
    const QMarginsF m = rollMargins();
    EXPECT_DOUBLE_EQ(m.left(), 8);
    EXPECT_DOUBLE_EQ(m.top(), 5);
    EXPECT_DOUBLE_EQ(m.right(), 5);
    EXPECT_DOUBLE_EQ(m.bottom(), 5);
}

// The device gets the report's paper, also when it is landscape or a custom roll length.
TEST(Render, SetsThePaperOfTheDevice)
{
    QTemporaryDir dir;
    struct Case
    {
        QSizeF size;
        QPageLayout::Orientation orientation;
    };
    for (const Case& c :
         {Case{checkoutReceiptSize(3), QPageLayout::Portrait}, Case{a4Portrait(), QPageLayout::Portrait},
          Case{a4Landscape(), QPageLayout::Landscape}, Case{openingSlipSize(), QPageLayout::Portrait}}) {
        Report report;
        report.setPageSize(c.size);
        report.band(BandKind::Title, 10).add(label(QRectF(0, 0, 40, 8), "顾客结帐单"));
        // The writer is left as constructed, so the paper found afterwards must have been set by
        // `render`.
        QPdfWriter writer(dir.filePath("paper.pdf"));
        ASSERT_TRUE(report.render(writer));
        // The full rectangle is the sheet without regard to margins, in its final orientation, so
        // landscape A4 has to read 297 across and 210 down.
        const QRectF full = writer.pageLayout().fullRect(QPageLayout::Millimeter);
        EXPECT_NEAR(full.width(), c.size.width(), 0.05);
        EXPECT_NEAR(full.height(), c.size.height(), 0.05);
        EXPECT_EQ(writer.pageLayout().orientation(), c.orientation);
        // Our margins are drawn by the layout; the device adds none.
        EXPECT_EQ(writer.pageLayout().paintRect(QPageLayout::Millimeter), full);
    }
}

TEST(FormatNumber, RoundsHalfAwayFromZeroOnTheDecimalValue)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    };
    // 2.675 is stored slightly below its decimal value, so rounding the binary number would give
    // 2.67. 0.125 is an exact half and must go up, not to the even 0.12. A negative value that
    // rounds to zero loses its sign, and large numbers get no thousands separators.
    for (const Case& c :
         {Case{2.675, 2, "2.68"}, Case{0.125, 2, "0.13"}, Case{-0.125, 2, "-0.13"}, Case{0.1 + 0.2, 2, "0.30"},
          Case{-0.001, 2, "0.00"}, Case{12, 0, "12"}, Case{1.5, 0, "2"}, Case{1234567.891, 2, "1234567.89"}})
        EXPECT_EQ(formatNumber(c.value, c.decimals), QString(c.text)) << c.value;
}

// ---- sources

TEST(TableRows, ReadsByColumnNameAndUnknownIsEmpty)
{
    TableRows rows({"手牌号", "押金"}, {{"A01", "100"}, {"A02", "50.5"}});
    EXPECT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.value(1, "押金"), "50.5");
    EXPECT_EQ(rows.value(0, "手牌号"), "A01");
    // A wrong column name and a row past the end both read as empty text, so a field drawn from
    // them stays blank.
    EXPECT_EQ(rows.value(0, "没有"), "");
    EXPECT_EQ(rows.value(5, "押金"), "");
}

TEST(ModelRows, FollowsTheFilteredView)
{
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({"项目类别", "消费金额"});
    for (const auto& [kind, amount] : {std::pair{"洗浴", "30"}, std::pair{"餐饮", "12.5"}, std::pair{"洗浴", "45"}})
        model.appendRow({new QStandardItem(kind), new QStandardItem(amount)});
    QSortFilterProxyModel filtered;
    // The source rows are read through the proxy: rows 0 and 2 pass the filter and become rows 0
    // and 1, so `value(1, ...)` is the 45 and not the 12.5 of the hidden row.
    filtered.setSourceModel(&model);
    filtered.setFilterKeyColumn(0);
    filtered.setFilterFixedString("洗浴");

    ModelRows rows(&filtered);
    EXPECT_EQ(rows.columns(), QStringList({"项目类别", "消费金额"}));
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.value(1, "消费金额"), "45");

    // The range of a `Context` includes both ends, so the last row is the count less one. The sum
    // covers the visible 30 + 45 and leaves out the filtered 12.5.
    Context all{&rows, -1, 0, rows.rowCount() - 1};
    EXPECT_DOUBLE_EQ(all.sum("消费金额"), 75);
}

TEST(Report, FreezingKeepsTheRowsOfThatMoment)
{
    QStandardItemModel model(0, 1);
    model.setHorizontalHeaderLabels({"手牌"});
    model.appendRow(new QStandardItem("A01"));
    Report report;
    report.setRows(std::make_shared<ModelRows>(&model));
    report.freezeRows();
    // One change adds a row and the other edits an existing one, so a frozen report that kept just
    // the old count but still read the model would fail as well.
    model.appendRow(new QStandardItem("A02"));
    model.item(0)->setText("B09");
    EXPECT_EQ(report.rowCount(), 1);
    EXPECT_EQ(report.rows()->value(0, "手牌"), "A01");
}

// ---- pagination

// An A4 list: title 20, column header 8, lines of 6, summary 10, page footer 8 within 10 mm
// margins, so a page has 269 mm for bands above the footer.
std::shared_ptr<Report> listReport(int rowCount)
{
    QVector<QStringList> rows;
    // Numbers are padded to three digits, as in `A001`, and the amounts repeat 10 to 16. They are
    // whole numbers, so their sums come out exact.
    for (int i = 0; i < rowCount; ++i)
        rows.append({QString("A%1").arg(i + 1, 3, 10, QChar('0')), QString::number(10 + i % 7)});
    auto report = std::make_shared<Report>();
    report->setPageSize(a4Portrait());
    report->setMargins(QMarginsF(10, 10, 10, 10));
    report->setRows(std::make_shared<TableRows>(QStringList{"手牌号", "消费金额"}, rows));
    report->band(BandKind::Title, 20).add(label(QRectF(0, 0, 190, 16), "来 宾 信 息", Qt::AlignCenter).font(18, true));
    report->band(BandKind::ColumnHeader, 8)
        .add(label(QRectF(0, 0, 60, 8), "手牌号", Qt::AlignCenter).boxed())
        .add(label(QRectF(60, 0, 60, 8), "消费金额", Qt::AlignCenter).boxed());
    report->band(BandKind::Detail, 6)
        .add(field(QRectF(0, 0, 60, 6), "手牌号").boxed())
        .add(field(QRectF(60, 0, 60, 6), "消费金额", Qt::AlignRight | Qt::AlignVCenter).boxed());
    report->band(BandKind::Summary, 10)
        .add(label(QRectF(0, 0, 60, 8), "合计："))
        .add(sum(QRectF(60, 0, 60, 8), "消费金额"));
    // The total page count is known only after the whole report has been laid out, so the text is
    // made by an expression when the page is drawn.
    report->band(BandKind::PageFooter, 8)
        .add(expression(
            QRectF(0, 0, 190, 8),
            [](const Context& c) { return QString("第%1页 共%2页").arg(c.page).arg(c.pageCount); }, Qt::AlignCenter));
    return report;
}

struct PageCase
{
    int rows;
    int pages;
};

class Pagination : public ::testing::TestWithParam<PageCase>
{
};

// Walks the placements in order and checks each band's page and height by its kind. `nextRow` ties
// the lines together: it proves that no row is skipped, repeated or out of order, and that the
// summary comes after the last one.
TEST_P(Pagination, RepeatsTheHeaderAndEndsWithTheSummary)
{
    const PageCase c = GetParam();
    auto report = listReport(c.rows);
    ASSERT_EQ(report->pageCount(), c.pages);

    const QVector<Placement> placed = report->layout();
    // The lowest point a line or the summary may reach, measured from the top margin: A4's 297 mm
    // less two margins of 10 and the 8 mm footer, so 269.
    const double limit = 297 - 20 - 8;
    QVector<int> headers(c.pages, 0), footers(c.pages, 0);
    int nextRow = 0;
    int lastPage = 0;
    for (int i = 0; i < placed.size(); ++i) {
        const Placement& p = placed.at(i);
        EXPECT_GE(p.page, lastPage) << "bands run forward";
        lastPage = p.page;
        const double height = report->findBand(p.kind)->heightMm;
        switch (p.kind) {
        case BandKind::Title:
            EXPECT_EQ(p.page, 0);
            EXPECT_DOUBLE_EQ(p.topMm, 0);
            break;
        case BandKind::ColumnHeader:
            ++headers[p.page];
            // The first page has the 20 mm title above the header; later pages start with the
            // header at the top margin.
            EXPECT_DOUBLE_EQ(p.topMm, p.page == 0 ? 20 : 0);
            break;
        case BandKind::Detail:
            EXPECT_EQ(p.row, nextRow++);
            EXPECT_LE(p.topMm + height, limit + 1e-9);
            break;
        case BandKind::Summary:
            EXPECT_EQ(p.page, c.pages - 1);
            EXPECT_EQ(nextRow, c.rows) << "after the last line";
            EXPECT_LE(p.topMm + height, limit + 1e-9);
            break;
        case BandKind::PageFooter:
            ++footers[p.page];
            EXPECT_DOUBLE_EQ(p.topMm, 277 - 8);
            break;
        default:
            ADD_FAILURE() << "unexpected band";
        }
    }
    EXPECT_EQ(nextRow, c.rows);
    // Exactly one header and one footer on each page, also on a page that holds nothing but the
    // summary.
    EXPECT_EQ(headers, QVector<int>(c.pages, 1));
    EXPECT_EQ(footers, QVector<int>(c.pages, 1));
}

// Page 1 holds 40 lines (after title and header), the next pages 43; the summary needs 10 mm.
INSTANTIATE_TEST_SUITE_P(Rows, Pagination,
                         ::testing::Values(PageCase{0, 1}, PageCase{38, 1}, PageCase{39, 2}, PageCase{40, 2},
                                           PageCase{81, 2}, PageCase{82, 3}, PageCase{83, 3}, PageCase{100, 3},
                                           PageCase{1000, 24}));

TEST(Report, PagesNumberThemselvesAndSumTheirOwnRows)
{
    auto report = listReport(100);
    struct Seen
    {
        int page, pageCount, first, last;
        double sum;
    };
    QVector<Seen> footers;
    QVector<double> summaries;
    // Calling `band` without a height adds to the band that `listReport` made. The expression
    // notes its context and returns an empty text, so it leaves the layout and the picture as they
    // were.
    report->band(BandKind::PageFooter).add(expression(QRectF(0, 0, 1, 1), [&](const Context& c) {
        footers.append({c.page, c.pageCount, c.first, c.last, c.sum("消费金额")});
        return QString();
    }));
    report->band(BandKind::Summary).add(expression(QRectF(0, 0, 1, 1), [&](const Context& c) {
        summaries.append(c.sum("消费金额"));
        return QString();
    }));
    // Drawing is what runs the expressions. Exactly three footer records are expected for three
    // pages, so asking for the page count in the loop must not run them too.
    for (int p = 0; p < report->pageCount(); ++p)
        report->toImage(p, 30);

    // Works the sums out again from the formula in `listReport`, both ends included, without using
    // the report's own code.
    auto total = [&](int first, int last) {
        double s = 0;
        for (int i = first; i <= last; ++i)
            s += 10 + i % 7;
        return s;
    };
    ASSERT_EQ(footers.size(), 3);
    // The rows on each page: 40 on the first, 43 on the second and the remaining 17 on the third.
    // The footers sum these ranges, while the single summary covers rows 0 to 99.
    const int ranges[3][2] = {{0, 39}, {40, 82}, {83, 99}};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(footers[p].page, p + 1);
        EXPECT_EQ(footers[p].pageCount, 3);
        EXPECT_EQ(footers[p].first, ranges[p][0]);
        EXPECT_EQ(footers[p].last, ranges[p][1]);
        EXPECT_DOUBLE_EQ(footers[p].sum, total(ranges[p][0], ranges[p][1]));
    }
    EXPECT_EQ(summaries, QVector<double>{total(0, 99)});
}

TEST(Report, GroupsFrameRunsOfTheKeyColumn)
{
    Report report;
    // The first key comes back in the last row after another group. It must open a group of its
    // own there, since groups are runs of neighbouring rows and not collected by value.
    report.setRows(std::make_shared<TableRows>(
        QStringList{"类别", "金额"},
        QVector<QStringList>{
            {"洗浴", "10"}, {"洗浴", "20"}, {"餐饮", "5"}, {"餐饮", "6"}, {"餐饮", "7"}, {"洗浴", "1"}}));
    report.setGroupColumn("类别");
    QStringList seen;
    auto note = [&](const char* what) {
        // `what` is copied because the expression runs during drawing, long after this call has
        // returned; `seen` lives in the test and can be held by reference.
        return expression(QRectF(0, 0, 1, 1), [&seen, what](const Context& c) {
            // The two texts go in with one `arg` call, so a percent sign in a group's name can't
            // be taken for a later placeholder.
            seen << QString("%1 %2 %3-%4 %5").arg(what, c.value("类别")).arg(c.first).arg(c.last).arg(c.sum("金额"));
            return QString();
        });
    };
    report.band(BandKind::GroupHeader, 6).add(note("head"));
    report.band(BandKind::Detail, 6);
    report.band(BandKind::GroupFooter, 6).add(note("foot"));
    report.toImage(0, 30);
    EXPECT_EQ(seen, QStringList({"head 洗浴 0-1 30", "foot 洗浴 0-1 30", "head 餐饮 2-4 18", "foot 餐饮 2-4 18",
                                 "head 洗浴 5-5 1", "foot 洗浴 5-5 1"}));
}

TEST(Report, KeepsAGroupHeaderWithItsFirstLine)
{
    // 58 × 40 roll page: 30 mm for bands; two groups of two 6 mm lines with 6 mm headers.
    Report report;
    report.setPageSize({58, 40});
    report.setMargins(rollMargins());
    report.setRows(
        std::make_shared<TableRows>(QStringList{"k"}, QVector<QStringList>{{"a"}, {"a"}, {"a"}, {"b"}, {"b"}}));
    report.setGroupColumn("k");
    report.band(BandKind::GroupHeader, 6);
    report.band(BandKind::Detail, 6);
    // Page 1: header a, 3 lines = 24 mm; header b would fit (30) but not with its line: new page.
    int headerBPage = -1;
    for (const Placement& p : report.layout()) {
        // A group header carries the index of its group's first row, so row 3 picks out the header
        // of b. Page 1 in placements is the second page.
        if (p.kind == BandKind::GroupHeader && p.row == 3)
            headerBPage = p.page;
    }
    EXPECT_EQ(headerBPage, 1);
    EXPECT_EQ(report.pageCount(), 2);
}

TEST(Report, ABandTallerThanThePageIsDrawnOnceNotLoopedOver)
{
    Report report;
    report.setPageSize(checkoutReceiptSize(1));
    report.setMargins(rollMargins());
    report.band(BandKind::ColumnHeader, 10);
    // The receipt has 72 mm between its margins. A new page would offer no more room for 500 mm,
    // so the band has to be placed where it is; moving it on for lack of space would go on without
    // end.
    report.band(BandKind::Summary, 500);
    EXPECT_EQ(report.pageCount(), 1);
}

TEST(Report, AReceiptSizedByItsLinesIsOnePage)
{
    // Title and totals fill the fixed 76 mm less the margins; each line takes its 6 mm.
    for (int lines : {1, 3, 15, 40}) {
        Report report;
        report.setPageSize(checkoutReceiptSize(lines));
        report.setMargins(rollMargins());
        QVector<QStringList> rows(lines, QStringList{"桑拿", "1", "68.00"});
        report.setRows(std::make_shared<TableRows>(QStringList{"项目", "数量", "金额"}, rows));
        report.band(BandKind::Title, 40);
        report.band(BandKind::Detail, 6);
        report.band(BandKind::Summary, 26);
        EXPECT_EQ(report.pageCount(), 1) << lines;
    }
}

// ---- drawing

int darkPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                ++n;
        }
    }
    return n;
}

TEST(Drawing, PlacesItemsInMillimetresFromTheMargins)
{
    Report report;
    report.setPageSize({100, 60});
    report.setMargins(QMarginsF(10, 5, 5, 5));
    // Item positions are relative to the band and the margins are added to them: the frame starts
    // at x = 100 pixels and y = 150, and the rule lies at y = 300 from x = 100 to 900. Both
    // strokes are about 3 pixels thick.
    report.band(BandKind::Title, 30).add(frame(QRectF(0, 10, 50, 10), 0.3)).add(line({0, 25}, {80, 25}, 0.3));
    const QImage image = report.toImage(0, 254); // 10 pixels a millimetre
    ASSERT_EQ(image.size(), QSize(1000, 600));
    // The frame's left edge at x = 10 mm, top edge at y = 5 + 10 mm.
    EXPECT_GT(darkPixels(image, QRect(98, 170, 5, 1)), 0);
    // Each check for ink is paired with one for blank paper just outside, so a thick smear or a
    // shifted shape fails too.
    EXPECT_EQ(darkPixels(image, QRect(80, 170, 15, 1)), 0);
    EXPECT_GT(darkPixels(image, QRect(300, 148, 1, 5)), 0);
    EXPECT_EQ(darkPixels(image, QRect(300, 130, 1, 15)), 0);
    // The rule at y = 30 mm runs to x = 90 mm.
    EXPECT_GT(darkPixels(image, QRect(880, 298, 1, 5)), 0);
    EXPECT_EQ(darkPixels(image, QRect(910, 290, 1, 20)), 0);
}

TEST(Drawing, ChineseTextUsesTheCjkFaceAndShows)
{
    Report report;
    EXPECT_EQ(report.fontFamily(), QString(kReportFontFamily));
    QFont face(report.fontFamily());
    // `QFontInfo` names the face really in use, so a silent replacement for a missing font is
    // noticed here.
    EXPECT_EQ(QFontInfo(face).family(), QString("WenQuanYi Micro Hei"));
    const QRawFont raw = QRawFont::fromFont(face);
    // The view ends before the literal's terminating zero, which a loop over the array itself
    // would test as a character.
    for (char32_t c : std::u32string_view(U"来宾信息合计"))
        EXPECT_TRUE(raw.supportsCharacter(c)) << int(c);

    report.setPageSize(checkoutReceiptSize(0));
    report.setMargins(rollMargins());
    report.band(BandKind::Title, 12).add(label(QRectF(0, 0, 45, 10), "来 宾 信 息", Qt::AlignCenter).font(14, true));
    // 203 dots per inch are close to 8 pixels a millimetre, hence the factor 8 in the areas below.
    const QImage image = report.toImage(0, 203);
    // The title's box: 8..53 mm across, 5..15 mm down.
    const QRect title(8 * 8, 5 * 8, 45 * 8, 10 * 8);
    EXPECT_GT(darkPixels(image, title), 200);
    // The title band ends 17 mm down, so everything from 20 mm to the foot of the paper must be
    // blank.
    EXPECT_EQ(darkPixels(image, QRect(0, 20 * 8, image.width(), image.height() - 20 * 8)), 0);
}

TEST(Drawing, AReportWithoutRowsStillHasItsHeaders)
{
    auto report = listReport(0);
    ASSERT_EQ(report->pageCount(), 1);
    const QImage image = report->toImage(0, 50);
    const double px = 50 / 25.4;
    // Column header cells at 30..38 mm down.
    EXPECT_GT(darkPixels(image, QRect(int(10 * px), int(30 * px), int(120 * px), int(8 * px))), 20);
}

TEST(Drawing, RendersEveryPageIntoAPdf)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("list.pdf");
    {
        // The inner block destroys the writer before the file is read, so that the document is
        // complete and closed by then.
        QPdfWriter writer(file);
        ASSERT_TRUE(listReport(100)->render(writer));
    }
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.contains("/Count 3")) << "three pages";
}

// Pictures for a person to look at: a checkout-style receipt and an A4 list.
TEST(Pictures, WritesASampleReceiptAndList)
{
    const QString folder = QStringLiteral(LANYUE_PICTURE_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));

    const QVector<QStringList> lines{{"桑拿", "1", "68.00"}, {"足疗(60分钟)", "2", "176.00"}, {"可乐", "3", "15.00"}};
    Report receipt;
    receipt.setPageSize(checkoutReceiptSize(int(lines.size())));
    receipt.setMargins(rollMargins());
    receipt.setRows(std::make_shared<TableRows>(QStringList{"消费项目", "消费数量", "消费金额"}, lines));
    // The width between the margins, 58 - 8 - 5 = 45 mm. The columns take 25 and 8 of it, and the
    // amount gets the remaining 12.
    const double w = receipt.contentWidth();
    receipt.band(BandKind::Title, 30)
        .add(label(QRectF(0, 0, w, 8), "顾客结帐单", Qt::AlignCenter).font(12, true))
        .add(label(QRectF(0, 9, w, 5), "结帐单号：JZ20260115001"))
        .add(label(QRectF(0, 14, w, 5), "手牌号码：A01"))
        .add(label(QRectF(0, 19, w, 5), "结帐时间：2026-01-15 10:00:00"))
        .add(line({0, 25}, {w, 25}))
        .add(label(QRectF(0, 25, 25, 5), "消费项目"))
        .add(label(QRectF(25, 25, 8, 5), "数量", Qt::AlignRight | Qt::AlignVCenter))
        .add(label(QRectF(33, 25, w - 33, 5), "金额", Qt::AlignRight | Qt::AlignVCenter));
    receipt.band(BandKind::Detail, 6)
        .add(field(QRectF(0, 0, 25, 6), "消费项目"))
        .add(field(QRectF(25, 0, 8, 6), "消费数量", Qt::AlignRight | Qt::AlignVCenter))
        .add(field(QRectF(33, 0, w - 33, 6), "消费金额", Qt::AlignRight | Qt::AlignVCenter));
    // With 30 mm of title and three lines of 6 this fills the 84 mm of the page exactly; a taller
    // band here would break the one-page check below. The summed 68 + 176 + 15 matches the 259.00
    // written as paid.
    receipt.band(BandKind::Summary, 36)
        .add(line({0, 1}, {w, 1}))
        .add(label(QRectF(0, 2, 20, 5), "合计："))
        .add(sum(QRectF(20, 2, w - 20, 5), "消费金额"))
        .add(label(QRectF(0, 8, 20, 5), "实收金额："))
        .add(label(QRectF(20, 8, w - 20, 5), "259.00", Qt::AlignRight | Qt::AlignVCenter))
        .add(label(QRectF(0, 14, 20, 5), "收银员："))
        .add(label(QRectF(20, 14, w - 20, 5), "超级用户", Qt::AlignRight | Qt::AlignVCenter))
        .add(label(QRectF(0, 22, w, 10), "谢谢惠顾，欢迎再次光临！", Qt::AlignCenter).wrap());
    ASSERT_EQ(receipt.pageCount(), 1);
    EXPECT_TRUE(receipt.toImage(0, 203).save(folder + "/print_receipt_sample.png"));

    auto list = listReport(60);
    // 60 rows make two pages, 40 lines and 20, so the first and last pictures differ and the
    // second shows the summary.
    EXPECT_TRUE(list->toImage(0, 100).save(folder + "/print_list_sample.png"));
    EXPECT_TRUE(list->toImage(list->pageCount() - 1, 100).save(folder + "/print_list_sample_last.png"));
}

} // namespace
