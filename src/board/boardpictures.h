#pragma once

#include <QPixmap>

namespace board {

inline constexpr int kStatePictureSize = 54;
inline constexpr int kBannerWidth = 466;
inline constexpr int kBannerHeight = 33;

// The state pictures of the board items: 0 可供, 1 占用, 2 预订, 3 停用 (54 x 54).
// Another index gives a null pixmap.
QPixmap statePicture(int index);
// The banner over the board, its active half lit: mode 1 hand tags (left), 2 rooms (right).
QPixmap bannerPicture(int mode);
// The picture of the 系统设置 tool button.
QPixmap settingsPicture();

// The animated picture at the foot of the main window's left panel: steam over a bath, one frame
// of kAnimationFrames (kAnimationSize high, 160 wide); the index wraps.
inline constexpr int kAnimationFrames = 12;
inline constexpr int kAnimationSize = 64;
QPixmap animationFrame(int index);

} // namespace board
