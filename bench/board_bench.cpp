// The board and the minute tick over generated data: 91 hand-tag types, 2,000 hand tags and
// 1,000 open time-billed lines. The tick is also measured against the time its SQL statements
// spend inside SQLite, so that the overhead of the layers above shows as a ratio.
#include "board/mainform.h"
#include "data/clock.h"
#include "data/connection.h"
#include "data/datamodule.h"
#include "data/provision.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>

#include <memory>

namespace {

std::unique_ptr<TzorvexDMForm> g_dm;
TmainForm* g_form = nullptr;

void fillDatabase(TzorvexDMForm& dm)
{
    static const char* states[] = {"可供", "占用", "预订", "停用", "可供"};
    data::Transaction t(dm.mainADOC);
    data::Query type(dm.mainADOC, "insert into [房间类型] ([项目名称],[项目性质],[计费方式]) values (:a,:b,'')");
    data::Query item(dm.mainADOC, "insert into [手牌房间] ([编号],[名称],[性质],[状态]) values (:a,:b,:c,:d)");
    for (int i = 0; i < 91; ++i) {
        type.bind("a", QStringLiteral("类型%1").arg(i));
        type.bind("b", i % 2 ? QStringLiteral("男") : QStringLiteral("女"));
        type.execSQL();
    }
    data::Query tariff(dm.mainADOC, "insert into [钟点计费] ([包厢计费类型],[计费单位(分钟)],[单位价格(元)],"
                                    "[计费时间片(分钟)],[进店后多久开始计费(分钟)],[最高消费],[不足计费单位的计费方法],"
                                    "[费用1],[开单时间2],[费用2]) values (:a,60,30,15,10,200,:b,5,5,2)");
    for (int i = 0; i < 4; ++i) {
        tariff.bind("a", QStringLiteral("钟点%1").arg(i));
        tariff.bind("b", i % 2 ? QStringLiteral("按一个计费单位计费") : QStringLiteral("按最小计费单位计费"));
        tariff.execSQL();
    }
    data::Query bill(dm.mainADOC, "insert into [顾客开单] ([手牌号],[押金金额],[消费金额],[帐单号],[进店时间],"
                                  "[结帐标志],[当前状态],[结帐单号]) values (:a,0,0,:b,:c,0,'正在消费','*')");
    data::Query line(dm.mainADOC, "insert into [顾客消费] ([帐单号],[手牌号],[消费项目],[项目单价],[打折比例],"
                                  "[消费数量],[消费金额],[消费时间],[服务生],[记帐人],[计费方式],[结帐标志]) "
                                  "values (:a,:b,'包间费',30,1,1,30,:c,'*','bench',:d,0)");
    const QDateTime now = core::now();
    for (int i = 0; i < 1000; ++i) {
        const QString tag = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        const QString number =
            QStringLiteral("KD%1%2").arg(now.date().toString("yyyyMMdd")).arg(i + 1, 4, 10, QLatin1Char('0'));
        const QDateTime start = now.addSecs(-60 * (5 + i % 700));
        bill.bind("a", tag);
        bill.bind("b", number);
        bill.bind("c", start);
        bill.execSQL();
        line.bind("a", number);
        line.bind("b", tag);
        line.bind("c", start);
        line.bind("d", QStringLiteral("钟点%1").arg(i % 4));
        line.execSQL();
    }
    for (int i = 0; i < 2000; ++i) {
        const int t91 = i % 91;
        item.bind("a", QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
        item.bind("b", QStringLiteral("类型%1").arg(t91));
        item.bind("c", t91 % 2 ? QStringLiteral("男") : QStringLiteral("女"));
        item.bind("d", QString::fromUtf8(states[i % 5]));
        item.execSQL();
    }
    t.commit();
}

void BM_RebuildBoard(benchmark::State& state)
{
    for (auto _ : state) {
        g_form->RebuildBoard();
        benchmark::DoNotOptimize(g_form->BoardViewCount);
    }
    state.counters["tabs"] = g_form->BoardViewCount;
}
BENCHMARK(BM_RebuildBoard)->Unit(benchmark::kMillisecond);

void BM_ReloadBoardItems(benchmark::State& state)
{
    for (auto _ : state)
        g_form->ReloadBoardItems();
}
BENCHMARK(BM_ReloadBoardItems)->Unit(benchmark::kMillisecond);

// Time SQLite itself spends in the statements of one tick.
qint64 g_sqlNanoseconds = 0;
int profile(unsigned type, void*, void*, void* x)
{
    if (type == SQLITE_TRACE_PROFILE)
        g_sqlNanoseconds += *static_cast<sqlite3_int64*>(x);
    return 0;
}

void BM_MinuteTick(benchmark::State& state)
{
    double wall = 0;
    qint64 sql = 0;
    for (auto _ : state) {
        g_sqlNanoseconds = 0;
        sqlite3_trace_v2(g_dm->mainADOC.handle(), SQLITE_TRACE_PROFILE, profile, nullptr);
        const auto begin = std::chrono::steady_clock::now();
        g_form->Timer1Timer();
        const auto end = std::chrono::steady_clock::now();
        sqlite3_trace_v2(g_dm->mainADOC.handle(), 0, nullptr, nullptr);
        wall += std::chrono::duration<double, std::nano>(end - begin).count();
        sql += g_sqlNanoseconds;
        // Each tick reprices against a later minute.
        core::advance(60);
    }
    state.counters["sql_ms"] = benchmark::Counter(double(sql) / 1e6 / double(state.iterations()));
    state.counters["tick_to_sql"] = benchmark::Counter(sql > 0 ? wall / double(sql) : 0);
}
BENCHMARK(BM_MinuteTick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    core::pinTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qz.vrd"));
    const QByteArray key = "bench-key";
    data::provisionDatabase(path, key, QStringLiteral("8888"));
    g_dm = std::make_unique<TzorvexDMForm>();
    g_dm->openDatabase(path, key);
    zorvexDMForm = g_dm.get();
    core::setNow(QDateTime(QDate(2026, 1, 15), QTime(20, 0, 0)));
    fillDatabase(*g_dm);
    g_form = new TmainForm();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    delete g_form;
    zorvexDMForm = nullptr;
    g_dm.reset();
    return 0;
}
