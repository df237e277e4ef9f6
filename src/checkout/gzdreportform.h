#pragma once

#include "print/report.h"
#include "print/ruledtable.h"

#include <QObject>

#include <memory>

class TVornPreview;

// 宾客挂帐表: the charged bills as the charged-bill window lists them (its search applied), on A4
// with the totals of the amounts.
class TgzdreportForm : public QObject
{
    Q_OBJECT
public:
    explicit TgzdreportForm(QObject* parent = nullptr);

    static print::RuledList layout();
    // Over ADODS_gzd as it is open; its totals are summed by the database under the same search.
    std::shared_ptr<print::Report> BuildReport() const;
    // Opens a preview of the list; a read that fails is shown and opens nothing.
    TVornPreview* QuickRep1Preview();
};
