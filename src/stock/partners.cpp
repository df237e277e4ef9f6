/*
 * Checks whether a supplier or store name is in use under another code, and deletes a supplier
 * together with its documents. Both checks share one counting helper and differ only in their SQL.
 * Documents refer to a supplier by name rather than by key, so the deletion reads the name first
 * and then looks for namesakes.
 */
#include "stock/partners.h"

#include "data/datamodule.h"

namespace stock {

namespace {

// The SQL passed in must return its count in the first column and use both :mc and :bh.
bool nameTaken(TzorvexDMForm& dm, const QString& sql, const QString& name, const QString& ownCode)
{
    data::Query q(dm.mainADOC, sql);
    q.bind(QStringLiteral("mc"), name);
    q.bind(QStringLiteral("bh"), ownCode);
    q.open();
    return q.field(0).toLongLong() > 0;
}

} // namespace

bool SupplierNameTaken(TzorvexDMForm& dm, const QString& name, const QString& ownCode)
{
    // A null code compared with <> gives null and would drop the row from the count; read as '' it
    // still counts against a caller with a code.
    return nameTaken(dm,
                     QStringLiteral("select count(*) from [供货商] where [单位名称]=:mc and "
                                    "ifnull([单位编号],'')<>:bh"),
                     name, ownCode);
}

bool StoreNameTaken(TzorvexDMForm& dm, const QString& name, const QString& ownCode)
{
    return nameTaken(dm,
                     QStringLiteral("select count(*) from [仓库信息] where [仓库名称]=:mc and "
                                    "ifnull([仓库编号],'')<>:bh"),
                     name, ownCode);
}

void DeleteSupplier(TzorvexDMForm& dm, qint64 rowid)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query row(dm.mainADOC, QStringLiteral("select [单位名称] from [供货商] where rowid=:id"));
    row.bind(QStringLiteral("id"), rowid);
    row.open();
    if (!row.hasRow())
        throw data::Error(QStringLiteral("该供货商已不存在！"));
    const QString name = row.field(0).toString();
    row.close();

    data::Query namesakes(dm.mainADOC,
                          QStringLiteral("select count(*) from [供货商] where [单位名称]=:dwmc and rowid<>:id"));
    namesakes.bind(QStringLiteral("dwmc"), name);
    namesakes.bind(QStringLiteral("id"), rowid);
    namesakes.open();
    // With two rows of one name, deleting the first finds one other and keeps the documents;
    // deleting the second finds none and removes them.
    const bool shared = namesakes.field(0).toLongLong() > 0;
    namesakes.close();

    if (!shared) {
        // Lines go before headers: the subquery finds their numbers through [单据汇总] and would match
        // nothing once the headers were gone.
        data::Query lines(dm.mainADOC,
                          QStringLiteral("delete from [单据明细] where [货单编号] in (select [单号] from "
                                         "[单据汇总] where [单位名称]=:dwmc and [类型] in ('进货','退货'))"));
        lines.bind(QStringLiteral("dwmc"), name);
        lines.execSQL();
        data::Query headers(
            dm.mainADOC, QStringLiteral("delete from [单据汇总] where [单位名称]=:dwmc and [类型] in ('进货','退货')"));
        headers.bind(QStringLiteral("dwmc"), name);
        headers.execSQL();
    }
    data::Query supplier(dm.mainADOC, QStringLiteral("delete from [供货商] where rowid=:id"));
    supplier.bind(QStringLiteral("id"), rowid);
    supplier.execSQL();
    transaction.commit();
}

} // namespace stock
