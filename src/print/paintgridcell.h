#pragma once

#include <QColor>
#include <QSet>
#include <QStyledItemDelegate>

#include <functional>

class QTableView;

// The common look of the data grids: an unselected cell is drawn the standard way with an
// orange rule along its bottom and right edges; a selected cell (every cell of the current row
// in grids that select rows) is filled green with its text in red, 2 px in from its top left.
// Windows that vary the look set the colours, a per-row text colour or check-box columns.
class PaintGridCell : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Colours
    {
        QColor selectedFill{50, 255, 50};
        QColor selectedText{255, 50, 50};
        QColor edge{255, 150, 50};
        QColor background; // of unselected cells; invalid: the view's own
    };
    // The text colour of an unselected cell, by its row; an invalid colour keeps the standard one.
    using RowTextColour = std::function<QColor(const QModelIndex& index)>;

    explicit PaintGridCell(QObject* parent = nullptr);

    void setColours(const Colours& colours) { m_colours = colours; }
    Colours colours() const { return m_colours; }
    void setSelectedText(const QColor& colour) { m_colours.selectedText = colour; }
    void setRowTextColour(RowTextColour colour) { m_rowText = std::move(colour); }
    // Yes/no columns drawn as a check box, ticked when the value is true (not 0, not empty).
    void setCheckBoxColumns(const QSet<int>& columns) { m_checkColumns = columns; }
    QSet<int> checkBoxColumns() const { return m_checkColumns; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Whole numbers as the field shows them, without the locale's group separators.
    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    void DBGrid1DrawDataCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void DBGrid1DrawColumnCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void drawCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    Colours m_colours;
    RowTextColour m_rowText;
    QSet<int> m_checkColumns;
};

// Gives a grid the common look: installs a PaintGridCell (owned by the view) and centres the
// column titles. Returns the delegate for windows that vary it.
PaintGridCell* applyGridLook(QTableView* view);
