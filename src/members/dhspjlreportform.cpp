/*
 * Supplies the title, columns and rows of the list of points exchanged for goods; the inherited
 * form does the rest, asking layout() for the shape and rows() for the data.
 */
#include "members/dhspjlreportform.h"

#include "data/datamodule.h"

using members::ListColumn;

TdhspjlreportForm::TdhspjlreportForm(QObject* parent) : MemberListForm(QStringLiteral("dhspjlreportForm"), parent)
{
}

members::MemberList TdhspjlreportForm::layout() const
{
    members::MemberList list;
    list.title = QStringLiteral("兑换商品记录");
    // Each entry gives the heading first and then the field it reads, here the same text.
    list.columns = {
        {QStringLiteral("会员编号"), QStringLiteral("会员编号"), 20, ListColumn::Show::Text, false},
        {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 20, ListColumn::Show::Text, false},
        {QStringLiteral("兑换时间"), QStringLiteral("兑换时间"), 34, ListColumn::Show::Text, false},
        {QStringLiteral("项目编码"), QStringLiteral("项目编码"), 20, ListColumn::Show::Text, false},
        {QStringLiteral("项目名称"), QStringLiteral("项目名称"), 28, ListColumn::Show::Text, false},
        {QStringLiteral("兑换数量"), QStringLiteral("兑换数量"), 20, ListColumn::Show::Number, true},
        {QStringLiteral("兑换分数"), QStringLiteral("兑换分数"), 20, ListColumn::Show::Number, true},
        {QStringLiteral("剩余积分"), QStringLiteral("剩余积分"), 20, ListColumn::Show::Number, false},
    };
    return list;
}

data::Query& TdhspjlreportForm::rows() const
{
    // The query belongs to the shared data module and is handed out as it stands, so its caller's
    // parameters decide which exchanges appear.
    return zorvexDMForm->ADOQ_dhspjl;
}
