/*
 * Shows the program's message boxes and runs user actions so that their exceptions end as a
 * message and a false result. All boxes pass through message(), which hands them to the innermost
 * living MessageScript if there is one. Scripts form a stack through a global pointer, so they
 * must be destroyed in the reverse order of their creation.
 */
#include "ui/message.h"

#include <QDebug>

#include "data/connection.h"

#include <QAbstractButton>
#include <QApplication>

namespace ui {

namespace {
MessageScript* g_script = nullptr;
}

MessageScript::MessageScript() : m_previous(g_script)
{
    g_script = this;
}

MessageScript::~MessageScript()
{
    g_script = m_previous;
}

QList<ShownMessage> MessageScript::take()
{
    QList<ShownMessage> out;
    // The swap empties the record, so a message is returned by one take() only.
    out.swap(m_shown);
    return out;
}

QMessageBox::StandardButton MessageScript::reply(const ShownMessage& shown)
{
    m_shown.append(shown);
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    if (shown.buttons & QMessageBox::Ok)
        return QMessageBox::Ok;
    // Tries the lowest bit first: for Yes and No the answer is Yes, whose value is the smaller.
    for (int bit = 0; bit < 32; ++bit) {
        const auto b = QMessageBox::StandardButton(1u << bit);
        if (shown.buttons & b)
            return b;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton message(const QString& text, const QString& caption, QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons)
{
    if (g_script)
        return g_script->reply({text, caption, icon, buttons});
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    // The buttons speak the program's language whatever translations the machine has.
    const struct
    {
        QMessageBox::StandardButton button;
        const char* text;
    } captions[] = {
        {QMessageBox::Ok, "确定"}, {QMessageBox::Cancel, "取消"}, {QMessageBox::Yes, "是"}, {QMessageBox::No, "否"}};
    // button() returns null for a button that was not offered, so those captions are skipped.
    for (const auto& c : captions) {
        if (QAbstractButton* b = box.button(c.button))
            b->setText(QString::fromUtf8(c.text));
    }
    return QMessageBox::StandardButton(box.exec());
}

bool confirm(const QString& text, const QString& caption)
{
    return message(text, caption, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void showError(const std::exception& failure)
{
    // A database error carries a detail text, which goes to the log while the user sees the short
    // message.
    if (const auto* db = dynamic_cast<const data::Error*>(&failure)) {
        // The database's own words and the statement are for whoever reads the program's output.
        if (!db->detail().isEmpty())
            qWarning().noquote() << "database error:" << db->message() << '\n' << db->detail();
        message(db->message(), kHintCaption, QMessageBox::Critical);
    } else
        message(QString::fromUtf8(failure.what()), kHintCaption, QMessageBox::Critical);
}

bool runAction(data::Connection& connection, const std::function<void()>& action)
{
    try {
        // The transaction lives inside the try block, so it has ended before the error box opens
        // and waits for the user. A failing commit is reported the same way.
        data::Transaction transaction(connection);
        action();
        transaction.commit();
        return true;
    } catch (const std::exception& failure) {
        showError(failure);
        return false;
    }
}

bool guarded(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        showError(failure);
        return false;
    }
}

} // namespace ui
