/*
 * Moves the single-row settings tables in and out of plain structs by way of column arrays: an
 * entry ties a column name, a statement parameter and a struct member together. readRow walks such
 * an array to fill a struct, and saveRow walks it to build a single update. The public functions
 * pick the table and the array and add what is special to them, such as rounding money or freeing
 * technicians. The rule checks stand apart: no save here calls them, so a caller has to ask them
 * before saving.
 */
#include "admin/settingsrows.h"

#include "admin/statements.h"
#include "data/money.h"
#include "data/query.h"

#include <QStringList>
#include <QTime>

#include <type_traits>
#include <variant>

namespace admin {

namespace {

// A column of a single-row table, its parameter in the save, and the member that holds it.
template <class S> struct Column
{
    const char* name;
    const char* param;
    // The alternative held here also fixes how the column is read. A member of a further type
    // needs an alternative here and a branch in readRow, where whatever is not bool, int or double
    // falls through to the text branch.
    std::variant<bool S::*, int S::*, double S::*, QString S::*> member;
};

template <class S, std::size_t N>
S readRow(data::Connection& connection, const char* table, const Column<S> (&columns)[N])
{
    // A table name cannot be bound as a parameter, so it is put into the statement text; the
    // callers in this file pass literals.
    data::Query q(connection, QStringLiteral("select * from [%1]").arg(QString::fromUtf8(table)));
    q.open();
    S s;
    for (const Column<S>& column : columns) {
        const QString name = QString::fromUtf8(column.name);
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(s.*member)>;
                // The choice is made at compile time, once per member type. With a plain if, the
                // branches for the other types would have to compile as well, and a number has no
                // assignment from a QString.
                if constexpr (std::is_same_v<T, bool>)
                    s.*member = q.flag(name);
                else if constexpr (std::is_same_v<T, int>)
                    s.*member = int(q.integer(name));
                else if constexpr (std::is_same_v<T, double>)
                    s.*member = q.real(name);
                else
                    s.*member = q.text(name);
            },
            column.member);
    }
    return s;
}

// Rewrites every column of the table's row, in the order of the columns.
template <class S, std::size_t N>
void saveRow(data::Connection& connection, const char* table, const S& s, const Column<S> (&columns)[N])
{
    // For kTechnician the loop and the join give "update [技师状态] set
    // [启用状态]=:qyzt,[自动排班]=:zdpb,[连续服务]=:lxfw".
    QStringList sets;
    QVariantMap values;
    for (const Column<S>& column : columns) {
        sets << QStringLiteral("[%1]=:%2").arg(QString::fromUtf8(column.name), QString::fromUtf8(column.param));
        values.insert(QString::fromUtf8(column.param),
                      std::visit([&](auto member) { return QVariant::fromValue(s.*member); }, column.member));
    }
    const QString name = QString::fromUtf8(table);
    // The count of changed rows goes straight into requireRow, which throws on zero. As the update
    // has no condition, a second row in the table would be overwritten with the same values.
    requireRow(execute(connection, QStringLiteral("update [%1] set %2").arg(name, sets.join(QLatin1Char(','))), values),
               name);
}

using CS = CheckoutSettings;
// Parameter names must differ within one array: saveRow keeps the values in a map under them, so a
// repeated name would send the later value to both columns.
const Column<CS> kCheckout[] = {
    {"结帐取整", "jzqz", &CS::roundDown},
    {"结帐四舍五入", "jzsswr", &CS::roundHalf},
    {"启用全场打折", "qyqcdz", &CS::wholeBill},
    {"全场打折比率", "qcdzbl", &CS::wholeBillRate},
    {"启用消费打折", "qyxfdz", &CS::bySpend},
    {"消费打折金额", "xfdzje", &CS::spendThreshold},
    {"消费打折", "xfdz", &CS::spendRate},
    {"会员打折", "hydz", &CS::spendMembers},
    {"非会员打折", "fhydz", &CS::spendNonMembers},
    {"启用消费优惠", "qyxfyh", &CS::reduction},
    {"消费优惠金额", "xfyhje", &CS::reductionThreshold},
    {"优惠金额", "yhje", &CS::reductionAmount},
    {"会员优惠", "hyyh", &CS::reductionMembers},
    {"非会员优惠", "fhyyh", &CS::reductionNonMembers},
    {"启用消费打折方案", "qydzfa", &CS::scheme},
    {"任意打折", "rydz", &CS::anyDiscount},
};

using MS = MemberSettings;
const Column<MS> kMember[] = {
    {"启用积分", "qyjf", &MS::points}, {"消费积分", "xfjf", &MS::yuanPerPoint}, {"启用比例", "qybl", &MS::useRatio},
    {"折对比例", "zdbl", &MS::ratio},  {"启用提醒", "qytx", &MS::reminder},     {"生日提醒", "srtx", &MS::reminderDays},
};

using TS = TechnicianSettings;
const Column<TS> kTechnician[] = {
    {"启用状态", "qyzt", &TS::tracking}, {"自动排班", "zdpb", &TS::rotation}, {"连续服务", "lxfw", &TS::continuous}};

using AS = AllDaySettings;
const Column<AS> kAllDay[] = {
    {"全天计费", "qtjf", &AS::dayStart},          {"半天计费", "btjf", &AS::halfDayAfter},
    {"一天计费", "ytjf", &AS::wholeDayAfter},     {"宽限时间", "kxsj", &AS::graceMinutes},
    {"不足一天计费", "bzytjf", &AS::shortIsDay},  {"小时转全天", "xszqt", &AS::hoursToWholeDay},
    {"时间转全天", "sjzqt", &AS::timeToWholeDay},
};

using CI = CompanyInfo;
const Column<CI> kCompany[] = {
    {"用户名称", "mc", &CI::name}, {"联系电话", "dh", &CI::phone},   {"电子邮箱", "yx", &CI::email},
    {"公司网址", "wz", &CI::web},  {"联系地址", "dz", &CI::address},
};

} // namespace

// The whole-bill rate is tested first, so when both modes are on and both rates are above 1 the
// answer is WholeBill. A rate of exactly 1 passes, and 1.2 is reported only while its mode is on.
RefusedRate refusedRate(const CheckoutSettings& settings)
{
    if (settings.wholeBill && settings.wholeBillRate > 1)
        return RefusedRate::WholeBill;
    if (settings.bySpend && settings.spendRate > 1)
        return RefusedRate::Spend;
    return RefusedRate::None;
}

CheckoutSettings readCheckoutSettings(data::Connection& connection)
{
    return readRow(connection, "消费设置", kCheckout);
}

void saveCheckoutSettings(data::Connection& connection, const CheckoutSettings& settings)
{
    // The rounding works on a copy, so the caller's struct keeps the amounts as entered and may
    // differ from the row until it is read again.
    CheckoutSettings stored = settings;
    // Just the three money amounts are rounded. The two rates go to the row as given, because a
    // rate is a factor and not a sum of money.
    for (double CS::*money : {&CS::spendThreshold, &CS::reductionThreshold, &CS::reductionAmount})
        stored.*money = core::roundMoney(stored.*money);
    saveRow(connection, "消费设置", stored, kCheckout);
}

bool pointsLackBase(const MemberSettings& settings)
{
    // With points switched off a zero base is accepted, since nothing is then divided by it.
    return settings.points && settings.yuanPerPoint == 0;
}

MemberSettings readMemberSettings(data::Connection& connection)
{
    return readRow(connection, "会员设置", kMember);
}

void saveMemberSettings(data::Connection& connection, const MemberSettings& settings)
{
    saveRow(connection, "会员设置", settings, kMember);
}

TechnicianSettings readTechnicianSettings(data::Connection& connection)
{
    return readRow(connection, "技师状态", kTechnician);
}

void saveTechnicianSettings(data::Connection& connection, const TechnicianSettings& settings)
{
    saveRow(connection, "技师状态", settings, kTechnician);
    // This comes after saveRow, which throws when the settings row is missing, so in that case no
    // technician is touched. The two updates are separate statements: a caller who needs both or
    // neither must hold a transaction around this call.
    if (!settings.tracking)
        execute(connection, QStringLiteral("update [技师] set [当前状态]='闲',[当前服务对象]=''"));
}

bool isTimeOfDay(const QString& text)
{
    // An empty text and "24:00:00" both give an invalid QTime and so return false.
    return QTime::fromString(text, QStringLiteral("HH:mm:ss")).isValid();
}

int firstInvalidTime(const AllDaySettings& s)
{
    // The order is part of the contract, because the index is what the caller gets back. With
    // dayStart "08:00:00" and an empty halfDayAfter the result is 1, whatever the later two hold.
    const QString times[] = {s.dayStart, s.halfDayAfter, s.wholeDayAfter, s.timeToWholeDay};
    for (int i = 0; i < 4; ++i)
        if (!isTimeOfDay(times[i]))
            return i;
    return -1;
}

AllDaySettings readAllDaySettings(data::Connection& connection)
{
    return readRow(connection, "全天计费", kAllDay);
}

void saveAllDaySettings(data::Connection& connection, const AllDaySettings& settings)
{
    saveRow(connection, "全天计费", settings, kAllDay);
}

void saveCompanyInfo(data::Connection& connection, const CompanyInfo& info)
{
    saveRow(connection, "用户信息", info, kCompany);
}

} // namespace admin
