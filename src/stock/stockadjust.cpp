#include "stock/stockadjust.h"

#include "data/datamodule.h"

namespace stock {

void AdjustStoreStock(TzorvexDMForm& dm, const QString& itemCode, const QString& store, double change, bool totalMoves)
{
    data::Transaction transaction(dm.mainADOC);
    if (totalMoves) {
        // An item that is no longer in the catalogue has no total to move.
        data::Query total(dm.mainADOC, QStringLiteral("update [商品信息] set [当前库存]=ifnull([当前库存],0)+:sl "
                                                      "where [项目编码]=:xmbm"));
        total.bind(QStringLiteral("sl"), change);
        total.bind(QStringLiteral("xmbm"), itemCode);
        total.execSQL();
    }
    // One row per item and store (a unique index keeps it so): move it, or start it at the change.
    data::Query row(dm.mainADOC, QStringLiteral("update [商品库存] set [数量]=ifnull([数量],0)+:sl "
                                                "where [项目编码]=:xmbm and [仓库名称]=:ckmc"));
    row.bind(QStringLiteral("sl"), change);
    row.bind(QStringLiteral("xmbm"), itemCode);
    row.bind(QStringLiteral("ckmc"), store);
    if (row.execSQL() == 0) {
        data::Query first(dm.mainADOC, QStringLiteral("insert into [商品库存] ([项目编码],[仓库名称],[数量]) "
                                                      "values (:xmbm,:ckmc,:sl)"));
        first.bind(QStringLiteral("xmbm"), itemCode);
        first.bind(QStringLiteral("ckmc"), store);
        first.bind(QStringLiteral("sl"), change);
        first.execSQL();
    }
    transaction.commit();
}

} // namespace stock
