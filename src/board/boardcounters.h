#pragma once

#include <QLabel>

namespace board {

// Moves one of the board's counters by delta; a counter that does not hold a number is left for
// the next tick to rewrite.
inline void moveCounter(QLabel* counter, int delta)
{
    bool ok = false;
    const int value = counter->text().toInt(&ok);
    if (ok)
        counter->setText(QString::number(value + delta));
}

} // namespace board
