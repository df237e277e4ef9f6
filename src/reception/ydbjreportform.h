#pragma once

#include "print/report.h"

#include <QObject>

#include <memory>

class TVornPreview;

// 宾客预订信息表: the printed reservation list, as the list window filters and orders it.
class TydbjreportForm : public QObject
{
    Q_OBJECT
public:
    explicit TydbjreportForm(QObject* parent = nullptr);

    std::shared_ptr<print::Report> QuickRep1;

public slots:
    // Previews the report over the rows as they are now.
    TVornPreview* QuickRep1Preview();
};
