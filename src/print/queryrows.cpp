/*
 * Supplies report rows from query results. QueryRows reads the open query directly, and its frozen
 * form is either a full copy or, for a paged result, a SnapshotRows that fetches ranges of rows on
 * demand. There value, sum and keep first ask find for a range already held; without one, value
 * and keep read a new range, while sum streams the rows and stores nothing. The held ranges change
 * even in const methods.
 */
#include "print/queryrows.h"

#include "data/query.h"

#include <QtDebug>

#include <algorithm>
#include <vector>

namespace print {

namespace {

// A range is held in chunks of this many rows, so that one long range needs no one huge buffer.
constexpr int kChunkRows = 4096;
// A value read outside the ranges kept brings the rows around it.
constexpr int kBlockRows = 200;
// Ranges up to this long stay after they are drawn, the newest few of them.
constexpr int kRecentRows = 2000;
// With the limit above, the recent ranges together hold at most 8 × 2000 = 16000 rows.
constexpr std::size_t kRecentRanges = 8;

// Null is tested first, because a null of a numeric type could otherwise turn into "0".
QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

int QueryRows::rowCount() const
{
    return m_query.isOpen() ? m_query.recordCount() : 0;
}

QStringList QueryRows::columns() const
{
    return m_query.columns();
}

QString QueryRows::value(int row, const QString& column) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const int c = m_query.columnIndex(column);
    if (c < 0) {
        qWarning() << "report: no column" << column;
        return {};
    }
    return textOf(m_query.value(row, c));
}

std::shared_ptr<TableRows> QueryRows::copyAll() const
{
    const QStringList columns = m_query.columns();
    QVector<QStringList> rows;
    if (m_query.isOpen()) {
        rows.reserve(m_query.recordCount());
        m_query.forEachRow([&](const QVector<QVariant>& values) {
            QStringList row;
            row.reserve(columns.size());
            for (int c = 0; c < columns.size(); ++c)
                row.append(textOf(values.value(c)));
            rows.append(row);
        });
    }
    return std::make_shared<TableRows>(columns, rows);
}

// A closed query also goes to copyAll, which then makes a table without rows.
std::shared_ptr<const RowSource> QueryRows::frozen() const
{
    if (m_query.isOpen() && m_query.isPaged())
        return std::make_shared<SnapshotRows>(m_query.snapshot());
    return copyAll();
}

// ---- snapshot

// Rows first .. first + asked - 1 as read: the values of each chunk of rows in one text, with
// where each value ends in it. Rows past the end of the result as it was then read as empty.
struct SnapshotRows::Range
{
    struct Chunk
    {
        QString text;
        QVector<int> ends;
    };
    int first = 0;
    int asked = 0;
    int rows = 0;
    int columns = 0;
    std::vector<Chunk> chunks;

    // Goes by the rows asked for, not those received, so a range that came back short is not read
    // again at each access.
    bool covers(int from, int to) const { return from >= first && to < first + asked; }
    QString value(int row, int column) const
    {
        const int local = row - first;
        if (local < 0 || local >= rows)
            return {};
        const Chunk& chunk = chunks[local / kChunkRows];
        // ends runs row by row. With 3 columns, row 2 and column 1 is entry 7: the text begins at
        // ends[6] and stops before ends[7]. Local row 5000 lies in chunk 1 as its row 904.
        const int at = (local % kChunkRows) * columns + column;
        const int start = at == 0 ? 0 : chunk.ends.at(at - 1);
        return chunk.text.mid(start, chunk.ends.at(at) - start);
    }
};

SnapshotRows::SnapshotRows(const data::QuerySnapshot& snapshot)
    : m_snapshot(std::make_unique<const data::QuerySnapshot>(snapshot))
{
    const QStringList names = m_snapshot->columns();
    for (int i = 0; i < names.size(); ++i)
        m_index.insert(names.at(i), i);
}

// Defined here because the header only declares QuerySnapshot, and the unique_ptr needs the
// complete type to delete it.
SnapshotRows::~SnapshotRows() = default;

int SnapshotRows::rowCount() const
{
    return m_snapshot->rowCount();
}

QStringList SnapshotRows::columns() const
{
    return m_snapshot->columns();
}

int SnapshotRows::columnOf(const QString& column) const
{
    const int c = m_index.value(column, -1);
    if (c >= 0)
        return c;
    // As the query itself finds its columns.
    const QStringList names = m_snapshot->columns();
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    qWarning() << "report: no column" << column;
    return -1;
}

std::shared_ptr<const SnapshotRows::Range> SnapshotRows::find(int first, int last) const
{
    for (auto it = m_recent.begin(); it != m_recent.end(); ++it) {
        if ((*it)->covers(first, last)) {
            // A hit moves to the front, so the range that read drops from the back is the one
            // unused longest. The copy keeps it alive through the erase, which also invalidates
            // the iterator.
            std::shared_ptr<const Range> found = *it;
            m_recent.erase(it);
            m_recent.push_front(found);
            return found;
        }
    }
    std::shared_ptr<const Range> held = m_long.lock();
    return held && held->covers(first, last) ? held : nullptr;
}

std::shared_ptr<const SnapshotRows::Range> SnapshotRows::read(int first, int last) const
{
    auto range = std::make_shared<Range>();
    range->first = first;
    range->asked = last - first + 1;
    range->columns = int(m_snapshot->columns().size());
    m_snapshot->forEachRow(first, range->asked, [&](const QVector<QVariant>& values) {
        if (range->rows % kChunkRows == 0) {
            // A finished chunk gets no more text, so its spare capacity is given back.
            if (!range->chunks.empty())
                range->chunks.back().text.squeeze();
            range->chunks.emplace_back();
            range->chunks.back().ends.reserve(std::min(kChunkRows, range->asked) * range->columns);
        }
        Range::Chunk& chunk = range->chunks.back();
        for (int c = 0; c < range->columns; ++c) {
            const QVariant& v = values.at(c);
            if (!v.isNull())
                chunk.text += v.toString();
            // Recorded for a null as well, giving it an empty stretch; leaving it out would shift
            // every later value of the chunk.
            chunk.ends.append(int(chunk.text.size()));
        }
        ++range->rows;
    });
    if (!range->chunks.empty())
        range->chunks.back().text.squeeze();
    if (range->asked <= kRecentRows) {
        m_recent.push_front(range);
        if (m_recent.size() > kRecentRanges)
            m_recent.pop_back();
    } else {
        // Only a weak reference: the returned pointer owns a long range, which is freed when its
        // last holder lets go.
        m_long = range;
    }
    return range;
}

// The returned handle holds the rows in memory, and value finds them there while it lives. The
// limits are cut to the result; when nothing remains the handle is empty.
std::shared_ptr<const void> SnapshotRows::keep(int first, int last) const
{
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    if (first > last)
        return {};
    if (std::shared_ptr<const Range> found = find(first, last))
        return found;
    return read(first, last);
}

QString SnapshotRows::value(int row, const QString& column) const
{
    const int c = columnOf(column);
    if (c < 0 || row < 0 || row >= rowCount())
        return {};
    std::shared_ptr<const Range> range = find(row, row);
    if (!range) {
        // Blocks start at multiples of 200, so neighbouring rows share one. Row 450 of 1000 brings
        // 400 to 599; row 410 of 420 brings 400 to 419.
        const int start = row - row % kBlockRows;
        range = read(start, std::min(start + kBlockRows, rowCount()) - 1);
    }
    return range->value(row, c);
}

double SnapshotRows::sum(const QString& column, int first, int last) const
{
    const int c = columnOf(column);
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    double total = 0;
    if (c < 0 || first > last)
        return total;
    // Unreadable text reads as 0, as in any other source.
    if (std::shared_ptr<const Range> range = find(first, last)) {
        for (int r = first; r <= last; ++r)
            total += range->value(r, c).trimmed().toDouble();
        return total;
    }
    // A long range is summed as it streams by, not kept.
    m_snapshot->forEachRow(first, last - first + 1, [&](const QVector<QVariant>& values) {
        // Goes through the same text as a kept range holds, so both ways add the same numbers.
        total += textOf(values.at(c)).trimmed().toDouble();
    });
    return total;
}

} // namespace print
