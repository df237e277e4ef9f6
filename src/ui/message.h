#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

#include <exception>
#include <functional>

namespace data {
class Connection;
}

namespace ui {

inline const QString kHintCaption = QStringLiteral("提示信息");

// The one way any window asks or tells. Returns the button pressed.
QMessageBox::StandardButton message(const QString& text, const QString& caption = kHintCaption,
                                    QMessageBox::Icon icon = QMessageBox::Information,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Shorthands for the three kinds of message boxes the windows use.
inline void error(const QString& text)
{
    message(text, kHintCaption, QMessageBox::Critical);
}
inline void warning(const QString& text)
{
    message(text, kHintCaption, QMessageBox::Warning);
}
// OK/Cancel with the question icon; true on OK.
bool confirm(const QString& text, const QString& caption = kHintCaption);

// Shows a failed action's database error.
void showError(const std::exception& failure);

// Runs one user action inside one transaction: commits when it returns, rolls everything back and
// shows the error when it throws. Returns whether the action went through.
bool runAction(data::Connection& connection, const std::function<void()>& action);
// The same without a transaction, for reads.
bool guarded(const std::function<void()>& action);

struct ShownMessage
{
    QString text;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// While it lives, message boxes are not shown: each is recorded and answered from the script
// (queued answers first, then OK or the first offered button).
class MessageScript
{
public:
    MessageScript();
    ~MessageScript();
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    void answer(QMessageBox::StandardButton button) { m_answers.append(button); }
    // Every message since the last take().
    QList<ShownMessage> take();
    const QList<ShownMessage>& pending() const { return m_shown; }

private:
    friend QMessageBox::StandardButton message(const QString&, const QString&, QMessageBox::Icon,
                                               QMessageBox::StandardButtons);
    QMessageBox::StandardButton reply(const ShownMessage& shown);
    QList<ShownMessage> m_shown;
    QList<QMessageBox::StandardButton> m_answers;
    MessageScript* m_previous = nullptr;
};

} // namespace ui
