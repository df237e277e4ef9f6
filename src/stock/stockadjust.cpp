#include "stock/stockadjust.h"

#include "data/datamodule.h"
#include "data/query.h"

namespace stock {

void AdjustStoreStock(TzorvexDMForm& dm, const QString& itemCode, const QString& store, double change, bool totalMoves)
{
    data::Transaction transaction(dm.mainADOC);
    // Added in SQL rather than read and written back, so two moves of one item in one action
    // cannot lose each other; a missing item changes nothing.
    if (totalMoves) {
        data::Query total(dm.mainADOC, QStringLiteral("update [商品信息] set [当前库存]=coalesce([当前库存],0)+:sl "
                                                      "where [项目编码]=:xmbm"));
        total.bind(QStringLiteral("sl"), change);
        total.bind(QStringLiteral("xmbm"), itemCode);
        total.execSQL();
    }
    data::Query row(dm.mainADOC, QStringLiteral("update [商品库存] set [数量]=coalesce([数量],0)+:sl "
                                                "where [项目编码]=:xmbm and [仓库名称]=:ckmc"));
    row.bind(QStringLiteral("sl"), change);
    row.bind(QStringLiteral("xmbm"), itemCode);
    row.bind(QStringLiteral("ckmc"), store);
    if (row.execSQL() == 0) {
        data::Query insert(dm.mainADOC, QStringLiteral("insert into [商品库存] ([项目编码],[仓库名称],[数量]) "
                                                       "values (:xmbm,:ckmc,:sl)"));
        insert.bind(QStringLiteral("xmbm"), itemCode);
        insert.bind(QStringLiteral("ckmc"), store);
        insert.bind(QStringLiteral("sl"), change);
        insert.execSQL();
    }
    transaction.commit();
}

} // namespace stock
