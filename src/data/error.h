#pragma once

#include <QString>
#include <stdexcept>

namespace data {

// Every failure of the database layer. message() is what the user is shown, in the system's
// language; detail() is the database's own text and the statement, for the program's error
// output only; code() is SQLite's extended result code, 0 for the layer's own errors.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message, const QString& detail = {}, int code = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_detail(detail), m_code(code)
    {
    }
    const QString& message() const { return m_message; }
    const QString& detail() const { return m_detail; }
    int code() const { return m_code; }

private:
    QString m_message;
    QString m_detail;
    int m_code;
};

// What a user is told about a failed statement, by SQLite's (extended) result code: the cause in
// plain words, never the database's own text.
QString userMessage(int code);

} // namespace data
