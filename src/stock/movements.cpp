/*
 * Sums the quantity of one item over a period, once per document kind, by rerunning a single query
 * with the kind's name as its parameter. movementType fixes the order, so slot i of the result
 * belongs to name i.
 */
#include "stock/movements.h"

#include "data/datamodule.h"

namespace stock {

QString movementType(int index)
{
    static const QStringList types = {QStringLiteral("进货"), QStringLiteral("退货"), QStringLiteral("调拨"),
                                      QStringLiteral("报损"), QStringLiteral("报溢")};
    // value() gives an empty string for an index outside the list, where operator[] would be out
    // of bounds.
    return types.value(index);
}

std::array<double, kMovementKinds> ItemMovementSums(TzorvexDMForm& dm, const QString& itemCode, const QString& from,
                                                    const QString& to)
{
    std::array<double, kMovementKinds> sums{};
    // total() yields 0.0 over no rows where sum() would yield null, so a kind without lines counts
    // as zero.
    data::Query q(dm.mainADOC, QStringLiteral("select total([数量]) from [单据明细] where [项目编码]=:xmbm and "
                                              "[单据类型]=:djlx and [时间]>=:time1 and [时间]<=:time2"));
    for (int i = 0; i < kMovementKinds; ++i) {
        q.bind(QStringLiteral("xmbm"), itemCode);
        q.bind(QStringLiteral("djlx"), movementType(i));
        q.bind(QStringLiteral("time1"), from);
        q.bind(QStringLiteral("time2"), to);
        q.open();
        sums[i] = q.field(0).toDouble();
        q.close();
    }
    return sums;
}

} // namespace stock
