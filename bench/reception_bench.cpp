// Opening bills over a centre's history: 2,000 hand tags in 91 types, 20 rooms, 1,000 open bills
// and some 100,000 settled bills with 400,000 lines over three years. Confirming a registration
// of 1 and of 5 tags and a room opening (each rolled back, so every run starts alike) and
// preparing the two windows, each against the time SQLite spends in its statements; the plans
// of the statements are printed before and after ANALYZE.
#include "app/forms.h"
#include "app/loginform.h"
#include "board/mainform.h"
#include "data/clock.h"
#include "data/connection.h"
#include "data/datamodule.h"
#include "data/provision.h"
#include "reception/dailynumber.h"
#include "reception/registration.h"
#include "reception/roomopening.h"
#include "ui/modal.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<TzorvexDMForm> g_dm;

QString tagNo(int i)
{
    return QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
}

void fillDatabase(TzorvexDMForm& dm)
{
    data::Transaction t(dm.mainADOC);
    dm.mainADOC.exec("update [商品信息] set [预设单价]=38");
    dm.mainADOC.exec("insert into [钟点计费] ([包厢计费类型],[计费单位(分钟)],[单位价格(元)]) values ('钟点',60,30)");
    data::Query type(dm.mainADOC, "insert into [房间类型] ([项目名称],[项目性质],[计费方式],[容纳人数],[最低消费],"
                                  "[全天房价],[超员费],[消费浴资],[免浴资]) values (:a,:b,:c,4,:d,388,50,:e,0)");
    for (int i = 0; i < 91; ++i) {
        type.bind("a", QStringLiteral("类型%1").arg(i));
        type.bind("b", i % 2 ? QStringLiteral("男") : QStringLiteral("女"));
        type.bind("c", i % 3 ? QString("") : QStringLiteral("钟点"));
        type.bind("d", i % 4 ? 0.0 : 100.0);
        type.bind("e", i % 2 ? QStringLiteral("男浴资") : QStringLiteral("女浴资"));
        type.execSQL();
    }
    type.bind("a", QStringLiteral("豪华包"));
    type.bind("b", QStringLiteral("包间"));
    type.bind("c", QStringLiteral("按全天计费"));
    type.bind("d", 300.0);
    type.bind("e", QStringLiteral("无"));
    type.execSQL();

    data::Query item(dm.mainADOC, "insert into [手牌房间] ([编号],[名称],[性质],[状态]) values (:a,:b,:c,:d)");
    for (int i = 0; i < 2000; ++i) {
        item.bind("a", tagNo(i));
        item.bind("b", QStringLiteral("类型%1").arg(i % 91));
        item.bind("c", i % 91 % 2 ? QStringLiteral("男") : QStringLiteral("女"));
        item.bind("d", i < 1000 ? QStringLiteral("占用") : QStringLiteral("可供"));
        item.execSQL();
    }
    for (int i = 0; i < 20; ++i) {
        item.bind("a", QStringLiteral("V%1").arg(i));
        item.bind("b", QStringLiteral("豪华包"));
        item.bind("c", QStringLiteral("包间"));
        item.bind("d", QStringLiteral("可供"));
        item.execSQL();
    }

    data::Query bill(dm.mainADOC, "insert into [顾客开单] ([手牌号],[押金金额],[消费金额],[帐单号],[进店日期],"
                                  "[进店时间],[备注],[结帐标志],[宾客姓名],[当前状态],[结帐单号]) "
                                  "values (:a,0,0,:b,:c,:d,'',:e,'*','正在消费','*')");
    data::Query line(dm.mainADOC, "insert into [顾客消费] ([帐单号],[手牌号],[消费项目],[项目单价],[打折比例],"
                                  "[消费数量],[消费金额],[消费时间],[服务生],[记帐人],[计费方式],[结帐标志]) "
                                  "values (:a,:b,'啤酒',10,1,1,10,:c,'*','bench','预设单价',:d)");
    const QDateTime now = core::now();
    // Settled history: about 90 bills a day for three years, four lines each.
    const int history = 100000;
    for (int i = 0; i < history + 1000; ++i) {
        const bool open = i >= history;
        const QDateTime at = open ? now.addSecs(-60 * (i - history)) : now.addDays(-1 - (i * 1095LL) / history);
        const QString number = reception::dailyNumberText("KD", at.date(), i % 90 + 1 + (open ? 100 : 0));
        const QString tag = tagNo(i % 1000);
        bill.bind("a", tag);
        bill.bind("b", number);
        bill.bind("c", at.date());
        bill.bind("d", at);
        bill.bind("e", open ? 0 : 1);
        bill.execSQL();
        for (int k = 0; k < 4; ++k) {
            line.bind("a", number);
            line.bind("b", tag);
            line.bind("c", at);
            line.bind("d", open ? 0 : 1);
            line.execSQL();
        }
    }
    t.commit();
}

qint64 g_sqlNanoseconds = 0;
int profile(unsigned type, void*, void*, void* x)
{
    if (type == SQLITE_TRACE_PROFILE)
        g_sqlNanoseconds += *static_cast<sqlite3_int64*>(x);
    return 0;
}

// Times each run and the SQL inside it; reports the SQL time and the ratio of the two.
template <class Run> void timed(benchmark::State& state, Run run)
{
    double wall = 0;
    qint64 sql = 0;
    for (auto _ : state) {
        g_sqlNanoseconds = 0;
        sqlite3_trace_v2(g_dm->mainADOC.handle(), SQLITE_TRACE_PROFILE, profile, nullptr);
        const auto begin = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        sqlite3_trace_v2(g_dm->mainADOC.handle(), 0, nullptr, nullptr);
        wall += std::chrono::duration<double, std::nano>(end - begin).count();
        sql += g_sqlNanoseconds;
    }
    state.counters["sql_ms"] = benchmark::Counter(double(sql) / 1e6 / double(state.iterations()));
    state.counters["to_sql"] = benchmark::Counter(sql > 0 ? wall / double(sql) : 0);
}

void BM_RegisterTags(benchmark::State& state)
{
    reception::RegistrationRequest r;
    for (int i = 0; i < state.range(0); ++i)
        r.tags << tagNo(1000 + i * 7);
    r.mainTag = r.tags.first();
    r.deposit = 100;
    r.operatorName = "bench";
    r.at = core::now();
    timed(state, [&] {
        data::Transaction rolledBack(g_dm->mainADOC);
        benchmark::DoNotOptimize(reception::registerTags(*g_dm, r));
    });
}
BENCHMARK(BM_RegisterTags)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_OpenRoom(benchmark::State& state)
{
    reception::RoomOpeningRequest r;
    r.room = "V3";
    r.roomState = "可供";
    r.capacity = 4;
    r.extraGuestFee = 50;
    r.billing = "按全天计费";
    r.reminderMinutes = 60;
    r.reminderTyped = "60";
    r.tags = {tagNo(10), tagNo(1500), tagNo(1501), tagNo(1502), tagNo(1503)};
    r.mainTag = tagNo(10); // an open tag: the room's charges go on its bill
    r.deposit = 100;
    r.operatorName = "bench";
    r.at = core::now();
    timed(state, [&] {
        data::Transaction rolledBack(g_dm->mainADOC);
        benchmark::DoNotOptimize(reception::openRoom(*g_dm, r));
    });
}
BENCHMARK(BM_OpenRoom)->Unit(benchmark::kMillisecond);

void BM_PrepareRegistrationWindow(benchmark::State& state)
{
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    timed(state, [] { app::forms().mainForm->PrepareRegistrationWindow(tagNo(1001), "类型0", "女"); });
}
BENCHMARK(BM_PrepareRegistrationWindow)->Unit(benchmark::kMillisecond);

void BM_PrepareRoomOpeningWindow(benchmark::State& state)
{
    ui::ModalScript script([](QDialog*) { return int(QDialog::Rejected); });
    timed(state, [] { app::forms().mainForm->PrepareRoomOpeningWindow("V3", "豪华包", "包间", "可供", "", 0); });
}
BENCHMARK(BM_PrepareRoomOpeningWindow)->Unit(benchmark::kMillisecond);

void printPlans(TzorvexDMForm& dm, const char* when)
{
    const char* statements[] = {
        "select max(cast(substr([帐单号], 11) as integer)) from [顾客开单] where [进店日期]='2026-01-15 00:00:00' "
        "and substr([帐单号], 1, 10)='KD20260115'",
        "select * from [顾客开单] where [手牌号]='0010' and [结帐标志]=0 order by rowid",
        "select sum([消费金额]) from [顾客消费] where [帐单号]='KD202601150001' and [手牌号]='0010'",
        "update [顾客开单] set [消费金额]=1 where [帐单号]='KD202601150001' and [手牌号]='0010'",
        "update [顾客开单] set [押金金额]=1 where [手牌号]='0010' and [结帐标志]=0",
        "select * from [手牌房间] where [编号]='0010'",
        "select * from [房间类型] where [项目名称]='类型0' and [项目性质]='女'",
        "select [编号] from [手牌房间] where [名称]='类型0' and [性质]='女' and [状态]='可供' order by [编号]",
        "select [编号] from [手牌房间] where [性质]<>'包间' order by [编号]",
        "insert into [选择预订宾客] select 0,[宾客姓名],[预抵时间],[联系电话],[编号] from [预订包间] "
        "where [房间编号]='V3' and [预订状态]='预订中' order by [预抵时间], rowid",
    };
    std::printf("-- query plans %s\n", when);
    for (const char* sql : statements) {
        data::Query plan(dm.mainADOC, QStringLiteral("explain query plan ") + QString::fromUtf8(sql));
        plan.open();
        std::printf("%s\n", sql);
        for (; !plan.eof(); plan.next())
            std::printf("    %s\n", plan.field(plan.columnCount() - 1).toString().toUtf8().constData());
    }
}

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
    printPlans(*g_dm, "without statistics");
    g_dm->mainADOC.exec("analyze");
    printPlans(*g_dm, "after ANALYZE");
    app::forms().createAll();
    app::forms().LoginForm->CurrentOperator = QStringLiteral("超级用户");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    app::forms().destroyAll();
    zorvexDMForm = nullptr;
    g_dm.reset();
    return 0;
}
