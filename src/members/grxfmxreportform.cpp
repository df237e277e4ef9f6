/*
 * Supplies the columns and rows for the consumption lines of a bill, and previews the bill
 * selected in another list by loading its lines into the shared query ADOQ_grxfmx first.
 */
#include "members/grxfmxreportform.h"

#include "data/datamodule.h"
#include "print/vornpreviewform.h"

using members::ListColumn;

TgrxfmxreportForm::TgrxfmxreportForm(QObject* parent) : MemberListForm(QStringLiteral("grxfmxreportForm"), parent)
{
}

members::MemberList TgrxfmxreportForm::layout() const
{
    members::MemberList list;
    list.title = QStringLiteral("个人消费明细");
    // The heading and the field often differ: the column headed 金额 reads 应收金额, and 消费时间 reads
    // 入帐时间.
    list.columns = {
        {QStringLiteral("项目名称"), QStringLiteral("消费项目"), 26, ListColumn::Show::Text, false},
        {QStringLiteral("单价"), QStringLiteral("项目单价"), 15, ListColumn::Show::Money, false},
        {QStringLiteral("打折比"), QStringLiteral("打折比例"), 13, ListColumn::Show::Number, false},
        {QStringLiteral("数量"), QStringLiteral("消费数量"), 12, ListColumn::Show::Number, false},
        {QStringLiteral("金额"), QStringLiteral("应收金额"), 17, ListColumn::Show::Money, true},
        {QStringLiteral("消费时间"), QStringLiteral("入帐时间"), 34, ListColumn::Show::Text, false},
        {QStringLiteral("手牌号"), QStringLiteral("手牌号"), 15, ListColumn::Show::Text, false},
        {QStringLiteral("服务生"), QStringLiteral("服务生"), 16, ListColumn::Show::Text, false},
        {QStringLiteral("记帐人"), QStringLiteral("记帐人"), 16, ListColumn::Show::Text, false},
        {QStringLiteral("帐单号"), QStringLiteral("帐单号"), 26, ListColumn::Show::Text, false},
    };
    return list;
}

data::Query& TgrxfmxreportForm::rows() const
{
    return zorvexDMForm->ADOQ_grxfmx;
}

TVornPreview* TgrxfmxreportForm::PreviewSelectedBill(const data::Query& bills)
{
    // A null result tells the caller that there was no bill to preview; the shared query is then
    // left as it was.
    if (!bills.isOpen() || !bills.hasRow())
        return nullptr;
    data::Query& lines = zorvexDMForm->ADOQ_grxfmx;
    // The query may still hold the bill previewed before, so it is closed, given the new number
    // and opened again before the preview reads it through rows().
    lines.close();
    lines.bind(QStringLiteral("zdh"), bills.text(QStringLiteral("帐单号")));
    lines.open();
    return QuickRep1Preview();
}
