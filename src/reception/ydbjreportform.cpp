/*
 * Builds one boxed list report in the constructor and gives it a new row source over ADODS_ydbj
 * for each preview. The layout is kept between previews, so only the rows are replaced.
 */
#include "reception/ydbjreportform.h"

#include "data/datamodule.h"
#include "print/queryrows.h"
#include "print/vornpreviewform.h"
#include "reception/listreport.h"

using namespace reception;

TydbjreportForm::TydbjreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ydbjreportForm"));
    // Each column gives its heading, the dataset field and a width. The widths add up to 186,
    // which with the side margins of 12 makes 210.
    QuickRep1 = boxedList(QStringLiteral("宾客预订信息表"),
                          {{QStringLiteral("宾客姓名"), QStringLiteral("宾客姓名"), 20},
                           {QStringLiteral("联系电话"), QStringLiteral("联系电话"), 24},
                           {QStringLiteral("预订规格"), QStringLiteral("房间类型"), 22},
                           {QStringLiteral("预订包间"), QStringLiteral("房间编号"), 16},
                           {QStringLiteral("预抵时间"), QStringLiteral("预抵时间"), 34},
                           {QStringLiteral("保留时间"), QStringLiteral("保留时间"), 34},
                           {QStringLiteral("预订时间"), QStringLiteral("预订时间"), 36}},
                          QMarginsF(12, 10, 12, 10));
}

TVornPreview* TydbjreportForm::QuickRep1Preview()
{
    QuickRep1->setRows(std::make_shared<print::QueryRows>(zorvexDMForm->ADODS_ydbj));
    return ShowReportPreview(QuickRep1);
}
