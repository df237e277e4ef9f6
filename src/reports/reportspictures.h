#pragma once

#include <QPixmap>
#include <QSize>

namespace reports {

// The backdrop of the business query hub: a soft blue wash with light waves.
QPixmap hubBackdrop(const QSize& size);
// The main window's tool-button pictures (32 x 32): a magnifier over a ledger, and coins.
QPixmap queryPicture();
QPixmap financePicture();

} // namespace reports
