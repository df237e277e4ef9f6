#pragma once

#include "print/report.h"

#include <QObject>

#include <memory>

class TVornPreview;

// 个人消费明细: the printed consumption detail of one hand tag.
class TxfmxreportForm : public QObject
{
    Q_OBJECT
public:
    explicit TxfmxreportForm(QObject* parent = nullptr);

    std::shared_ptr<print::Report> QuickRep1;

    // The time of printing, shown under the title.
    QString QRLabel2;
public slots:
    // Previews the report over the rows as they are now.
    TVornPreview* QuickRep1Preview();
};
