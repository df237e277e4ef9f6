/*
 * Works out what a cashier shift took in and what it passes on, and stores the handover.
 * readShiftFigures starts from the newest [交班信息] row, whose carried amount and incoming employee
 * open the current shift. The refusal functions test the amounts entered, handoverRecord combines
 * them with the figures, and insertHandover writes the row that the next readShiftFigures begins
 * with. Amounts are rounded at each step, so binary remainders do not build up from shift to
 * shift.
 */
#include "admin/handover.h"

#include "app/permission.h"
#include "data/datamodule.h"
#include "data/money.h"

namespace admin {

namespace {

// The sums arrive as the binary sum of stored amounts; the window works with what "0.00" shows.
double cents(const QVariant& value)
{
    // A null value converts to 0, so a sum without rows counts as nothing.
    return core::roundMoney(value.toDouble());
}

} // namespace

double ShiftFigures::takings() const
{
    // Stored-value and signed-off amounts are read as figures of their own but are not part of the
    // takings.
    return core::roundMoney(carried + cash + voucher + creditCard);
}

double ShiftFigures::shownHandover(double handedUp, double handedDown) const
{
    // With takings of 1000, deposits of 200, 800 handed up and 100 handed down, this gives 500;
    // storedHandover gives 300 for the same shift.
    return core::roundMoney(takings() + deposits - handedUp + handedDown);
}

double ShiftFigures::storedHandover(double handedUp, double handedDown) const
{
    // Deposits are left out because readShiftFigures sums them afresh from the open bills; carried
    // along as well, they would count twice in the next shift.
    return core::roundMoney(takings() - handedUp + handedDown);
}

ShiftFigures readShiftFigures(TzorvexDMForm& dm)
{
    ShiftFigures figures;
    // These two values hold while no handover has been recorded; carried then keeps its initial
    // value.
    figures.start = data::parseDateTime(kFirstShiftStart);
    figures.outgoing = app::kSuperUser;
    // The rowid settles which row is newest when two handovers have the same time.
    data::Query newest(dm.mainADOC, QStringLiteral("select [交班时间],[接班员工],[交接金额] from [交班信息] "
                                                   "order by [交班时间] desc, rowid desc limit 1"));
    newest.open();
    if (newest.hasRow()) {
        // To the second, as the window shows it and as the bills' times are kept.
        const QDateTime start = newest.dateTime(QStringLiteral("交班时间"));
        // An unreadable time leaves the first-shift start in place.
        if (start.isValid())
            figures.start = data::parseDateTime(data::dateTimeText(start));
        figures.outgoing = newest.text(QStringLiteral("接班员工"));
        figures.carried = cents(newest.fieldByName(QStringLiteral("交接金额")));
    }

    data::Query& sums = dm.ADOQ_jzdjexx;
    // This query belongs to the data module and is shared, so it is closed before a new start time
    // is bound and again after reading.
    sums.close();
    sums.bind(QStringLiteral("sksj"), figures.start);
    sums.open();
    // The columns are read by position, so their order in the query must match these five lines.
    figures.cash = cents(sums.field(0));
    figures.storedValue = cents(sums.field(1));
    figures.voucher = cents(sums.field(2));
    figures.creditCard = cents(sums.field(3));
    figures.signedOff = cents(sums.field(4));
    sums.close();

    // Deposits have no time limit: those of any unsettled bill count, whichever shift took them.
    // TOTAL yields 0.0, not null, when there is none.
    data::Query deposits(dm.mainADOC, QStringLiteral("select TOTAL([押金金额]) from [顾客开单] where [结帐标志]=0"));
    deposits.open();
    figures.deposits = cents(deposits.field(0));
    return figures;
}

// An empty result means the amount is acceptable. The limits themselves are allowed: 0, or the
// whole takings.
QString handedUpRefusal(double handedUp, double takings)
{
    if (core::toCents(handedUp) < 0)
        return QStringLiteral("上交营业款不能为负数！");
    // The comparison uses toCents values because plain doubles can differ by a remainder: 0.1 +
    // 0.2 is greater than 0.3.
    if (core::toCents(handedUp) > core::toCents(takings))
        return QStringLiteral("上交营业款不能大于营业款总额！");
    return {};
}

// There is no upper limit here, unlike for the amount handed up.
QString handedDownRefusal(double handedDown)
{
    if (core::toCents(handedDown) < 0)
        return QStringLiteral("下放营业款不能为负数！");
    return {};
}

HandoverRecord handoverRecord(const ShiftFigures& figures, double handedUp, double handedDown, const QString& incoming,
                              const QDateTime& time)
{
    HandoverRecord record;
    record.time = time;
    record.outgoing = figures.outgoing;
    record.incoming = incoming;
    // The amount without deposits is recorded, as it becomes the carried figure of the next shift.
    record.carried = figures.storedHandover(handedUp, handedDown);
    record.takings = figures.takings();
    record.handedUp = core::roundMoney(handedUp);
    record.handedDown = core::roundMoney(handedDown);
    record.signedOff = figures.signedOff;
    return record;
}

void insertHandover(data::Connection& connection, const HandoverRecord& record)
{
    data::Query insert(connection, QStringLiteral("insert into [交班信息] ([交班时间],[交班员工],[接班员工],[交接金额],"
                                                  "[本班收款金额],[上交营业款],[下放营业款],[签单金额]) "
                                                  "values (:jbsj,:jbyg,:jiebyg,:jjje,:bbskje,:sjyyk,:xfyyk,:qdje)"));
    insert.bind(QStringLiteral("jbsj"), record.time);
    insert.bind(QStringLiteral("jbyg"), record.outgoing);
    insert.bind(QStringLiteral("jiebyg"), record.incoming);
    // readShiftFigures reads this column back as the next shift's carried amount.
    insert.bind(QStringLiteral("jjje"), record.carried);
    insert.bind(QStringLiteral("bbskje"), record.takings);
    insert.bind(QStringLiteral("sjyyk"), record.handedUp);
    insert.bind(QStringLiteral("xfyyk"), record.handedDown);
    insert.bind(QStringLiteral("qdje"), record.signedOff);
    insert.execSQL();
}

} // namespace admin
