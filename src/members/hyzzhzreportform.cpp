/*
 * Describes a six-column ruled table of transfer rows for the shared list form, which builds and
 * previews the report. The two label strings are read when the layout is requested, so they must
 * be filled before the report is built.
 */
#include "members/hyzzhzreportform.h"

#include "data/datamodule.h"

using members::ListColumn;

ThyzzhzreportForm::ThyzzhzreportForm(QObject* parent) : MemberListForm(QStringLiteral("hyzzhzreportForm"), parent)
{
}

members::MemberList ThyzzhzreportForm::layout() const
{
    members::MemberList list;
    list.title = QStringLiteral("会员转帐汇总表");
    list.left = QRLabel2;
    list.right = QRLabel3;
    list.summary = false;
    // The widths add up to 180 mm, inside the 190 mm that A4 portrait leaves between 10 mm
    // margins.
    list.columns = {
        {QStringLiteral("会员编号"), QStringLiteral("会员编号"), 28, ListColumn::Show::Text, false},
        {QStringLiteral("会员姓名"), QStringLiteral("会员姓名"), 28, ListColumn::Show::Text, false},
        {QStringLiteral("转帐类型"), QStringLiteral("转帐类型"), 24, ListColumn::Show::Text, false},
        {QStringLiteral("转帐金额"), QStringLiteral("转帐金额"), 28, ListColumn::Show::Money, false},
        {QStringLiteral("转帐时间"), QStringLiteral("转帐时间"), 44, ListColumn::Show::Text, false},
        {QStringLiteral("经手人"), QStringLiteral("经手人"), 28, ListColumn::Show::Text, false},
    };
    return list;
}

data::Query& ThyzzhzreportForm::rows() const
{
    return zorvexDMForm->ADOQ_hyzz;
}
