/*
 * Makes the caption panels and trees used by windows that list or move items. The functions only
 * set up appearance and behaviour; the parent owns the result, and the caller fills it and
 * connects its signals.
 */
#include "ui/panels.h"

#include <QFrame>
#include <QLabel>
#include <QTreeWidget>

namespace ui {

QLabel* titlePanel(QWidget* parent, const char* name, const QString& text)
{
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumHeight(22);
    return panel;
}

QLabel* listPanel(QWidget* parent, const QString& text)
{
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setMinimumHeight(24);
    return panel;
}

QTreeWidget* tagTree(QWidget* parent, const char* name)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QLatin1String(name));
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the tree measure one row instead of every row, which holds as long as all items have
    // the same height.
    tree->setUniformRowHeights(true);
    // A double-click moves the node; it does not fold it.
    tree->setExpandsOnDoubleClick(false);
    return tree;
}

} // namespace ui
