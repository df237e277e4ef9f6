#pragma once

#include <QString>
#include <stdexcept>

namespace data {

// Every failure of the database layer: the text is what the user is shown.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace data
