// Building, pricing for a member and settling a 30-line bill of three tags (stocked goods,
// technicians, a room, a stored-value member earning points) on a centre with a settled history.
// Each step is also measured against the time its statements spend inside SQLite, and the plan
// of every statement the steps run is printed, without statistics and after ANALYZE.
#include "checkout/billbuilding.h"
#include "checkout/settlement.h"
#include "data/clock.h"
#include "data/connection.h"
#include "data/datamodule.h"
#include "data/provision.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

constexpr int kTags = 2000;
constexpr int kGoods = 5000;
constexpr int kMembers = 20000;
constexpr int kHistoryBills = 100000;
constexpr int kLinesPerBill = 4;

std::unique_ptr<TzorvexDMForm> g_dm;
int g_nextTag = 0;
int g_nextBill = 0;

QString tagNo(int i)
{
    return QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
}

void fillDatabase(TzorvexDMForm& dm)
{
    data::Transaction t(dm.mainADOC);
    dm.mainADOC.exec("insert into [房间类型] ([项目名称],[项目性质]) values ('普通','男'),('豪华','包间')");
    data::Query tag(dm.mainADOC, "insert into [手牌房间] ([编号],[名称],[性质],[状态]) values (:a,:b,:c,'可供')");
    for (int i = 0; i < kTags; ++i) {
        tag.bind("a", tagNo(i));
        tag.bind("b", "普通");
        tag.bind("c", "男");
        tag.execSQL();
    }
    for (int i = 0; i < 200; ++i) {
        tag.bind("a", QStringLiteral("R%1").arg(i));
        tag.bind("b", "豪华");
        tag.bind("c", "包间");
        tag.execSQL();
    }
    data::Query goods(dm.mainADOC, "insert into [商品信息] ([项目编码],[项目类别],[项目名称],[预设单价],[当前库存],"
                                   "[进货标记],[销售总数]) values (:a,'基础类',:b,:c,1000,:d,0)");
    data::Query store(dm.mainADOC, "insert into [商品库存] ([项目编码],[仓库名称],[数量]) values (:a,'主仓库',1000)");
    for (int i = 0; i < kGoods; ++i) {
        goods.bind("a", QStringLiteral("G%1").arg(i));
        goods.bind("b", QStringLiteral("商品%1").arg(i));
        goods.bind("c", 5 + i % 50);
        goods.bind("d", i % 2);
        goods.execSQL();
        if (i % 4 == 0) {
            store.bind("a", QStringLiteral("G%1").arg(i));
            store.execSQL();
        }
    }
    data::Query tech(dm.mainADOC,
                     "insert into [技师] ([编号],[姓名],[当前状态],[当前服务对象]) values (:a,:a,'闲','')");
    for (int i = 0; i < 200; ++i) {
        tech.bind("a", QStringLiteral("T%1").arg(i));
        tech.execSQL();
    }
    data::Query member(dm.mainADOC, "insert into [会员信息] ([会员编号],[会员姓名],[会员卡类型],[储值卡余额],"
                                    "[储值卡打折],[会员等级],[当前积分],[消费积分],[累计消费金额],[密码],[当前状态],"
                                    "[永久会员]) values (:a,:a,:b,1e9,1,'金卡',0,1,0,'','可用',1)");
    for (int i = 0; i < kMembers; ++i) {
        member.bind("a", QStringLiteral("M%1").arg(i));
        member.bind("b", i % 2 ? "储值卡" : "折扣卡");
        member.execSQL();
    }
    dm.mainADOC.exec("insert into [会员等级] ([会员等级],[商品打折],[房间费打折],[限制使用],[限制次数]) "
                     "values ('金卡',0.9,0.8,1,100)");
    dm.mainADOC.exec("update [会员设置] set [启用积分]=1,[消费积分]=10");

    // Three years of settled visits.
    data::Query bill(dm.mainADOC, "insert into [结帐单] ([帐单号],[手牌号],[押金],[消费金额],[优惠金额],[实收金额],"
                                  "[收款方式],[收款日期],[收款时间],[结帐状态],[会员编号]) "
                                  "values (:a,:b,0,100,0,100,'现金',:c,:d,'已结帐',:e)");
    data::Query settled(dm.mainADOC, "insert into [结帐清单] ([帐单号],[手牌号],[消费项目],[项目单价],[打折比例],"
                                     "[消费数量],[应收金额],[入帐时间],[消费结束时间]) "
                                     "values (:a,:b,:c,25,1,1,25,:d,:d)");
    data::Query open(dm.mainADOC, "insert into [顾客开单] ([手牌号],[押金金额],[消费金额],[帐单号],[进店日期],"
                                  "[进店时间],[结帐标志],[当前状态],[结帐单号]) "
                                  "values (:a,0,100,:b,:c,:d,1,'已离店',:e)");
    data::Query line(dm.mainADOC, "insert into [顾客消费] ([帐单号],[手牌号],[消费项目],[项目单价],[打折比例],"
                                  "[消费数量],[消费金额],[消费时间],[服务生],[记帐人],[计费方式],[结帐标志]) "
                                  "values (:a,:b,:c,25,1,1,25,:d,'*','bench','',1)");
    const QDate first = QDate(2023, 1, 15);
    for (int i = 0; i < kHistoryBills; ++i) {
        const QDate day = first.addDays(i * 1095 / kHistoryBills);
        const QDateTime at(day, QTime(12, 0));
        const QString zd = QStringLiteral("ZD%1%2").arg(day.toString("yyyyMMdd")).arg(i % 9000 + 1, 4, 10, QChar('0'));
        const QString kd = QStringLiteral("KD%1%2").arg(day.toString("yyyyMMdd")).arg(i % 9000 + 1, 4, 10, QChar('0'));
        const QString tagNumber = tagNo(i % kTags);
        bill.bind("a", zd);
        bill.bind("b", tagNumber);
        bill.bind("c", day);
        bill.bind("d", at);
        bill.bind("e", i % 3 ? QStringLiteral("*") : QStringLiteral("M%1").arg(i % kMembers));
        bill.execSQL();
        open.bind("a", tagNumber);
        open.bind("b", kd);
        open.bind("c", day);
        open.bind("d", at);
        open.bind("e", zd);
        open.execSQL();
        for (int l = 0; l < kLinesPerBill; ++l) {
            const QString item = QStringLiteral("商品%1").arg((i + l) % kGoods);
            settled.bind("a", zd);
            settled.bind("b", tagNumber);
            settled.bind("c", item);
            settled.bind("d", at);
            settled.execSQL();
            line.bind("a", kd);
            line.bind("b", tagNumber);
            line.bind("c", item);
            line.bind("d", at);
            line.execSQL();
        }
    }
    t.commit();
}

// The next visit: three free tags of one new bill, 30 lines.
QString openVisit(TzorvexDMForm& dm)
{
    data::Transaction t(dm.mainADOC);
    const QString kd = QStringLiteral("KD20260115%1").arg(++g_nextBill, 4, 10, QLatin1Char('0'));
    const QString room = QStringLiteral("R%1").arg(g_nextBill % 200);
    QString firstTag;
    data::Query bill(dm.mainADOC, "insert into [顾客开单] ([手牌号],[押金金额],[消费金额],[帐单号],[进店日期],"
                                  "[进店时间],[结帐标志]) values (:a,:d,0,:b,'2026-01-15 00:00:00',"
                                  "'2026-01-15 09:00:00',0)");
    data::Query line(dm.mainADOC, "insert into [顾客消费] ([帐单号],[手牌号],[消费项目],[项目单价],[打折比例],"
                                  "[消费数量],[消费金额],[消费时间],[服务生],[记帐人],[计费方式],[结帐标志]) "
                                  "values (:a,:b,:c,:p,1,2,:m,'2026-01-15 09:30:00',:w,'bench','',0)");
    data::Query commission(dm.mainADOC, "insert into [员工提成] ([技师编号],[标记编号],[手牌号],[帐单号]) "
                                        "values (:a,:b,:c,:d)");
    data::Query busy(dm.mainADOC, "update [手牌房间] set [状态]='占用' where [编号]=:a");
    for (int k = 0; k < 3; ++k) {
        const QString tag = tagNo(g_nextTag++ % kTags);
        if (firstTag.isEmpty())
            firstTag = tag;
        bill.bind("a", tag);
        bill.bind("b", kd);
        bill.bind("d", k == 0 ? 100 : 0);
        bill.execSQL();
        busy.bind("a", tag);
        busy.execSQL();
        for (int l = 0; l < 10; ++l) {
            const bool service = l < 2;
            const bool roomLine = k == 0 && l == 9;
            const QString item = roomLine ? room + QStringLiteral("包间")
                                          : QStringLiteral("商品%1").arg((g_nextBill * 31 + k * 10 + l) % kGoods);
            line.bind("a", kd);
            line.bind("b", tag);
            line.bind("c", item);
            line.bind("p", 12.5);
            line.bind("m", 25);
            line.bind("w", service ? QStringLiteral("T%1").arg(l + k * 2) : QStringLiteral("*"));
            line.execSQL();
            if (service) {
                commission.bind("a", QStringLiteral("T%1").arg(l + k * 2));
                commission.bind("b", dm.mainADOC.lastInsertRowId());
                commission.bind("c", tag);
                commission.bind("d", kd);
                commission.execSQL();
            }
        }
    }
    busy.bind("a", room);
    busy.execSQL();
    t.commit();
    return firstTag;
}

qint64 g_sqlNanoseconds = 0;
QSet<QString> g_statements;
int trace(unsigned type, void*, void* p, void* x)
{
    if (type == SQLITE_TRACE_PROFILE)
        g_sqlNanoseconds += *static_cast<sqlite3_int64*>(x);
    else if (type == SQLITE_TRACE_STMT) {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
        if (sql)
            g_statements.insert(QString::fromUtf8(sql));
    }
    return 0;
}

struct Measured
{
    double wall = 0;
    qint64 sql = 0;
};

template <class Step> void timed(Measured& m, Step step)
{
    sqlite3* db = g_dm->mainADOC.handle();
    g_sqlNanoseconds = 0;
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE | SQLITE_TRACE_STMT, trace, nullptr);
    const auto begin = std::chrono::steady_clock::now();
    step();
    const auto end = std::chrono::steady_clock::now();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    m.wall += std::chrono::duration<double, std::nano>(end - begin).count();
    m.sql += g_sqlNanoseconds;
}

void report(benchmark::State& state, const Measured& m)
{
    const double n = double(state.iterations());
    state.counters["wall_ms"] = benchmark::Counter(m.wall / 1e6 / n);
    state.counters["sql_ms"] = benchmark::Counter(double(m.sql) / 1e6 / n);
    state.counters["to_sql"] = benchmark::Counter(m.sql > 0 ? m.wall / double(m.sql) : 0);
}

checkout::SettlementRequest requestFor(const checkout::BuiltBill& bill, const checkout::MemberCard& card,
                                       const checkout::BillFigures& figures)
{
    checkout::SettlementRequest r;
    r.figures = figures;
    r.mode = checkout::PaymentMode::StoredValue;
    r.memberNumber = card.number;
    r.memberName = card.name;
    r.cashier = "bench";
    r.checkoutSource = bill.checkoutSource;
    r.guestBillNo = bill.guestBillNo;
    r.checkoutTag = bill.checkoutTag;
    r.wholeBill = bill.tagLabel == checkout::kManyTags;
    r.entryTime = bill.entryTime;
    return r;
}

// The three steps of one checkout, each timed on its own.
void BM_Checkout(benchmark::State& state)
{
    const int step = int(state.range(0)); // 0 build, 1 member entry, 2 settle
    Measured m;
    for (auto _ : state) {
        state.PauseTiming();
        const QString tag = openVisit(*g_dm);
        const QString memberNo = QStringLiteral("M%1").arg((g_nextBill * 2 + 1) % kMembers);
        state.ResumeTiming();

        checkout::BuiltBill bill;
        auto build = [&] { bill = checkout::BuildCheckoutBill(*g_dm, checkout::BuildScope::WholeBill, {tag}); };
        if (step == 0)
            timed(m, build);
        else
            build();

        checkout::MemberCard card;
        checkout::BillFigures figures = bill.figures;
        auto enter = [&] {
            card = checkout::LookUpCheckoutMember(*g_dm, memberNo, core::today()).card;
            if (const auto price = checkout::RepriceForMember(*g_dm, card, bill.figures, 0))
                figures = price->figures;
        };
        if (step == 1)
            timed(m, enter);
        else
            enter();

        auto settle = [&] { checkout::SettleBill(*g_dm, requestFor(bill, card, figures)); };
        if (step == 2)
            timed(m, settle);
        else
            settle();
    }
    report(state, m);
}
BENCHMARK(BM_Checkout)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"step"})->Unit(benchmark::kMillisecond)->Iterations(50);

void printPlans(const char* heading)
{
    std::printf("---- query plans %s ----\n", heading);
    QStringList statements(g_statements.begin(), g_statements.end());
    statements.sort();
    for (const QString& sql : statements) {
        if (!sql.startsWith(QLatin1String("select"), Qt::CaseInsensitive) &&
            !sql.startsWith(QLatin1String("update"), Qt::CaseInsensitive) &&
            !sql.startsWith(QLatin1String("delete"), Qt::CaseInsensitive) &&
            !sql.startsWith(QLatin1String("insert"), Qt::CaseInsensitive))
            continue;
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = "explain query plan " + sql.toUtf8();
        if (sqlite3_prepare_v2(g_dm->mainADOC.handle(), text.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            continue;
        std::printf("%s\n", sql.toUtf8().constData());
        while (sqlite3_step(stmt) == SQLITE_ROW)
            std::printf("    %s\n", reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
        sqlite3_finalize(stmt);
    }
}

} // namespace

int main(int argc, char** argv)
{
    core::pinTimeZone();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qz.vrd"));
    const QByteArray key = "bench-key";
    data::provisionDatabase(path, key, QStringLiteral("8888"));
    g_dm = std::make_unique<TzorvexDMForm>();
    g_dm->openDatabase(path, key);
    zorvexDMForm = g_dm.get();
    core::setNow(QDateTime(QDate(2026, 1, 15), QTime(20, 0, 0)));
    fillDatabase(*g_dm);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    printPlans("without statistics");
    g_dm->mainADOC.exec("ANALYZE");
    printPlans("after ANALYZE");

    zorvexDMForm = nullptr;
    g_dm.reset();
    return 0;
}
