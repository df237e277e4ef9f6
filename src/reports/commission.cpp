/*
 * Recomputes two commission tables from the service records of a period: totals per technician,
 * and the lines of one technician. Both rebuilds empty their table and refill it inside one
 * transaction, so the commit covers the delete and the inserts together. The summary walks the
 * records here and adds up commissionOf, while the detail does the same arithmetic in a single SQL
 * statement; a change to the formula has to be made in both places.
 */
#include "reports/rebuilds.h"

#include "data/datamodule.h"
#include "data/money.h"
#include "reports/walk.h"

#include <QVector>

#include <string>
#include <unordered_map>

namespace reports {

// For kind 1 the rate is money per unit, and price and discount play no part; for other kinds it
// is a fraction of the discounted sale. Quantity 2 at rate 30 gives 60; price 100, quantity 2,
// discount 0.8 and rate 0.1 give 16. The result is unrounded, so the caller rounds it.
double commissionOf(int kind, double price, double quantity, double discount, double rate)
{
    if (kind == 1)
        return quantity * rate;
    return price * quantity * discount * rate;
}

void RebuildCommissionSummary(TzorvexDMForm& dm, const QVariant& begin, const QVariant& end)
{
    data::Transaction transaction(dm.mainADOC);
    data::Query(dm.mainADOC, QStringLiteral("delete from [员工提成汇总]")).execSQL();

    struct Total
    {
        QString number;
        QString name;
        double amount = 0;
    };
    QVector<Total> totals; // in the order the technicians first appear
    // Maps the lower-cased number to a position in totals; a position stays right when the vector
    // grows and moves its elements, which a pointer would not.
    std::unordered_map<std::string, int> index;
    {
        // Records in the order they were written; each total is rounded again after each record,
        // as the running total always was.
        data::Query rowids(dm.mainADOC, QString::fromUtf8(TzorvexDMForm::kRowidsOfCommissionPeriod));
        rowids.bind(QStringLiteral("begintime"), begin);
        rowids.bind(QStringLiteral("endtime"), end);
        rowids.open();
        StatementWalk walk(dm.mainADOC, dm.ADOQ_ygtchz.sql());
        walk.bind(QStringLiteral("firstid"), rowids.field(0));
        walk.bind(QStringLiteral("lastid"), rowids.field(1));
        walk.bind(QStringLiteral("begintime"), begin);
        walk.bind(QStringLiteral("endtime"), end);
        const int number = walk.columnIndex(QStringLiteral("技师编号"));
        const int name = walk.columnIndex(QStringLiteral("技师姓名"));
        const int discount = walk.columnIndex(QStringLiteral("打折比例"));
        const int rate = walk.columnIndex(QStringLiteral("提成比例"));
        const int quantity = walk.columnIndex(QStringLiteral("数量"));
        const int price = walk.columnIndex(QStringLiteral("消费金额"));
        const int kind = walk.columnIndex(QStringLiteral("提成类别"));
        std::string key;
        while (walk.next()) {
            const double commission = commissionOf(int(walk.integer(kind)), walk.real(price), walk.real(quantity),
                                                   walk.real(discount), walk.real(rate));
            // Numbers compare as the database compares them, without regard to ASCII case.
            key.assign(walk.utf8(number));
            // Only ASCII letters are folded, so A7 and a7 share one total. The bytes of multi-byte
            // UTF-8 characters lie above 0x7F and pass unchanged.
            for (char& c : key) {
                if (c >= 'A' && c <= 'Z')
                    c = char(c - 'A' + 'a');
            }
            const auto it = index.find(key);
            if (it == index.end()) {
                index.emplace(key, int(totals.size()));
                // The first record met fixes the spelling and the name written for this
                // technician; later ones add only their amount.
                totals.append({walk.text(number), walk.text(name), core::roundMoney(commission)});
            } else {
                Total& t = totals[it->second];
                t.amount = core::roundMoney(t.amount + commission);
            }
        }
    }

    data::Query insert(dm.mainADOC, QStringLiteral("insert into [员工提成汇总] ([技师编号],[技师姓名],[提成金额]) "
                                                   "values (:jsbh,:jsxm,:tcje)"));
    for (const Total& t : totals) {
        insert.bind(QStringLiteral("jsbh"), t.number);
        insert.bind(QStringLiteral("jsxm"), t.name);
        insert.bind(QStringLiteral("tcje"), t.amount);
        insert.execSQL();
    }
    transaction.commit();
}

void RebuildCommissionDetail(TzorvexDMForm& dm, const QString& number, const QDateTime& begin, const QDateTime& end)
{
    // One statement over the detail's source (the technician's records of the period, in the order
    // they were written); each amount as commissionOf computes it (an empty value counts as 0),
    // rounded by the money rule.
    data::Transaction transaction(dm.mainADOC);
    data::Query(dm.mainADOC, QStringLiteral("delete from [员工提成明细]")).execSQL();
    // A line of type 1 stores 0 as its rate, though its amount is still quantity times the real
    // rate. A null type fails the =1 test and takes the percentage branch.
    data::execute(
        dm.mainADOC,
        QStringLiteral("insert into [员工提成明细] ([服务时间],[服务项目],[提成类型],[消费总额],[提成比例],[提成金额]) "
                       "select [服务时间], [服务项目], "
                       "case when [提成类别]=1 then '按金额提成' else '按比例提成' end, "
                       "lanyue_round_money(ifnull([消费金额],0)*ifnull([数量],0)*ifnull([打折比例],0)), "
                       "case when [提成类别]=1 then 0.0 else ifnull([提成比例],0) end, "
                       "lanyue_round_money(case when [提成类别]=1 then ifnull([数量],0)*ifnull([提成比例],0) "
                       "else ifnull([消费金额],0)*ifnull([数量],0)*ifnull([打折比例],0)*ifnull([提成比例],0) end) "
                       "from (%1)")
            .arg(dm.ADOQ_ygtcmx.sql()),
        {{QStringLiteral("jsbh"), number}, {QStringLiteral("begintime"), begin}, {QStringLiteral("endtime"), end}});
    transaction.commit();
}

} // namespace reports
