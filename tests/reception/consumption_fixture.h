/*
 * Prepares the rows that consumption tests start from and reads back what the booking code wrote.
 * SetUp gives tags 001 and 002 an open bill each and adds two goods; the helpers then insert
 * rooms, tariffs, lines, technicians and commission rules as a test needs them. They write
 * straight to the tables and bypass the booking code, so a derived value such as a tag's total
 * stays as inserted until that code runs. row() and tagTotal() fetch results for comparison.
 */
#pragma once

#include "support/dbtest.h"

#include <QVariant>

namespace test {

// A venue with one occupied hand tag on an open bill, goods, a service category and a private
// room that can be booked as an item, for adding consumption and assigning technicians.
class ConsumptionTest : public DbTest
{
public:
    // The open bill of tag 001, and the default bill of addLine(). A line for tag 002 has to name
    // its own bill, KD202601150002.
    static constexpr const char* kBill = "KD202601150001";

protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("insert into [房间类型] ([项目名称],[项目性质],[计费方式],[容纳人数],[最低消费],[全天房价],[超员费],"
             "[消费浴资],[免浴资]) values ('普通牌','男','',0,0,0,0,'男浴资',0)");
        addTag("001", "普通牌", "男", "占用");
        addTag("002", "普通牌", "男", "占用");
        addBill("001", kBill);
        addBill("002", "KD202601150002");
        addCategory("酒水", "不需要");
        addGoods("101", "酒水", "可乐", 5);
        addGoods("102", "服务类", "足疗", 88, "预设单价");
    }

    // The bill starts open with a total of 0. Lines inserted later by addLine() do not change that
    // total, so a test can tell whether the booking code recomputed it.
    void addBill(const QString& tag, const QString& bill)
    {
        insert("顾客开单", {{"手牌号", tag},
                            {"押金金额", 0},
                            {"消费金额", 0},
                            {"帐单号", bill},
                            {"进店日期", QDate(2026, 1, 15)},
                            {"进店时间", QDateTime(QDate(2026, 1, 15), QTime(9, 0))},
                            {"备注", ""},
                            {"结帐标志", 0}});
    }
    // service is a QVariant so that a test can store SQL null as well as text.
    void addCategory(const QString& name, const QVariant& service)
    {
        insert("商品类别", {{"商品类别", name}, {"是否需要服务生提供服务", service}});
    }
    // Stock starts at 0, and the tests book goods all the same.
    void addGoods(const QString& code, const QString& category, const QString& name, double price,
                  const QString& billing = "预设单价")
    {
        insert("商品信息", {{"项目编码", code},
                            {"项目类别", category},
                            {"项目名称", name},
                            {"计费方式", billing},
                            {"预设单价", price},
                            {"当前库存", 0}});
    }
    // A private-room type with one room "number" and its goods item (number + "包间"), as the
    // room catalogue creates them.
    void addRoom(const QString& number, const QString& type, double minimum, bool waive, const QString& billing = "",
                 const QString& state = "可供")
    {
        // A type is inserted once. For a second room of the same type, the minimum, waive and
        // billing arguments do not reach the existing type row, so a test that varies them must
        // delete the type first.
        if (count("房间类型", QStringLiteral("[项目名称]='%1'").arg(type)) == 0)
            insert("房间类型", {{"项目名称", type},
                                {"项目性质", "包间"},
                                {"计费方式", billing},
                                {"容纳人数", 4},
                                {"最低消费", minimum},
                                {"全天房价", 300},
                                {"超员费", 0},
                                {"消费浴资", "无"},
                                {"免浴资", waive ? 1 : 0}});
        if (count("商品类别", QStringLiteral("[商品类别]='%1'").arg(type)) == 0)
            addCategory(type, "不需要");
        addTag(number, type, "包间", state);
        // Leaves an old guest list and a head count of 3 on the room. A booking that appended to
        // them, instead of replacing them, would then show in the result.
        exec(QStringLiteral("update [手牌房间] set [来宾手牌]='旧;',[人数]=3 where [编号]='%1'").arg(number));
        // The goods code is the bare room number and the name adds the room word: room V01 becomes
        // item V01 named "V01包间". The booking code gets from an item name back to its room by that
        // word.
        addGoods(number, type, number + "包间", 300, billing);
    }
    // The name is what links a tariff to a room type: it must equal the billing argument given to
    // addRoom() for the tariff to set the room's price.
    void addTariff(const QString& name, double unitPrice)
    {
        insert("钟点计费", {{"包厢计费类型", name},
                            {"计费单位(分钟)", 60},
                            {"单位价格(元)", unitPrice},
                            {"计费时间片(分钟)", 15},
                            {"进店后多久开始计费(分钟)", 0},
                            {"最高消费", 0},
                            {"不足计费单位的计费方法", "按一个计费单位计费"},
                            {"费用1", 0},
                            {"开单时间2", 0},
                            {"费用2", 0}});
    }
    // Returns the new line's 编号, by which tests find the line again. The amount is the plain
    // product at discount 1, without rounding to the cent, and the bill's total is left alone.
    qint64 addLine(const QString& tag, const QString& item, double price, double quantity, const QString& bill = kBill,
                   int settled = 0)
    {
        return insert("顾客消费", {{"帐单号", bill},
                                   {"手牌号", tag},
                                   {"消费项目", item},
                                   {"项目单价", price},
                                   {"打折比例", 1},
                                   {"消费数量", quantity},
                                   {"消费金额", price * quantity},
                                   {"消费时间", QDateTime(QDate(2026, 1, 15), QTime(9, 0))},
                                   {"服务生", "*"},
                                   {"记帐人", "早班"},
                                   {"计费方式", ""},
                                   {"结帐标志", settled}});
    }
    // By default the technician is idle, serves nobody and works from midnight to the last second
    // of the day, so the shift does not get in the way unless a test narrows it.
    void addTechnician(const QString& number, const QString& name, const QString& type = "高级",
                       const QString& state = "闲", const QString& serving = "", const QString& from = "00:00:00",
                       const QString& to = "23:59:59")
    {
        insert("技师", {{"编号", number},
                        {"姓名", name},
                        {"性别", "女"},
                        {"技师类型", type},
                        {"当前状态", state},
                        {"起始时间", from},
                        {"终止时间", to},
                        {"当前服务对象", serving}});
    }
    // This is an update without a condition: it sets all rows of the table, and changes nothing if
    // the table is empty. The switches are stored as 1 or 0.
    void setTechnicianSwitches(bool tracking, bool continuous)
    {
        exec(QStringLiteral("update [技师状态] set [启用状态]=%1,[连续服务]=%2").arg(tracking).arg(continuous));
    }
    void addRule(const QString& category, const QString& code, const QString& type, double rotation, double requested,
                 int kind)
    {
        insert("提成设置", {{"项目类别", category},
                            {"项目编码", code},
                            {"技师类型", type},
                            {"轮单提成", rotation},
                            {"点单提成", requested},
                            {"提成类别", kind}});
    }
    // One row of a table as column -> value, for a whole-row comparison.
    QVariantMap row(const QString& sql)
    {
        // Reads the first row only. Without a row the map stays empty, so a comparison with
        // expected values fails instead of reading past the result.
        data::Query q(dm().mainADOC, sql);
        q.open();
        QVariantMap values;
        if (q.hasRow())
            for (const QString& c : q.columns())
                values.insert(c, q.fieldByName(c));
        return values;
    }
    double tagTotal(const QString& tag)
    {
        // Limited to the open bill, because a tag number can also appear on bills settled earlier.
        return scalar(QStringLiteral("select [消费金额] from [顾客开单] where [手牌号]='%1' and [结帐标志]=0").arg(tag))
            .toDouble();
    }
};

} // namespace test
