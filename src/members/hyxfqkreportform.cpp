/*
 * Describes the printed list of the members' checkout bills and names the query whose rows fill
 * it. The layout and drawing rules live in the base class, which gets the title, side texts and
 * columns from layout() and the data from rows().
 */
#include "members/hyxfqkreportform.h"

#include "data/datamodule.h"

using members::ListColumn;

ThyxfqkreportForm::ThyxfqkreportForm(QObject* parent) : MemberListForm(QStringLiteral("hyxfqkreportForm"), parent)
{
}

members::MemberList ThyxfqkreportForm::layout() const
{
    members::MemberList list;
    list.title = QStringLiteral("会员消费情况");
    // Both side texts are read at this moment, so the caller has to set QRLabel16 and QRLabel17
    // before layout() runs.
    list.left = QRLabel16;
    list.right = QRLabel17;
    list.columns = {
        {QStringLiteral("会员编号"), QStringLiteral("会员编号"), 18, ListColumn::Show::Text, false},
        {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 17, ListColumn::Show::Text, false},
        {QStringLiteral("结帐单号"), QStringLiteral("帐单号"), 28, ListColumn::Show::Text, false},
        {QStringLiteral("消费金额"), QStringLiteral("消费金额"), 18, ListColumn::Show::Money, true},
        {QStringLiteral("优惠金额"), QStringLiteral("优惠金额"), 18, ListColumn::Show::Money, true},
        {QStringLiteral("储值卡消费"), QStringLiteral("储值卡消费"), 19, ListColumn::Show::Money, true},
        {QStringLiteral("实收金额"), QStringLiteral("实收金额"), 18, ListColumn::Show::Money, true},
        {QStringLiteral("结算时间"), QStringLiteral("结算时间"), 34, ListColumn::Show::Text, false},
        {QStringLiteral("结算状态"), QStringLiteral("结算状态"), 20, ListColumn::Show::Text, false},
    };
    return list;
}

data::Query& ThyxfqkreportForm::rows() const
{
    // This is the data module's own query, not a copy, so the list follows its current rows.
    return zorvexDMForm->ADOQ_hyxf;
}
