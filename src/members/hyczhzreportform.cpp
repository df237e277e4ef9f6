/*
 * Describes the printed list of stored-value top-ups: one override gives its title, side texts and
 * columns, the other the query its rows come from.
 */
#include "members/hyczhzreportform.h"

#include "data/datamodule.h"

using members::ListColumn;

ThyczhzreportForm::ThyczhzreportForm(QObject* parent) : MemberListForm(QStringLiteral("hyczhzreportForm"), parent)
{
}

members::MemberList ThyczhzreportForm::layout() const
{
    members::MemberList list;
    list.title = QStringLiteral("会员充值汇总表");
    // Both texts are copied here, so a caller sets QRLabel2 and QRLabel3 before the preview.
    list.left = QRLabel2;
    list.right = QRLabel3;
    list.columns = {
        {QStringLiteral("会员编号"), QStringLiteral("会员编号"), 28, ListColumn::Show::Text, false},
        {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 28, ListColumn::Show::Text, false},
        {QStringLiteral("充值时间"), QStringLiteral("充值时间"), 44, ListColumn::Show::Text, false},
        {QStringLiteral("本次充值金额"), QStringLiteral("本次充值金额"), 30, ListColumn::Show::Money, true},
        {QStringLiteral("折兑后金额"), QStringLiteral("折兑后金额"), 30, ListColumn::Show::Money, true},
        {QStringLiteral("收款人"), QStringLiteral("收款人"), 26, ListColumn::Show::Text, false},
    };
    return list;
}

data::Query& ThyczhzreportForm::rows() const
{
    // This is the query behind the top-up grid of member management, so the report shares its
    // period and filter.
    return zorvexDMForm->ADOQ_hycz;
}
