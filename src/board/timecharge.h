#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

class TzorvexDMForm;

namespace board {

// The [全天计费] row: how a stay billed by whole days is counted, and when an hourly line
// switches to whole days.
struct WholeDayTariff
{
    QTime dayStart;               // T0: a stay starting before it counts its first calendar day
    QTime halfDayAfter;           // Th: leaving after Th + grace adds half a day
    QTime wholeDayAfter;          // T1: leaving after T1 + grace adds a whole day
    int graceMinutes = 0;         // g
    bool halfCountsAsDay = false; // F: half a day is billed as one
    int hoursToWholeDay = 0;      // H: 0 = never
    QTime timeToWholeDay;         // S: 00:00:00 (or unreadable) = never
};

// One row of [钟点计费].
struct HourlyTariff
{
    int unitMinutes = 0;                 // u
    double unitPrice = 0;                // p
    int sliceMinutes = 0;                // s
    int meterAfterMinutes = 0;           // B: metering starts this long after the start
    double cap = 0;                      // M: 0 = no cap
    bool startedUnitCountsWhole = false; // the part-unit rule is "按一个计费单位计费"
    double fee1 = 0;                     // f1: charged until metering starts, and its base
    int shortWindowMinutes = 0;          // t2
    double fee2 = 0;                     // f2: charged for stays shorter than t2
};

// Pure rules. start and now must be valid; both are taken as wall-clock values, so a change
// of daylight-saving time does not shift a count.

// Whole minutes between the two, truncated; a start in the future counts like one in the past.
qint64 minutesBetween(const QDateTime& start, const QDateTime& now);
// Billed days (a multiple of 0.5, never 0) for a stay from start to now.
double dayCount(const WholeDayTariff& tariff, const QDateTime& start, const QDateTime& now);
double wholeDayAmount(const WholeDayTariff& tariff, const QDateTime& start, const QDateTime& now, double dayPrice);
// Whether an hourly line from start to now is to be billed by whole days from now on: after H
// whole hours, or once the clock time S has passed (any day) after the start.
bool switchesToWholeDay(const WholeDayTariff& tariff, const QDateTime& start, const QDateTime& now);
// The charge of minutes under an hourly tariff. nullopt when the rule would divide by a unit
// of 0 minutes or (slice rule) by a slice of 0 minutes: such a tariff has no defined charge,
// so the caller leaves the line's amount as it is instead of writing a made-up value.
std::optional<double> hourlyAmount(const HourlyTariff& tariff, qint64 minutes);

// Database glue over the data module.

// The settings row; a missing row reads as all zero.
WholeDayTariff readWholeDayTariff(TzorvexDMForm& dm);
// The tariff of that name; nullopt when there is none.
std::optional<HourlyTariff> readHourlyTariff(TzorvexDMForm& dm, const QString& name);

// Amount (not rounded) of a line billed by whole days from start (valid) to now.
double WholeDayCharge(TzorvexDMForm& dm, const QDateTime& start, double dayPrice);
// Amount (not rounded) of an hourly line; when the line switches to whole days it rewrites the
// line's [计费方式] and [项目单价] first. A line whose key has no whole-day price (no such item,
// no such type, or a price of 0) does not switch: it stays hourly. nullopt: the tariff is missing or cannot be applied,
// or start is unreadable; the line's amount is then to be left unchanged.
std::optional<double> TimeCharge(TzorvexDMForm& dm, const QString& key, const QString& tariffName,
                                 const QDateTime& start, qint64 lineNumber);
// Whether the repricing charges a line of that [计费方式] by time: any mode but empty text,
// "预设单价", "不计费" and "停止计费".
bool isTimeBilled(const QString& method);
// The statement by which a repricing finds its lines: the unsettled ones whose [计费方式] is time
// billing, in table order, through an index.
QString openTimedLinesSql();
// Reprices every open time-billed line and the totals of their bills, all in one transaction:
// a failure leaves the database as it was and propagates.
void RechargeTimedLines(TzorvexDMForm& dm);
// [顾客开单].[消费金额] of that bill and tag := the sum of its lines.
void UpdateTagTotal(TzorvexDMForm& dm, const QString& bill, const QString& tag);

} // namespace board
