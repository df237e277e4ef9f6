#include "board/timecharge.h"

#include "data/clock.h"
#include "data/connection.h"
#include "data/datamodule.h"
#include "data/money.h"
#include "data/query.h"

#include <QHash>

#include <cstdlib>
#include <memory>

namespace board {

namespace {

constexpr qint64 kMsecsPerDay = 24LL * 60 * 60 * 1000;

const QString kWholeDay = QStringLiteral("按全天计费");

// Wall-clock milliseconds, ignoring the time zone: stored times carry none, and a stay across
// a daylight-saving change is billed by what the clocks showed.
qint64 wallMsecs(const QDateTime& value)
{
    if (!value.isValid()) {
        return 0;
    }
    return value.date().toJulianDay() * kMsecsPerDay + value.time().msecsSinceStartOfDay();
}

// Time of day cut to whole seconds, as the charge reads it back from "hh:nn:ss".
int secondOfDay(const QDateTime& value)
{
    return value.time().msecsSinceStartOfDay() / 1000;
}

// A setting as stored; an unreadable one counts as 00:00:00.
int secondOfDay(const QTime& value)
{
    return value.isValid() ? value.msecsSinceStartOfDay() / 1000 : 0;
}

} // namespace

qint64 minutesBetween(const QDateTime& start, const QDateTime& now)
{
    return std::llabs(wallMsecs(now) - wallMsecs(start)) / (60 * 1000);
}

double dayCount(const WholeDayTariff& tariff, const QDateTime& start, const QDateTime& now)
{
    double d = 0;
    const qint64 n = (wallMsecs(now) - wallMsecs(start)) / kMsecsPerDay; // truncated towards zero
    const int startTime = secondOfDay(start);
    const int nowTime = secondOfDay(now);
    if (n >= 0) {
        d = double(n);
        if (startTime < secondOfDay(tariff.dayStart)) {
            d += 1;
        }
    }
    if (nowTime < startTime) {
        d += 1;
    }
    // Threshold plus grace is not wrapped at midnight: past 24:00 it is simply never reached.
    const qint64 grace = qint64(tariff.graceMinutes) * 60;
    if (nowTime > secondOfDay(tariff.wholeDayAfter) + grace) {
        d += 1;
    } else if (nowTime > secondOfDay(tariff.halfDayAfter) + grace) {
        d += 0.5;
    }
    // d is a multiple of 0.5, so these comparisons are exact.
    if (d == 0) {
        d = 0.5;
    }
    if (tariff.halfCountsAsDay && d == 0.5) {
        d = 1;
    }
    return d;
}

double wholeDayAmount(const WholeDayTariff& tariff, const QDateTime& start, const QDateTime& now, double dayPrice)
{
    return dayPrice * dayCount(tariff, start, now);
}

bool switchesToWholeDay(const WholeDayTariff& tariff, const QDateTime& start, const QDateTime& now)
{
    const qint64 m = minutesBetween(start, now);
    if (tariff.hoursToWholeDay != 0 && m / 60 >= tariff.hoursToWholeDay) {
        return true;
    }
    const int switchTime = secondOfDay(tariff.timeToWholeDay);
    if (switchTime == 0) {
        return false;
    }
    // The first passage of S after the start; the stay switches once any passage lies before
    // now, however many days the program was not running.
    const qint64 s = wallMsecs(start);
    const qint64 t = wallMsecs(now);
    qint64 passage = start.date().toJulianDay() * kMsecsPerDay + qint64(switchTime) * 1000;
    if (passage <= s) {
        passage += kMsecsPerDay;
    }
    return passage < t;
}

std::optional<double> hourlyAmount(const HourlyTariff& tariff, qint64 minutes)
{
    double r = 0;
    if (minutes < tariff.shortWindowMinutes) {
        r = tariff.fee2;
    } else if (minutes < tariff.meterAfterMinutes) {
        r = tariff.fee1;
    } else {
        if (tariff.unitMinutes == 0) {
            return std::nullopt;
        }
        const qint64 metered = minutes - tariff.meterAfterMinutes;
        const qint64 units = metered / tariff.unitMinutes;
        const qint64 rest = metered % tariff.unitMinutes;
        r = double(units) * tariff.unitPrice + tariff.fee1;
        if (rest != 0) {
            if (tariff.startedUnitCountsWhole) {
                r += tariff.unitPrice;
            } else {
                if (tariff.sliceMinutes == 0) {
                    return std::nullopt;
                }
                const double slicePrice = tariff.sliceMinutes * tariff.unitPrice / tariff.unitMinutes;
                r += slicePrice * double(rest / tariff.sliceMinutes);
            }
        }
    }
    if (tariff.cap != 0 && r > tariff.cap) {
        r = tariff.cap;
    }
    return r;
}

namespace {

// The statements of one repricing, prepared once, and the rows that do not change during it.
class ChargeContext
{
public:
    explicit ChargeContext(TzorvexDMForm& dm)
        : m_dm(dm), m_tariff(dm.mainADOC, QStringLiteral("select * from [钟点计费] where [包厢计费类型]=:jflx")),
          m_switch(dm.mainADOC,
                   QStringLiteral("update [顾客消费] set [计费方式]=:xfxm,[项目单价]=:xmdj where [编号]=:bh"))
    {
    }

    const WholeDayTariff& settings()
    {
        if (!m_settings) {
            m_settings = readWholeDayTariff(m_dm);
        }
        return *m_settings;
    }

    // A context lives for one charge or one walk, so a changed tariff applies from the next one.
    const std::optional<HourlyTariff>& tariff(const QString& name)
    {
        auto it = m_tariffs.find(name);
        if (it == m_tariffs.end()) {
            it = m_tariffs.insert(name, readTariff(name));
        }
        return *it;
    }

    double wholeDayPrice(const QString& key);
    void switchLine(qint64 lineNumber, double dayPrice);

private:
    std::optional<HourlyTariff> readTariff(const QString& name);

    TzorvexDMForm& m_dm;
    data::Query m_tariff;
    data::Query m_switch;
    std::optional<WholeDayTariff> m_settings;
    QHash<QString, std::optional<HourlyTariff>> m_tariffs;
};

std::optional<HourlyTariff> ChargeContext::readTariff(const QString& name)
{
    m_tariff.bind(QStringLiteral("jflx"), name);
    m_tariff.open();
    if (!m_tariff.hasRow()) {
        m_tariff.close();
        return std::nullopt;
    }
    HourlyTariff t;
    t.unitMinutes = int(m_tariff.integer(QStringLiteral("计费单位(分钟)")));
    t.unitPrice = m_tariff.real(QStringLiteral("单位价格(元)"));
    t.sliceMinutes = int(m_tariff.integer(QStringLiteral("计费时间片(分钟)")));
    t.meterAfterMinutes = int(m_tariff.integer(QStringLiteral("进店后多久开始计费(分钟)")));
    t.cap = m_tariff.real(QStringLiteral("最高消费"));
    t.startedUnitCountsWhole =
        m_tariff.text(QStringLiteral("不足计费单位的计费方法")) == QStringLiteral("按一个计费单位计费");
    t.fee1 = m_tariff.real(QStringLiteral("费用1"));
    t.shortWindowMinutes = int(m_tariff.integer(QStringLiteral("开单时间2")));
    t.fee2 = m_tariff.real(QStringLiteral("费用2"));
    m_tariff.close();
    return t;
}

double ChargeContext::wholeDayPrice(const QString& key)
{
    if (key.isEmpty()) {
        return 0;
    }
    data::Query& item = m_dm.ADOQ_spfjbhxx;
    item.bind(QStringLiteral("bh"), key);
    item.open();
    if (!item.hasRow()) {
        return 0;
    }
    data::Query& type = m_dm.ADOQ_fjlxxx;
    type.bind(QStringLiteral("xmmc"), item.text(QStringLiteral("名称")));
    type.bind(QStringLiteral("xmxz"), item.text(QStringLiteral("性质")));
    type.open();
    if (!type.hasRow()) {
        return 0;
    }
    return type.real(QStringLiteral("全天房价"));
}

void ChargeContext::switchLine(qint64 lineNumber, double dayPrice)
{
    m_switch.bind(QStringLiteral("xfxm"), kWholeDay);
    m_switch.bind(QStringLiteral("xmdj"), dayPrice);
    m_switch.bind(QStringLiteral("bh"), lineNumber);
    m_switch.execSQL();
}

double wholeDayCharge(ChargeContext& context, const QDateTime& start, double dayPrice)
{
    return wholeDayAmount(context.settings(), start, core::now(), dayPrice);
}

std::optional<double> timeCharge(ChargeContext& context, const QString& key, const QString& tariffName,
                                 const QDateTime& start, qint64 lineNumber,
                                 std::optional<double>* switchedPrice = nullptr)
{
    if (!start.isValid()) {
        return std::nullopt;
    }
    const QDateTime now = core::now();
    const WholeDayTariff& settings = context.settings();
    if (switchesToWholeDay(settings, start, now)) {
        // Without a whole-day price the line stays hourly: a switch would charge it nothing.
        const double price = context.wholeDayPrice(key);
        if (core::toCents(price) != 0) {
            const double days = dayCount(settings, start, now);
            context.switchLine(lineNumber, price);
            if (switchedPrice)
                *switchedPrice = price;
            return price * days;
        }
    }
    const std::optional<HourlyTariff>& tariff = context.tariff(tariffName);
    if (!tariff) {
        return std::nullopt;
    }
    return hourlyAmount(*tariff, minutesBetween(start, now));
}

// Brings one bill and tag's total up to date; its two statements are kept for a whole walk.
class TagTotal
{
public:
    explicit TagTotal(TzorvexDMForm& dm)
        : m_sum(dm.mainADOC,
                QStringLiteral("select sum([消费金额]) from [顾客消费] where [帐单号]=:zdh and [手牌号]=:bjh")),
          m_update(dm.mainADOC,
                   QStringLiteral("update [顾客开单] set [消费金额]=:xfje where [帐单号]=:zdh and [手牌号]=:bjh"))
    {
    }

    void update(const QString& bill, const QString& tag)
    {
        m_sum.bind(QStringLiteral("zdh"), bill);
        m_sum.bind(QStringLiteral("bjh"), tag);
        m_sum.open();
        // Lines hold whole cents; rounding the sum only drops the binary noise of adding them.
        const double total = core::roundMoney(m_sum.hasRow() ? m_sum.field(0).toDouble() : 0.0);
        m_sum.close();
        m_update.bind(QStringLiteral("xfje"), total);
        m_update.bind(QStringLiteral("zdh"), bill);
        m_update.bind(QStringLiteral("bjh"), tag);
        m_update.execSQL();
    }

private:
    data::Query m_sum;
    data::Query m_update;
};

// The line's key into [手牌房间]: the hand tag for "包间费", else the room number in the name.
QString lineKey(const QString& item, const QString& tag)
{
    if (item == QStringLiteral("包间费")) {
        return tag;
    }
    const QString suffix = QStringLiteral("包间");
    return item.endsWith(suffix) ? item.chopped(suffix.size()) : item;
}

} // namespace

bool isTimeBilled(const QString& method)
{
    return !method.isEmpty() && method != QStringLiteral("预设单价") && method != QStringLiteral("不计费") &&
           method != QStringLiteral("停止计费");
}

QString openTimedLinesSql()
{
    // Settled lines only accumulate and lines of a fixed price never change here: the literal
    // terms let the index on the open time-billed lines serve this, so neither is ever read.
    return QStringLiteral("select * from [顾客消费] where [结帐标志]=0 and [计费方式]<>'' and "
                          "[计费方式] not in ('预设单价','不计费','停止计费') order by rowid");
}

WholeDayTariff readWholeDayTariff(TzorvexDMForm& dm)
{
    data::Dataset& row = dm.ADODS_qtjf;
    row.open();
    WholeDayTariff t;
    t.dayStart = data::parseTime(row.fieldByName(QStringLiteral("全天计费")));
    t.halfDayAfter = data::parseTime(row.fieldByName(QStringLiteral("半天计费")));
    t.wholeDayAfter = data::parseTime(row.fieldByName(QStringLiteral("一天计费")));
    t.graceMinutes = int(row.integer(QStringLiteral("宽限时间")));
    t.halfCountsAsDay = row.flag(QStringLiteral("不足一天计费"));
    t.hoursToWholeDay = int(row.integer(QStringLiteral("小时转全天")));
    t.timeToWholeDay = data::parseTime(row.fieldByName(QStringLiteral("时间转全天")));
    row.close();
    return t;
}

std::optional<HourlyTariff> readHourlyTariff(TzorvexDMForm& dm, const QString& name)
{
    ChargeContext context(dm);
    return context.tariff(name);
}

double WholeDayCharge(TzorvexDMForm& dm, const QDateTime& start, double dayPrice)
{
    ChargeContext context(dm);
    return wholeDayCharge(context, start, dayPrice);
}

std::optional<double> TimeCharge(TzorvexDMForm& dm, const QString& key, const QString& tariffName,
                                 const QDateTime& start, qint64 lineNumber)
{
    ChargeContext context(dm);
    return timeCharge(context, key, tariffName, start, lineNumber);
}

void RechargeTimedLines(TzorvexDMForm& dm)
{
    data::Transaction transaction(dm.mainADOC);
    ChargeContext context(dm);
    data::Query amountOnly(dm.mainADOC,
                           QStringLiteral("update [顾客消费] set [消费金额]=:xfje,[消费数量]=:xfsl where [编号]=:bh"));
    data::Query withPrice(
        dm.mainADOC,
        QStringLiteral("update [顾客消费] set [消费金额]=:xfje,[消费数量]=:xfsl,[项目单价]=:xmdj where [编号]=:bh"));

    data::Query lines(dm.mainADOC, openTimedLinesSql());
    lines.open();
    for (lines.first(); !lines.eof(); lines.next()) {
        const QString method = lines.text(QStringLiteral("计费方式"));
        if (!isTimeBilled(method)) {
            continue;
        }
        const QDateTime start = lines.dateTime(QStringLiteral("消费时间"));
        const double unitPrice = lines.real(QStringLiteral("项目单价"));
        const qint64 number = lines.integer(QStringLiteral("编号"));
        const QString bill = lines.text(QStringLiteral("帐单号"));
        const QString tag = lines.text(QStringLiteral("手牌号"));

        std::optional<double> amount;
        std::optional<double> switchedPrice;
        if (method == kWholeDay) {
            // A line without a readable start has no stay to count: leave it as it is.
            if (start.isValid()) {
                amount = wholeDayCharge(context, start, unitPrice);
            }
        } else {
            const QString key = lineKey(lines.text(QStringLiteral("消费项目")), tag);
            amount = timeCharge(context, key, method, start, number, &switchedPrice);
        }

        if (!amount)
            continue;
        const double rounded = core::roundMoney(*amount);
        // The quantity is the amount over the price the line carries now: the day price once
        // it has switched to whole days, else the price read with the row.
        const double price = switchedPrice ? *switchedPrice : unitPrice;
        const bool priced = core::toCents(price) != 0;
        const double quantity = priced ? core::roundMoney(*amount / price) : 1.0;
        // Most minutes move no charge: a line that keeps its amount, quantity and price is not
        // written, and its tag's total stands as it was.
        const bool same = core::toCents(rounded) == core::toCents(lines.real(QStringLiteral("消费金额"))) &&
                          qRound64(quantity * 100) == qRound64(lines.real(QStringLiteral("消费数量")) * 100) &&
                          (priced || core::toCents(rounded) == core::toCents(unitPrice)) &&
                          !lines.fieldByName(QStringLiteral("消费金额")).isNull();
        if (same)
            continue;
        if (priced) {
            amountOnly.bind(QStringLiteral("xfje"), rounded);
            amountOnly.bind(QStringLiteral("xfsl"), quantity);
            amountOnly.bind(QStringLiteral("bh"), number);
            amountOnly.execSQL();
        } else {
            withPrice.bind(QStringLiteral("xfje"), rounded);
            withPrice.bind(QStringLiteral("xfsl"), 1.0);
            withPrice.bind(QStringLiteral("xmdj"), rounded);
            withPrice.bind(QStringLiteral("bh"), number);
            withPrice.execSQL();
        }
    }
    // The total of every bill and tag with a walked line is the sum of its lines: one statement
    // that writes only the totals that differ (in a quiet minute, none). Lines hold whole cents,
    // so rounding the sum only drops the binary noise of adding them.
    data::Query totals(
        dm.mainADOC,
        QStringLiteral("update [顾客开单] set [消费金额]=(select round(total(c.[消费金额]),2) from [顾客消费] c "
                       "where c.[帐单号]=[顾客开单].[帐单号] and c.[手牌号]=[顾客开单].[手牌号]) "
                       "where [结帐标志]=0 and exists (select 1 from [顾客消费] t where t.[帐单号]=[顾客开单].[帐单号] "
                       "and t.[手牌号]=[顾客开单].[手牌号] and t.[结帐标志]=0 and t.[计费方式]<>'' and "
                       "t.[计费方式] not in ('预设单价','不计费','停止计费')) "
                       "and [消费金额] is not (select round(total(c.[消费金额]),2) from [顾客消费] c "
                       "where c.[帐单号]=[顾客开单].[帐单号] and c.[手牌号]=[顾客开单].[手牌号])"));
    totals.execSQL();
    // The rows are stale now; the next walk reads them afresh.
    lines.close();
    transaction.commit();
}

void UpdateTagTotal(TzorvexDMForm& dm, const QString& bill, const QString& tag)
{
    TagTotal total(dm);
    total.update(bill, tag);
}

} // namespace board
