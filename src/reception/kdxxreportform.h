#pragma once

#include <QObject>
#include <QString>

#include <memory>

class TVornPreview;

namespace print {
class Report;
}

// 开单信息: the opening slip that registration and room opening print for the guest to sign.
class TkdxxreportForm : public QObject
{
    Q_OBJECT
public:
    explicit TkdxxreportForm(QObject* parent = nullptr);

    // The four lines the caller fills; the title and "宾客确认：" are fixed.
    QString QRLabel2;
    QString QRLabel3;
    QString QRLabel4;
    QString QRLabel5;

    // The slip as filled now: 58 × 53.18 mm, 5 mm margins, one title band.
    std::shared_ptr<print::Report> report() const;

public slots:
    // Opens the preview of the slip, not modal; returns it (it frees itself when closed).
    TVornPreview* QuickRep1Preview();
};
