/*
 * Numbers, saves, reloads and pays stock documents. The lines being worked on sit in the scratch
 * table [临时货单]; SaveDocument turns them, in one transaction, into a header in [单据汇总], lines in
 * [单据明细] and changes of store stock, under a number drawn from the registry of the kind.
 * LoadDocumentLines goes the other way and replaces the scratch lines with those of a saved
 * document. The table kKinds ties each kind to its texts and its registry.
 */
#include "stock/documents.h"

#include "data/clock.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "reception/dailynumber.h"
#include "stock/stockadjust.h"

#include <QVector>

#include <algorithm>

namespace stock {

namespace {

// One row per document kind. The type text is written into saved documents and searched for by
// kindOfType, so changing it would cut off documents already stored.
struct KindRow
{
    DocumentKind kind;
    const char* type;
    const char* prefix;
    const char* registry;
    const char* storeText; // appended to the remark; a transfer builds its own
};

// Loss and gain write-offs share one registry and so one count.
const KindRow kKinds[] = {
    {DocumentKind::Purchase, "进货", "JH", "进货单号", ";进货仓库:"},
    {DocumentKind::Return, "退货", "TH", "退货单号", ";退货仓库:"},
    {DocumentKind::Transfer, "调拨", "DB", "调拨单号", ""},
    {DocumentKind::Loss, "报损", "SY", "损溢单号", ";报损仓库:"},
    {DocumentKind::Gain, "报溢", "SY", "损溢单号", ";报溢仓库:"},
};

// A kind without a row gets the first one, so a new DocumentKind needs its own row here or it
// would be numbered and named as a purchase.
const KindRow& rowOf(DocumentKind kind)
{
    for (const KindRow& row : kKinds) {
        if (row.kind == kind)
            return row;
    }
    return kKinds[0];
}

} // namespace

QString typeOf(DocumentKind kind)
{
    return QString::fromUtf8(rowOf(kind).type);
}

QString prefixOf(DocumentKind kind)
{
    return QString::fromUtf8(rowOf(kind).prefix);
}

QString registryOf(DocumentKind kind)
{
    return QString::fromUtf8(rowOf(kind).registry);
}

// Compares the whole text exactly. Unlike rowOf it has no fallback: an unknown text gives no kind,
// and the caller must test for that.
std::optional<DocumentKind> kindOfType(const QString& type)
{
    for (const KindRow& row : kKinds) {
        if (type == QString::fromUtf8(row.type))
            return row.kind;
    }
    return std::nullopt;
}

// Takes the highest sequence registered for the day and adds one: after 7 comes 8, and on a day
// without numbers the empty maximum reads as 0 and gives 1. Without `registering` the number is
// just a preview and is not reserved, so a later save may get a different one.
QString NextDocumentNumber(TzorvexDMForm& dm, DocumentKind kind, const QDate& day, bool registering)
{
    // Finding the number and registering it must stand or fall with the document that uses it, so
    // a caller without an open transaction is refused.
    if (registering && dm.mainADOC.transactionDepth() == 0)
        throw data::Error(QStringLiteral("单号必须在写入它的操作中生成"));
    const QString prefix = prefixOf(kind);
    // Sequence 0 fills the last four characters; cutting them leaves the part shared by all
    // numbers of this prefix and day. SQL counts characters from 1, so after a head of 10
    // characters the sequence starts at character 11.
    const QString head = reception::dailyNumberText(prefix, day, 0).chopped(4);
    // The registry name comes from the table above, never from input. The highest sequence is
    // taken by value, so the 10,000th number of a day follows the 9,999th.
    data::Query q(dm.mainADOC, QStringLiteral("select max(cast(substr([单据号], %1) as integer)) from [%2] "
                                              "where [开单日期]=:rq and substr([单据号], 1, %3)=:qz")
                                   .arg(head.size() + 1)
                                   .arg(registryOf(kind))
                                   .arg(head.size()));
    q.bind(QStringLiteral("rq"), day);
    q.bind(QStringLiteral("qz"), head);
    q.open();
    const QString number = reception::dailyNumberText(prefix, day, q.field(0).toLongLong() + 1);
    q.close();
    if (registering) {
        data::Query add(
            dm.mainADOC,
            QStringLiteral("insert into [%1] ([开单日期],[单据号]) values (:rq,:djh)").arg(registryOf(kind)));
        add.bind(QStringLiteral("rq"), day);
        add.bind(QStringLiteral("djh"), number);
        add.execSQL();
    }
    return number;
}

// Rounds each line by itself: 1.333 × 2 = 2.666 becomes 2.67.
double lineAmount(double price, double quantity)
{
    return core::roundMoney(price * quantity);
}

// total() gives 0 for an empty table where sum() would give null. The sum is rounded again because
// adding doubles can leave tiny remainders.
double scratchTotal(TzorvexDMForm& dm)
{
    data::Query q(dm.mainADOC, QStringLiteral("select total([金额]) from [临时货单]"));
    q.open();
    return core::roundMoney(q.field(0).toDouble());
}

// Adds the stores to the trimmed remark. A purchase with remark 急 into store A gives 急;进货仓库:A; a
// transfer from A to B without a remark gives ;从A调入B, so `store` is the receiving side.
QString remarkText(const DocumentHeader& header)
{
    const QString remark = header.remark.trimmed();
    if (header.kind == DocumentKind::Transfer)
        return remark + QStringLiteral(";从") + header.sourceStore.trimmed() + QStringLiteral("调入") +
               header.store.trimmed();
    return remark + QString::fromUtf8(rowOf(header.kind).storeText) + header.store.trimmed();
}

// Reads the scratch lines, draws the number, writes the header, then moves stock and copies each
// line. The commit comes last, so number, header, stock and lines take effect together.
QString SaveDocument(TzorvexDMForm& dm, const DocumentHeader& header)
{
    data::Transaction transaction(dm.mainADOC);
    struct Line
    {
        qint64 rowid;
        QString code;
        double quantity;
    };
    // The lines are held in memory and the reading query ends with its block, before anything is
    // written. The rowid is kept so that each line can be copied inside the database later.
    QVector<Line> lines;
    {
        data::Query q(dm.mainADOC, QStringLiteral("select rowid, [项目编码], [数量] from [临时货单] order by rowid"));
        q.open();
        for (; !q.eof(); q.next())
            lines.append({q.field(0).toLongLong(), q.field(1).toString(), q.field(2).toDouble()});
    }
    if (lines.isEmpty())
        throw data::Error(QStringLiteral("货单内容不能为空！"));

    const DocumentKind kind = header.kind;
    const QString type = typeOf(kind);
    // Only purchases and returns name a supplier; the other kinds are booked under kOwnUnit.
    const bool withSupplier = kind == DocumentKind::Purchase || kind == DocumentKind::Return;
    const QString partner = withSupplier ? header.supplier.trimmed() : kOwnUnit;
    const QString number = NextDocumentNumber(dm, kind, header.date, true);

    data::Query head(dm.mainADOC,
                     QStringLiteral("insert into [单据汇总] ([日期],[单号],[类型],[单位名称],[经手员工],[应付帐款],"
                                    "[已付帐款],[应收帐款],[已收帐款],[记录人],[登记时间],[备注]) values "
                                    "(:rq,:dh,:lx,:dwmc,:jsyg,:yfzk,:yifzk,:yszk,:yiszk,:jlr,:djsj,:bz)"));
    const double total = core::roundMoney(header.total);
    const double settled = core::roundMoney(header.settled);
    head.bind(QStringLiteral("rq"), header.date);
    head.bind(QStringLiteral("dh"), number);
    head.bind(QStringLiteral("lx"), type);
    head.bind(QStringLiteral("dwmc"), partner);
    head.bind(QStringLiteral("jsyg"), header.handler.trimmed());
    // A purchase fills the payable pair and a return the receivable pair. A purchase of 500 with
    // 200 settled stores 500, 200, 0, 0. The other kinds store four zeros and so count as settled.
    head.bind(QStringLiteral("yfzk"), kind == DocumentKind::Purchase ? total : 0.0);
    head.bind(QStringLiteral("yifzk"), kind == DocumentKind::Purchase ? settled : 0.0);
    head.bind(QStringLiteral("yszk"), kind == DocumentKind::Return ? total : 0.0);
    head.bind(QStringLiteral("yiszk"), kind == DocumentKind::Return ? settled : 0.0);
    head.bind(QStringLiteral("jlr"), header.recorder);
    head.bind(QStringLiteral("djsj"), core::now());
    head.bind(QStringLiteral("bz"), remarkText(header));
    head.execSQL();

    const QString store = header.store.trimmed();
    // The line's time is the [当前时间] of the scratch row, not the document date; OpenDocumentLines
    // searches by that time.
    data::Query detail(dm.mainADOC,
                       QStringLiteral("insert into [单据明细] ([货单编号],[单据类型],[项目编码],[项目名称],[单位],"
                                      "[单价],[数量],[金额],[时间],[单位名称]) select :hdbh,:djlx,[项目编码],"
                                      "[项目名称],[单位],[单价],[数量],[金额],[当前时间],:dwmc from [临时货单] "
                                      "where rowid=:id"));
    for (const Line& line : lines) {
        // The sign follows the goods: 5 pieces add 5 for a purchase or gain and take 5 for a
        // return or loss. A transfer adds 5 to `store` and takes 5 from `sourceStore`, so the two
        // together stay the same.
        switch (kind) {
        case DocumentKind::Purchase:
        case DocumentKind::Gain:
            AdjustStoreStock(dm, line.code, store, line.quantity, true);
            break;
        case DocumentKind::Return:
        case DocumentKind::Loss:
            AdjustStoreStock(dm, line.code, store, -line.quantity, true);
            break;
        case DocumentKind::Transfer:
            AdjustStoreStock(dm, line.code, store, line.quantity, false);
            AdjustStoreStock(dm, line.code, header.sourceStore.trimmed(), -line.quantity, false);
            break;
        }
        detail.bind(QStringLiteral("hdbh"), number);
        detail.bind(QStringLiteral("djlx"), type);
        detail.bind(QStringLiteral("dwmc"), partner);
        detail.bind(QStringLiteral("id"), line.rowid);
        detail.execSQL();
    }
    transaction.commit();
    return number;
}

// Appends to the scratch lines already there. Inserting in rowid order keeps the order of picking,
// which SaveDocument follows when it reads by rowid.
void HandOverPickList(TzorvexDMForm& dm)
{
    data::Query q(dm.mainADOC,
                  QStringLiteral("insert into [临时货单] ([项目编码],[项目名称],[单位],[单价],[数量],[金额],"
                                 "[当前时间]) select [项目编码],[项目名称],[单位],[单价],[数量],[金额],"
                                 "[当前时间] from [临时新增货单] order by rowid"));
    q.execSQL();
}

// Clearing and copying share one transaction, so the old lines are not lost if the copy fails. A
// number without lines leaves the scratch table empty.
void LoadDocumentLines(TzorvexDMForm& dm, const QString& number)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query clear(dm.mainADOC, QStringLiteral("delete from [临时货单]"));
    clear.execSQL();
    data::Query copy(dm.mainADOC, QStringLiteral("insert into [临时货单] ([项目编码],[项目名称],[单位],[单价],[数量],"
                                                 "[金额],[当前时间]) select [项目编码],[项目名称],[单位],[单价],"
                                                 "[数量],[金额],[时间] from [单据明细] where [货单编号]=:hdbh "
                                                 "order by [项目编码], rowid"));
    copy.bind(QStringLiteral("hdbh"), number);
    copy.execSQL();
    transaction.commit();
}

void OpenDocumentLines(TzorvexDMForm& dm, const QString& from, const QString& to,
                       const QList<data::Query::Condition>& filter)
{
    // Walking an index in the order costs a fraction of reading a line and sorting it, but it
    // also passes the lines before the period: it pays once the period holds a sixteenth of all
    // lines (and a thousand). They are counted no further than that, from the index on time. A
    // kind is walked in the index that starts with it; a name can only be tested on the line.
    constexpr qint64 kWalkShare = 16;
    constexpr qint64 kFewestToWalk = 1000;
    // An empty filter passes as well, since all_of is true for no elements.
    const bool kindAtMost = std::all_of(filter.cbegin(), filter.cend(), [](const data::Query::Condition& c) {
        return c.column == QStringLiteral("[单据类型]") && c.match == data::Query::Condition::Equals;
    });
    bool walk = false;
    if (kindAtMost) {
        data::Query last(dm.mainADOC, QStringLiteral("select max(rowid) from [单据明细]"));
        last.open();
        // The highest rowid serves as the line count. With 1,600,000 it asks for 100,000 lines in
        // the period; with 8,000 the share would be 500, so the floor of 1,000 applies. An empty
        // table reads as 0 and also gets the floor.
        const qint64 enough = qMax(last.field(0).toLongLong() / kWalkShare, kFewestToWalk);
        last.close();
        walk = data::findsAtLeast(dm.mainADOC,
                                  QStringLiteral("select 1 from [单据明细] where [时间]>=:time1 and [时间]<=:time2"),
                                  {{QStringLiteral("time1"), from}, {QStringLiteral("time2"), to}}, enough);
    }
    // Read by time, the kind is tested in the index on time and kind: "+" (which keeps the
    // column's collation) stops the planner from walking the kind's index over all its lines.
    QList<data::Query::Condition> conditions = filter;
    if (!walk) {
        for (data::Query::Condition& c : conditions) {
            if (c.column == QStringLiteral("[单据类型]"))
                c.column = QStringLiteral("+[单据类型]");
        }
    }
    data::Query& lines = dm.ADOQ_djmx;
    const QString sql = QString::fromUtf8(walk ? TzorvexDMForm::kDjmxInOrder : TzorvexDMForm::kDjmxByTime);
    // The statement is replaced only when the choice changes. Both texts take the same two times,
    // so the binding below serves either.
    if (lines.sql() != sql)
        lines.setSQL(sql);
    lines.close();
    lines.bind(QStringLiteral("time1"), from);
    lines.bind(QStringLiteral("time2"), to);
    lines.setFilter(conditions);
    lines.open();
}

void AddPayment(TzorvexDMForm& dm, qint64 headerRowid, int payMode, double amount)
{
    if (payMode != kPayMode && payMode != kCollectMode)
        return;
    const QString column = payMode == kPayMode ? QStringLiteral("已付帐款") : QStringLiteral("已收帐款");
    data::Transaction transaction(dm.mainADOC);
    data::Query read(dm.mainADOC, QStringLiteral("select [%1] from [单据汇总] where rowid=:id").arg(column));
    read.bind(QStringLiteral("id"), headerRowid);
    read.open();
    // The header may have been deleted since it was listed, and the update would then change no
    // row without saying so.
    if (!read.hasRow())
        throw data::Error(QStringLiteral("该单据已不存在！"));
    const double sum = core::roundMoney(read.field(0).toDouble() + amount);
    read.close();
    data::Query write(dm.mainADOC, QStringLiteral("update [单据汇总] set [%1]=:je where rowid=:id").arg(column));
    write.bind(QStringLiteral("je"), sum);
    write.bind(QStringLiteral("id"), headerRowid);
    write.execSQL();
    transaction.commit();
}

// Each side is compared by itself, so an open payable cannot be offset by a receivable. Paying too
// much also counts: 500 payable with 600 paid is unsettled, while 500 with 500 and two zeros is
// settled.
bool isUnsettled(double payable, double paid, double receivable, double received)
{
    return !core::sameMoney(payable, paid) || !core::sameMoney(receivable, received);
}

} // namespace stock
