/*
 * Draws the cells of a table view, splitting them by selection. A selected cell is filled and its
 * text drawn by hand; another cell goes to the standard delegate or to the check-box drawing and
 * then gets its edge lines. Text is formatted by displayText in both cases, so a whole number
 * reads the same selected or not. The settings made by the window are read at each paint.
 */
#include "print/paintgridcell.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QTableView>

namespace {

// How far the text of a selected cell stands in from its corner.
constexpr int kTextInset = 2;

// Tries the readings in order: a real bool, then text that parses as a number, then other text.
// "0" and "0.0" are false and "-1" is true; empty text and "false" in either case are false, while
// a word such as "yes" is true.
bool isTrue(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return false;
    bool number = false;
    const double n = text.toDouble(&number);
    if (number)
        return n != 0;
    return text.compare("false", Qt::CaseInsensitive) != 0;
}

} // namespace

PaintGridCell::PaintGridCell(QObject* parent) : QStyledItemDelegate(parent)
{
}

void PaintGridCell::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Decided before the check-box columns are looked at, so a selected cell there shows its value
    // as text.
    if (option.state & QStyle::State_Selected)
        DBGrid1DrawDataCell(painter, option, index);
    else
        DBGrid1DrawColumnCell(painter, option, index);
}

QString PaintGridCell::displayText(const QVariant& value, const QLocale& locale) const
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    // Doubles, dates and text keep the standard formatting by locale.
    default:
        return QStyledItemDelegate::displayText(value, locale);
    }
}

void PaintGridCell::DBGrid1DrawDataCell(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    // Pen, font and clip are changed below; without save and restore they would carry over to the
    // cells painted next.
    painter->save();
    painter->fillRect(option.rect, m_colours.selectedFill);
    painter->setPen(m_colours.selectedText);
    painter->setFont(option.font);
    const QRect text = option.rect.adjusted(kTextInset, kTextInset, 0, 0);
    painter->setClipRect(option.rect);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      displayText(index.data(), option.locale));
    painter->restore();
}

void PaintGridCell::DBGrid1DrawColumnCell(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    // A copy, because the option is const and the row colour must hold for this cell alone.
    QStyleOptionViewItem cell(option);
    if (m_colours.background.isValid())
        painter->fillRect(option.rect, m_colours.background);
    if (m_rowText) {
        const QColor colour = m_rowText(index);
        if (colour.isValid()) {
            cell.palette.setColor(QPalette::Text, colour);
            cell.palette.setColor(QPalette::WindowText, colour);
        }
    }
    if (m_checkColumns.contains(index.column()))
        drawCheckBox(painter, cell, index);
    else
        QStyledItemDelegate::paint(painter, cell, index);

    // The edges come last, or the cell's own painting could cover them. QRect's right and bottom
    // lie inside the cell: one of 100 by 20 at 0,0 gets its lines at x 99 and y 19.
    painter->save();
    painter->setPen(QPen(m_colours.edge, 1));
    const QRect r = option.rect;
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
}

void PaintGridCell::drawCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The standard painting is bypassed here, so the base is filled by hand unless the caller has
    // already laid down a background.
    if (!m_colours.background.isValid())
        painter->fillRect(option.rect, option.palette.brush(QPalette::Base));

    QStyleOptionButton box;
    box.state = QStyle::State_Enabled | (isTrue(index.data(Qt::EditRole)) ? QStyle::State_On : QStyle::State_Off);
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &box, widget);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &box, widget);
    // Centres the style's own indicator size: a 16 by 16 box in a 60 by 24 cell starts 22 px in
    // and 4 px down.
    box.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, QSize(w, h), option.rect);
    box.palette = option.palette;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

PaintGridCell* applyGridLook(QTableView* view)
{
    // setItemDelegate takes no ownership; the parent given here is what deletes the delegate with
    // the view.
    auto* look = new PaintGridCell(view);
    view->setItemDelegate(look);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return look;
}
