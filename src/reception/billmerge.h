#pragma once

#include <QList>
#include <QString>

class TzorvexDMForm;

// Merging bills: hand tags chosen in the merge window go under the bill number of a main tag, so
// that the main tag's checkout takes them all in. Nothing is recomputed.
namespace reception {

// [合并区1] := every open bill's tag, [合并区2] emptied.
void FillMergeCandidates(TzorvexDMForm& dm);
// Moves one row (by rowid) from one merge table to the other: toChosen from [合并区1] to
// [合并区2], otherwise back.
void MoveMergeRow(TzorvexDMForm& dm, qint64 rowid, bool toChosen);

struct BillTag
{
    QString bill;
    QString tag;
};
// Every chosen tag but the main one gets the main tag's open bill number on its own (bill, tag)
// rows of [顾客开单], [顾客消费] and [员工提成]. Returns false, writing nothing, when the main tag
// has no open bill.
bool MergeBills(TzorvexDMForm& dm, const QString& mainTag, const QList<BillTag>& chosen);
// The rows of [合并区2] in table order.
QList<BillTag> ChosenForMerge(TzorvexDMForm& dm);

} // namespace reception
