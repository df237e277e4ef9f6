/*
 * Turns bands of drawing items and a row source into pages, and paints those pages. Pagination
 * comes first: without a group column the breaks follow from the row count and band heights, with
 * one they come from walking the rows, and both ways yield pages made of bands with a top, a
 * current row and a row range. Drawing then has the source hold the rows of the requested pages,
 * builds a context per band and converts millimetres to device pixels item by item. Both ways
 * share one overflow test and slack, so a change to a break rule has to be made in both. Pages are
 * not cached, so paper, margins, bands and rows must be set before pages are asked for.
 */
#include "print/report.h"

#include "print/queryrows.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace print {

namespace {

// render() also compares the page size with these two to recognise A4 in either orientation.
constexpr double kA4WidthMm = 210.0;
constexpr double kA4HeightMm = 297.0;
constexpr double kMmPerInch = 25.4;
// Layout compares sums of band heights; this keeps 6 mm × 15 from missing a page by a rounding.
constexpr double kSlackMm = 1e-6;

// Sizes less than a hundredth of a millimetre apart count as equal: 210.005 still is A4 width,
// 210.02 makes it custom paper.
bool nearly(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

} // namespace

// The first step keeps 12 significant digits, integer part included, so with 2 decimals a value
// may have ten digits before the point.
QString formatNumber(double value, int decimals)
{
    // Drop the binary noise of a sum first, so 2.675 rounds as the tie it reads as.
    const double tidy = QString::number(value, 'g', 12).toDouble();
    const double scale = std::pow(10.0, decimals);
    // Scaling can bring the noise back, so the product is cleaned too: 1.005 × 100 gives
    // 100.49999999999999, which reads as 100.5 here, rounds to 101 and ends as 1.01.
    const double scaled = QString::number(tidy * scale, 'g', 15).toDouble();
    double rounded = std::round(scaled) / scale;
    // -0.001 rounds to a negative zero, which compares equal to 0.0 yet would print its sign.
    if (rounded == 0.0)
        rounded = 0.0; // no "-0.00"
    return QString::number(rounded, 'f', decimals);
}

QSizeF a4Portrait()
{
    return {kA4WidthMm, kA4HeightMm};
}

QSizeF a4Landscape()
{
    return {kA4HeightMm, kA4WidthMm};
}

QSizeF rollPageSize(int lines, double fixedMm)
{
    // A negative count is taken as 0, so the fixed part is the shortest slip. Three lines on a
    // fixed part of 76 mm give 3 × 6 + 76 = 94 mm.
    return {kRollWidthMm, std::max(0, lines) * kRollLineMm + fixedMm};
}

QSizeF checkoutReceiptSize(int lines)
{
    return rollPageSize(lines, kCheckoutReceiptFixedMm);
}

QSizeF consumptionSlipSize(int lines)
{
    return rollPageSize(lines, kConsumptionSlipFixedMm);
}

QSizeF openingSlipSize()
{
    return {kRollWidthMm, 53.18};
}

QSizeF transferSlipSize()
{
    return {kRollWidthMm, 53.0};
}

QSizeF topUpSlipSize()
{
    return {kRollWidthMm, 69.0};
}

QMarginsF rollMargins()
{
    // On 58 mm paper these side margins leave 58 - 8 - 5 = 45 mm for the bands.
    return {8.0, 5.0, 5.0, 5.0};
}

// ---- row sources

TableRows::TableRows(const QStringList& columns, const QVector<QStringList>& rows) : m_columns(columns), m_rows(rows)
{
    // When two columns share a name the later one replaces the earlier in the index, so value()
    // reads the last of them; ModelRows finds the first.
    for (int i = 0; i < m_columns.size(); ++i)
        m_index.insert(m_columns.at(i), i);
}

std::shared_ptr<TableRows> TableRows::copyOf(const RowSource& source)
{
    // Fetched once, because a source may build the list anew on each call, as ModelRows does.
    const QStringList columns = source.columns();
    QVector<QStringList> rows;
    rows.reserve(source.rowCount());
    for (int r = 0; r < source.rowCount(); ++r) {
        QStringList row;
        row.reserve(columns.size());
        // Cells are read by name, so two source columns with the same title both receive the value
        // the source returns for that title.
        for (const QString& column : columns)
            row.append(source.value(r, column));
        rows.append(row);
    }
    return std::make_shared<TableRows>(columns, rows);
}

QString TableRows::value(int row, const QString& column) const
{
    // The column is checked before the row: an unknown name leaves a warning even for a row out of
    // range, while a bad row alone quietly reads as empty.
    const int c = m_index.value(column, -1);
    if (c < 0) {
        qWarning() << "report: no column" << column;
        return {};
    }
    if (row < 0 || row >= m_rows.size())
        return {};
    // append() accepts rows of any length; for a row shorter than the column list, value() on the
    // list gives an empty string where at() would be out of bounds.
    return m_rows.at(row).value(c);
}

double RowSource::sum(const QString& column, int first, int last) const
{
    double total = 0;
    // Both ends are inclusive and clamped to the existing rows. The range 0..-1, used for "no
    // rows", skips the loop and sums to 0.
    const int end = std::min(last, rowCount() - 1);
    for (int r = std::max(0, first); r <= end; ++r)
        total += value(r, column).trimmed().toDouble(); // unreadable text reads as 0
    return total;
}

std::shared_ptr<const void> RowSource::keep(int, int) const
{
    // drawPages() merely holds on to the result and does not inspect it, so an empty holder is a
    // valid answer.
    return {};
}

int ModelRows::rowCount() const
{
    // The model is borrowed, not owned, and has to outlive this source. A null model acts as a
    // table without rows or columns.
    return m_model ? m_model->rowCount() : 0;
}

QStringList ModelRows::columns() const
{
    QStringList names;
    if (!m_model)
        return names;
    for (int c = 0; c < m_model->columnCount(); ++c)
        names.append(m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    return names;
}

QString ModelRows::value(int row, const QString& column) const
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return {};
    // Headers are searched on each call, so a renamed or moved column is followed at once, at the
    // cost of a scan per value. The first matching title wins.
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == column)
            return m_model->index(row, c).data(Qt::DisplayRole).toString();
    }
    qWarning() << "report: no column" << column;
    return {};
}

// ---- context

QString Context::value(const QString& column) const
{
    // Column headers and page footers carry row -1, as do title and summary when there are no
    // rows, so their fields come out empty without asking the source.
    if (!rows || row < 0 || row >= rows->rowCount())
        return {};
    return rows->value(row, column);
}

double Context::sum(const QString& column) const
{
    // The range comes from the band, so one and the same sum item totals a group in a group footer
    // and the page in a page footer. In a detail band it gives the total over all rows, not a
    // running one.
    return rows ? rows->sum(column, first, last) : 0.0;
}

// ---- items

Item& Item::font(double points, bool isBold)
{
    // A size of 0 or less makes drawItem() use the report's own size.
    pointSize = points;
    bold = isBold;
    return *this;
}

Item& Item::boxed(bool on)
{
    // Looked at for text items alone; lines and frames ignore it.
    framed = on;
    return *this;
}

Item& Item::wrap(bool on)
{
    wordWrap = on;
    return *this;
}

Item& Item::style(Qt::PenStyle value)
{
    penStyle = value;
    return *this;
}

Item& Item::align(Qt::Alignment value)
{
    alignment = value;
    return *this;
}

Item& Item::pen(double mm)
{
    penMm = mm;
    return *this;
}

Item& Item::face(const QString& value)
{
    family = value;
    return *this;
}

Item label(const QRectF& mm, const QString& text, Qt::Alignment alignment)
{
    Item item;
    item.kind = Item::Kind::Label;
    item.rect = mm;
    item.text = text;
    item.alignment = alignment;
    return item;
}

Item field(const QRectF& mm, const QString& column, Qt::Alignment alignment)
{
    Item item;
    item.kind = Item::Kind::Field;
    item.rect = mm;
    item.column = column;
    item.alignment = alignment;
    return item;
}

Item expression(const QRectF& mm, Expression compute, Qt::Alignment alignment)
{
    Item item;
    item.kind = Item::Kind::Expression;
    item.rect = mm;
    // An empty function is accepted and draws as empty text.
    item.expression = std::move(compute);
    item.alignment = alignment;
    return item;
}

Item sum(const QRectF& mm, const QString& column, int decimals, Qt::Alignment alignment)
{
    Item item;
    item.kind = Item::Kind::Sum;
    item.rect = mm;
    item.column = column;
    // Has no effect once the item is given a format function, which drawItem() prefers.
    item.decimals = decimals;
    item.alignment = alignment;
    return item;
}

Item line(const QPointF& fromMm, const QPointF& toMm, double penMm)
{
    Item item;
    item.kind = Item::Kind::Line;
    item.line = QLineF(fromMm, toMm);
    item.penMm = penMm;
    return item;
}

Item frame(const QRectF& mm, double penMm)
{
    Item item;
    item.kind = Item::Kind::Frame;
    item.rect = mm;
    item.penMm = penMm;
    return item;
}

// ---- report

Band& Band::add(const Item& item)
{
    // The item is copied. That lets a chain on a temporary such as label(...).boxed() be passed
    // in, although the reference it yields dies with the statement.
    items.append(item);
    return *this;
}

// Left as is, this gives upright A4 with 190 mm of width and 277 mm of height for bands.
Report::Report() : m_pageSize(a4Portrait()), m_margins(10, 10, 10, 10)
{
}

double Report::contentWidth() const
{
    return m_pageSize.width() - m_margins.left() - m_margins.right();
}

// The source's dynamic type decides: a query supplies its own frozen form, a snapshot stays, and
// anything else, ModelRows included, is copied in full. A new kind of source that reads on demand
// would be loaded whole unless it gets a case here.
void Report::freezeRows()
{
    if (!m_rows)
        return;
    if (const auto* query = dynamic_cast<const QueryRows*>(m_rows.get()))
        m_rows = query->frozen();
    else if (!dynamic_cast<const SnapshotRows*>(m_rows.get())) // a snapshot is frozen already
        m_rows = TableRows::copyOf(*m_rows);
}

Band& Report::band(BandKind kind, double heightMm)
{
    for (Band& band : m_bands) {
        if (band.kind == kind) {
            // Without a height an existing band keeps the one it has, so band(kind) also serves as
            // plain access.
            if (heightMm > 0)
                band.heightMm = heightMm;
            return band;
        }
    }
    Band band;
    band.kind = kind;
    band.heightMm = heightMm;
    // push_back on a std::deque leaves references to its elements valid. A vector could move the
    // bands and break references returned by earlier calls.
    m_bands.push_back(band);
    return m_bands.back();
}

bool Report::hasBand(BandKind kind) const
{
    return findBand(kind) != nullptr;
}

const Band* Report::findBand(BandKind kind) const
{
    for (const Band& band : m_bands) {
        if (band.kind == kind)
            return &band;
    }
    return nullptr;
}

QVector<Report::Page> Report::walk() const
{
    const Band* title = findBand(BandKind::Title);
    const Band* header = findBand(BandKind::ColumnHeader);
    // Group bands that exist are still left out while no group column is set.
    const Band* groupHeader = m_groupColumn.isEmpty() ? nullptr : findBand(BandKind::GroupHeader);
    const Band* detail = findBand(BandKind::Detail);
    const Band* groupFooter = m_groupColumn.isEmpty() ? nullptr : findBand(BandKind::GroupFooter);
    const Band* summary = findBand(BandKind::Summary);
    const Band* footer = findBand(BandKind::PageFooter);

    const int count = rowCount();
    const double content = m_pageSize.height() - m_margins.top() - m_margins.bottom();
    // Rows stop where the footer begins: 277 mm of content with an 8 mm footer leaves 269 mm, and
    // the footer's top stands at 269.
    const double limit = content - (footer ? footer->heightMm : 0.0);

    QVector<Page> pages;
    double y = 0;
    // The bottom of the title and column header on the current page; y beyond it means the page
    // already holds something else.
    double headersEnd = 0;

    auto place = [&](const Band* band, int row, int first, int last) {
        Page& page = pages.last();
        page.bands.append({{band->kind, int(pages.size()) - 1, y, row}, first, last});
        y += band->heightMm;
        // Detail bands alone set the page's row range; a page that receives just a summary keeps
        // -1 for both ends.
        if (band->kind == BandKind::Detail) {
            if (page.firstRow < 0)
                page.firstRow = row;
            page.lastRow = row;
        }
    };
    auto openPage = [&] {
        pages.append(Page{});
        y = 0;
        // The title stands on the first row, so its fields can show values from it. With no rows
        // it gets row -1 and the empty range 0..-1.
        if (pages.size() == 1 && title)
            place(title, count > 0 ? 0 : -1, 0, count - 1);
        if (header)
            place(header, -1, 0, -1); // its rows are known once the page is full
        headersEnd = y;
    };
    // A band that does not fit goes to a new page, unless the page holds only its headers:
    // then it is drawn anyway, so an oversized band cannot loop.
    auto ensure = [&](double height) {
        // With 6 mm lines from the top and a limit of 90 mm, the fifteenth ends at 90 and stays;
        // the sixteenth would end at 96 and opens a page.
        if (y + height > limit + kSlackMm && y > headersEnd + kSlackMm)
            openPage();
    };

    // Opened before any row is looked at, so a report without rows still has one page with its
    // title, header, summary and footer.
    openPage();
    int start = 0;
    while (start < count) {
        int end = start;
        if (!m_groupColumn.isEmpty()) {
            // Just neighbouring rows are compared, so the source must deliver groups together:
            // keys A, A, B, A make three groups.
            const QString key = m_rows->value(start, m_groupColumn);
            while (end + 1 < count && m_rows->value(end + 1, m_groupColumn) == key)
                ++end;
        } else {
            // Without a group column all rows form one run, which lets the walk produce pages to
            // compare with those of flow().
            end = count - 1;
        }
        if (groupHeader) {
            // Keep a group's header with its first line.
            ensure(groupHeader->heightMm + (detail ? detail->heightMm : 0.0));
            place(groupHeader, start, start, end);
        }
        if (detail) {
            for (int r = start; r <= end; ++r) {
                ensure(detail->heightMm);
                place(detail, r, 0, count - 1);
            }
        }
        if (groupFooter) {
            // The footer is not tied to a row as the group header is, so it may come first below
            // the headers of a new page. Its range spans the whole group, even one split over
            // pages, and its current row is the group's last.
            ensure(groupFooter->heightMm);
            place(groupFooter, end, start, end);
        }
        start = end + 1;
    }
    if (summary) {
        ensure(summary->heightMm);
        place(summary, count > 0 ? count - 1 : -1, 0, count - 1);
    }

    // A second pass, because a page's last row is known only once the walk has left that page.
    for (int p = 0; p < pages.size(); ++p) {
        Page& page = pages[p];
        if (header && !page.bands.isEmpty()) {
            for (Page::Slot& slot : page.bands) {
                if (slot.placement.kind == BandKind::ColumnHeader) {
                    // A page without rows gets 0..-1, so sums in its column header come to 0.
                    slot.first = page.firstRow < 0 ? 0 : page.firstRow;
                    slot.last = page.lastRow;
                }
            }
        }
        // Measured up from the bottom of the content and not from y, so the footer sits at the
        // same height on a half-empty page.
        if (footer)
            page.bands.append({{BandKind::PageFooter, p, content - footer->heightMm, -1},
                               page.firstRow < 0 ? 0 : page.firstRow,
                               page.lastRow});
    }
    return pages;
}

namespace {

// Places up to `most` bands of `height` one below the other from `start` on, as the walk does, and
// returns how many go on the page; `y` ends below the last. The first always goes.
int fill(double start, double height, double limit, int most, double& y)
{
    y = start;
    int placed = 0;
    // From 10 mm with 6 mm bands and a limit of 90, thirteen fit (10 + 13 × 6 = 88) and a
    // fourteenth would end at 94. For bands of zero height the count `most` is what ends the loop.
    while (placed < most && !(y + height > limit + kSlackMm && y > start + kSlackMm)) {
        y += height;
        ++placed;
    }
    return placed;
}

} // namespace

std::pair<int, int> Report::rowsOf(const Flow& flow, int index)
{
    // A page beyond those with rows, such as one holding the summary alone, gets an empty range.
    if (!flow.detail || index < 0 || index >= flow.rowPages)
        return {0, 0};
    if (index == 0)
        return {0, flow.firstRows};
    // With 100 rows, 40 on the first page and 45 on later ones, page 1 holds 40 up to 85, and page
    // 2 starts at 85 and is cut from 130 to 100.
    const int first = flow.firstRows + (index - 1) * flow.rowsPerPage;
    return {first, std::min(flow.count, first + flow.rowsPerPage)};
}

// The walk's rules without the walk: every page but the first starts with the same headers, so
// one page of rows tells how many fit on each; the heights are added one by one as the walk adds
// them, so a page breaks where the walk's would.
Report::Flow Report::flow() const
{
    Flow f;
    f.title = findBand(BandKind::Title);
    f.header = findBand(BandKind::ColumnHeader);
    f.detail = findBand(BandKind::Detail);
    f.summary = findBand(BandKind::Summary);
    f.footer = findBand(BandKind::PageFooter);
    f.count = rowCount();
    f.content = m_pageSize.height() - m_margins.top() - m_margins.bottom();
    const double limit = f.content - (f.footer ? f.footer->heightMm : 0.0);

    double firstHeaders = 0;
    if (f.title)
        firstHeaders += f.title->heightMm;
    if (f.header)
        firstHeaders += f.header->heightMm;
    const double laterHeaders = f.header ? 0.0 + f.header->heightMm : 0.0;

    double end = firstHeaders; // below the last band with rows
    // Must describe the same page as `end`, since the summary test below compares the two.
    double lastHeaders = firstHeaders;
    if (f.detail && f.count > 0) {
        const double height = f.detail->heightMm;
        f.firstRows = fill(firstHeaders, height, limit, f.count, end);
        const int left = f.count - f.firstRows;
        if (left > 0) {
            lastHeaders = laterHeaders;
            // Stops at `left`, so this may be less than a full page when one page takes the rest;
            // the division then gives 1. It is at least 1, as fill() places the first band
            // regardless, so the divisor is never 0.
            f.rowsPerPage = fill(laterHeaders, height, limit, left, end);
            // Rounds up: 60 rows left at 45 a page give (60 + 44) / 45 = 2 pages.
            const int later = (left + f.rowsPerPage - 1) / f.rowsPerPage;
            f.rowPages = 1 + later;
            // Run for `end` alone: with 60 left at 45 a page the last page holds 15 rows, and the
            // summary goes below those, not below a full page.
            if (later > 1)
                fill(laterHeaders, height, limit, left - (later - 1) * f.rowsPerPage, end);
        }
    }
    // The walk's overflow test applied to the last page with rows. With a limit of 269, rows
    // ending at 265 and a 10 mm summary need 275, so the summary moves to a page of its own,
    // unless the page holds only headers.
    const bool summaryAlone = f.summary && end + f.summary->heightMm > limit + kSlackMm && end > lastHeaders + kSlackMm;
    f.pages = f.rowPages + (summaryAlone ? 1 : 0);
    return f;
}

Report::Page Report::flowPage(const Flow& f, int index) const
{
    Page page;
    // An index out of range gives a page without bands, which draws nothing; the walked case in
    // pageOf() behaves alike.
    if (index < 0 || index >= f.pages)
        return page;
    double y = 0;
    auto place = [&](const Band* band, int row, int first, int last) {
        page.bands.append({{band->kind, index, y, row}, first, last});
        y += band->heightMm;
    };
    if (index == 0 && f.title)
        place(f.title, f.count > 0 ? 0 : -1, 0, f.count - 1);
    // The header's position is kept as an index because appending further bands may move the
    // vector's storage. Its row range is filled in below.
    const int headerSlot = int(page.bands.size());
    if (f.header)
        place(f.header, -1, 0, -1);
    const auto [first, end] = rowsOf(f, index);
    // Without a detail band rowsOf() returns an empty range, so the null pointer is not used here.
    for (int r = first; r < end; ++r)
        place(f.detail, r, 0, f.count - 1);
    if (end > first) {
        page.firstRow = first;
        page.lastRow = end - 1;
    }
    if (f.summary && index == f.pages - 1)
        place(f.summary, f.count > 0 ? f.count - 1 : -1, 0, f.count - 1);

    const int pageFirst = page.firstRow < 0 ? 0 : page.firstRow;
    if (f.header) {
        page.bands[headerSlot].first = pageFirst;
        page.bands[headerSlot].last = page.lastRow;
    }
    if (f.footer)
        page.bands.append({{BandKind::PageFooter, index, f.content - f.footer->heightMm, -1}, pageFirst, page.lastRow});
    return page;
}

Report::Paging Report::paginate() const
{
    Paging paging;
    if (m_groupColumn.isEmpty()) {
        // The flow points at bands inside m_bands, so a Paging must not outlive this report; its
        // users here keep it within a single call.
        paging.flow = flow();
        paging.count = paging.flow.pages;
    } else {
        paging.walked = true;
        paging.pages = walk();
        paging.count = int(paging.pages.size());
    }
    return paging;
}

Report::Page Report::pageOf(const Paging& paging, int index) const
{
    if (paging.walked)
        return paging.pages.value(index);
    return flowPage(paging.flow, index);
}

QVector<Placement> Report::layout() const
{
    const Paging paging = paginate();
    QVector<Placement> result;
    for (int p = 0; p < paging.count; ++p) {
        for (const Page::Slot& slot : pageOf(paging, p).bands)
            result.append(slot.placement);
    }
    return result;
}

int Report::pageCount() const
{
    return paginate().count;
}

bool Report::render(QPagedPaintDevice& device) const
{
    // drawPages() clamps the upper end, so the page count need not be known yet.
    return render(device, 0, std::numeric_limits<int>::max());
}

bool Report::render(QPagedPaintDevice& device, int first, int last) const
{
    // A4 goes to the printer as A4 and an orientation; any other paper (a roll slip may be wider
    // than long) goes as the custom size it is, upright, so a roll printer does not turn it.
    QPageSize size(m_pageSize, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    if (nearly(m_pageSize.width(), kA4WidthMm) && nearly(m_pageSize.height(), kA4HeightMm)) {
        size = QPageSize(QPageSize::A4);
    } else if (nearly(m_pageSize.width(), kA4HeightMm) && nearly(m_pageSize.height(), kA4WidthMm)) {
        size = QPageSize(QPageSize::A4);
        orientation = QPageLayout::Landscape;
    }

    // Our own margins are drawn by the layout; the device must not add its own.
    QPageLayout layout(size, orientation, QMarginsF(), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    // setFullPage() belongs to QPrinter, not to the base class; other devices rely on the layout's
    // full-page mode.
    auto* printer = dynamic_cast<QPrinter*>(&device);
    if (printer)
        printer->setFullPage(true);
    // Set before the painter begins, so that it already applies to the first page.
    device.setPageLayout(layout);
    if (printer)
        printer->setFullPage(true);

    const Paging paging = paginate();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    drawPages(paging, first, last, painter, &device);
    return painter.end();
}

void Report::renderPage(int index, QPainter& painter) const
{
    // The null device keeps drawPages() from starting new pages, as the painter belongs to the
    // caller. The report is paginated again on each call, which with groups means walking all
    // rows.
    drawPages(paginate(), index, index, painter, nullptr);
}

void Report::drawPages(const Paging& paging, int first, int last, QPainter& painter, QPagedPaintDevice* device) const
{
    const int from = std::max(first, 0);
    const int to = std::min(last, paging.count - 1);
    if (from > to)
        return;
    // The rows of these pages, read in one go by a source that reads its rows on demand.
    int firstRow = -1;
    int lastRow = -1;
    if (paging.walked) {
        for (int p = from; p <= to; ++p) {
            const Page& page = paging.pages.at(p);
            // Rows rise from page to page, so the first page with rows gives the start and the
            // last one the end; a page without rows changes neither.
            if (page.firstRow >= 0 && firstRow < 0)
                firstRow = page.firstRow;
            if (page.lastRow >= 0)
                lastRow = page.lastRow;
        }
    } else {
        for (int p = from; p <= to && p < paging.flow.rowPages; ++p) {
            const auto [begin, end] = rowsOf(paging.flow, p);
            if (end > begin && firstRow < 0)
                firstRow = begin;
            if (end > begin)
                lastRow = end - 1;
        }
    }
    // Has to live until the drawing loop is done: once it is gone, a source that reads on demand
    // may drop the rows again.
    std::shared_ptr<const void> held;
    if (m_rows && firstRow >= 0)
        held = m_rows->keep(firstRow, lastRow);

    for (int p = from; p <= to; ++p) {
        // Starting the painter already provides the first page, so a new one is begun only between
        // pages; otherwise the output would open with a blank sheet.
        if (device && p > from)
            device->newPage();
        drawPage(pageOf(paging, p), p, paging.count, painter);
    }
}

void Report::drawPage(const Page& page, int index, int pageCount, QPainter& painter) const
{
    for (const Page::Slot& slot : page.bands) {
        const Band* band = findBand(slot.placement.kind);
        if (!band)
            continue;
        Context context;
        context.rows = m_rows.get();
        context.row = slot.placement.row;
        context.first = slot.first;
        context.last = slot.last;
        // Numbers refer to the whole report, not the range drawn: indices 2 to 3 of five pages
        // show as 3 and 4 of 5.
        context.page = index + 1;
        context.pageCount = pageCount;
        // Placements count from the top margin, so it is added here; drawBand() adds the left one.
        drawBand(painter, *band, m_margins.top() + slot.placement.topMm, context);
    }
}

QImage Report::toImage(int index, int dpi) const
{
    // A4 at 96 dpi comes to 794 × 1123 pixels.
    const QSize pixels(qRound(m_pageSize.width() * dpi / kMmPerInch), qRound(m_pageSize.height() * dpi / kMmPerInch));
    QImage image(pixels, QImage::Format_RGB32);
    // drawItem() reads the resolution back from the image, so it must be set before painting, or
    // millimetres would not match the pixel size above. 96 dpi is 3780 dots per metre.
    const int dotsPerMeter = qRound(dpi / (kMmPerInch / 1000.0));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds uninitialised pixels, and the bands paint no background.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderPage(index, painter);
    painter.end();
    return image;
}

void Report::drawBand(QPainter& painter, const Band& band, double topMm, const Context& context) const
{
    const QPointF origin(m_margins.left(), topMm);
    // The band's height is not consulted and nothing is clipped to it, so items have to stay
    // within it to keep clear of the next band.
    for (const Item& item : band.items)
        drawItem(painter, item, origin, context);
}

void Report::drawItem(QPainter& painter, const Item& item, const QPointF& originMm, const Context& context) const
{
    const QPaintDevice* device = painter.device();
    const double sx = device->logicalDpiX() / kMmPerInch;
    const double sy = device->logicalDpiY() / kMmPerInch;
    auto toPixels = [&](const QPointF& mm) {
        return QPointF((originMm.x() + mm.x()) * sx, (originMm.y() + mm.y()) * sy);
    };
    const QRectF rect(toPixels(item.rect.topLeft()), toPixels(item.rect.bottomRight()));

    // Pen, brush and font set for one item must not reach the next, so each path below has to
    // arrive at the restore().
    painter.save();
    QPen pen(item.colour);
    // Keeps thin rules at one pixel or more: 0.2 mm is 0.76 pixel at 96 dpi and becomes 1, while
    // at 600 dpi it is 4.7 and stays.
    pen.setWidthF(std::max(1.0, item.penMm * sx));
    pen.setStyle(item.penStyle);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    QString text;
    bool isText = true;
    switch (item.kind) {
    case Item::Kind::Label:
        text = item.text;
        break;
    case Item::Kind::Field:
        text = context.value(item.column);
        break;
    case Item::Kind::Expression:
        // Calling an empty std::function would throw, hence the test.
        text = item.expression ? item.expression(context) : QString();
        break;
    case Item::Kind::Sum: {
        const double total = context.sum(item.column);
        text = item.format ? item.format(total) : formatNumber(total, item.decimals);
        break;
    }
    case Item::Kind::Line:
        isText = false;
        painter.drawLine(toPixels(item.line.p1()), toPixels(item.line.p2()));
        break;
    case Item::Kind::Frame:
        isText = false;
        painter.drawRect(rect);
        break;
    }

    if (isText) {
        if (item.framed)
            painter.drawRect(rect);
        QFont font(item.family.isEmpty() ? m_family : item.family);
        font.setPointSizeF(item.pointSize > 0 ? item.pointSize : m_points);
        font.setBold(item.bold);
        painter.setFont(font);
        int flags = int(item.alignment);
        if (item.wordWrap)
            flags |= Qt::TextWordWrap;
        // A boxed cell keeps its text off the rule.
        const double inset = item.framed ? 0.8 * sx : 0.0;
        // The inset applies on both sides, so a 20 mm boxed cell has 18.4 mm for its text.
        painter.drawText(rect.adjusted(inset, 0, -inset, 0), flags, text);
    }
    painter.restore();
}

} // namespace print
