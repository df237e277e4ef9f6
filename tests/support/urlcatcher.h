#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace test {

// While it lives, what the program hands to the desktop under the given URL schemes is kept here
// instead of being opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    explicit UrlCatcher(const QStringList& schemes);
    ~UrlCatcher() override;
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url);

private:
    QStringList m_schemes;
};

} // namespace test
