#pragma once

#include <QPixmap>

// The pictures of the goods hub, drawn for this program.
namespace stockui {

// The hub's picture between its button columns (225 x 176): goods on a store shelf.
QPixmap hubPicture();
// The 32 x 32 icons: 0 商品设置 (a price tag), 1 供货商信息 (a delivery van), 2 仓库设置 (a store).
QPixmap shortcutIcon(int index);
// The main window's 商品管理 tool button: a basket of goods.
QPixmap goodsToolPicture();

} // namespace stockui
