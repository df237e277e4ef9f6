#pragma once

#include "print/report.h"

#include <QObject>

#include <memory>

class TVornPreview;
namespace data {
class Query;
}

// 来宾信息: the printed guest list, the rows of the guest query's selection with their totals.
class TlbxxreportForm : public QObject
{
    Q_OBJECT
public:
    explicit TlbxxreportForm(QObject* parent = nullptr);
    ~TlbxxreportForm() override;

    std::shared_ptr<print::Report> QuickRep1;

public slots:
    // Previews the report over the rows as they are now.
    TVornPreview* QuickRep1Preview();

private:
    // The selection read at once: the window's grid reads its rows a page at a time.
    std::unique_ptr<data::Query> m_rows;
};
