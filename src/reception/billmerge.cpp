/*
 * Merges open bills with the help of two work tables, [合并区1] for candidates and [合并区2] for chosen
 * tags. FillMergeCandidates resets both, MoveMergeRow shifts single rows between them, and
 * ChosenForMerge reads the choice back as a list. MergeBills works from the list it is handed and
 * does not look at the work tables itself.
 */
#include "reception/billmerge.h"

#include "data/datamodule.h"
#include "reception/statements.h"

namespace reception {

void FillMergeCandidates(TzorvexDMForm& dm)
{
    data::Connection& c = dm.mainADOC;
    execute(c, QStringLiteral("delete from [合并区1]"));
    execute(c, QStringLiteral("delete from [合并区2]"));
    execute(c, QStringLiteral("insert into [合并区1] ([手牌号],[帐单号],[进店时间]) "
                              "select [手牌号],[帐单号],[进店时间] from [顾客开单] where [结帐标志]=0 order by rowid"));
}

// Copies before deleting, as the copy reads the source row. The rowid is not carried over, so
// moving the row back needs its rowid in the other table.
void MoveMergeRow(TzorvexDMForm& dm, qint64 rowid, bool toChosen)
{
    const QString from = toChosen ? QStringLiteral("合并区1") : QStringLiteral("合并区2");
    const QString to = toChosen ? QStringLiteral("合并区2") : QStringLiteral("合并区1");
    data::Connection& c = dm.mainADOC;
    // Table names are the program's own two.
    execute(c,
            QStringLiteral("insert into [%1] ([帐单号],[手牌号],[进店时间]) select [帐单号],[手牌号],[进店时间] "
                           "from [%2] where rowid=:id")
                .arg(to, from),
            {{QStringLiteral("id"), rowid}});
    execute(c, QStringLiteral("delete from [%1] where rowid=:id").arg(from), {{QStringLiteral("id"), rowid}});
}

bool MergeBills(TzorvexDMForm& dm, const QString& mainTag, const QList<BillTag>& chosen)
{
    data::Connection& c = dm.mainADOC;
    const QVariant mainBill =
        lookup(c, QStringLiteral("select [帐单号] from [顾客开单] where [手牌号]=:sph and [结帐标志]=0 order by rowid"),
               {{QStringLiteral("sph"), mainTag}});
    // Checked before the first update, so a main tag without an open bill leaves all three tables
    // untouched.
    if (mainBill.isNull())
        return false;
    // Matching on bill and tag together moves only the chosen tag. With main bill A and the chosen
    // pair (B, 02), rows of B under 02 go to A, while rows of B under tag 03 keep B.
    data::Query bills(c, QStringLiteral("update [顾客开单] set [帐单号]=:zzdh where [帐单号]=:zdh and [手牌号]=:sph"));
    data::Query lines(c, QStringLiteral("update [顾客消费] set [帐单号]=:zzdh where [帐单号]=:zdh and [手牌号]=:sph"));
    data::Query commissions(
        c, QStringLiteral("update [员工提成] set [帐单号]=:zzdh where [帐单号]=:zdh and [手牌号]=:sph"));
    for (const BillTag& row : chosen) {
        if (row.tag == mainTag)
            continue;
        for (data::Query* q : {&bills, &lines, &commissions}) {
            q->bind(QStringLiteral("zzdh"), mainBill);
            q->bind(QStringLiteral("zdh"), row.bill);
            q->bind(QStringLiteral("sph"), row.tag);
            q->execSQL();
        }
    }
    // Also reached when nothing was chosen besides the main tag: true means that the main bill was
    // found, not that rows changed.
    return true;
}

QList<BillTag> ChosenForMerge(TzorvexDMForm& dm)
{
    data::Query q(dm.mainADOC, QStringLiteral("select [帐单号],[手牌号] from [合并区2] order by rowid"));
    q.open();
    QList<BillTag> rows;
    for (; !q.eof(); q.next())
        rows.append({q.text(QStringLiteral("帐单号")), q.text(QStringLiteral("手牌号"))});
    return rows;
}

} // namespace reception
