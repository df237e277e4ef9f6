#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

class TzorvexDMForm;

// The report work tables, rebuilt from nothing in SQL. Each rebuild is one transaction (it joins
// the caller's): after an error the table holds what it held before. The views over the tables
// are left to their windows, which reopen them after the commit.
namespace reports {

// [月营业报表]: one row per settlement date of the bills settled from `from` to `to` (both days
// included), each amount the plain sum of the bills'. An empty state takes every bill.
void RebuildDailySummary(TzorvexDMForm& dm, const QVariant& from, const QVariant& to, const QString& state = {});

// [商品消费汇总]: one row per item of the lines booked in the period (minimum charges left out),
// quantity and amount summed, the price Round(100 × amount ÷ quantity) ÷ 100 ties to even, or the
// amount when the quantity is 0. A non-empty name keeps the items whose name contains it. A line
// whose quantity is no number stops the rebuild with the conversion error.
void RebuildGoodsConsumptionSummary(TzorvexDMForm& dm, const QVariant& begin, const QVariant& end,
                                    const QString& name = {});
// The price of an item's sums.
double goodsPrice(double amount, double quantity);

// The record filter of the income and expense summary: "收入" or "费用" keeps that kind; empty
// switches it off. It stays in force for every rebuild until changed.
void setRecordKindFilter(TzorvexDMForm& dm, const QString& kind);
QString recordKindFilter(TzorvexDMForm& dm);
// [费用收入汇总]: one row per name of the records dated from start to end, under the record filter:
// the signed total, and the type and the type's note of the name's latest record. Names come
// latest first.
void RebuildIncomeExpenseSummary(TzorvexDMForm& dm, const QVariant& start, const QVariant& end);

struct IncomeExpenseRecord
{
    bool income = true;
    QString name;
    double amount = 0; // as entered; an expense is stored negated
    QString handler;
    QString operatorName;
    QString remark; // stored trimmed
};
// Books the record today and rebuilds the summary of the finance window's range, together.
void SaveIncomeExpenseRecord(TzorvexDMForm& dm, const IncomeExpenseRecord& record, const QVariant& statStart,
                             const QVariant& statEnd);

// [经营情况]: the business statement of the days d1..d2 and of all time, its lines in order.
void RebuildBusinessSituation(TzorvexDMForm& dm, const QDate& d1, const QDate& d2);
// The margin of income and expenditure: "暂时无法统计" for no income, else a percentage to the
// hundredth, ties to even ("66.67%").
QString marginText(double income, double expenditure);

// [员工提成汇总]: one row per technician number of the commission records in the period, the
// name of its first record (rowid order), the total re-rounded to the cent after each record.
void RebuildCommissionSummary(TzorvexDMForm& dm, const QVariant& begin, const QVariant& end);
// [员工提成明细]: one row per commission record of the technician in the period.
void RebuildCommissionDetail(TzorvexDMForm& dm, const QString& number, const QDateTime& begin, const QDateTime& end);
// A record's commission: by amount (kind 1) quantity × rate, otherwise price × quantity ×
// discount × rate.
double commissionOf(int kind, double price, double quantity, double discount, double rate);

} // namespace reports
