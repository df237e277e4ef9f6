#pragma once

#include <QString>

namespace data {
class Connection;
}

// The single-row settings tables and the company details: rules, reading and saving. Each save
// rewrites its row in place (an update without a condition); a table without its row is an
// error, so nothing is written and the caller shows why.
namespace admin {

// [消费设置]: checkout rounding and the bill discounts.
struct CheckoutSettings
{
    bool roundDown = false;           // 结帐取整
    bool roundHalf = false;           // 结帐四舍五入
    bool wholeBill = false;           // 启用全场打折
    double wholeBillRate = 0;         // 全场打折比率
    bool bySpend = false;             // 启用消费打折
    double spendThreshold = 0;        // 消费打折金额 (money)
    double spendRate = 0;             // 消费打折
    bool spendMembers = false;        // 会员打折
    bool spendNonMembers = false;     // 非会员打折
    bool reduction = false;           // 启用消费优惠
    double reductionThreshold = 0;    // 消费优惠金额 (money)
    double reductionAmount = 0;       // 优惠金额 (money)
    bool reductionMembers = false;    // 会员优惠
    bool reductionNonMembers = false; // 非会员优惠
    bool scheme = false;              // 启用消费打折方案
    bool anyDiscount = false;         // 任意打折
};

// Which rate the save refuses: a rate above 1 is refused only for the mode that is on.
enum class RefusedRate
{
    None,
    WholeBill,
    Spend
};
RefusedRate refusedRate(const CheckoutSettings& settings);
CheckoutSettings readCheckoutSettings(data::Connection& connection);
void saveCheckoutSettings(data::Connection& connection, const CheckoutSettings& settings);

// [会员设置]: points, the top-up ratio and the birthday reminder.
struct MemberSettings
{
    bool points = false;     // 启用积分
    double yuanPerPoint = 0; // 消费积分
    bool useRatio = false;   // 启用比例
    double ratio = 1;        // 折对比例
    bool reminder = false;   // 启用提醒
    int reminderDays = 0;    // 生日提醒
};
// Points need a base to divide by.
bool pointsLackBase(const MemberSettings& settings);
MemberSettings readMemberSettings(data::Connection& connection);
void saveMemberSettings(data::Connection& connection, const MemberSettings& settings);

// [技师状态]: technician state tracking, automatic rotation, continuous service.
struct TechnicianSettings
{
    bool tracking = false;   // 启用状态
    bool rotation = false;   // 自动排班
    bool continuous = false; // 连续服务
};
TechnicianSettings readTechnicianSettings(data::Connection& connection);
// Without state tracking every technician is set free, serving nobody, at every such save.
void saveTechnicianSettings(data::Connection& connection, const TechnicianSettings& settings);

// [全天计费]: billing by whole and half days. The times are "hh:mm:ss" texts.
struct AllDaySettings
{
    QString dayStart;        // 全天计费
    QString halfDayAfter;    // 半天计费
    QString wholeDayAfter;   // 一天计费
    int graceMinutes = 0;    // 宽限时间
    bool shortIsDay = false; // 不足一天计费
    int hoursToWholeDay = 0; // 小时转全天
    QString timeToWholeDay;  // 时间转全天
};
// "hh:mm:ss" from 00:00:00 to 23:59:59.
bool isTimeOfDay(const QString& text);
// The first of dayStart, halfDayAfter, wholeDayAfter, timeToWholeDay (0 to 3) that is no time of
// day, or -1: a time the billing could not read would count as midnight.
int firstInvalidTime(const AllDaySettings& settings);
AllDaySettings readAllDaySettings(data::Connection& connection);
void saveAllDaySettings(data::Connection& connection, const AllDaySettings& settings);

// [用户信息]: the venue's own details.
struct CompanyInfo
{
    QString name;
    QString phone;
    QString email;
    QString web;
    QString address;
};
void saveCompanyInfo(data::Connection& connection, const CompanyInfo& info);

} // namespace admin
