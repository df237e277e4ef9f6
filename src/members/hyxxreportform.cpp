/*
 * Describes the printed member list and names the query behind it. As with the other member lists,
 * the base class gets the columns from layout() and the data from rows().
 */
#include "members/hyxxreportform.h"

#include "data/datamodule.h"

using members::ListColumn;

ThyxxreportForm::ThyxxreportForm(QObject* parent) : MemberListForm(QStringLiteral("hyxxreportForm"), parent)
{
}

members::MemberList ThyxxreportForm::layout() const
{
    members::MemberList list;
    list.title = QStringLiteral("会员信息表");
    list.summaryCaption = QStringLiteral("合计栏：");
    // Each entry gives the printed heading first and the field it reads second. They often differ,
    // as with 卡类型 for the field 会员卡类型, so a heading can be reworded freely while the field name
    // has to match the query.
    list.columns = {
        {QStringLiteral("会员编号"), QStringLiteral("会员编号"), 18, ListColumn::Show::Text, false},
        {QStringLiteral("姓名"), QStringLiteral("会员姓名"), 16, ListColumn::Show::Text, false},
        {QStringLiteral("性别"), QStringLiteral("性别"), 8, ListColumn::Show::Text, false},
        {QStringLiteral("生日"), QStringLiteral("生日"), 19, ListColumn::Show::Date, false},
        {QStringLiteral("电话"), QStringLiteral("电话"), 22, ListColumn::Show::Text, false},
        {QStringLiteral("卡类型"), QStringLiteral("会员卡类型"), 14, ListColumn::Show::Text, false},
        {QStringLiteral("卡余额"), QStringLiteral("储值卡余额"), 18, ListColumn::Show::Money, true},
        {QStringLiteral("消费额"), QStringLiteral("累计消费金额"), 18, ListColumn::Show::Money, true},
        {QStringLiteral("会员等级"), QStringLiteral("会员等级"), 18, ListColumn::Show::Text, false},
        {QStringLiteral("积分"), QStringLiteral("当前积分"), 12, ListColumn::Show::Number, true},
        {QStringLiteral("登记日期"), QStringLiteral("登记日期"), 19, ListColumn::Show::Date, false},
    };
    return list;
}

data::Query& ThyxxreportForm::rows() const
{
    // The query is shared with the data module, so its current rows decide what is printed.
    return zorvexDMForm->ADODS_hyxx;
}
