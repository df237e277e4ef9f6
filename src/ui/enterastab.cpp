#include "ui/enterastab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace ui {

EnterAsTab::EnterAsTab(QWidget* dialog, bool memoTakesEnter)
    : QObject(dialog), m_dialog(dialog), m_memoTakesEnter(memoTakesEnter)
{
}

EnterAsTab* EnterAsTab::install(QWidget* dialog, bool memoTakesEnter)
{
    auto* filter = new EnterAsTab(dialog, memoTakesEnter);
    // The filter sits on the application so that it sees keys before the focused control; it
    // acts only for controls inside its dialog.
    qApp->installEventFilter(filter);
    return filter;
}

bool EnterAsTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_dialog)
        return false;
    const bool memo = qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QTextEdit*>(widget);
    if (memo && m_memoTakesEnter)
        return false;
    // Enter on a button still presses it, as the keyboard user expects.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
        return true;
    }
    // The same move as Tab: the next control of the dialog in tab order.
    QWidget* next = widget->nextInFocusChain();
    while (next && next != widget &&
           !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(m_dialog) &&
             next->window() == m_dialog))
        next = next->nextInFocusChain();
    if (next)
        next->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace ui
