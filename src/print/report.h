#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVector>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

class QAbstractItemModel;
class QPagedPaintDevice;
class QPainter;

// The banded report layer: receipts and lists are laid out in millimetres, paginated over a row
// source, and drawn with QPainter onto a printer, a PDF writer or an image.
namespace print {

// Chinese text needs a CJK face; it is set explicitly so no platform fallback decides.
inline constexpr const char* kReportFontFamily = "WenQuanYi Micro Hei";
inline constexpr double kReportFontPoints = 9.0;

// Paper, all in millimetres.
inline constexpr double kRollWidthMm = 58.0;
inline constexpr double kRollLineMm = 6.0;
inline constexpr double kCheckoutReceiptFixedMm = 76.0;
inline constexpr double kConsumptionSlipFixedMm = 44.0;

QSizeF a4Portrait();
QSizeF a4Landscape();
// 58 mm roll paper whose length grows with the detail lines: lines × 6 mm + the fixed part.
QSizeF rollPageSize(int lines, double fixedMm);
QSizeF checkoutReceiptSize(int lines); // lines × 6 + 76
QSizeF consumptionSlipSize(int lines); // lines × 6 + 44
QSizeF openingSlipSize();              // 58 × 53.18
QSizeF transferSlipSize();             // 58 × 53
QSizeF topUpSlipSize();                // 58 × 69
QMarginsF rollMargins();               // left 8, top 5, right 5, bottom 5

// A number with fixed decimals, half away from zero on its decimal value (the text of a sum).
QString formatNumber(double value, int decimals);

// Rows a report runs over. Values are read by column name as display text.
class RowSource
{
public:
    virtual ~RowSource() = default;
    virtual int rowCount() const = 0;
    virtual QStringList columns() const = 0;
    virtual QString value(int row, const QString& column) const = 0;
    // The sum of a column's values over rows first..last (clamped), unreadable text as 0.
    virtual double sum(const QString& column, int first, int last) const;
    // Rows first..last are about to be drawn: a source that reads its rows on demand reads them in
    // one go and keeps them at least while the returned holder lives. Sources in memory return none.
    virtual std::shared_ptr<const void> keep(int first, int last) const;
};

// An in-memory table: the simplest source, and the frozen copy a preview keeps.
class TableRows : public RowSource
{
public:
    TableRows() = default;
    TableRows(const QStringList& columns, const QVector<QStringList>& rows);
    // Copies every value of another source.
    static std::shared_ptr<TableRows> copyOf(const RowSource& source);

    void append(const QStringList& row) { m_rows.append(row); }
    int rowCount() const override { return m_rows.size(); }
    QStringList columns() const override { return m_columns; }
    QString value(int row, const QString& column) const override;

private:
    QStringList m_columns;
    QHash<QString, int> m_index;
    QVector<QStringList> m_rows;
};

// The rows of an item model as a view shows them (a filter proxy prints what is on screen):
// columns are the horizontal header titles, values the display texts.
class ModelRows : public RowSource
{
public:
    explicit ModelRows(const QAbstractItemModel* model) : m_model(model) {}
    int rowCount() const override;
    QStringList columns() const override;
    QString value(int row, const QString& column) const override;

private:
    const QAbstractItemModel* m_model;
};

// What an expression item sees when it is drawn.
struct Context
{
    const RowSource* rows = nullptr;
    int row = -1;  // the current row; -1 in bands that stand on no row
    int first = 0; // rows the band covers: the group for group bands, the page for the
    int last = -1; // column header and page footer, every row otherwise
    int page = 1;  // page number, from 1
    int pageCount = 1;

    QString value(const QString& column) const; // of the current row; empty without one
    double sum(const QString& column) const;    // over first..last, unreadable values as 0
};
using Expression = std::function<QString(const Context&)>;

// One thing drawn in a band. Rectangles and lines are in millimetres from the band's top left
// corner, which stands at the left margin.
struct Item
{
    enum class Kind
    {
        Label,      // fixed text
        Field,      // the value of `column` in the current row
        Expression, // text computed by `expression`
        Sum,        // the sum of `column` over the rows the band covers
        Line,       // a rule from line.p1() to line.p2()
        Frame       // a rectangle
    };
    Kind kind = Kind::Label;
    QRectF rect;
    QLineF line;
    QString text;
    QString column;
    print::Expression expression;
    int decimals = 2;                      // of a sum
    std::function<QString(double)> format; // of a sum, in place of the fixed decimals
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString family;       // empty: the report's family
    double pointSize = 0; // 0: the report's size
    bool bold = false;
    bool framed = false; // a box around a text cell
    bool wordWrap = false;
    double penMm = 0.2; // rules, frames and boxes
    Qt::PenStyle penStyle = Qt::SolidLine;
    QColor colour = Qt::black;

    // Tweaks that chain: label(...).font(14, true).boxed()
    Item& font(double points, bool isBold = false);
    Item& boxed(bool on = true);
    Item& wrap(bool on = true);
    Item& align(Qt::Alignment value);
    Item& pen(double mm);
    Item& style(Qt::PenStyle value);
    Item& face(const QString& value);
};

Item label(const QRectF& mm, const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
Item field(const QRectF& mm, const QString& column, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
Item expression(const QRectF& mm, Expression compute, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
Item sum(const QRectF& mm, const QString& column, int decimals = 2,
         Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
Item line(const QPointF& fromMm, const QPointF& toMm, double penMm = 0.2);
Item frame(const QRectF& mm, double penMm = 0.2);

enum class BandKind
{
    Title,        // first page only, at its top
    ColumnHeader, // top of every page, below the title on the first
    GroupHeader,  // before the first row of each group
    Detail,       // once per row
    GroupFooter,  // after the last row of each group
    Summary,      // after the last row
    PageFooter    // bottom of every page
};

struct Band
{
    BandKind kind = BandKind::Detail;
    double heightMm = 0;
    QVector<Item> items;

    Band& add(const Item& item);
};

// Where the layout put a band: for tests and for anyone who needs to know what lands where.
struct Placement
{
    BandKind kind = BandKind::Detail;
    int page = 0;     // page index, from 0
    double topMm = 0; // from the top margin
    int row = -1;     // the band's current row, -1 for none
};

class Report
{
public:
    Report();

    void setPageSize(const QSizeF& mm) { m_pageSize = mm; }
    QSizeF pageSize() const { return m_pageSize; }
    void setMargins(const QMarginsF& mm) { m_margins = mm; }
    QMarginsF margins() const { return m_margins; }
    // Page width minus the side margins: the width a band can use.
    double contentWidth() const;

    void setFontFamily(const QString& family) { m_family = family; }
    QString fontFamily() const { return m_family; }
    void setFontPoints(double points) { m_points = points; }
    double fontPoints() const { return m_points; }

    void setRows(std::shared_ptr<const RowSource> rows) { m_rows = std::move(rows); }
    const RowSource* rows() const { return m_rows.get(); }
    int rowCount() const { return m_rows ? m_rows->rowCount() : 0; }
    // Replaces the source by a copy of its current values, so later changes of the source do not
    // reach pages already shown. A paged query's result, however long, is kept as a snapshot of its
    // statement instead, which reads the rows of the pages drawn when they are drawn.
    void freezeRows();

    // Rows with the same value of this column in a run form a group.
    void setGroupColumn(const QString& column) { m_groupColumn = column; }
    QString groupColumn() const { return m_groupColumn; }

    // The band of a kind, created empty the first time it is asked for; a height above 0 sets its
    // height. References stay valid while bands are added.
    Band& band(BandKind kind, double heightMm = 0);
    bool hasBand(BandKind kind) const;
    const Band* findBand(BandKind kind) const;

    // Without a group column the pages follow from the row count and the band heights, so these
    // and the drawing below cost what the pages asked for cost, however many rows there are; with
    // groups every row is walked.
    QVector<Placement> layout() const;
    int pageCount() const;

    // Every page onto a printer or PDF writer: sets its page size and full-page mode first.
    bool render(QPagedPaintDevice& device) const;
    // Only the pages first to last (indices from 0, both included, clamped to the report's).
    bool render(QPagedPaintDevice& device, int first, int last) const;
    // One page (index from 0) onto an active painter whose origin is the paper's top left corner;
    // millimetres are scaled by the device's resolution.
    void renderPage(int index, QPainter& painter) const;
    QImage toImage(int index, int dpi = 96) const;

private:
    friend struct PaginationProbe; // tests hold the arithmetic against the walk
    struct Page
    {
        struct Slot
        {
            Placement placement;
            int first = 0;
            int last = -1;
        };
        QVector<Slot> bands;
        int firstRow = -1; // detail rows on this page
        int lastRow = -1;
    };
    // What pages without groups follow from.
    struct Flow
    {
        const Band* title = nullptr;
        const Band* header = nullptr;
        const Band* detail = nullptr;
        const Band* summary = nullptr;
        const Band* footer = nullptr;
        int count = 0;
        double content = 0;
        int firstRows = 0;   // detail rows on the first page
        int rowsPerPage = 0; // on each later page, the last one excepted
        int rowPages = 1;    // pages holding rows; the first page counts as one always
        int pages = 1;       // those, and a page of its own for a summary that does not fit
    };
    struct Paging
    {
        bool walked = false;
        QVector<Page> pages; // walked
        Flow flow;           // otherwise
        int count = 0;
    };
    // Every page, band by band over every row: needed when groups decide where pages break.
    QVector<Page> walk() const;
    // Without groups the pages follow from the row count and the band heights alone.
    Flow flow() const;
    Page flowPage(const Flow& flow, int index) const;
    // The detail rows of a page: first .. end - 1.
    static std::pair<int, int> rowsOf(const Flow& flow, int index);
    Paging paginate() const;
    Page pageOf(const Paging& paging, int index) const;
    void drawPages(const Paging& paging, int first, int last, QPainter& painter, QPagedPaintDevice* device) const;
    void drawPage(const Page& page, int index, int pageCount, QPainter& painter) const;
    void drawBand(QPainter& painter, const Band& band, double topMm, const Context& context) const;
    void drawItem(QPainter& painter, const Item& item, const QPointF& originMm, const Context& context) const;

    QSizeF m_pageSize;
    QMarginsF m_margins;
    QString m_family = kReportFontFamily;
    double m_points = kReportFontPoints;
    std::shared_ptr<const RowSource> m_rows;
    QString m_groupColumn;
    std::deque<Band> m_bands;
};

} // namespace print
