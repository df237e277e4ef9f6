// The single-row settings and the company row, without a window.
#include "support/dbtest.h"

#include "admin/numbertext.h"
#include "admin/settingsrows.h"
#include "data/error.h"

#include <cmath>
#include <functional>

namespace {

// Gives the tests that read and write rows a database. The checks of plain values below use TEST
// and need none.
class SettingsRowRulesTest : public test::DbTest
{
protected:
    data::Connection& db() { return dm().mainADOC; }
};

TEST(SettingsRules, ARateAboveOneIsRefusedOnlyForTheModeThatIsOn)
{
    struct Case
    {
        bool wholeBill;
        double wholeRate;
        bool bySpend;
        double spendRate;
        admin::RefusedRate refused;
    };
    using R = admin::RefusedRate;
    // A rate of exactly 1 passes and 1.01 does not. A rate whose mode is off is ignored, even
    // 1e20. In the last case both modes are on: 0.8 is accepted, so the refusal names the spend
    // rate of 2.
    for (const Case& c : {Case{true, 1.01, false, 0, R::WholeBill}, Case{true, 1, false, 0, R::None},
                          Case{false, 1e20, false, 0, R::None}, Case{false, 0, true, 1.5, R::Spend},
                          Case{false, 0, false, 1.5, R::None}, Case{true, 0.8, true, 2, R::Spend}}) {
        admin::CheckoutSettings s;
        s.wholeBill = c.wholeBill;
        s.wholeBillRate = c.wholeRate;
        s.bySpend = c.bySpend;
        s.spendRate = c.spendRate;
        EXPECT_EQ(admin::refusedRate(s), c.refused) << c.wholeRate << " " << c.spendRate;
    }
}

TEST(SettingsRules, PointsNeedABaseOnlyWhileTheyAreOn)
{
    admin::MemberSettings s;
    s.points = true;
    s.yuanPerPoint = 0;
    EXPECT_TRUE(admin::pointsLackBase(s));
    s.yuanPerPoint = 10;
    EXPECT_FALSE(admin::pointsLackBase(s));
    // The reset switches points off, and with that the base no longer matters.
    s = {};
    EXPECT_FALSE(admin::pointsLackBase(s));
}

TEST(SettingsRules, WholeDayTimesMustBeTimesOfDay)
{
    for (const char* time : {"00:00:00", "06:00:00", "23:59:59"})
        EXPECT_TRUE(admin::isTimeOfDay(time)) << time;
    // Hours end at 23 and minutes and seconds at 59, so 24:00:00 is refused as well. All three
    // parts are required, which is why 12:00 fails.
    for (const char* time : {"25:70:00", "24:00:00", "12:60:00", "12:00:60", "", "::", "12:00"})
        EXPECT_FALSE(admin::isTimeOfDay(time)) << time;
    // The result counts the four time fields in declaration order and skips the numbers between
    // them: halfDayAfter is 1 and timeToWholeDay is 3.
    admin::AllDaySettings s{"06:00:00", "12:00:00", "18:00:00", 30, false, 0, "00:00:00"};
    EXPECT_EQ(admin::firstInvalidTime(s), -1);
    s.timeToWholeDay = "99:00:00";
    EXPECT_EQ(admin::firstInvalidTime(s), 3);
    // Two times are wrong now, and the lower index is reported.
    s.halfDayAfter = "25:70:00";
    EXPECT_EQ(admin::firstInvalidTime(s), 1);
}

TEST_F(SettingsRowRulesTest, EachRowReadsBackAsSaved)
{
    admin::CheckoutSettings checkout;
    checkout.roundHalf = true;
    checkout.reduction = true;
    // The two amounts round in opposite directions: 100.004 down to 100 and 12.346 up to 12.35.
    // Cutting off the digits would give 12.34 and fail.
    checkout.reductionThreshold = 100.004;
    checkout.reductionAmount = 12.346;
    checkout.reductionNonMembers = true;
    checkout.anyDiscount = true;
    admin::saveCheckoutSettings(db(), checkout);
    const admin::CheckoutSettings c = admin::readCheckoutSettings(db());
    EXPECT_TRUE(c.roundHalf && c.reduction && c.reductionNonMembers && c.anyDiscount);
    // The flags left unset are checked too, so a value saved to or read from the wrong column
    // shows up here.
    EXPECT_FALSE(c.roundDown || c.wholeBill || c.bySpend || c.reductionMembers || c.scheme);
    // The money columns are stored to the cent.
    EXPECT_DOUBLE_EQ(c.reductionThreshold, 100);
    EXPECT_DOUBLE_EQ(c.reductionAmount, 12.35);

    // The values follow the declaration order of the struct: points, yuanPerPoint, useRatio,
    // ratio, reminder, reminderDays.
    admin::saveMemberSettings(db(), {true, 10, true, 1.2, true, 7});
    const admin::MemberSettings m = admin::readMemberSettings(db());
    EXPECT_TRUE(m.points && m.useRatio && m.reminder);
    EXPECT_DOUBLE_EQ(m.yuanPerPoint, 10);
    EXPECT_DOUBLE_EQ(m.ratio, 1.2);
    EXPECT_EQ(m.reminderDays, 7);

    admin::saveAllDaySettings(db(), {"07:00:00", "13:00:00", "19:00:00", 15, true, 5, "22:00:00"});
    const admin::AllDaySettings a = admin::readAllDaySettings(db());
    EXPECT_EQ(a.dayStart, "07:00:00");
    EXPECT_EQ(a.halfDayAfter, "13:00:00");
    EXPECT_EQ(a.wholeDayAfter, "19:00:00");
    EXPECT_EQ(a.graceMinutes, 15);
    EXPECT_TRUE(a.shortIsDay);
    EXPECT_EQ(a.hoursToWholeDay, 5);
    EXPECT_EQ(a.timeToWholeDay, "22:00:00");

    admin::saveCompanyInfo(db(), {"新店", "1", "a@b", "w", "路"});
    EXPECT_EQ(count("用户信息", "[用户名称]='新店' and [联系电话]='1' and [电子邮箱]='a@b' and [公司网址]='w' "
                                "and [联系地址]='路'"),
              1);
}

TEST_F(SettingsRowRulesTest, StateTrackingOffFreesEveryTechnicianAtEverySave)
{
    // One technician is busy with A01 and the other is 停工. With tracking on, the save must leave
    // the busy one alone; with tracking off, both become 闲 and lose their customer, so 停工 is
    // overwritten too.
    exec("insert into [技师] ([编号],[当前状态],[当前服务对象]) values ('01','忙','A01'),('02','停工','')");
    admin::saveTechnicianSettings(db(), {true, true, true});
    EXPECT_EQ(count("技师", "[当前状态]='忙'"), 1);
    const admin::TechnicianSettings t = admin::readTechnicianSettings(db());
    EXPECT_TRUE(t.tracking && t.rotation && t.continuous);
    admin::saveTechnicianSettings(db(), {false, true, false});
    EXPECT_EQ(count("技师", "[当前状态]='闲' and [当前服务对象]=''"), 2);
}

TEST_F(SettingsRowRulesTest, ATableWithoutItsRowIsAnErrorNotASave)
{
    // std::function puts saves with different argument types into one table. The lambdas capture
    // by reference and run only inside this test, while the fixture is alive.
    const QList<std::pair<QString, std::function<void()>>> saves = {
        {"消费设置", [&] { admin::saveCheckoutSettings(db(), {}); }},
        {"会员设置", [&] { admin::saveMemberSettings(db(), {}); }},
        {"技师状态", [&] { admin::saveTechnicianSettings(db(), {}); }},
        {"全天计费", [&] { admin::saveAllDaySettings(db(), {}); }},
        {"用户信息",
         [&] {
             admin::saveCompanyInfo(db(), {"新店", "", "", "", ""});
         }},
    };
    for (const auto& [table, save] : saves) {
        SCOPED_TRACE(table.toStdString());
        exec("delete from [" + table + "]");
        try {
            save();
            // Reached only if the save returns normally. ADD_FAILURE does not leave the test, so
            // the remaining tables are still tried.
            ADD_FAILURE() << "saved without a row";
        } catch (const data::Error& error) {
            EXPECT_EQ(error.message(), "数据库中缺少“" + table + "”的记录，设置未能保存！");
        }
        // The save must not make up for the lost row by inserting one.
        EXPECT_EQ(count(table), 0);
    }
}

TEST(NumberBoxText, PlainDecimalsAndWholeNumbersOnly)
{
    struct Case
    {
        const char* text;
        double value; // NaN: refused
    };
    // NaN is unequal even to itself, so the loop has to test for it with isnan and not with ==.
    const double refused = std::nan("");
    // Spaces around a number are accepted, but not inside it. Exponents, signs, inf and nan are
    // refused although common number parsers take them, and a lone point has no digit.
    for (const Case& c :
         {Case{"0.8", 0.8}, Case{" 12 ", 12}, Case{"1.", 1}, Case{".5", 0.5}, Case{"007", 7}, Case{"1.2.3", refused},
          Case{"1e20", refused}, Case{"-1", refused}, Case{"+1", refused}, Case{"inf", refused}, Case{"nan", refused},
          Case{".", refused}, Case{"1 2", refused}, Case{"1,5", refused}}) {
        SCOPED_TRACE(c.text);
        if (std::isnan(c.value)) {
            try {
                admin::decimalFromText(c.text, "最低消费");
                ADD_FAILURE() << "accepted";
            } catch (const data::Error& error) {
                EXPECT_EQ(error.message(), QStringLiteral("“最低消费”中的“%1”不是有效的数值！").arg(c.text));
            }
        } else {
            EXPECT_DOUBLE_EQ(admin::decimalFromText(c.text, "最低消费"), c.value);
        }
    }
    EXPECT_EQ(admin::integerFromText(" 30 ", "宽限"), 30);
    // The third text has digits only but exceeds a 32-bit integer, which ends at 2147483647. It
    // must be refused and not wrapped to some other number.
    for (const char* text : {"1.5", "-3", "99999999999", "3e2"}) {
        try {
            admin::integerFromText(text, "初始积分");
            ADD_FAILURE() << text;
        } catch (const data::Error& error) {
            EXPECT_EQ(error.message(), QStringLiteral("“初始积分”中的“%1”不是有效的整数！").arg(text));
        }
    }
}

TEST(NumberBoxText, StoredNumbersShowAsPlainDecimals)
{
    EXPECT_EQ(admin::plainNumber(0.8), "0.8");
    EXPECT_EQ(admin::plainNumber(100), "100");
    // Default formatting would give 1e-05 here, and decimalFromText refuses exponents. A stored
    // value shown that way could not be saved again unchanged.
    EXPECT_EQ(admin::plainNumber(0.00001), "0.00001");
    EXPECT_EQ(admin::plainNumber(1e20), "100000000000000000000");
    // What a box shows reads back as the same number.
    for (double value : {0.1, 1.2, 12.35, 1e-7})
        EXPECT_DOUBLE_EQ(admin::decimalFromText(admin::plainNumber(value), "x"), value);
}

} // namespace
