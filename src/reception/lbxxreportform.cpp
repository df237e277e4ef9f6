/*
 * Prints the guest list by running the guest window's current query a second time and laying its
 * rows out in a boxed table with totals. The layout is built once in the constructor, while the
 * rows are replaced at each preview.
 */
#include "reception/lbxxreportform.h"

#include "data/datamodule.h"
#include "print/queryrows.h"
#include "print/vornpreviewform.h"
#include "reception/listreport.h"

using namespace reception;

namespace {
// The widths add up to 190 mm, which with the 10 mm margins on both sides fills the 210 mm of an
// A4 sheet. The summary band addresses columns by position, so 押金 and 消费金额 must stay at indexes 1
// and 2.
const QList<ListColumn> kColumns = {{QStringLiteral("手牌号"), QStringLiteral("手牌号"), 18},
                                    {QStringLiteral("押金"), QStringLiteral("押金"), 20, true},
                                    {QStringLiteral("消费金额"), QStringLiteral("消费金额"), 22, true},
                                    {QStringLiteral("进店时间"), QStringLiteral("进店时间"), 34},
                                    {QStringLiteral("离店时间"), QStringLiteral("离店时间"), 34},
                                    {QStringLiteral("当前状态"), QStringLiteral("当前状态"), 22},
                                    {QStringLiteral("结帐单号"), QStringLiteral("结帐单号"), 40}};
}

TlbxxreportForm::TlbxxreportForm(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("lbxxreportForm"));
    QuickRep1 = boxedList(QStringLiteral("来 宾 信 息"), kColumns, QMarginsF(10, 10, 10, 10));
    print::Band& summary = QuickRep1->band(print::BandKind::Summary, kListLineMm);
    auto cell = [](int i) { return QRectF(columnLeft(kColumns, i), 0, kColumns[i].widthMm, kListLineMm); };
    summary.add(print::label(cell(0), QStringLiteral("合计："), Qt::AlignCenter).boxed());
    summary.add(print::sum(cell(1), QStringLiteral("押金")).boxed());
    summary.add(print::sum(cell(2), QStringLiteral("消费金额")).boxed());
    // Columns 3 to 6 have no total and get dashes, so that the boxed row runs the full width.
    for (int i = 3; i < kColumns.size(); ++i)
        summary.add(print::label(cell(i), QStringLiteral("--------"), Qt::AlignCenter).boxed());
}

// Defined here because the header only forward-declares data::Query, and the unique_ptr needs the
// complete type to delete it.
TlbxxreportForm::~TlbxxreportForm() = default;

TVornPreview* TlbxxreportForm::QuickRep1Preview()
{
    // The rows of the selection in the list's order, read in one pass.
    const data::Dataset& guests = zorvexDMForm->ADODS_lbxx;
    // A separate query leaves the grid's position and paging alone. It is a member because the
    // rows handed to the report are built over it and the preview goes on after this method
    // returns.
    m_rows = std::make_unique<data::Query>(zorvexDMForm->mainADOC, guests.sql());
    m_rows->setFilter(guests.filter());
    m_rows->open();
    QuickRep1->setRows(std::make_shared<print::QueryRows>(*m_rows));
    return ShowReportPreview(QuickRep1);
}
