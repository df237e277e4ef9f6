/*
 * Generates an encrypted database with three years of made-up visits, bills, stock documents and
 * members from a fixed random seed, and keeps it on disk for benchmarks. dataSet() reuses the
 * cached file while its stamp matches the generator version and schema, and otherwise has build()
 * provision the schema and run Generator over it. Generator holds the catalogues in memory, walks
 * the days in order and then writes the state of the house at the set's moment. The functions
 * after that hand out temporary copies, count rows and compare query plans before and after
 * ANALYZE.
 */
#include "dataset.h"

#include "data/clock.h"
#include "data/datamodule.h"
#include "data/provision.h"
#include "data/schemaupgrade.h"

#include <sqlcipher/sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef LANYUE_BENCH_DATA_DIR
#error "LANYUE_BENCH_DATA_DIR names the folder of the cached data set"
#endif

namespace bench {

namespace {

// Raise whenever the generated rows change: cached files of another version are rebuilt.
constexpr int kGeneratorVersion = 3;
// The key is not part of the cache stamp. After changing it, raise kGeneratorVersion too, or a
// cached file encrypted with the old key passes as current and cannot be read.
const QByteArray kKey = "bench-three-years";

// Three years of business up to 2026-01-15 20:00:00, the data set's "now".
constexpr int kDays = 1095;
// Like the key, these counts are missing from the cache stamp, so a changed count shows up only
// once kGeneratorVersion is raised.
constexpr int kVisits = 500000;   // checkout bills
constexpr int kVisitsToday = 250; // of them, settled today before the data set's moment
constexpr int kDocuments = 200000;
constexpr int kTopUps = 33000;
constexpr int kMembers = 20000;
// Tags take the 85 types in turn, which gives 1164 tags with a billing method and 776 without.
// openBusiness() takes 980 from the first group and two per open room, 40 in all, from the second,
// so both groups must stay large enough when a count changes.
constexpr int kHandTags = 1940;
constexpr int kRooms = 60;
constexpr int kHandTagTypes = 85;
constexpr int kRoomTypes = 6;
constexpr int kGoods = 5000; // 001, 002, one item per room and the rest
constexpr int kServiceGoods = 240;
constexpr int kTechnicians = 60;
constexpr int kOperators = 8;
constexpr int kOpenTimedTags = 980; // with the 20 open rooms: 1,000 open time-billed lines
constexpr int kOpenRooms = 20;
constexpr int kReminderDays = 365; // a year of fired reminders
constexpr qint64 kDay = 86400;

// Day 0 is 2023-01-16, and day kDays (1095) is 2026-01-15, the day still in progress at the data
// set's moment.
QDate firstDay()
{
    return QDate(2026, 1, 15).addDays(-kDays);
}

QString dataDir()
{
    return QStringLiteral(LANYUE_BENCH_DATA_DIR);
}

QString cacheFile()
{
    return dataDir() + QStringLiteral("/three-years.vrd");
}

QString analyzedFile()
{
    return dataDir() + QStringLiteral("/three-years-analyzed.vrd");
}

// What the cached files were made from: the generator and the schema with its upgrade steps.
QByteArray cacheStamp()
{
    // The hash covers the full schema text and each upgrade step, so editing any of that SQL
    // rebuilds the cache even when the schema version number stays the same.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(data::schemaSql().toUtf8());
    for (const data::SchemaStep& step : data::schemaSteps())
        hash.addData(QByteArray::number(step.version) + step.sql.toUtf8());
    return "generator " + QByteArray::number(kGeneratorVersion) + "; schema " +
           QByteArray::number(data::latestSchemaVersion()) + " " + hash.result().toHex() + "\n";
}

// A missing or unreadable file reads as empty. No stamp from cacheStamp() is empty, so
// makeDataSet() treats a lost stamp file as an outdated cache.
QByteArray readFile(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void writeFile(const QString& file, const QByteArray& content)
{
    QFile out(file);
    // A short write counts as a failure too, since a truncated stamp would force a rebuild on the
    // next run.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
        throw std::runtime_error("cannot write " + file.toStdString());
}

// ---- The C API, kept thin: the generator writes millions of rows ----

[[noreturn]] void fail(sqlite3* db, const std::string& what)
{
    // sqlite3_errmsg describes the latest call on the connection, so fail() has to come before any
    // other call on db.
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

void exec(sqlite3* db, const std::string& sql)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        // SQLite allocates the message, so it is copied before being freed and before the throw
        // leaves the function.
        const std::string message = err ? err : "";
        sqlite3_free(err);
        throw std::runtime_error(sql.substr(0, 120) + ": " + message);
    }
}

// Returns a keyed connection that the caller must close with sqlite3_close.
sqlite3* openRaw(const QString& file, const QByteArray& key, int flags)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open normally still yields a handle, which holds the message and has to be
        // closed. Without memory for one it is null, and closing null does nothing.
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.toStdString() + ": " + message);
    }
    if (sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK)
        fail(db, "sqlite3_key");
    // sqlite3_key accepts any key without checking it. The first read decrypts a page, so a wrong
    // key or a damaged file is reported here and not in some later statement.
    exec(db, "select count(*) from sqlite_master");
    return db;
}

// One prepared insert; values are bound in column order and the row written by run().
class Insert
{
public:
    // The Insert borrows the connection. It must be destroyed before the connection is closed,
    // because sqlite3_close refuses while a prepared statement is left.
    Insert(sqlite3* db, const char* sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            fail(db, sql);
    }
    ~Insert() { sqlite3_finalize(m_stmt); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    // Copies the text (SQLITE_TRANSIENT), because callers pass temporaries such as the result of
    // Calendar::stamp(), which are gone before run().
    Insert& t(const std::string& v)
    {
        sqlite3_bind_text(m_stmt, ++m_i, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Keeps just the pointer (SQLITE_STATIC), so the text must live until the row is written. The
    // callers pass string literals or pointers to them.
    Insert& t(const char* v)
    {
        sqlite3_bind_text(m_stmt, ++m_i, v, -1, SQLITE_STATIC);
        return *this;
    }
    Insert& i(qint64 v)
    {
        sqlite3_bind_int64(m_stmt, ++m_i, v);
        return *this;
    }
    Insert& r(double v)
    {
        sqlite3_bind_double(m_stmt, ++m_i, v);
        return *this;
    }
    // The generator counts in whole cents, which keeps its sums exact, and turns them into yuan at
    // this point: 3800 is stored as 38.0.
    Insert& money(qint64 cents) { return r(double(cents) / 100.0); }
    Insert& null()
    {
        sqlite3_bind_null(m_stmt, ++m_i);
        return *this;
    }
    // Writes the row and makes the statement ready for the next one. sqlite3_reset keeps the old
    // bindings, so every placeholder needs a value or null() in every row: a forgotten one shifts
    // the later values by a column and leaves the last column with the previous row's value.
    void run()
    {
        if (sqlite3_step(m_stmt) != SQLITE_DONE)
            fail(m_db, sqlite3_sql(m_stmt));
        sqlite3_reset(m_stmt);
        m_i = 0;
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    int m_i = 0;
};

// Date-time texts without QDateTime: t counts seconds from the first day's midnight.
class Calendar
{
public:
    // Formats each date once, from eight days before day 0 to eight days after day kDays. Day d
    // sits at index d + kMargin, and at() throws for a day outside that range. The margin holds
    // times past the last midnight, such as the leaving time of a late reservation.
    Calendar()
    {
        for (int d = -kMargin; d <= kDays + kMargin; ++d) {
            const QDate date = firstDay().addDays(d);
            m_dates.push_back(date.toString(QStringLiteral("yyyy-MM-dd")).toStdString());
            m_compact.push_back(date.toString(QStringLiteral("yyyyMMdd")).toStdString());
        }
    }
    // Rounds down for negative times as well, where plain division would round towards zero: -1
    // and -86400 both give day -1, and -86401 gives day -2.
    static int dayOf(qint64 t) { return int(t >= 0 ? t / kDay : (t - kDay + 1) / kDay); }
    // For t = 90061 the day is 1 and 3661 seconds are left, which gives "2023-01-17 01:01:01".
    std::string stamp(qint64 t) const
    {
        const int day = dayOf(t);
        const int s = int(t - qint64(day) * kDay);
        char buf[48];
        std::snprintf(buf, sizeof buf, "%s %02d:%02d:%02d", m_dates.at(day + kMargin).c_str(), s / 3600, s / 60 % 60,
                      s % 60);
        return buf;
    }
    std::string date(int day) const { return m_dates.at(day + kMargin) + " 00:00:00"; }
    std::string clock(qint64 t) const
    {
        const int s = int(t - qint64(dayOf(t)) * kDay);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        return buf;
    }
    // "KD20260115" + four digits.
    std::string number(const char* prefix, int day, int seq) const
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%s%04d", prefix, m_compact.at(day + kMargin).c_str(), seq);
        return buf;
    }

private:
    static constexpr int kMargin = 8;
    std::vector<std::string> m_dates;
    std::vector<std::string> m_compact;
};

// The pattern must take exactly one int. A result longer than 63 bytes is cut.
std::string fmt(const char* pattern, int n)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// How many of total fall on day d when they are spread evenly over the days.
int share(int total, int d)
{
    // Subtracting two running totals makes days 0 to kDays - 1 add up to exactly total: 499750
    // visits come out as 456, 456, 457 and so on. For d = kDays it returns one more average day on
    // top of the total, 182 of the 200000 documents, which stock(kDays) relies on.
    return int(qint64(d + 1) * total / kDays - qint64(d) * total / kDays);
}

struct Tariff
{
    std::string name;
    int unitMinutes;
    qint64 priceCents;
    // 0 means that the charge has no upper limit.
    qint64 capCents;
};

struct Type
{
    std::string name;
    std::string nature;
    std::string billing; // empty, a tariff's name or "按全天计费"
    std::string bathFee; // "男浴资", "女浴资" or empty
    qint64 dayPriceCents = 0;
    int tariff = -1; // index into the tariffs when billed by the hour
};

struct Goods
{
    std::string code;
    std::string category;
    std::string name;
    std::string unit;
    qint64 priceCents;
    qint64 costCents;
    // Stocked goods are sold to visits and move through stock documents. The others are services,
    // which tagLines() books with a technician.
    bool stocked;
};

// One charge of a visit, written by writeVisit() and, once settled, again by writeCheckout(). item
// and billing point at strings owned by the generator, so the catalogue vectors must not grow or
// move after catalogues() has returned.
struct Line
{
    int tag; // position in the visit's tags
    const std::string* item;
    qint64 priceCents;
    double quantity;
    qint64 amountCents;
    qint64 time;
    const std::string* billing;
    std::string waiter;
    int technician = -1;   // a service line: the technician, with a commission record
    bool reminder = false; // and a technician reminder
    qint64 number = 0;     // [编号], given when written
};

// A visit is filled in completely before any of it is written. room and member are indexes, with
// -1 for none, and the times are seconds from day 0 like those of Calendar.
struct Visit
{
    qint64 entry = 0;
    qint64 checkout = 0;
    std::vector<int> tags; // hand-tag indexes; the first is the main tag
    std::vector<Line> lines;
    int room = -1;
    int member = -1;
    qint64 depositCents = 0;
    int zd = 0; // checkout number of the day
    const char* state = "已结帐";
    const char* method = "现金";
    int cashier = 0;
};

class Generator
{
public:
    // The seed is fixed, and each draw moves the one shared sequence on. Adding, removing or
    // reordering a draw therefore changes the rows generated after it, which calls for a higher
    // kGeneratorVersion.
    explicit Generator(sqlite3* db) : m_db(db), m_rng(20260115) {}

    void run()
    {
        // The catalogues come first because the later steps draw from their vectors.
        // openBusiness() follows today's settled visits, whose bill numbers it continues, and
        // items() follows openBusiness(), which records the occupied tags, rooms and busy
        // technicians.
        catalogues();
        for (int d = 0; d < kDays; ++d) {
            history(d);
            stock(d);
            records(d);
        }
        history(kDays);
        openBusiness();
        items();
        stock(kDays); // today's documents, all written by 18:00
    }

private:
    // Both ends are included, so uniform(2, 3) gives 2 or 3. hi must not be below lo. The plain
    // modulo maps the engine's output the same way with any standard library, which the standard
    // does not promise for its distributions.
    int uniform(int lo, int hi) { return lo + int(m_rng() % quint64(hi - lo + 1)); }
    bool chance(int percent) { return int(m_rng() % 100) < percent; }
    const std::string& cashier(int i) const { return m_operators[size_t(i)]; }

    // ---- Catalogues: types, tariffs, goods, technicians, members, operators ----
    void catalogues()
    {
        // The two rows are updated and not inserted, so provisioning must already have made them.
        // Their price of 38 yuan has to agree with m_bathFee, the 3800 cents charged on the
        // bath-fee lines.
        exec(m_db, "update [商品信息] set [预设单价]=38 where [项目编码] in ('001','002')");
        m_bathFee = 3800;
        const char* tariffRule[] = {"按最小计费单位计费", "按一个计费单位计费"};
        Insert tariff(m_db, "insert into [钟点计费] ([包厢计费类型],[计费单位(分钟)],[单位价格(元)],[计费时间片(分钟)],"
                            "[进店后多久开始计费(分钟)],[最高消费],[不足计费单位的计费方法],[费用1],[开单时间2],"
                            "[费用2]) values (?,?,?,?,?,?,?,?,?,?)");
        // The four tariffs cost 30, 40, 50 and 20 yuan an hour. Their caps are 200, 300, none and
        // 150 yuan.
        const int prices[] = {3000, 4000, 5000, 2000};
        const int caps[] = {20000, 30000, 0, 15000};
        for (int i = 0; i < 4; ++i) {
            m_tariffs.push_back({fmt("钟点计费%d", i + 1), 60, prices[i], caps[i]});
            tariff.t(m_tariffs.back().name).i(60).money(prices[i]).i(15).i(10).money(caps[i]).t(tariffRule[i % 2]);
            tariff.money(500).i(5).money(200).run();
        }

        for (int i = 0; i < kHandTagTypes; ++i) {
            Type type;
            // Types 0 to 44 are for men, 45 to 79 for women and 80 to 84 for children.
            type.nature = i < 45 ? "男" : i < 80 ? "女" : "其它";
            type.name = i < 45   ? fmt("男宾%02d区", i + 1)
                        : i < 80 ? fmt("女宾%02d区", i - 44)
                                 : fmt("儿童%02d区", i - 79);
            // Three types in five are billed by time, 51 of the 85. Of these, types 0, 25, 50 and
            // 75 charge by the whole day and the rest take a tariff by i % 4. The other two in
            // five have a bath fee, except 83 and 84, which have neither.
            if (i % 5 < 3) {
                if (i % 25 == 0) {
                    type.billing = "按全天计费";
                } else {
                    type.tariff = i % 4;
                    type.billing = m_tariffs[size_t(type.tariff)].name;
                }
                type.dayPriceCents = 9800 + (i % 7) * 1000;
            } else if (type.nature != "其它") {
                type.bathFee = type.nature == "男" ? "男浴资" : "女浴资";
            }
            m_types.push_back(type);
        }
        const char* roomNames[] = {"豪华包间", "商务包间", "标准包间", "VIP包间", "家庭包间", "情侣包间"};
        for (int j = 0; j < kRoomTypes; ++j) {
            Type type;
            type.name = roomNames[j];
            type.nature = "包间";
            // The last room type charges by the whole day. The first five take tariffs 0, 1, 2, 3
            // and 0.
            if (j == 5) {
                type.billing = "按全天计费";
            } else {
                type.tariff = j % 4;
                type.billing = m_tariffs[size_t(type.tariff)].name;
            }
            type.dayPriceCents = 28800 + j * 5000;
            m_types.push_back(type);
        }
        Insert types(m_db, "insert into [房间类型] ([项目名称],[项目性质],[计费方式],[容纳人数],[最低消费],[全天房价],"
                           "[超员费],[消费浴资],[免浴资]) values (?,?,?,?,0,?,0,?,0)");
        for (const Type& type : m_types) {
            types.t(type.name).t(type.nature).t(type.billing).i(type.nature == "包间" ? 6 : 1);
            types.money(type.dayPriceCents).t(type.bathFee).run();
        }

        for (int n = 1; n <= kHandTags; ++n) {
            m_tags.push_back(fmt("%04d", n));
            m_tagType.push_back((n - 1) % kHandTagTypes);
            // Whole-day types have a billing method as well, so their tags land in m_timedTags
            // beside the hourly ones. openBusiness() separates the two.
            if (!m_types[size_t(m_tagType.back())].billing.empty())
                m_timedTags.push_back(n - 1);
        }
        for (int n = 1; n <= kRooms; ++n) {
            m_rooms.push_back(fmt("8%03d", n));
            // The room types follow the hand-tag types in m_types, hence the offset: room 8001 has
            // type 85 and room 8007 has it again.
            m_roomType.push_back(kHandTagTypes + (n - 1) % kRoomTypes);
            m_roomLine.push_back(m_rooms.back() + "包间");
        }

        const char* tangible[] = {"酒水类", "食品类", "香烟类", "水果类", "茶饮类", "用品类"};
        const char* units[] = {"瓶", "份", "包", "盘", "壶", "个"};
        const char* services[] = {"足疗类", "按摩类", "搓澡类"};
        Insert category(m_db, "insert into [商品类别] ([商品类别],[是否需要服务生提供服务]) values (?,?)");
        for (const char* c : tangible)
            category.t(c).t("不需要").run();
        for (const char* c : services)
            category.t(c).t("需要").run();
        // Each room type is a goods category too, because the rooms' own goods rows below are
        // filed under their type's name.
        for (const Type& type : m_types)
            if (type.nature == "包间")
                category.t(type.name).t("不需要").run();

        // 5000 less the two bath-fee items and the 60 rooms leaves 4938 goods to make: 240
        // services first, then 4698 stocked ones.
        const int others = kGoods - 2 - kRooms;
        for (int n = 1; n <= others; ++n) {
            Goods g;
            g.code = fmt("SP%04d", n);
            const bool service = n <= kServiceGoods;
            const int c = service ? (n - 1) % 3 : (n - 1) % 6;
            g.category = service ? services[c] : tangible[c];
            // A Chinese character takes three bytes in UTF-8, so six bytes are the first two
            // characters. The first service is 足疗0001.
            g.name = (service ? std::string(services[c]).substr(0, 6) : std::string(tangible[c]).substr(0, 6)) +
                     fmt("%04d", n);
            g.unit = service ? "次" : units[c];
            // Service n = 1 costs 78 yuan. The first stocked item, n = 241, costs 500 + 1 * 250 =
            // 750 cents and has a cost of 337, as the integer division drops the half cent.
            g.priceCents = service ? 6800 + (n % 12) * 1000 : 500 + (n % 60) * 250;
            g.costCents = service ? 0 : g.priceCents * 45 / 100;
            g.stocked = !service;
            m_goods.push_back(g);
        }
        Insert goods(m_db, "insert into [商品信息] ([项目编码],[项目类别],[项目名称],[单位],[单位成本],[计费方式],"
                           "[预设单价],[当前库存],[进货标记],[允许兑换],[兑换积分],[销售总数],[报警库存]) "
                           "values (?,?,?,?,?,?,?,?,?,?,?,?,?)");
        for (size_t n = 0; n < m_goods.size(); ++n) {
            const Goods& g = m_goods[n];
            goods.t(g.code).t(g.category).t(g.name).t(g.unit).money(g.costCents).t("预设单价").money(g.priceCents);
            goods.r(g.stocked ? uniform(0, 400) : 0).i(g.stocked ? 1 : 0).i(n % 20 == 0 ? 1 : 0);
            goods.i(n % 20 == 0 ? 200 + int(n % 9) * 100 : 0).r(uniform(0, 5000)).r(g.stocked ? 10 : 0).run();
        }
        // Each room is also an item: its number is the code, and its name is the text that a
        // visit's room line carries.
        for (int n = 0; n < kRooms; ++n) {
            const Type& type = m_types[size_t(m_roomType[size_t(n)])];
            goods.t(m_rooms[size_t(n)]).t(type.name).t(m_roomLine[size_t(n)]).t("间").money(0).t(type.billing);
            goods.money(type.dayPriceCents).r(0).i(0).i(0).i(0).r(0).r(0).run();
        }
        // These lists hold positions in m_goods, so later draws can pick a stocked item or a
        // service directly without retrying.
        for (size_t n = 0; n < m_goods.size(); ++n)
            (m_goods[n].stocked ? m_stocked : m_services).push_back(int(n));

        Insert stores(m_db, "insert into [仓库信息] ([仓库编号],[仓库名称]) values (?,?)");
        stores.t("001").t("吧台").run();
        Insert stockRow(m_db, "insert into [商品库存] ([项目编码],[仓库名称],[数量]) values (?,?,?)");
        for (int n : m_stocked) {
            stockRow.t(m_goods[size_t(n)].code).t("主仓库").r(uniform(0, 300)).run();
            stockRow.t(m_goods[size_t(n)].code).t("吧台").r(uniform(0, 100)).run();
        }
        Insert supplier(m_db, "insert into [供货商] ([单位编号],[单位名称],[联系人],[联系电话],[联系地址],[备注]) "
                              "values (?,?,'','','','')");
        // stock() draws a supplier with uniform(0, 49), so this count and that range must change
        // together.
        for (int n = 1; n <= 50; ++n) {
            m_suppliers.push_back(fmt("供货商%02d", n));
            supplier.t(fmt("%03d", n)).t(m_suppliers.back()).run();
        }

        Insert technicianType(m_db, "insert into [技师类型] ([类型编号],[技师类型]) values (?,?)");
        const char* kinds[] = {"A类", "B类", "C类"};
        for (int k = 0; k < 3; ++k)
            technicianType.t(fmt("%02d", k + 1)).t(kinds[k]).run();
        Insert shift(m_db, "insert into [班次] ([班次],[上班时间],[下班时间],[不自动轮班]) values (?,?,?,0)");
        shift.t("早班").t("08:00:00").t("16:00:00").run();
        shift.t("中班").t("12:00:00").t("20:00:00").run();
        shift.t("晚班").t("16:00:00").t("23:59:59").run();
        Insert rule(m_db, "insert into [提成设置] ([项目类别],[项目编码],[技师类型],[轮单提成],[点单提成],[提成类别]) "
                          "values (?,?,?,?,?,1)");
        for (int n : m_services)
            for (const char* k : kinds)
                rule.t(m_goods[size_t(n)].category).t(m_goods[size_t(n)].code).t(k).r(0.3).r(0.4).run();
        // Technicians and members get just their numbers and names here. items() writes the
        // technicians' rows later, when it is known who is busy, and the members' rows along with
        // them.
        for (int n = 1; n <= kTechnicians; ++n) {
            m_technicians.push_back(fmt("%03d", n));
            m_technicianNames.push_back(fmt("技师%03d", n));
        }
        m_technicianBusy.assign(kTechnicians, false);

        Insert level(m_db,
                     "insert into [会员等级] ([会员等级],[初始积分],[商品打折],[房间费打折],[限制使用],[限制次数]) "
                     "values (?,?,?,?,?,?)");
        m_levels = {"普通会员", "银卡会员", "金卡会员", "钻石会员"};
        // The two upper levels may check out three times a day.
        for (int k = 0; k < 4; ++k)
            level.t(m_levels[size_t(k)])
                .i(k * 1000)
                .r(1.0 - k * 0.05)
                .r(1.0 - k * 0.05)
                .i(k >= 2)
                .i(k >= 2 ? 3 : 0)
                .run();
        // Members earn a point per ten yuan; the technicians' states follow their services.
        exec(m_db, "update [会员设置] set [启用积分]=1,[消费积分]=10");
        exec(m_db, "update [技师状态] set [启用状态]=1");
        for (int n = 1; n <= kMembers; ++n) {
            m_members.push_back(fmt("%06d", n));
            m_memberNames.push_back(fmt("会员%05d", n));
        }

        Insert op(m_db, "insert into [操作人员] ([操作人员],[操作密码]) values (?,'1234')");
        for (int n = 1; n <= kOperators; ++n) {
            m_operators.push_back(fmt("收银员%d", n));
            op.t(m_operators.back()).run();
        }
        Insert income(m_db, "insert into [收入项目] ([类型名称],[附加说明]) values (?,'')");
        Insert expense(m_db, "insert into [费用项目] ([类型名称],[附加说明]) values (?,'')");
        for (const char* name : {"场地出租", "广告收入", "其它收入"})
            income.t(name).run();
        for (const char* name : {"员工工资", "水电费", "采购杂费", "维修费"})
            expense.t(name).run();
        Insert voucher(m_db, "insert into [代金券] ([代金券编号],[票面金额],[发放时间],[是否有效],[说明]) "
                             "values (?,?,?,?,'*')");
        for (int n = 1; n <= 2000; ++n) {
            // The days wrap round after 1095 vouchers, each being issued at 10:00. Every seventh
            // voucher is invalid.
            voucher.i(n).money(n % 2 ? 5000 : 10000).t(m_calendar.stamp(qint64(n % kDays) * kDay + 36000));
            voucher.t(n % 7 == 0 ? "无效" : "有效").run();
        }
    }

    // A hand tag not yet in the visit.
    int pickTag(const std::vector<int>& taken)
    {
        // Draws again until the tag is new to the visit. This ends quickly, as a visit takes at
        // most four of the 1940 tags.
        for (;;) {
            const int tag = uniform(0, kHandTags - 1);
            if (std::find(taken.begin(), taken.end(), tag) == taken.end())
                return tag;
        }
    }

    // The charge of a time-billed line over minutes, as the minute timer left it at checkout.
    void timeCharge(const Type& type, qint64 minutes, Line& line)
    {
        // Whole-day billing charges one day at once and another for each full 24 hours: 240
        // minutes make 1 day and 1500 minutes make 2.
        if (type.tariff < 0) {
            line.priceCents = type.dayPriceCents;
            line.quantity = 1 + double(minutes / (24 * 60));
            line.amountCents = qint64(line.quantity) * type.dayPriceCents;
            return;
        }
        const Tariff& t = m_tariffs[size_t(type.tariff)];
        // Started units count in full, and there is at least one: 130 minutes in units of 60 give
        // (130 + 59) / 60 = 3.
        const qint64 units = std::max<qint64>(1, (minutes + t.unitMinutes - 1) / t.unitMinutes);
        qint64 amount = units * t.priceCents;
        if (t.capCents > 0)
            amount = std::min(amount, t.capCents);
        line.priceCents = t.priceCents;
        line.amountCents = amount;
        // The quantity is worked back from the amount, so price times quantity still matches after
        // the cap. 500 minutes at 30 yuan make 9 units or 270 yuan, capped to 200, and a quantity
        // of about 6.67. Settled visits last four hours at most and stay below the caps.
        line.quantity = double(amount) / double(t.priceCents);
    }

    // The lines of one tag from entry to checkout.
    void tagLines(Visit& v, int position, bool remind)
    {
        const int tag = v.tags[size_t(position)];
        const Type& type = m_types[size_t(m_tagType[size_t(tag)])];
        // A tag has either one time line or one bath-fee line as its basic charge, both dated at
        // entry. A tag of a type with neither starts with no charge.
        if (!type.billing.empty()) {
            Line line{position, &m_timeLine, 0, 0, 0, v.entry, &type.billing, "*"};
            timeCharge(type, (v.checkout - v.entry) / 60, line);
            v.lines.push_back(line);
        } else if (!type.bathFee.empty()) {
            v.lines.push_back({position, &type.bathFee, m_bathFee, 1, m_bathFee, v.entry, &m_empty, "*"});
        }
        // Zero to six goods, 2.9 on average.
        const int goods = uniform(0, 5) + (chance(40) ? 1 : 0);
        for (int k = 0; k < goods; ++k) {
            const Goods& g = m_goods[size_t(m_stocked[size_t(uniform(0, int(m_stocked.size()) - 1))])];
            const int quantity = chance(80) ? 1 : uniform(2, 3);
            // Goods are ordered from a minute after entry to a minute before checkout. The lower
            // bound of 61 keeps the range valid for uniform() should a visit be very short.
            const qint64 at = v.entry + uniform(60, int(std::max<qint64>(61, v.checkout - v.entry - 60)));
            v.lines.push_back(
                {position, &g.name, g.priceCents, double(quantity), g.priceCents * quantity, at, &m_preset, "*"});
        }
        // Half of the tags book one service, which starts in the first half of the visit so that
        // there is time for it before checkout.
        if (chance(50)) {
            const Goods& g = m_goods[size_t(m_services[size_t(uniform(0, int(m_services.size()) - 1))])];
            const int technician = uniform(0, kTechnicians - 1);
            const qint64 at = v.entry + uniform(60, int(std::max<qint64>(61, (v.checkout - v.entry) / 2)));
            Line line{position,     &g.name, g.priceCents, 1,
                      g.priceCents, at,      &m_preset,    m_technicians[size_t(technician)]};
            line.technician = technician;
            // Reminders are wanted for the last year only, which history() decides by the day.
            line.reminder = remind;
            v.lines.push_back(line);
        }
    }

    void pay(Visit& v)
    {
        v.cashier = uniform(0, kOperators - 1);
        v.depositCents = chance(30) ? 10000 : 0;
        if (chance(25))
            v.member = uniform(0, kMembers - 1);
        const int r = uniform(0, 999);
        // Of 1000 visits 970 are settled normally, 10 go on credit, 10 are free and 10 are
        // cancelled. Credit needs a member, so for other guests that share is settled as well;
        // this is why the member is drawn first.
        v.state = r < 970 ? "已结帐" : r < 980 ? (v.member >= 0 ? "挂帐" : "已结帐") : r < 990 ? "免费" : "退单";
        const int m = uniform(0, 99);
        if (v.member >= 0)
            v.method = m < 55 ? "储值卡" : m < 90 ? "现金" : m < 95 ? "信用卡" : "联合";
        else
            v.method = m < 85 ? "现金" : m < 93 ? "信用卡" : m < 97 ? "代金券" : "联合";
    }

    // ---- One day of history: visits, their lines and checkouts ----
    // Day kDays is today: its visits so far entered by 16:00 and have left before the moment.
    void history(int d)
    {
        // With 1095 days and 365 reminder days, reminders start on day 730.
        const bool remind = d >= kDays - kReminderDays;
        const bool today = d == kDays;
        const int n = today ? kVisitsToday : share(kVisits - kVisitsToday, d);
        // No visit runs past 23:59 of its day, so entry and checkout share a day and the day's
        // checkout numbers can be given from this one batch. Today's visits end by 19:59, a minute
        // before the data set's moment.
        const qint64 close = today ? m_now - 60 : qint64(d) * kDay + kDay - 60;
        std::vector<qint64> entries(static_cast<size_t>(n));
        // Guests enter from 9:00 to 21:00, or to 16:00 today. With stays of one to four hours,
        // cutting at the closing time still leaves every visit at least an hour.
        for (qint64& e : entries)
            e = qint64(d) * kDay + 9 * 3600 + uniform(0, (today ? 7 : 12) * 3600);
        // Sorted entries let the bill number i + 1 follow the order of arrival.
        std::sort(entries.begin(), entries.end());
        std::vector<Visit> visits(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            Visit& v = visits[size_t(i)];
            v.entry = entries[size_t(i)];
            v.checkout = std::min(v.entry + uniform(60, 240) * 60, close);
            const int r = uniform(0, 99);
            // The shares 30, 45, 20 and 5 percent give two tags per visit on average, so about a
            // million registrations in all.
            const int tags = r < 30 ? 1 : r < 75 ? 2 : r < 95 ? 3 : 4;
            for (int k = 0; k < tags; ++k)
                v.tags.push_back(pickTag(v.tags));
            for (int k = 0; k < tags; ++k)
                tagLines(v, k, remind);
            if (chance(6)) {
                v.room = uniform(0, kRooms - 1);
                const Type& type = m_types[size_t(m_roomType[size_t(v.room)])];
                // The room is charged to the main tag, at position 0.
                Line line{0, &m_roomLine[size_t(v.room)], 0, 0, 0, v.entry, &type.billing, "*"};
                timeCharge(type, (v.checkout - v.entry) / 60, line);
                v.lines.push_back(line);
            }
            pay(v);
        }

        // Checkout numbers of the day follow the checkout times; top-ups share the sequence.
        struct Event
        {
            qint64 time;
            int visit; // -1: a top-up
        };
        std::vector<Event> events;
        for (int i = 0; i < n; ++i)
            events.push_back({visits[size_t(i)].checkout, i});
        // Today has no top-ups: kTopUps is fully spread over the days before it.
        const int topUps = today ? 0 : share(kTopUps, d);
        for (int k = 0; k < topUps; ++k)
            events.push_back({qint64(d) * kDay + 10 * 3600 + uniform(0, 12 * 3600), -1});
        std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
        // The numbers are given before anything is written, because writeVisit() already stores
        // the visit's checkout number in its registrations.
        for (size_t k = 0; k < events.size(); ++k)
            if (events[k].visit >= 0)
                visits[size_t(events[k].visit)].zd = int(k) + 1;

        // Written as they happened: registrations and lines at entry, bills at checkout.
        for (int i = 0; i < n; ++i)
            writeVisit(visits[size_t(i)], d, i + 1, true);
        for (size_t k = 0; k < events.size(); ++k) {
            if (events[k].visit >= 0)
                writeCheckout(visits[size_t(events[k].visit)]);
            else
                writeTopUp(events[k].time, d, int(k) + 1);
        }
    }

    // Writes a visit's registrations, one per tag, then its lines with their commissions and
    // reminders. settled decides the form: an open visit gets "*" for the checkout number and
    // guest, no leaving time and cleared flags. kd must be unique within the day.
    void writeVisit(Visit& v, int day, int kd, bool settled)
    {
        const std::string bill = m_calendar.number("KD", day, kd);
        const std::string zd = settled ? m_calendar.number("ZD", Calendar::dayOf(v.checkout), v.zd) : "*";
        const std::string entry = m_calendar.stamp(v.entry);
        const std::string leave = m_calendar.stamp(v.checkout);
        const std::string guest =
            settled && v.member >= 0 ? m_memberNames[size_t(v.member)] + "/" + m_members[size_t(v.member)] : "*";
        // Each registration shows what was spent on its own tag, so the lines are summed by tag
        // before the first registration is written.
        std::vector<qint64> tagTotals(v.tags.size(), 0);
        for (const Line& line : v.lines)
            tagTotals[size_t(line.tag)] += line.amountCents;
        for (size_t k = 0; k < v.tags.size(); ++k) {
            // The deposit belongs to the whole visit and is put on the main tag alone, so that
            // adding up a bill's registrations counts it once.
            m_registration.t(m_tags[size_t(v.tags[k])]).money(k == 0 ? v.depositCents : 0).money(tagTotals[k]);
            m_registration.t(bill).t(m_calendar.date(day)).t(entry).t("").i(settled ? 1 : 0).t(guest);
            if (settled)
                m_registration.t(leave);
            else
                m_registration.null();
            m_registration.t(settled ? "已离店" : "正在消费").t(zd).run();
        }
        for (Line& line : v.lines) {
            // The number runs through the whole data set and ties the line to its commission and
            // its reminder, which store the same value below.
            line.number = ++m_lineNumber;
            const std::string& tag = m_tags[size_t(v.tags[size_t(line.tag)])];
            const std::string at = m_calendar.stamp(line.time);
            m_line.t(bill).t(tag).t(*line.item).money(line.priceCents).r(1).r(line.quantity).money(line.amountCents);
            m_line.t(at).t(line.waiter).t(cashier(v.cashier)).t(*line.billing).i(settled ? 1 : 0).i(line.number).run();
            if (line.technician < 0)
                continue;
            m_commission.t(m_technicians[size_t(line.technician)]).t(m_technicianNames[size_t(line.technician)]);
            m_commission.t(*line.item).r(0.3).r(line.quantity).money(line.priceCents).r(1);
            m_commission.t(chance(70) ? "轮单" : "点单").i(1).t(tag).t(bill).t(at).i(line.number).run();
            if (!line.reminder)
                continue;
            // A service lasts 60 or 90 minutes. The open services that began 100 minutes ago are
            // thus overdue by 40 or 10 minutes, and those that began 20 minutes ago are due in 40
            // or 70.
            const qint64 due = line.time + (chance(50) ? 60 : 90) * 60;
            m_technicianReminder.t(m_calendar.stamp(due)).t(m_calendar.clock(due));
            m_technicianReminder.t(m_technicianNames[size_t(line.technician)] + "的服务时间到了！");
            m_technicianReminder.t(m_technicians[size_t(line.technician)]).t("").t("").i(line.number);
            m_technicianReminder.i(settled ? 1 : 0).run();
        }
        // Settled visits get a room reminder in the last year only, as with the technicians. Open
        // ones get it whatever their day.
        if (v.room >= 0 && (!settled || Calendar::dayOf(v.entry) >= kDays - kReminderDays)) {
            // The rooms in use now are timed for the evening: only the three below are due.
            const int minutes = settled ? 120 : 480;
            // An open room was entered at most 400 minutes ago, so with 480 minutes its reminder
            // is at least 80 minutes away.
            const qint64 due = v.entry + minutes * 60;
            m_roomReminder.t(m_calendar.stamp(due)).t(m_calendar.clock(due));
            m_roomReminder.t(m_rooms[size_t(v.room)] + fmt("房间已计时:%d分钟！", minutes)).i(settled ? 1 : 0).run();
        }
    }

    // Writes the bill of a settled visit and a copy of its lines under the checkout number. v.zd
    // must have been given by history().
    void writeCheckout(const Visit& v)
    {
        const int payDay = Calendar::dayOf(v.checkout);
        const std::string zd = m_calendar.number("ZD", payDay, v.zd);
        const std::string end = m_calendar.stamp(v.checkout);
        qint64 total = 0;
        for (const Line& line : v.lines)
            total += line.amountCents;
        const bool paid = std::string(v.state) == "已结帐";
        // One bill in twenty is rounded down to full ten yuan: a total of 12345 cents gets a
        // discount of 345 and 12000 are received. The chance is drawn only for a paid bill that is
        // not round already.
        const qint64 discount = paid && total % 1000 != 0 && chance(5) ? total % 1000 : 0;
        const qint64 received = paid ? total - discount : 0;
        qint64 cash = 0, card = 0, voucher = 0, credit = 0;
        const std::string method = v.method;
        // Bills on credit, free or cancelled keep their total but show nothing received, so all
        // the payment columns stay zero. For paid bills these columns add up to received.
        if (paid) {
            if (method == "现金")
                cash = received;
            else if (method == "储值卡")
                card = received;
            else if (method == "信用卡")
                credit = received;
            else if (method == "代金券")
                voucher = received;
            else {
                // The card takes the remainder and not a second half, so an odd cent is not lost:
                // 12001 is split into 6000 and 6001.
                cash = received / 2;
                card = received - cash;
            }
        }
        const bool member = v.member >= 0;
        m_checkout.t(zd).t(m_tags[size_t(v.tags[0])]).money(paid ? v.depositCents : 0).money(total).money(discount);
        m_checkout.money(received).money(0).t("*").t(v.method).money(cash).money(card).money(voucher).money(credit);
        m_checkout.t(m_calendar.date(payDay)).t(end).t(m_calendar.stamp(v.entry)).t(cashier(v.cashier)).t(v.state);
        m_checkout.t("*")
            .t(member ? m_members[size_t(v.member)] : "*")
            .t(member ? m_memberNames[size_t(v.member)] : "*");
        m_checkout.t("*").run();
        for (const Line& line : v.lines) {
            m_settled.t(zd).t(m_tags[size_t(v.tags[size_t(line.tag)])]).t(*line.item).money(line.priceCents).r(1);
            m_settled.r(line.quantity).money(line.amountCents).t(m_calendar.stamp(line.time)).t(end);
            m_settled.t(cashier(v.cashier)).t(line.waiter).run();
        }
    }

    // A top-up is a row among the bills with "*" for the tag, and also a row in the members'
    // top-ups. zd comes from the day's event order, so it does not clash with a visit's bill.
    void writeTopUp(qint64 time, int day, int zd)
    {
        const int member = uniform(0, kMembers - 1);
        // 500 to 5000 yuan in steps of 500, paid in cash.
        const qint64 paid = qint64(uniform(1, 10)) * 50000;
        const std::string at = m_calendar.stamp(time);
        const std::string& op = cashier(uniform(0, kOperators - 1));
        m_checkout.t(m_calendar.number("ZD", day, zd)).t("*").money(0).money(paid).money(0).money(paid).money(0);
        m_checkout.t("*").t("现金").money(paid).money(0).money(0).money(0).t(m_calendar.date(day)).t(at).t(at).t(op);
        m_checkout.t("充值卡充值").t("*").t(m_members[size_t(member)]).t(m_memberNames[size_t(member)]).t("*").run();
        m_topUp.t(m_members[size_t(member)]).t(m_memberNames[size_t(member)]).t(at).money(paid).money(paid).t(op).run();
    }

    // ---- Stock documents ----
    void stock(int d)
    {
        const int n = share(kDocuments, d);
        // One counter per number series, restarted each day. Sorting the times makes the numbers
        // follow the clock.
        int seq[4] = {0, 0, 0, 0}; // JH, TH, DB, SY
        std::vector<qint64> times(static_cast<size_t>(n));
        for (qint64& t : times)
            t = qint64(d) * kDay + 9 * 3600 + uniform(0, 9 * 3600);
        std::sort(times.begin(), times.end());
        for (int i = 0; i < n; ++i) {
            const int r = uniform(0, 99);
            // The kinds come out at 50, 5, 20, 15 and 10 percent.
            const int kind = r < 50 ? 0 : r < 55 ? 1 : r < 75 ? 2 : r < 90 ? 3 : 4;
            static const char* kinds[] = {"进货", "退货", "调拨", "报损", "报溢"};
            static const char* prefixes[] = {"JH", "TH", "DB", "SY", "SY"};
            // Losses and surpluses, kinds 3 and 4, share the SY prefix, so they must share one
            // counter and one register as well, or numbers would repeat.
            const int registry = kind < 3 ? kind : 3;
            const std::string number = m_calendar.number(prefixes[kind], d, ++seq[registry]);
            const std::string party = kind < 2 ? m_suppliers[size_t(uniform(0, 49))] : "本单位";
            const std::string at = m_calendar.stamp(times[size_t(i)]);
            const int lines = uniform(1, 3);
            qint64 total = 0;
            std::vector<std::pair<int, int>> items;
            for (int k = 0; k < lines; ++k) {
                const int g = m_stocked[size_t(uniform(0, int(m_stocked.size()) - 1))];
                const int quantity = uniform(1, 48);
                items.push_back({g, quantity});
                total += m_goods[size_t(g)].costCents * quantity;
            }
            static const char* remarks[] = {";进货仓库:主仓库", ";退货仓库:主仓库", ";从主仓库调入吧台",
                                            ";报损仓库:主仓库", ";报溢仓库:主仓库"};
            m_document.t(m_calendar.date(d)).t(number).t(kinds[kind]).t(party).t(cashier(uniform(0, kOperators - 1)));
            // Purchases fill the payable and paid columns and returns the receivable and received
            // ones, both as fully paid. The other kinds move no money and leave all four at zero.
            m_document.money(kind == 0 ? total : 0).money(kind == 0 ? total : 0).money(kind == 1 ? total : 0);
            m_document.money(kind == 1 ? total : 0).t(cashier(uniform(0, kOperators - 1))).t(at).t(remarks[kind]).run();
            for (const auto& [g, quantity] : items) {
                const Goods& goods = m_goods[size_t(g)];
                m_documentLine.t(number)
                    .t(kinds[kind])
                    .t(goods.code)
                    .t(goods.name)
                    .t(goods.unit)
                    .money(goods.costCents);
                m_documentLine.r(quantity).money(goods.costCents * quantity).t(at).t(party).run();
            }
            Insert& reg = *m_registries[size_t(registry)];
            reg.t(m_calendar.date(d)).t(number).run();
        }
    }

    // ---- Transfers, redemptions, income and expenses, shift handovers ----
    void records(int d)
    {
        for (int k = 0; k < 2; ++k) {
            const int from = uniform(0, kMembers - 1);
            const int to = uniform(0, kMembers - 1);
            const qint64 amount = qint64(uniform(1, 20)) * 1000;
            const std::string at = m_calendar.stamp(qint64(d) * kDay + 11 * 3600 + uniform(0, 9 * 3600));
            const std::string& op = cashier(uniform(0, kOperators - 1));
            // A transfer is two rows with one time and one operator, negative for the giver and
            // positive for the receiver, so that transfers add up to zero.
            m_transfer.t(m_members[size_t(from)])
                .t(m_memberNames[size_t(from)])
                .t("转出")
                .money(-amount)
                .t(at)
                .t(op)
                .run();
            m_transfer.t(m_members[size_t(to)]).t(m_memberNames[size_t(to)]).t("转入").money(amount).t(at).t(op).run();
        }
        for (int k = 0; k < 3; ++k) {
            const int member = uniform(0, kMembers - 1);
            const Goods& g = m_goods[size_t(m_stocked[size_t(uniform(0, int(m_stocked.size()) - 1))])];
            m_redemption.t(m_members[size_t(member)]).t(m_memberNames[size_t(member)]);
            m_redemption.t(m_calendar.stamp(qint64(d) * kDay + 12 * 3600 + uniform(0, 8 * 3600)));
            m_redemption.t(g.code).t(g.name).i(1).i(300).i(uniform(0, 5000)).run();
        }
        static const char* incomes[] = {"场地出租", "广告收入", "其它收入"};
        static const char* expenses[] = {"员工工资", "水电费", "采购杂费", "维修费"};
        // Two incomes and three expenses a day, with expenses stored as negative amounts.
        for (int k = 0; k < 5; ++k) {
            const bool income = k < 2;
            const qint64 amount = qint64(uniform(1, 200)) * 1000;
            m_money.t(m_calendar.date(d)).t(income ? incomes[uniform(0, 2)] : expenses[uniform(0, 3)]);
            m_money.t(income ? "收入" : "费用").money(income ? amount : -amount).t(cashier(uniform(0, kOperators - 1)));
            m_money.t(cashier(uniform(0, kOperators - 1))).t("").run();
        }
        const int hours[] = {8, 16, 24};
        for (int k = 0; k < 3; ++k) {
            // Handovers fall at 7:59, 15:59 and 23:59. The minute taken off keeps the third on its
            // own day instead of at the next midnight.
            const qint64 at = qint64(d) * kDay + hours[k] * 3600 - 60;
            const qint64 taken = qint64(uniform(200, 900)) * 10000;
            m_handover.t(m_calendar.stamp(at)).t(cashier(k % kOperators)).t(cashier((k + 1) % kOperators)).money(50000);
            m_handover.money(taken).money(taken - 50000).money(0).money(0).run();
        }
    }

    // ---- The house at the data set's moment: open bills, timed lines, due reminders ----
    void openBusiness()
    {
        const int today = kDays;
        std::vector<int> hourly;
        std::vector<int> wholeDay;
        std::vector<int> pool = m_timedTags;
        // Shuffling and then cutting the list picks 980 different tags. The list must hold at
        // least that many, since resize() would otherwise fill it up with tag 0. Unlike the
        // engine's numbers, the order from std::shuffle depends on the standard library.
        std::shuffle(pool.begin(), pool.end(), m_rng);
        pool.resize(kOpenTimedTags);
        for (int tag : pool)
            (m_types[size_t(m_tagType[size_t(tag)])].tariff < 0 ? wholeDay : hourly).push_back(tag);
        std::vector<bool> used(kHandTags, false);
        for (int tag : pool)
            used[size_t(tag)] = true;

        std::vector<Visit> visits;
        // Splits the tags into visits of one to three guests. Hourly visits and whole-day visits
        // are grouped apart, because their entry times differ so much.
        auto group = [&](const std::vector<int>& tags, bool days) {
            for (size_t k = 0; k < tags.size();) {
                Visit v;
                const size_t count = std::min<size_t>(tags.size() - k, size_t(uniform(1, 3)));
                for (size_t j = 0; j < count; ++j)
                    v.tags.push_back(tags[k + j]);
                k += count;
                // Hourly guests came 5 to 700 minutes ago, which is 8:20 today at the earliest.
                // Whole-day guests came one to three days ago, up to six hours earlier still, and
                // so on an earlier date.
                v.entry = days ? m_now - qint64(uniform(1, 3)) * kDay - uniform(0, 6 * 3600)
                               : m_now - qint64(uniform(5, 700)) * 60;
                visits.push_back(v);
            }
        };
        group(hourly, false);
        group(wholeDay, true);
        // Rooms in use, each with two guests on hand tags of their own.
        std::vector<int> free;
        // Guests of a room wear tags without time billing, so that each open room adds one
        // time-billed line and the total stays at 1000.
        for (int tag = 0; tag < kHandTags; ++tag)
            if (!used[size_t(tag)] && m_types[size_t(m_tagType[size_t(tag)])].billing.empty())
                free.push_back(tag);
        std::shuffle(free.begin(), free.end(), m_rng);
        size_t nextFree = 0;
        for (int r = 0; r < kOpenRooms; ++r) {
            Visit v;
            // Every third room, 0 to 57, so the 20 rooms are all different. Rooms 1 and 2 stay
            // free for the reservations in items().
            v.room = r * 3 % kRooms;
            v.tags = {free[nextFree], free[nextFree + 1]};
            used[size_t(free[nextFree])] = used[size_t(free[nextFree + 1])] = true;
            nextFree += 2;
            v.entry = m_now - qint64(uniform(10, 400)) * 60;
            visits.push_back(v);
        }

        // Lines as booked: time lines not priced yet (the start-up and the timer price them),
        // bath fees, drinks on some tags, services with their reminders on a few.
        int services = 0;
        for (Visit& v : visits) {
            v.checkout = m_now;
            v.cashier = uniform(0, kOperators - 1);
            v.depositCents = chance(50) ? 20000 : 0;
            for (size_t k = 0; k < v.tags.size(); ++k) {
                const Type& type = m_types[size_t(m_tagType[size_t(v.tags[k])])];
                const int pos = int(k);
                if (!type.billing.empty()) {
                    // About half of the whole-day lines carry no price at all, which gives the
                    // pricing step both cases to deal with.
                    const qint64 price = type.tariff >= 0 ? m_tariffs[size_t(type.tariff)].priceCents
                                                          : (chance(50) ? type.dayPriceCents : 0);
                    v.lines.push_back({pos, &m_timeLine, price, 0, 0, v.entry, &type.billing, "*"});
                } else if (!type.bathFee.empty()) {
                    v.lines.push_back({pos, &type.bathFee, m_bathFee, 1, m_bathFee, v.entry, &m_empty, "*"});
                }
                if (chance(30)) {
                    const Goods& g = m_goods[size_t(m_stocked[size_t(uniform(0, int(m_stocked.size()) - 1))])];
                    // A guest may have entered five minutes ago, so the order time is held at a
                    // minute before now.
                    const qint64 at = std::min(m_now - 60, v.entry + uniform(1, 60) * 60);
                    v.lines.push_back({pos, &g.name, g.priceCents, 1, g.priceCents, at, &m_preset, "*"});
                }
                // At most 15 services, the nth one going to the nth technician, so no technician
                // serves two guests at once.
                if (services < 15 && chance(3)) {
                    const Goods& g = m_goods[size_t(m_services[size_t(uniform(0, int(m_services.size()) - 1))])];
                    const int technician = services;
                    // Five are due already, the others later this evening.
                    const qint64 at = services < 5 ? m_now - 100 * 60 : m_now - 20 * 60;
                    Line line{pos,          &g.name, g.priceCents, 1,
                              g.priceCents, at,      &m_preset,    m_technicians[size_t(technician)]};
                    line.technician = technician;
                    line.reminder = true;
                    v.lines.push_back(line);
                    m_technicianBusy[size_t(technician)] = true;
                    ++services;
                }
            }
            if (v.room >= 0) {
                const Type& type = m_types[size_t(m_roomType[size_t(v.room)])];
                const qint64 price = type.tariff >= 0 ? m_tariffs[size_t(type.tariff)].priceCents : type.dayPriceCents;
                v.lines.push_back({0, &m_roomLine[size_t(v.room)], price, 0, 0, v.entry, &type.billing, "*"});
            }
        }
        // In order of entry, so that bill numbers and line numbers rise with time as in history().
        std::sort(visits.begin(), visits.end(), [](const Visit& a, const Visit& b) { return a.entry < b.entry; });
        int seqToday = kVisitsToday;
        // Today's open bills continue after the 250 settled ones. Those of earlier days start at
        // 9001, far above the 457 or so bills that history() gave such a day, and one counter
        // serves all these days.
        int seqEarlier = 9000;
        for (Visit& v : visits) {
            const int day = Calendar::dayOf(v.entry);
            writeVisit(v, day, day == today ? ++seqToday : ++seqEarlier, false);
            for (int tag : v.tags)
                m_openTags.push_back(tag);
            // The guests' tags are listed as in "0004;0005;" for the room's row on the board.
            if (v.room >= 0)
                m_openRooms.push_back({v.room, m_tags[size_t(v.tags[0])] + ";" + m_tags[size_t(v.tags[1])] + ";"});
        }
        // Three room reminders due and not raised yet.
        for (int k = 0; k < 3; ++k) {
            // Due one, two and three minutes ago, with the flag still 0.
            const qint64 due = m_now - (k + 1) * 60;
            m_roomReminder.t(m_calendar.stamp(due)).t(m_calendar.clock(due));
            m_roomReminder.t(m_rooms[size_t(k * 7 % kRooms)] + "房间已计时:60分钟！").i(0).run();
        }
    }

    // ---- The board's rows, in their states at the data set's moment ----
    void items()
    {
        std::vector<std::string> state(kHandTags, "可供");
        for (int tag : m_openTags)
            state[size_t(tag)] = "占用";
        int stopped = 0;
        int reserved = 0;
        Insert reservation(m_db,
                           "insert into [预订包间] ([预订状态],[房间类型],[房间编号],[会员编号],[宾客姓名],[联系电话],"
                           "[公司名称],[预订单号],[预抵时间],[预离时间],[保留时间],[预订时间],[备注]) "
                           "values (?,?,?,'*',?,'13800000000','',?,?,?,?,?,'')");
        // Goes down from the highest tag and passes over occupied ones. The first 20 free tags are
        // put out of use and the next 10 are reserved.
        for (int tag = kHandTags - 1; tag >= 0 && (stopped < 20 || reserved < 10); --tag) {
            if (state[size_t(tag)] != "可供")
                continue;
            if (stopped < 20) {
                state[size_t(tag)] = "停用";
                ++stopped;
            } else {
                state[size_t(tag)] = "预订";
                const Type& type = m_types[size_t(m_tagType[size_t(tag)])];
                // Arrivals are half an hour apart from 20:30 on. The last is at 1:00 tomorrow and
                // leaves at 5:00, which is where the calendar's margin is needed.
                const qint64 at = m_now + (reserved + 1) * 1800;
                reservation.t("预订中").t(type.name).t(m_tags[size_t(tag)]).t(fmt("宾客%d", reserved + 1));
                reservation.t(m_calendar.number("YD", kDays, reserved + 1)).t(m_calendar.stamp(at));
                reservation.t(m_calendar.stamp(at + 4 * 3600)).t(m_calendar.stamp(at + 1800));
                reservation.t(m_calendar.stamp(m_now - 3 * 3600)).run();
                ++reserved;
            }
        }
        Insert item(m_db, "insert into [手牌房间] ([编号],[名称],[性质],[状态],[所在区域],[来宾手牌],[人数]) "
                          "values (?,?,?,?,?,?,?)");
        for (int tag = 0; tag < kHandTags; ++tag) {
            const Type& type = m_types[size_t(m_tagType[size_t(tag)])];
            item.t(m_tags[size_t(tag)]).t(type.name).t(type.nature).t(state[size_t(tag)]).t(fmt("%d楼", tag % 3 + 1));
            item.t("").i(0).run();
        }
        for (int room = 0; room < kRooms; ++room) {
            const Type& type = m_types[size_t(m_roomType[size_t(room)])];
            std::string guests;
            std::string roomState = "可供";
            for (const auto& [open, tags] : m_openRooms)
                if (open == room) {
                    guests = tags;
                    roomState = "占用";
                }
            // Two rooms waiting for their guests, one whose hold time has run out.
            if (roomState == "可供" && (room == 1 || room == 2)) {
                roomState = "预订";
                // Room 1 was held until ten minutes ago and room 2 is held until 21:00. Both
                // arrivals lie half an hour before the end of the hold.
                const qint64 hold = room == 1 ? m_now - 600 : m_now + 3600;
                reservation.t("预订中").t(type.name).t(m_rooms[size_t(room)]).t(fmt("包间宾客%d", room));
                // Numbers 21 and 22 stay clear of 1 to 10, which the reserved tags have used.
                reservation.t(m_calendar.number("YD", kDays, 20 + room)).t(m_calendar.stamp(hold - 1800));
                reservation.t(m_calendar.stamp(hold + 4 * 3600)).t(m_calendar.stamp(hold));
                reservation.t(m_calendar.stamp(m_now - 5 * 3600)).run();
            }
            item.t(m_rooms[size_t(room)]).t(type.name).t("包间").t(roomState).t("贵宾楼").t(guests);
            item.i(guests.empty() ? 0 : 2).run();
        }
        Insert technician(m_db, "insert into [技师] ([编号],[姓名],[性别],[技师类型],[联系方式],[身份证号],[描述],"
                                "[当前状态],[服务班次],[起始时间],[终止时间],[当前服务对象]) "
                                "values (?,?,?,?,'','','',?,?,?,?,?)");
        Insert roster(m_db, "insert into [技师排班] ([排班时间],[技师编号],[服务班次],[起始时间],[终止时间]) "
                            "values (?,?,?,?,?)");
        const char* kinds[] = {"A类", "B类", "C类"};
        const char* shifts[][3] = {
            {"早班", "08:00:00", "16:00:00"}, {"中班", "12:00:00", "20:00:00"}, {"晚班", "16:00:00", "23:59:59"}};
        // Technicians take type and shift in turn by the same n % 3, so each type works one shift.
        for (int n = 0; n < kTechnicians; ++n) {
            const bool busy = m_technicianBusy[size_t(n)];
            const char* const* s = shifts[n % 3];
            technician.t(m_technicians[size_t(n)]).t(m_technicianNames[size_t(n)]).t(n % 2 ? "男" : "女");
            technician.t(kinds[n % 3]).t(busy ? "忙" : "闲").t(s[0]).t(s[1]).t(s[2]).t(busy ? "正在服务" : "").run();
            roster.t(m_calendar.date(kDays)).t(m_technicians[size_t(n)]).t(s[0]).t(s[1]).t(s[2]).run();
        }
        Insert member(m_db,
                      "insert into [会员信息] ([会员编号],[会员姓名],[性别],[会员卡类型],[储值卡余额],[储值卡打折],"
                      "[会员等级],[当前积分],[消费积分],[累计消费金额],[密码],[生日],[电话],[登记日期],[当前状态],"
                      "[永久会员],[有效日期],[备注],[照片]) values (?,?,?,?,?,?,?,?,1,?,'',?,?,?,?,1,?,'','')");
        for (int n = 0; n < kMembers; ++n) {
            // Birthdays lie 20 to 60 years before day 0, far outside the calendar's range, so
            // QDate formats them. The zeros in the pattern are copied as they stand.
            const std::string born = firstDay()
                                         .addDays(-uniform(20 * 365, 60 * 365))
                                         .toString(QStringLiteral("yyyy-MM-dd 00:00:00"))
                                         .toStdString();
            member.t(m_members[size_t(n)]).t(m_memberNames[size_t(n)]).t(n % 2 ? "男" : "女");
            member.t(n % 4 ? "储值卡" : "折扣卡").money(qint64(uniform(0, 5000)) * 100).i(n % 3 ? 1 : 0);
            member.t(m_levels[size_t(n % 4)]).i(uniform(0, 20000)).money(qint64(uniform(0, 50000)) * 100);
            member.t(born).t(fmt("139%08d", n));
            // Every fiftieth member is disabled, 400 of the 20000.
            member.t(m_calendar.date(uniform(0, kDays - 1))).t(n % 50 ? "可用" : "停用").t("2030-12-31 00:00:00").run();
        }
    }

    // Must stay the first member: members are initialized in the order of declaration, and the
    // Inserts further down prepare their statements on it.
    sqlite3* m_db;
    std::mt19937_64 m_rng;
    Calendar m_calendar;
    // 1095 * 86400 + 72000 = 94680000 seconds after the midnight of day 0.
    const qint64 m_now = qint64(kDays) * kDay + 20 * 3600;
    qint64 m_lineNumber = 0;
    qint64 m_bathFee = 0;
    const std::string m_empty;
    const std::string m_preset = "预设单价";
    const std::string m_timeLine = "包间费";

    std::vector<Tariff> m_tariffs;
    std::vector<Type> m_types;
    std::vector<std::string> m_tags;
    std::vector<int> m_tagType;
    std::vector<int> m_timedTags;
    std::vector<std::string> m_rooms;
    std::vector<int> m_roomType;
    std::vector<std::string> m_roomLine;
    std::vector<Goods> m_goods;
    std::vector<int> m_stocked;
    std::vector<int> m_services;
    std::vector<std::string> m_suppliers;
    std::vector<std::string> m_technicians;
    std::vector<std::string> m_technicianNames;
    std::vector<bool> m_technicianBusy;
    std::vector<std::string> m_levels;
    std::vector<std::string> m_members;
    std::vector<std::string> m_memberNames;
    std::vector<std::string> m_operators;
    std::vector<int> m_openTags;
    std::vector<std::pair<int, std::string>> m_openRooms;

    // These statements live as long as the generator, so each is prepared once for the many rows
    // it writes. The binding calls follow the column lists here, and a changed list needs the same
    // change there.
    Insert m_registration{m_db, "insert into [顾客开单] ([手牌号],[押金金额],[消费金额],[帐单号],[进店日期],[进店时间],"
                                "[备注],[结帐标志],[宾客姓名],[离店时间],[当前状态],[结帐单号]) "
                                "values (?,?,?,?,?,?,?,?,?,?,?,?)"};
    Insert m_line{m_db,
                  "insert into [顾客消费] ([帐单号],[手牌号],[消费项目],[项目单价],[打折比例],[消费数量],[消费金额],"
                  "[消费时间],[服务生],[记帐人],[计费方式],[结帐标志],[编号]) values (?,?,?,?,?,?,?,?,?,?,?,?,?)"};
    Insert m_commission{m_db, "insert into [员工提成] ([技师编号],[技师姓名],[服务项目],[提成比例],[数量],[消费金额],"
                              "[打折比例],[提成类型],[提成类别],[手牌号],[帐单号],[服务时间],[标记编号]) "
                              "values (?,?,?,?,?,?,?,?,?,?,?,?,?)"};
    Insert m_technicianReminder{m_db, "insert into [技师提醒] ([详细时间],[提醒时间],[提醒内容],[提醒技师],[包间名称],"
                                      "[包间编号],[消费编号],[提醒标志]) values (?,?,?,?,?,?,?,?)"};
    Insert m_roomReminder{m_db,
                          "insert into [开房提醒] ([详细时间],[提醒时间],[提醒内容],[提醒标志]) values (?,?,?,?)"};
    Insert m_checkout{m_db,
                      "insert into [结帐单] ([帐单号],[手牌号],[押金],[消费金额],[优惠金额],[实收金额],[签单/抹零],"
                      "[签单人],[收款方式],[现金],[储值卡],[代金券],[信用卡],[收款日期],[收款时间],[进店时间],"
                      "[收款人],[结帐状态],[信用卡号],[会员编号],[会员姓名],[结帐备注]) "
                      "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"};
    Insert m_settled{m_db, "insert into [结帐清单] ([帐单号],[手牌号],[消费项目],[项目单价],[打折比例],[消费数量],"
                           "[应收金额],[入帐时间],[消费结束时间],[记帐人],[服务生]) values (?,?,?,?,?,?,?,?,?,?,?)"};
    Insert m_topUp{m_db,
                   "insert into [会员充值] ([会员编号],[会员姓名],[充值时间],[本次充值金额],[折兑后金额],[收款人]) "
                   "values (?,?,?,?,?,?)"};
    Insert m_transfer{m_db, "insert into [会员转帐] ([会员编号],[会员姓名],[转帐类型],[转帐金额],[转帐时间],[经手人]) "
                            "values (?,?,?,?,?,?)"};
    Insert m_redemption{m_db, "insert into [兑换商品记录] ([会员编号],[会员姓名],[兑换时间],[项目编码],[项目名称],"
                              "[兑换数量],[兑换分数],[剩余积分]) values (?,?,?,?,?,?,?,?)"};
    Insert m_money{m_db, "insert into [费用收入] ([日期],[项目名称],[项目类型],[金额],[经办人],[操作员],[备注]) "
                         "values (?,?,?,?,?,?,?)"};
    Insert m_handover{m_db, "insert into [交班信息] ([交班时间],[交班员工],[接班员工],[交接金额],[本班收款金额],"
                            "[上交营业款],[下放营业款],[签单金额]) values (?,?,?,?,?,?,?,?)"};
    Insert m_document{m_db, "insert into [单据汇总] ([日期],[单号],[类型],[单位名称],[经手员工],[应付帐款],[已付帐款],"
                            "[应收帐款],[已收帐款],[记录人],[登记时间],[备注]) values (?,?,?,?,?,?,?,?,?,?,?,?)"};
    Insert m_documentLine{m_db,
                          "insert into [单据明细] ([货单编号],[单据类型],[项目编码],[项目名称],[单位],[单价],[数量],"
                          "[金额],[时间],[单位名称]) values (?,?,?,?,?,?,?,?,?,?)"};
    // In the order of the registry index in stock(): purchases, returns, transfers, then losses
    // and surpluses together. Insert cannot be copied or moved, hence the pointers.
    std::vector<std::unique_ptr<Insert>> m_registries = [this] {
        std::vector<std::unique_ptr<Insert>> r;
        for (const char* table : {"进货单号", "退货单号", "调拨单号", "损溢单号"})
            r.push_back(std::make_unique<Insert>(
                m_db, (std::string("insert into [") + table + "] ([开单日期],[单据号]) values (?,?)").c_str()));
        return r;
    }();
};

// Builds the file at path: the schema as the program provisions it, then the rows. The indexes
// are dropped while the rows go in and made again at the end, which sorts once per index instead
// of inserting into every index row by row.
void build(const QString& path)
{
    // An interrupted build can leave a partial file here, and provisioning should start without
    // one.
    QFile::remove(path);
    data::provisionDatabase(path, kKey, QStringLiteral("8888"));
    sqlite3* db = openRaw(path, kKey, SQLITE_OPEN_READWRITE);
    try {
        // Without a journal there is no rollback and a crash can ruin the file. That is acceptable
        // because a failed build is deleted below and the finished file is moved into place later.
        exec(db, "pragma journal_mode = off");
        exec(db, "pragma synchronous = off");
        // A negative size counts KiB, so this is a cache of 1 GiB.
        exec(db, "pragma cache_size = -1048576");
        exec(db, "pragma temp_store = memory");
        std::vector<std::pair<std::string, std::string>> indexes;
        {
            sqlite3_stmt* q = nullptr;
            // Indexes without SQL belong to primary keys and unique constraints. They cannot be
            // dropped, so they stay in place during the inserts.
            if (sqlite3_prepare_v2(db, "select name, sql from sqlite_master where type='index' and sql is not null", -1,
                                   &q, nullptr) != SQLITE_OK)
                fail(db, "indexes");
            while (sqlite3_step(q) == SQLITE_ROW)
                indexes.push_back({reinterpret_cast<const char*>(sqlite3_column_text(q, 0)),
                                   reinterpret_cast<const char*>(sqlite3_column_text(q, 1))});
            // The names are collected and the query is finalized before the first drop, since
            // SQLite will not drop an index while a statement is still reading.
            sqlite3_finalize(q);
        }
        for (const auto& [name, sql] : indexes)
            exec(db, "drop index [" + name + "]");
        const auto begin = std::chrono::steady_clock::now();
        exec(db, "begin");
        {
            // The block destroys the generator, and with it its prepared statements, before the
            // commit. When run() throws, they are gone before the handler closes the connection.
            Generator generator(db);
            generator.run();
        }
        exec(db, "commit");
        const auto rows = std::chrono::steady_clock::now();
        exec(db, "begin");
        for (const auto& [name, sql] : indexes)
            exec(db, sql);
        exec(db, "commit");
        const auto end = std::chrono::steady_clock::now();
        std::fprintf(stderr, "  rows in %.1f s, indexes in %.1f s\n",
                     std::chrono::duration<double>(rows - begin).count(),
                     std::chrono::duration<double>(end - rows).count());
    } catch (...) {
        // The file is closed before it is removed, as some platforms refuse to delete an open
        // file.
        sqlite3_close(db);
        QFile::remove(path);
        throw;
    }
    sqlite3_close(db);
}

// Returns the cached data set, generating it first when it is absent or outdated. The lock lasts
// until the function returns, so of several processes starting together one builds and the others
// wait and then find the finished file.
DataSet makeDataSet()
{
    QDir().mkpath(dataDir());
    QLockFile lock(dataDir() + QStringLiteral("/three-years.lock"));
    // With 0 a lock does not go stale by age, so a waiting process does not take it over during a
    // long build.
    lock.setStaleLockTime(0);
    if (!lock.lock())
        throw std::runtime_error("cannot lock the bench data folder");
    DataSet set;
    set.file = cacheFile();
    set.key = kKey;
    set.now = dataSetMoment();
    const QString stampFile = cacheFile() + QStringLiteral(".version");
    const QByteArray stamp = cacheStamp();
    // Both conditions are needed: the stamp can outlive a deleted data file. buildSeconds is left
    // as it was, since nothing was built.
    if (QFileInfo::exists(cacheFile()) && readFile(stampFile) == stamp)
        return set;

    std::fprintf(stderr, "Generating three years of data into %s ...\n", qPrintable(cacheFile()));
    // The stamp goes first and is written last, so a build that stops anywhere in between is not
    // taken for a complete one.
    QFile::remove(stampFile);
    // The analysed copy must go even if the stamp text will be the same again, as after a deleted
    // data file, because it would otherwise pass as made from the new file.
    QFile::remove(analyzedFile());
    QFile::remove(analyzedFile() + QStringLiteral(".version"));
    const auto begin = std::chrono::steady_clock::now();
    const QString part = cacheFile() + QStringLiteral(".part");
    build(part);
    // QFile::rename does not overwrite, so the old file has to be removed first.
    QFile::remove(cacheFile());
    if (!QFile::rename(part, cacheFile()))
        throw std::runtime_error("cannot move the generated data set into place");
    writeFile(stampFile, stamp);
    set.buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::fprintf(stderr, "Generated in %.1f s (%.0f MB).\n", set.buildSeconds,
                 double(QFileInfo(cacheFile()).size()) / 1e6);
    return set;
}

void copyFile(const QString& from, const QString& to)
{
    std::error_code error;
    // Replaces an existing target, such as a partial copy left by an interrupted run.
    std::filesystem::copy_file(QFile::encodeName(from).constData(), QFile::encodeName(to).constData(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        throw std::runtime_error("cannot copy " + from.toStdString() + ": " + error.message());
}

// The data set after ANALYZE, made once from a copy and cached beside it.
QString analyzedDataSet()
{
    // Called before this function takes its own lock. makeDataSet() has released its lock by the
    // time it returns, so the two are not held together.
    const DataSet& set = dataSet();
    QLockFile lock(dataDir() + QStringLiteral("/three-years-analyzed.lock"));
    lock.setStaleLockTime(0);
    if (!lock.lock())
        throw std::runtime_error("cannot lock the bench data folder");
    const QString stampFile = analyzedFile() + QStringLiteral(".version");
    // The copy carries the stamp of the file it was made from, so it is remade when that file's
    // stamp changes.
    const QByteArray stamp = readFile(cacheFile() + QStringLiteral(".version"));
    if (QFileInfo::exists(analyzedFile()) && readFile(stampFile) == stamp)
        return analyzedFile();
    std::fprintf(stderr, "Making the analysed copy %s ...\n", qPrintable(analyzedFile()));
    const auto begin = std::chrono::steady_clock::now();
    const QString part = analyzedFile() + QStringLiteral(".part");
    // The statistics go into a copy because ANALYZE stores them in the database itself, and the
    // plain data set must stay without them for comparison.
    copyFile(set.file, part);
    sqlite3* db = openRaw(part, set.key, SQLITE_OPEN_READWRITE);
    try {
        exec(db, "pragma cache_size = -1048576");
        exec(db, "analyze");
    } catch (...) {
        sqlite3_close(db);
        QFile::remove(part);
        throw;
    }
    sqlite3_close(db);
    QFile::remove(analyzedFile());
    if (!QFile::rename(part, analyzedFile()))
        throw std::runtime_error("cannot move the analysed data set into place");
    writeFile(stampFile, stamp);
    std::fprintf(stderr, "Analysed in %.1f s.\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    return analyzedFile();
}

// Returns one line per step of SQLite's plan. A statement that cannot be prepared yields its error
// as the single line instead of an exception, so the other plans can still be printed.
QStringList explain(const QString& file, const QByteArray& key, const QString& sql, const QVariantMap& params)
{
    sqlite3* db = openRaw(file, key, SQLITE_OPEN_READONLY);
    QStringList lines;
    sqlite3_stmt* stmt = nullptr;
    // EXPLAIN QUERY PLAN describes a statement without running it, so updates and deletes can be
    // examined on a read-only connection too.
    const QByteArray text = "EXPLAIN QUERY PLAN " + sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        lines << QStringLiteral("(cannot prepare: %1)").arg(QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close(db);
        return lines;
    }
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        const int index = sqlite3_bind_parameter_index(stmt, (":" + it.key()).toUtf8().constData());
        // A parameter that the statement does not use has index 0 and is skipped. One that is not
        // supplied stays null.
        if (index <= 0)
            continue;
        const QByteArray value = it.value().toString().toUtf8();
        sqlite3_bind_text(stmt, index, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    }
    // Columns: select id, order, from, detail; a subquery's steps are indented.
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const int select = sqlite3_column_int(stmt, 0);
        lines << QString(select * 2, QLatin1Char(' ')) +
                     QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return lines;
}

} // namespace

QDateTime dataSetMoment()
{
    return QDateTime(QDate(2026, 1, 15), QTime(20, 0, 0));
}

const DataSet& dataSet()
{
    // Made on the first call and kept for the process. If makeDataSet() throws, the variable stays
    // uninitialized and the next call tries again.
    static const DataSet set = makeDataSet();
    return set;
}

QList<QPair<QString, qint64>> dataSetCounts()
{
    static const char* tables[] = {"手牌房间", "房间类型", "商品信息",     "会员信息", "顾客开单",
                                   "顾客消费", "结帐单",   "结帐清单",     "员工提成", "技师提醒",
                                   "开房提醒", "会员充值", "会员转帐",     "单据汇总", "单据明细",
                                   "费用收入", "交班信息", "兑换商品记录", "预订包间"};
    const DataSet& set = dataSet();
    sqlite3* db = openRaw(set.file, set.key, SQLITE_OPEN_READONLY);
    QList<QPair<QString, qint64>> counts;
    for (const char* table : tables) {
        sqlite3_stmt* stmt = nullptr;
        const std::string sql = std::string("select count(*) from [") + table + "]";
        // A table whose count cannot be read is left out of the list instead of failing the whole
        // report. Finalizing the null statement left by a failed prepare does nothing.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            counts.append({QString::fromUtf8(table), sqlite3_column_int64(stmt, 0)});
        sqlite3_finalize(stmt);
    }
    // These counts describe the house at the data set's moment: open lines, those billed by time,
    // those by the whole day, open registrations and reminders not raised yet. The condition
    // itself serves as the label.
    for (const char* where :
         {"[顾客消费] where [结帐标志]=0",
          "[顾客消费] where [结帐标志]=0 and [计费方式] not in ('','预设单价','不计费','停止计费')",
          "[顾客消费] where [结帐标志]=0 and [计费方式]='按全天计费'", "[顾客开单] where [结帐标志]=0",
          "[技师提醒] where [提醒标志]=0", "[开房提醒] where [提醒标志]=0"}) {
        sqlite3_stmt* stmt = nullptr;
        const std::string sql = std::string("select count(*) from ") + where;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            counts.append({QString::fromUtf8(where), sqlite3_column_int64(stmt, 0)});
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return counts;
}

// Makes a private copy in a temporary folder, so that code which writes leaves the cached file as
// it was.
DataSetCopy::DataSetCopy()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    m_file = m_dir.filePath(QStringLiteral("qz.vrd"));
    copyFile(dataSet().file, m_file);
}

OpenDataSet::OpenDataSet()
{
    // The clock is set before the database is opened, so that opening it already happens at the
    // data set's moment.
    core::setNow(dataSet().now);
    m_dm = std::make_unique<TzorvexDMForm>();
    m_dm->openDatabase(m_copy.file(), dataSet().key);
    zorvexDMForm = m_dm.get();
}

OpenDataSet::~OpenDataSet()
{
    // Another instance may have replaced the global pointer meanwhile, and then it is left alone.
    if (zorvexDMForm == m_dm.get())
        zorvexDMForm = nullptr;
    // Destroyed here, ahead of the members, so the data module is gone while its file still
    // exists.
    m_dm.reset();
}

// Explains the statement against the plain file and the analysed copy, prints both plans and
// returns them with the tables that either plan scans. The first call can take long, as it may
// have to build both files.
QueryPlans printQueryPlans(const QString& title, const QString& sql, const QVariantMap& params)
{
    QueryPlans plans;
    plans.withoutStatistics = explain(dataSet().file, dataSet().key, sql, params);
    plans.afterAnalyze = explain(analyzedDataSet(), dataSet().key, sql, params);
    for (const QStringList* plan : {&plans.withoutStatistics, &plans.afterAnalyze}) {
        for (const QString& line : *plan) {
            const QString step = line.trimmed();
            if (!step.startsWith(QLatin1String("SCAN TABLE ")))
                continue;
            // The third word is the table's name: "SCAN TABLE t USING INDEX i" gives t. A table is
            // listed once even when both plans scan it.
            const QString table = step.section(QLatin1Char(' '), 2, 2);
            if (!plans.scannedTables.contains(table))
                plans.scannedTables << table;
        }
    }
    std::printf("Query plan: %s\n  %s\n  without statistics:\n", qPrintable(title), qPrintable(sql));
    for (const QString& line : plans.withoutStatistics)
        std::printf("    %s\n", qPrintable(line));
    std::printf("  after ANALYZE:\n");
    for (const QString& line : plans.afterAnalyze)
        std::printf("    %s\n", qPrintable(line));
    std::fflush(stdout);
    return plans;
}

// Tells whether a table gains rows as business goes on, so that scanning it gets slower with the
// years. A new table of that sort must be added to the list, or its scans go unreported.
bool isGrowingTable(const QString& table)
{
    static const QStringList growing = {"顾客消费", "顾客开单", "员工提成",     "结帐单",   "结帐清单",
                                        "技师提醒", "开房提醒", "单据汇总",     "单据明细", "会员信息",
                                        "会员充值", "会员转帐", "兑换商品记录", "费用收入", "交班信息",
                                        "进货单号", "退货单号", "调拨单号",     "损溢单号"};
    QString name = table;
    // Brackets are removed, so [结帐单] and 结帐单 count as the same table.
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return growing.contains(name);
}

QStringList printStatementPlans(const QString& title, const std::vector<std::string>& texts)
{
    QStringList scans;
    for (const std::string& text : texts) {
        const QString sql = QString::fromStdString(text).trimmed();
        const QString verb = sql.section(QLatin1Char(' '), 0, 0).toLower();
        if (verb != QLatin1String("select") && verb != QLatin1String("update") && verb != QLatin1String("delete") &&
            verb != QLatin1String("insert") && verb != QLatin1String("with"))
            continue;
        const QueryPlans plans = printQueryPlans(title, sql);
        // A paged statement that needs no sort stops when its page is full (in a table walked in
        // index or rowid order); anything else reads the whole table.
        const bool paged = sql.contains(QLatin1String(" limit "), Qt::CaseInsensitive);
        QStringList steps;
        for (const QStringList* plan : {&plans.withoutStatistics, &plans.afterAnalyze}) {
            // Judged for each plan on its own, since statistics can make SQLite choose an index
            // that saves the sort, or give one up.
            const bool sorts = plan->join(QLatin1Char('\n')).contains(QLatin1String("TEMP B-TREE FOR ORDER BY"));
            for (const QString& line : *plan) {
                const QString step = line.trimmed();
                if (!step.startsWith(QLatin1String("SCAN TABLE ")) ||
                    !isGrowingTable(step.section(QLatin1Char(' '), 2, 2)))
                    continue;
                // A limit helps only without a sort, because sorting needs all the rows before the
                // first can be returned. A paged statement with a temporary b-tree for its order
                // is therefore marked as reading every row.
                const bool stops = paged && !sorts;
                const QString entry = step + (stops ? QStringLiteral(" [in order until the page is full]")
                                                    : QStringLiteral(" [every row]"));
                // A step that is the same in both plans is reported once. If just one of them
                // sorts, the two endings differ and both are kept.
                if (!steps.contains(entry))
                    steps << entry;
            }
        }
        for (const QString& step : steps)
            scans << QStringLiteral("%1   in: %2").arg(step, sql);
    }
    return scans;
}

void printGrowingScans(const QStringList& scans)
{
    // An empty list gets a line of its own, so the output shows that the check ran and found
    // nothing.
    if (scans.isEmpty()) {
        std::printf("No plan scans a growing table.\n");
    } else {
        std::printf("Plans that scan a growing table:\n");
        for (const QString& scan : scans)
            std::printf("  %s\n", qPrintable(scan));
    }
    std::fflush(stdout);
}

} // namespace bench
