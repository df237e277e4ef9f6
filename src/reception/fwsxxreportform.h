#pragma once

#include "print/report.h"

#include <QObject>

#include <memory>

class TVornPreview;

// 服务生信息: the printed technician list, as the technician board filters it.
class TfwsxxreportForm : public QObject
{
    Q_OBJECT
public:
    explicit TfwsxxreportForm(QObject* parent = nullptr);

    std::shared_ptr<print::Report> QuickRep1;

public slots:
    // Previews the report over the rows as they are now.
    TVornPreview* QuickRep1Preview();
};
