#pragma once

#include <QDialog>

#include <functional>

namespace ui {

// The one way a window is shown modally. Returns the dialog's result code.
int showModal(QDialog* dialog);

// While it lives, showModal runs the given function on the dialog instead of blocking: the
// function plays the user (sets controls, clicks buttons) and returns the result code.
class ModalScript
{
public:
    using Handler = std::function<int(QDialog*)>;
    explicit ModalScript(Handler handler);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // objectName of every dialog shown, in order.
    const QStringList& shown() const { return m_shown; }

private:
    friend int showModal(QDialog*);
    Handler m_handler;
    QStringList m_shown;
    ModalScript* m_previous = nullptr;
};

} // namespace ui
