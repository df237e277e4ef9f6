#pragma once

#include <QObject>

class QWidget;

namespace ui {

// Data-entry dialogs: Enter moves the focus to the next control, as Tab would. With
// memoTakesEnter, a multi-line text box that has the focus keeps Enter for a new line. Enter on a
// focused button presses it.
class EnterAsTab : public QObject
{
    Q_OBJECT
public:
    static EnterAsTab* install(QWidget* dialog, bool memoTakesEnter = false);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EnterAsTab(QWidget* dialog, bool memoTakesEnter);
    QWidget* m_dialog;
    bool m_memoTakesEnter;
};

} // namespace ui
