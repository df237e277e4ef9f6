/*
 * Writes rows of [代金券] in two ways: a run of consecutive numbers inside one transaction, or new
 * values for a single existing row. Both put the face value through roundMoney before it is
 * stored.
 */
#include "members/vouchers.h"

#include "data/datamodule.h"
#include "data/money.h"
#include "data/query.h"

namespace members {

int IssueVoucherRange(TzorvexDMForm& dm, qint64 first, qint64 last, const VoucherEntry& entry)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query insert(dm.mainADOC,
                       QStringLiteral("insert into [代金券] ([代金券编号],[票面金额],[发放时间],[是否有效],"
                                      "[说明]) values(:djqbh,:pmje,:ffsj,:sfyx,:sm)"));
    // What stays the same is bound once; only the number changes from row to row.
    insert.bind(QStringLiteral("pmje"), core::roundMoney(entry.faceValue));
    insert.bind(QStringLiteral("ffsj"), entry.issued);
    insert.bind(QStringLiteral("sfyx"), entry.state);
    insert.bind(QStringLiteral("sm"), entry.note);
    int written = 0;
    // Both ends count: 101 to 105 inserts five rows and returns 5. When first is above last
    // nothing is inserted and 0 comes back. The commit stands after the loop, so an exception from
    // an insert leaves without reaching it.
    for (qint64 n = first; n <= last; ++n) {
        insert.bind(QStringLiteral("djqbh"), n);
        insert.execSQL();
        ++written;
    }
    transaction.commit();
    return written;
}

void UpdateVoucher(TzorvexDMForm& dm, qint64 id, const VoucherEntry& entry)
{
    data::Query update(dm.mainADOC,
                       QStringLiteral("update [代金券] set [票面金额]=:pmje,[发放时间]=:ffsj,[是否有效]=:sfyx,"
                                      "[说明]=:sm where [编号]=:bh"));
    update.bind(QStringLiteral("pmje"), core::roundMoney(entry.faceValue));
    update.bind(QStringLiteral("ffsj"), entry.issued);
    update.bind(QStringLiteral("sfyx"), entry.state);
    update.bind(QStringLiteral("sm"), entry.note);
    // Selects by the row's own key, since [代金券编号] may occur in several rows.
    update.bind(QStringLiteral("bh"), id);
    update.execSQL();
}

} // namespace members
