/*
 * Prints the technician list. The constructor fixes the columns once, and a preview supplies the
 * rows, so the report follows the state of ADODS_jsgl at that moment.
 */
#include "reception/fwsxxreportform.h"

#include "data/datamodule.h"
#include "print/queryrows.h"
#include "print/vornpreviewform.h"
#include "reception/listreport.h"

using namespace reception;

TfwsxxreportForm::TfwsxxreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("fwsxxreportForm"));
    // A column is given as heading, field and width; the two texts may differ, as "服务等级" prints
    // the field 技师类型. The widths add up to 190, so widening one column means narrowing another to
    // keep the total.
    QuickRep1 = boxedList(QStringLiteral("服务生信息"),
                          {{QStringLiteral("编号"), QStringLiteral("编号"), 18},
                           {QStringLiteral("姓名"), QStringLiteral("姓名"), 20},
                           {QStringLiteral("性别"), QStringLiteral("性别"), 12},
                           {QStringLiteral("服务等级"), QStringLiteral("技师类型"), 22},
                           {QStringLiteral("联系方式"), QStringLiteral("联系方式"), 30},
                           {QStringLiteral("身份证号"), QStringLiteral("身份证号"), 40},
                           {QStringLiteral("描    述"), QStringLiteral("描述"), 48}},
                          QMarginsF(10, 10, 10, 10));
}

TVornPreview* TfwsxxreportForm::QuickRep1Preview()
{
    QuickRep1->setRows(std::make_shared<print::QueryRows>(zorvexDMForm->ADODS_jsgl));
    return ShowReportPreview(QuickRep1);
}
