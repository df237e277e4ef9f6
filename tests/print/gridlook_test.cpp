/*
 * Shows a real table view with the common grid look and checks the result by the colours of its
 * pixels. The fixture builds three rows with the middle one selected; a test then grabs the
 * viewport once and examines single cells in that image. Fills and edges are compared exactly,
 * while text, whose edges blend with the background, is found by counting pixels that pass a
 * colour test. A test that changes the look must do so before it grabs, or it would examine the
 * old drawing. Number formatting is checked through the delegate's text alone.
 */
#include "print/paintgridcell.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

// The fill of selected cells, the text on it, and the right and bottom edges of the other cells.
const QColor kGreen(50, 255, 50);
const QColor kRed(255, 50, 50);
const QColor kOrange(255, 150, 50);

// A row-select grid of three rows with row 1 selected, drawn with the common look.
class GridLook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_model.setHorizontalHeaderLabels({"手牌号", "消费项目", "进货标记"});
        const QStringList tags{"A01", "A02", "A03"};
        // Only row 0 holds "1" in the last column, so one unselected cell is ticked and another,
        // in row 2, is clear.
        for (int r = 0; r < 3; ++r)
            m_model.appendRow(
                {new QStandardItem(tags[r]), new QStandardItem("桑拿洗浴"), new QStandardItem(r == 0 ? "1" : "0")});
        m_view.setModel(&m_model);
        m_view.setSelectionBehavior(QAbstractItemView::SelectRows);
        m_look = applyGridLook(&m_view);
        m_view.resize(400, 200);
        // Three columns of 110 take 330 of the 400 pixels, which leaves room for the row header
        // and keeps the cells fully visible.
        for (int c = 0; c < 3; ++c)
            m_view.setColumnWidth(c, 110);
        m_view.show();
        // Pixels mean nothing until the window is really on screen; a failure here keeps the test
        // body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        m_view.selectRow(1);
    }

    // Grabs the viewport and not the whole view, because visualRect gives viewport coordinates.
    // With the headers included, the cells would be shifted.
    QImage grab() { return m_view.viewport()->grab().toImage(); }
    QRect cell(int row, int column) { return m_view.visualRect(m_model.index(row, column)); }

    // Declared before the view, so it is destroyed after it and the view never outlives its model.
    QStandardItemModel m_model;
    QTableView m_view;
    PaintGridCell* m_look = nullptr;
};

// Pixels of a cell whose colour leans to `colour` more than to the others (text is antialiased).
int leaning(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test, QRect* bounds = nullptr)
{
    int n = 0;
    QRect found;
    // The bounds are inclusive: bottom() and right() of a QRect are the last pixels inside it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixelColor(x, y))) {
                ++n;
                // Uniting with an empty rectangle gives the other one, so the first hit starts the
                // bounds. With no hit they stay empty.
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    if (bounds)
        *bounds = found;
    return n;
}

// The orange edge passes this test too: 255 is more than 60 above both 150 and 50. Where
// unselected cells are searched for red, the last row and column of pixels must therefore be cut
// off.
bool reddish(QColor c)
{
    return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}

// The limit of 110 lies below the grey values of both the red, 120, and the green, 152, so red
// text blended into the green fill does not count as dark.
bool dark(QColor c)
{
    return qGray(c.rgb()) < 110;
}

TEST_F(GridLook, SelectedRowIsGreenWithRedTextTwoPixelsIn)
{
    EXPECT_EQ(m_view.horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
    EXPECT_EQ(m_view.itemDelegate(), m_look);

    const QImage image = grab();
    for (int c = 0; c < 3; ++c) {
        const QRect r = cell(1, c);
        // Corners and edges are the fill: no orange rule on a selected cell.
        for (QPoint p :
             {r.topLeft(), r.bottomRight(), QPoint(r.right(), r.center().y()), QPoint(r.center().x(), r.bottom())})
            EXPECT_EQ(image.pixelColor(p), kGreen) << "column " << c;
        QRect text;
        // The search also yields the bounds of the text, which the next checks use to place it at
        // least 2 but less than 6 pixels from the left.
        EXPECT_GT(leaning(image, r, reddish, &text), 10) << "column " << c;
        EXPECT_GE(text.left(), r.left() + 2);
        EXPECT_GE(text.top(), r.top() + 2);
        EXPECT_LT(text.left(), r.left() + 6) << "written from the left";
        EXPECT_LT(text.top(), r.center().y()) << "written from the top";
        EXPECT_EQ(leaning(image, r, dark), 0) << "no standard text under the fill";
    }
    // The strongest text pixel is the red itself.
    bool pureRed = false;
    const QRect r = cell(1, 0);
    // Blended edge pixels are only reddish, so this looks for one pixel of the exact colour and
    // stops at the first.
    for (int y = r.top(); y <= r.bottom() && !pureRed; ++y)
        for (int x = r.left(); x <= r.right() && !pureRed; ++x)
            pureRed = image.pixelColor(x, y) == kRed;
    EXPECT_TRUE(pureRed);
}

TEST_F(GridLook, OtherCellsAreStandardWithOrangeBottomAndRightEdges)
{
    const QImage image = grab();
    for (int row : {0, 2}) {
        const QRect r = cell(row, 0);
        EXPECT_EQ(image.pixelColor(r.right(), r.center().y()), kOrange);
        EXPECT_EQ(image.pixelColor(r.right(), r.top()), kOrange);
        EXPECT_EQ(image.pixelColor(r.center().x(), r.bottom()), kOrange);
        // The bottom edge runs the full width, so the lower left corner is orange although the
        // left edge itself is not drawn.
        EXPECT_EQ(image.pixelColor(r.left(), r.bottom()), kOrange);
        // Left and top edges and the inside keep the standard background.
        const QColor base = m_view.palette().color(QPalette::Base);
        EXPECT_EQ(image.pixelColor(r.left(), r.center().y()), base);
        EXPECT_EQ(image.pixelColor(r.right() - 2, r.bottom() - 2), base);
        EXPECT_GT(leaning(image, r, dark), 10) << "standard text";
        // Cuts off the right and bottom edges, whose orange would otherwise count as red.
        EXPECT_EQ(leaning(image, r.adjusted(0, 0, -1, -1), reddish), 0);
    }
}

TEST_F(GridLook, VariantsColourRowsAndSelectedText)
{
    m_look->setSelectedText(QColor(50, 50, 50));
    // An invalid colour means the row has none of its own. Row 0 gets that answer and must keep
    // the standard text.
    m_look->setRowTextColour([](const QModelIndex& index) { return index.row() == 2 ? QColor(0, 0, 255) : QColor(); });
    m_view.viewport()->update();
    const QImage image = grab();

    EXPECT_EQ(leaning(image, cell(1, 0), reddish), 0);
    EXPECT_GT(leaning(image, cell(1, 0), dark), 10) << "dark text on the green";
    EXPECT_EQ(image.pixelColor(cell(1, 0).bottomRight()), kGreen);

    auto bluish = [](QColor c) { return c.blue() > c.red() + 80 && c.blue() > c.green() + 80; };
    EXPECT_GT(leaning(image, cell(2, 1).adjusted(0, 0, -1, -1), bluish), 10);
    EXPECT_EQ(leaning(image, cell(0, 1).adjusted(0, 0, -1, -1), bluish), 0) << "rows without a colour stay standard";
    // A row's own text colour must not replace its orange edges.
    EXPECT_EQ(image.pixelColor(cell(2, 1).bottomLeft()), kOrange);
}

TEST_F(GridLook, YesNoColumnShowsACheckBox)
{
    m_look->setCheckBoxColumns({2});
    m_view.viewport()->update();
    const QImage image = grab();
    const QRect ticked = cell(0, 2);
    const QRect clear = cell(2, 2);
    // The orange edges are left out, so the two images can only differ by what is drawn inside the
    // cells.
    const QImage a = image.copy(ticked.adjusted(0, 0, -1, -1));
    const QImage b = image.copy(clear.adjusted(0, 0, -1, -1));
    EXPECT_NE(a, b) << "ticked and clear boxes differ";
    // The box stands in the middle of the cell, not where text would start.
    QRect box;
    const QColor base = m_view.palette().color(QPalette::Base);
    // Whatever is not background belongs to the box, so the bounds found here are its position.
    EXPECT_GT(leaning(
                  image, clear.adjusted(0, 0, -1, -1), [&](QColor c) { return c != base; }, &box),
              0);
    EXPECT_EQ(leaning(image, clear.adjusted(0, 0, -1, -1), dark), 0) << "no text \"0\"";
    // Text would start within a few pixels of the left edge; in a column 110 wide, a centred box
    // starts well beyond 20.
    EXPECT_GT(box.left(), clear.left() + 20);
    EXPECT_EQ(image.pixelColor(ticked.right(), ticked.center().y()), kOrange);
    // Selected, it has the common selected look.
    EXPECT_EQ(image.pixelColor(cell(1, 2).bottomRight()), kGreen);
}

// A Chinese locale groups thousands; a grid shows a number as its field does: 1234, not 1,234.
TEST_F(GridLook, WholeNumbersShowWithoutGroupSeparators)
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    // Confirms that a plain delegate does group digits in this locale; without that, the checks
    // below would pass whatever the look does.
    ASSERT_EQ(QStyledItemDelegate().displayText(QVariant(1234), chinese), QString("1,234")) << "the fault is live";
    struct Case
    {
        QVariant value;
        const char* text;
    };
    // The negative value does not fit into 32 bits, so it must be formatted as a 64-bit number.
    // Strings pass through unchanged, and "1234.50" keeps its last zero.
    for (const Case& c : {Case{QVariant(1234), "1234"}, Case{QVariant(qlonglong(-20260115001)), "-20260115001"},
                          Case{QVariant(QString("1234.50")), "1234.50"}, Case{QVariant(QString("A01")), "A01"}})
        EXPECT_EQ(m_look->displayText(c.value, chinese), QString(c.text)) << c.text;
}

} // namespace
