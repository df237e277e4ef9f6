// The counters beside the board, moved by the windows that change an item's state.
#include "board/mainform.h"

#include <QLabel>

void TmainForm::MoveBoardCounter(const QString& state, int delta)
{
    QLabel* counter = nullptr;
    if (state == QStringLiteral("占用"))
        counter = Label23;
    else if (state == QStringLiteral("可供"))
        counter = Label24;
    else if (state == QStringLiteral("预订"))
        counter = Label25;
    else if (state == QStringLiteral("停用"))
        counter = Label26;
    if (!counter)
        return;
    bool ok = false;
    const int value = counter->text().trimmed().toInt(&ok);
    if (ok)
        counter->setText(QString::number(value + delta));
}
