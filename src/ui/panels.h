#pragma once

// Caption panels over lists and trees, and the tag trees of the two-tree choosers (registration and
// checkout), whose double-click moves a node between the trees instead of folding it.
#include <QString>

class QLabel;
class QTreeWidget;
class QWidget;

namespace ui {

// A raised panel over a tree.
QLabel* titlePanel(QWidget* parent, const char* name, const QString& text);
// The flat panel "Panel2" that names what the grid under it lists.
QLabel* listPanel(QWidget* parent, const QString& text);
QTreeWidget* tagTree(QWidget* parent, const char* name);

} // namespace ui
