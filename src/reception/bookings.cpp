/*
 * Prepares the list of waiting reservations for one room or tag in [选择预订宾客], and later removes
 * from [预订包间] those whose tick was set there in between.
 */
#include "reception/bookings.h"

#include "data/datamodule.h"
#include "reception/linenames.h"

namespace reception {

void fillBookingChoice(TzorvexDMForm& dm, const QString& number)
{
    // Emptying and refilling are committed together, so the previous number's choices do not mix
    // with the new ones.
    data::Transaction transaction(dm.mainADOC);
    dm.mainADOC.exec(QStringLiteral("delete from [选择预订宾客]"));
    data::Query fill(
        dm.mainADOC,
        QStringLiteral("insert into [选择预订宾客] ([选中要开单的宾客],[宾客姓名],[预抵时间],[联系电话],[编号]) "
                       "select 0,[宾客姓名],[预抵时间],[联系电话],[编号] from [预订包间] "
                       "where [房间编号]=:bh and [预订状态]=:ydzt order by [预抵时间], rowid"));
    fill.bind(QStringLiteral("bh"), number);
    fill.bind(QStringLiteral("ydzt"), kReservationWaiting);
    fill.execSQL();
    transaction.commit();
}

int takeUpTickedBookings(TzorvexDMForm& dm)
{
    data::Transaction transaction(dm.mainADOC);
    // Must run before the next fillBookingChoice, which resets every tick to 0.
    data::Query take(dm.mainADOC, QStringLiteral("delete from [预订包间] where [编号] in "
                                                 "(select [编号] from [选择预订宾客] where [选中要开单的宾客]<>0)"));
    const int taken = take.execSQL();
    transaction.commit();
    return taken;
}

} // namespace reception
